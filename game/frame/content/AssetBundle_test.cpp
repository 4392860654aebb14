/*
 * Checks reading a bundle folder through its manifest, the asynchronous forms, the refusals and
 * the file pack's lookups by name, and then reads the game's real bundles. The fixture tests share
 * a small content folder and a log capture, and clear the log where one error must not be mistaken
 * for the next. The last test stands apart with its own runtime and the real content directory, so
 * it fails when shipped content is broken and not only when code is.
 */
#include "game/frame/content/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/content/Asset.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "game/frame/content/AssetBundleFilePack.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"

namespace {

class AssetBundleTest : public ::testing::Test {
protected:
    ContentDeliveryTestContent fixture;
    std::filesystem::path Bundle(const std::string& name) { return ContentDeliveryTestContent::Streaming() / name; }
};

TEST_F(AssetBundleTest, AManifestListsTheAssetsByContentPathInItsOrder) {
    EXPECT_TRUE(AssetBundle::Exists(Bundle("bundle_a")));
    EXPECT_FALSE(AssetBundle::Exists(Bundle("nothing_here")));
    // The synchronous form returns the bundle at once and the caller owns it.
    std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(Bundle("bundle_a"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetName(), "bundle_a");
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"streaming/bundle_a/ItemOne.json", "streaming/bundle_a/ItemTwo.json",
                                        "streaming/bundle_a/Notes.txt", "streaming/bundle_a/bundle_a_filepack.json"}));

    // Asking for the base type matches all four entries, in manifest order, so an index here is a
    // place in the manifest.
    std::vector<engine::Asset*> all = bundle->LoadAllAssets(typeid(engine::Asset));
    ASSERT_EQ(all.size(), 4u);
    // An asset's name need not match its file: ItemOne.json gives Item_One. The lookups by name
    // below use the asset's name.
    EXPECT_EQ(all[0]->GetName(), "Item_One");
    EXPECT_EQ(all[2]->GetName(), "Notes");
    std::vector<engine::Asset*> items = bundle->LoadAllAssets(typeid(CatalogueAsset));
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(static_cast<CatalogueAsset*>(items[1])->GetIdentifierName(), "Two");
    // The content library owns the assets: the same path is the same asset everywhere.
    EXPECT_EQ(items[0], fixture.content.LoadAsset("streaming/bundle_a/ItemOne.json", typeid(engine::Asset)));

    auto* notes = bundle->LoadAsset<engine::TextAsset>("Notes");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->GetText(), "Bundle A notes");
    // Item_One is in the bundle but is no TextAsset. A wrong type and an unknown name both give
    // nullptr, and the error count below shows that neither is logged.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Item_One"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Missing"), nullptr);
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AssetBundleTest, TheAsynchronousFormsAreDoneOnTheNextFrame) {
    std::shared_ptr<AssetBundleCreateRequest> create = AssetBundle::LoadFromFileAsync(Bundle("bundle_b"));
    EXPECT_FALSE(create->IsDone());
    EXPECT_EQ(create->GetAssetBundle(), nullptr);
    // Taking too early gives nothing and does no harm: the take after the step still receives the
    // bundle.
    EXPECT_EQ(create->TakeAssetBundle(), nullptr);
    fixture.runtime.Step(1.0 / 30);
    ASSERT_TRUE(create->IsDone());
    std::unique_ptr<AssetBundle> bundle = create->TakeAssetBundle();
    ASSERT_NE(bundle, nullptr);
    // Ownership left with the first take, so a second one finds nothing. The manager therefore
    // takes once and then drops the request.
    EXPECT_EQ(create->TakeAssetBundle(), nullptr);

    std::shared_ptr<AssetBundleRequest> request = bundle->LoadAllAssetsAsync(typeid(engine::Asset));
    EXPECT_FALSE(request->IsDone());
    // Before completion the list is empty, which looks the same as a bundle without matches, so
    // IsDone has to be asked first.
    EXPECT_TRUE(request->GetAssets().empty());
    fixture.runtime.Step(1.0 / 30);
    ASSERT_TRUE(request->IsDone());
    ASSERT_EQ(request->GetAssets().size(), 1u);
    EXPECT_EQ(request->GetAssets()[0]->GetName(), "Notes");
}

TEST_F(AssetBundleTest, BundlesThatCannotBeReadAnswerNoneWithTheReasonLogged) {
    // This folder has a manifest that does not parse, while the next case has no bundle at all;
    // the two must give different messages.
    EXPECT_EQ(AssetBundle::LoadFromFile(Bundle("broken")), nullptr);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "streaming/broken/bundle.json: malformed JSON"));

    fixture.log.Clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(Bundle("nothing_here")), nullptr);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "No bundle at"));

    // A bundle must lie in the content folder: its assets are read through the content library.
    fixture.log.Clear();
    // Given a valid, empty manifest so that its place outside the content folder is the only
    // reason left to refuse it.
    std::filesystem::path outside = std::filesystem::temp_directory_path() / "veltranix-bundle-outside";
    std::filesystem::create_directories(outside);
    { std::ofstream(outside / AssetBundle::c_manifestName) << R"({ "assets": [] })"; }
    EXPECT_EQ(AssetBundle::LoadFromFile(outside), nullptr);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "is outside the content folder"));
    std::filesystem::remove_all(outside);
}

