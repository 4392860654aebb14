/*
 * Exercises the catalogue loader on both its paths, the item list and the content bundle, and its
 * place in the start-up order. Test items write the frame and their identifier to a shared
 * journal, so a test can check what entered, in which order and when. Some tests call StartLoad
 * and ContinueLoad directly; the others step the runtime and let the system loader make the calls.
 */
#include "game/frame/content/CatalogueSystemLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/content/ContentBundleSource.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/TestFields.h"

namespace {

// Notes "<frame> <id>" when it enters its catalogue.
class TestItem : public CatalogueAsset {
public:
    // The journal is held by reference, so it has to outlive any call to AddToCatalogue.
    TestItem(std::string id, std::vector<std::string>& journal) : m_id(std::move(id)), m_journal(journal) {}
    std::string GetIdentifierName() const override { return m_id; }
    void AddToCatalogue() override {
        // Without a current runtime the frame is written as 0.
        engine::Runtime* runtime = engine::Runtime::TryCurrent();
        m_journal.push_back(std::to_string(runtime ? runtime->GetTime().frameCount : 0) + " " + m_id);
    }

private:
    std::string m_id;
    std::vector<std::string>& m_journal;
};

class TestRequest : public CatalogueAssetRequest {
public:
    // Stays false until the test sets it, which lets a test hold a bundle back for as many frames
    // as it likes.
    bool done = false;
    std::vector<engine::Asset*> assets;
    bool IsDone() const override { return done; }
    std::vector<engine::Asset*> GetAssets() const override { return assets; }
};

// A content bundle loader that completes when told to.
class TestBundles : public engine::Component, public ContentBundleSource {
public:
    // True by default, so loaders that depend on this one need not wait unless a test says so.
    bool complete = true;
    std::map<std::string, std::shared_ptr<TestRequest>> bundles;

    bool IsLoadComplete() override { return complete; }
    void StartLoad() override {}
    void ContinueLoad() override {}
    std::string GetName() override { return "Asset Bundle Loader"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }
    std::shared_ptr<CatalogueAssetRequest> RequestCatalogueAssets(const std::string& name) override {
        auto it = bundles.find(name);
        // An unknown name gives nullptr, the answer that sends the loader to its list.
        return it == bundles.end() ? nullptr : it->second;
    }
};

class CatalogueSystemLoaderTest : public ::testing::Test {
protected:
    CatalogueSystemLoaderTest() {
        scene = runtime.CreateScene("InitialLoad");
        // The system loader has to exist before any catalogue loader awakes, because they register
        // with its instance in Awake.
        systemLoader = runtime.CreateGameObject("SystemPrefab", scene)->AddComponent<SystemLoader>();
    }

    TestItem* Item(const std::string& id) {
        // Each item has its own allocation, so the pointers handed out stay valid while the vector
        // grows.
        items.push_back(std::make_unique<TestItem>(id, journal));
        // Naming the item lets a field description refer to it by identifier.
        fields.Name(id, items.back().get());
        return items.back().get();
    }

    // Loaders built like scene objects: all exist, then their fields are set, then they are
    // awoken (and register) in order.
    std::vector<CatalogueSystemLoader*> MakeLoaders(
        const std::vector<std::pair<std::string, nlohmann::json>>& described) {
        runtime.BeginCreationBatch();
        std::vector<CatalogueSystemLoader*> loaders;
        for (const auto& [name, values] : described) {
            loaders.push_back(runtime.CreateGameObject(name, scene)->AddComponent<CatalogueSystemLoader>());
            // Every loader is named before any fields are applied, so one can rely on another that
            // is described after it.
            fields.Name(name, loaders.back());
        }
        for (size_t i = 0; i < described.size(); ++i) EXPECT_EQ(fields.Apply(*loaders[i], described[i].second), "");
        runtime.EndCreationBatch();
        return loaders;
    }
    CatalogueSystemLoader* MakeLoader(const std::string& name, const nlohmann::json& values) {
        return MakeLoaders({{name, values}}).front();
    }