TEST_F(AssetBundleTest, ManifestEntriesThatLeadNowhereAreLeftOutAndReported) {
    // Written inside the streaming folder, since a bundle elsewhere would be refused before its
    // entries were looked at.
    std::filesystem::path folder = Bundle("scratch_manifest");
    std::filesystem::create_directories(folder);
    {
        // The temporary stream closes at the end of the statement, so the manifest is on disk
        // before it is read.
        std::ofstream(folder / AssetBundle::c_manifestName)
            << R"({ "assets": ["Here.txt", "Gone.txt", "../bundle_b/Notes.txt", "Here.txt", 3], "extra": 1 })";
        std::ofstream(folder / "Here.txt") << "here";
    }
    std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(folder);
    // Removed before the assertions, so a failing one does not leave the folder behind for other
    // tests. The names were read at load time and do not need the files any more.
    std::filesystem::remove_all(folder);
    ASSERT_NE(bundle, nullptr);
    // Of five entries only the first stays: the second has no file, the third leads out of the
    // folder, the fourth repeats the first and the fifth is a number. Bad entries cost only
    // themselves, unlike a manifest that does not parse.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"streaming/scratch_manifest/Here.txt"}));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "extra: unknown key"));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "assets[1]: no such file \"Gone.txt\""));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "assets[2]: expected a file name inside the bundle"));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "assets[3]: \"Here.txt\" is listed twice"));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "assets[4]: expected a file name inside the bundle"));
}

TEST_F(AssetBundleTest, AFilePackFindsItsAssetsByNameTheLaterOfTwoNamesWinning) {
    auto* pack = fixture.content.Load<AssetBundleFilePack>("streaming/bundle_a/bundle_a_filepack.json");
    ASSERT_NE(pack, nullptr);
    // The editor and runtime lookups are checked apart, each with a name it has and one it lacks.
    EXPECT_TRUE(pack->ContainsObjectNameEditor("Item_One"));
    EXPECT_FALSE(pack->ContainsObjectNameEditor("Item_Two"));
    EXPECT_TRUE(pack->ContainsObjectNameRuntime("Notes"));
    EXPECT_FALSE(pack->ContainsObjectNameRuntime("Item_Two"));
    auto* notes = pack->GetObjectRuntime<engine::TextAsset>("Notes");
    ASSERT_NE(notes, nullptr);
    // The text shows which asset won: the Notes lying in bundle_a reads "Bundle A notes", so the
    // pack's answer came from bundle_b.
    EXPECT_EQ(notes->GetText(), "Bundle B notes");
    EXPECT_EQ(pack->GetObjectRuntime<engine::TextAsset>("Missing"), nullptr);
    // Has to come before the lookup below, which logs an error on purpose. A missing name in a
    // pack is silent.
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);

    // Unlike a bundle's LoadAsset, a pack reports an asset that is there under the name but has
    // another type.
    EXPECT_EQ(pack->GetObjectRuntime<engine::TextAsset>("Item_One"), nullptr);
    EXPECT_TRUE(
        fixture.log.Contains(engine::LogLevel::Error, "\"Item_One\" is a ContentDeliveryTestItem, not a TextAsset"));
}

// The game's own bundles and packs: every one reads, and every asset it lists loads cleanly.
TEST(ShippedBundlesTest, EveryBundleOfTheStreamingFolderLoadsCleanly) {
    // Declared first, so it is capturing before the runtime and content library are built and
    // outlives both.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    runtime.SetContent(&content);
    engine::Application::SetStreamingAssetsPath({});
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Application::GetStreamingAssetsPath())) {
        // Loose files are passed over, but every folder here must be a bundle, as the next
        // assertion demands.
        if (!entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().string());
        ASSERT_TRUE(AssetBundle::Exists(entry.path()));
        std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(entry.path());
        ASSERT_NE(bundle, nullptr);
        EXPECT_FALSE(bundle->GetAllAssetNames().empty());
        // Equal counts mean that no listed asset failed to load.
        EXPECT_EQ(bundle->LoadAllAssets(typeid(engine::Asset)).size(), bundle->GetAllAssetNames().size());
        names.insert(bundle->GetName());
    }
    // A set, because directory iteration has no fixed order. The match is exact, so adding or
    // removing a shipped bundle means changing this line.
    EXPECT_EQ(names, (std::set<std::string>{"core_text", "dlc1"}));
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.GetLines())
        if (line.level != engine::LogLevel::Info) errors.push_back(line.message);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