    void Frames(int n) { runtime.StepFrames(n, 1.0 / 30); }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    SystemLoader* systemLoader = nullptr;
    TestFields fields;
    std::vector<std::unique_ptr<TestItem>> items;
    std::vector<std::string> journal;
};

TEST_F(CatalogueSystemLoaderTest, AListEntersOneItemPerCall) {
    // Items come first, since the loader's fields look them up by name.
    for (const char* id : {"A", "B", "C"}) Item(id);
    CatalogueSystemLoader* loader =
        MakeLoader("Crew", {{"m_systemNameHint", "Crew"}, {"m_catalogueItemsToLoad", {"A", "B", "C"}}});
    EXPECT_EQ(loader->GetName(), "CatalogueLoader:Crew");
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Registering system: CatalogueLoader:Crew"));

    // No frames are stepped here, so the journal shows frame 0 throughout.
    loader->StartLoad();
    EXPECT_FALSE(loader->IsLoadComplete());
    loader->ContinueLoad();
    loader->ContinueLoad();
    EXPECT_EQ(journal, (std::vector<std::string>{"0 A", "0 B"}));
    EXPECT_FALSE(loader->IsLoadComplete());
    loader->ContinueLoad();
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_TRUE(loader->IsLoadComplete());
}

TEST_F(CatalogueSystemLoaderTest, AnEmptyListFinishesOnTheFirstCall) {
    CatalogueSystemLoader* loader = MakeLoader("Empty", {{"m_systemNameHint", "Empty"}});
    loader->StartLoad();
    loader->ContinueLoad();
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_TRUE(journal.empty());
}

TEST_F(CatalogueSystemLoaderTest, AnEmptyEntryIsReportedAndPassedOver) {
    for (const char* id : {"A", "B"}) Item(id);
    CatalogueSystemLoader* loader =
        MakeLoader("Gaps", {{"m_systemNameHint", "Gaps"}, {"m_catalogueItemsToLoad", {"A", nullptr, "B"}}});
    loader->StartLoad();
    // The empty entry uses up the second call, so two items take three calls.
    for (int i = 0; i < 3; ++i) loader->ContinueLoad();
    EXPECT_EQ(journal, (std::vector<std::string>{"0 A", "0 B"}));
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CatalogueLoader:Gaps: no item at index 1"));
}

TEST_F(CatalogueSystemLoaderTest, ALoaderRunsAfterTheLoadersItReliesOnAndTheBundleLoader) {
    auto* bundles = runtime.CreateGameObject("Bundles", scene)->AddComponent<TestBundles>();
    // Held incomplete so that both catalogue loaders have to wait, whatever their own order.
    bundles->complete = false;
    // TestBundles does not register itself, so the test does it.
    systemLoader->RegisterLoadableSystem(bundles);
    Item("Role");
    Item("Preset");
    // Roles registers second, but is needed first.
    MakeLoaders(
        {{"Presets",
          {{"m_systemNameHint", "Presets"},
           {"m_catalogueItemsToLoad", nlohmann::json::array({"Preset"})},
           {"m_reliesOnSystems", nlohmann::json::array({"Roles"})}}},
         {"Roles", {{"m_systemNameHint", "Roles"}, {"m_catalogueItemsToLoad", nlohmann::json::array({"Role"})}}}});

    Frames(3);
    EXPECT_TRUE(journal.empty());  // both wait for the bundle loader
    bundles->complete = true;
    // Runs on to frame 11, enough for both loaders to finish one after the other.
    Frames(8);
    // The bundle loader's finish is noticed on 4; Roles starts on 5 and enters its item on 6,
    // Presets starts on 8, after Roles' finish.
    EXPECT_EQ(journal, (std::vector<std::string>{"6 Role", "9 Preset"}));
    EXPECT_TRUE(systemLoader->IsLoadComplete());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CatalogueSystemLoaderTest, ABundleEntersAllItsCatalogueAssetsInOneFrameOnceLoaded) {
    auto* bundles = runtime.CreateGameObject("Bundles", scene)->AddComponent<TestBundles>();
    auto request = std::make_shared<TestRequest>();
    engine::TextAsset notAnItem;
    // The text asset in the middle has to be passed over without stopping the second item from
    // entering.
    request->assets = {Item("First"), &notAnItem, Item("Second")};
    bundles->bundles["catalogues"] = request;
    // This item must not show up in the journal: with a bundle request at hand the list is not
    // used.
    Item("FromList");
    CatalogueSystemLoader* loader =
        MakeLoader("Bundled", {{"m_systemNameHint", "Bundled"},
                               {"m_assetBundle", "catalogues"},
                               {"m_catalogueItemsToLoad", nlohmann::json::array({"FromList"})}});
    // The request stays open through frame 4, so nothing may enter yet.
    Frames(4);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(loader->IsLoadComplete());
    request->done = true;
    Frames(1);
    // Both entries carry frame 5, unlike a list, which would spread them over two frames.
    EXPECT_EQ(journal, (std::vector<std::string>{"5 First", "5 Second"}));
    EXPECT_TRUE(loader->IsLoadComplete());
}

TEST_F(CatalogueSystemLoaderTest, AnUnknownBundleFallsBackToTheList) {
    // The bundle table stays empty, so the request for nowhere comes back null.
    runtime.CreateGameObject("Bundles", scene)->AddComponent<TestBundles>();
    Item("FromList");
    CatalogueSystemLoader* loader =
        MakeLoader("Unknown", {{"m_systemNameHint", "Unknown"},
                               {"m_assetBundle", "nowhere"},
                               {"m_catalogueItemsToLoad", nlohmann::json::array({"FromList"})}});
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"2 FromList"}));
    EXPECT_TRUE(loader->IsLoadComplete());
}

}  // namespace
