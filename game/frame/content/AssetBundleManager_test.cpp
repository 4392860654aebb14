/*
 * Drives the manager through a test runtime with small bundles in a streaming folder, and judges
 * it mostly by its log lines and by which names it holds afterwards. Most tests build it through
 * the Manager helper and step frames, so that the system loader or the manual routine makes the
 * calls. Two tests call StartLoad and ContinueLoad directly to see the state between them. The
 * frame counts are upper limits with some room, except in the first test, which checks the log
 * frame by frame.
 */
#include "game/frame/content/AssetBundleManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetPackManager.h"
#include "game/frame/content/CatalogueSystemLoader.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/testing/TestScenes.h"

namespace {

class AssetBundleManagerTest : public ::testing::Test {
protected:
    // Adds the component and sets its fields inside one creation batch, because Awake already
    // reads m_manualLoad. Without the batch a manual manager would register with the system loader
    // before its field was set. An empty string from Apply means that the fields were accepted.
    AssetBundleManager* Manager(const nlohmann::json& fields) {
        fixture.runtime.BeginCreationBatch();
        auto* manager = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
        EXPECT_EQ(TestFields().Apply(*manager, fields), "");
        fixture.runtime.EndCreationBatch();
        return manager;
    }
    std::string Path(const std::string& name) const {
        // Joined in the same way as in StartLoad, with generic separators, so that whole log lines
        // can be compared.
        return ContentDeliveryTestContent::Streaming().generic_string() + "/" + name;
    }
    std::vector<std::string> ManagerLines() const { return fixture.Lines("[AssetBundleManager] "); }
    std::vector<std::string> LoaderLines() const {
        std::vector<std::string> lines;
        // Cuts the tail that starts with " -- (" so that lines can be compared exactly. A line
        // without it is kept whole, since find then gives npos.
        for (const std::string& m : fixture.Lines("[SYSTEM LOADER] ")) lines.push_back(m.substr(0, m.find(" -- (")));
        return lines;
    }

    ContentDeliveryTestContent fixture;
};

TEST_F(AssetBundleManagerTest, LoadsTheConfiguredBundlesOneAtATimePassingOverAMissingOne) {
    // Two configurations are given and the bundles of both are expected, because StartLoad walks
    // the whole list and does not choose one by platform.
    AssetBundleManager* manager = Manager({{"m_platformSpecificBuiltIns",
                                            {{{"m_builtInStreamingAssetBundles", {"bundle_a", "not_shipped"}}},
                                             {{"m_builtInStreamingAssetBundles", {"bundle_b"}}}}}});
    EXPECT_EQ(fixture.Lines("[SYSTEM LOADER] Registering system: "),
              (std::vector<std::string>{"[SYSTEM LOADER] Registering system: Asset Bundle Loader"}));
    EXPECT_TRUE(manager->GetDependencies().empty());

    std::vector<std::vector<std::string>> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
        // Remembering the log's size before the step is what assigns lines to frames: lines past
        // that index were written during this step.
        const size_t before = fixture.log.GetLines().size();
        fixture.runtime.Step(1.0 / 30);
        std::vector<std::string> lines;
        for (size_t i = before; i < fixture.log.GetLines().size(); ++i) {
            const std::string& m = fixture.log.GetLines()[i].message;
            // rfind with position 0 can only match at the start of the line, which makes it a
            // prefix test.
            if (m.rfind("[AssetBundleManager] ", 0) == 0) lines.push_back(m);
        }
        perFrame.push_back(lines);
    }
    using Lines = std::vector<std::string>;
    // The first frame runs only StartLoad. It names all three paths, not_shipped included, since
    // the line is written before the check that the bundle exists.
    EXPECT_EQ(perFrame[0], (Lines{"[AssetBundleManager] Loading AssetBundle: " + Path("bundle_a"),
                                  "[AssetBundleManager] Loading AssetBundle: " + Path("not_shipped"),
                                  "[AssetBundleManager] Loading AssetBundle: " + Path("bundle_b")}));
    // From here on a frame makes one ContinueLoad call. The queue holds two paths, so frames 1 to
    // 4 start and finish bundle_a and then bundle_b, and not_shipped uses no frame.
    EXPECT_EQ(perFrame[1], (Lines{"[AssetBundleManager] Start Load: " + Path("bundle_a")}));
    EXPECT_EQ(perFrame[2], (Lines{"[AssetBundleManager] Finish Load: bundle_a (4 assets)"}));
    EXPECT_EQ(perFrame[3], (Lines{"[AssetBundleManager] Start Load: " + Path("bundle_b")}));
    EXPECT_EQ(perFrame[4], (Lines{"[AssetBundleManager] Finish Load: bundle_b (1 assets)"}));
    // Completion is noticed one call after the last bundle was kept.
    EXPECT_TRUE(perFrame[5].empty());
    EXPECT_TRUE(manager->IsLoadComplete());
    ASSERT_NE(manager->GetAssetBundle("bundle_a"), nullptr);
    // The map key is the bundle's own name, which for these bundles equals the configured file
    // name.
    EXPECT_EQ(manager->GetAssetBundle("bundle_b")->GetAllAssetNames().size(), 1u);
    EXPECT_EQ(manager->GetAssetBundle("not_shipped"), nullptr);
    EXPECT_EQ(LoaderLines(), (Lines{"[SYSTEM LOADER] Registering system: Asset Bundle Loader",
                                    "[SYSTEM LOADER] Starting loading Asset Bundle Loader",
                                    "[SYSTEM LOADER] Finished loading Asset Bundle Loader",
                                    "[SYSTEM LOADER] Everything has finished loading!"}));
    // A configured bundle that is missing counts as normal, so it must not leave an error.
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AssetBundleManagerTest, WithNothingToLoadItCompletesOnItsFirstContinue) {
    AssetBundleManager* manager =
        Manager({{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"none"}}}}}});
    // No such bundle exists, so the queue stays empty. StartLoad still leaves the manager
    // incomplete, as only ContinueLoad marks completion. No frame is stepped, which keeps the
    // system loader from making these calls first.
    manager->StartLoad();
    EXPECT_FALSE(manager->IsLoadComplete());
    manager->ContinueLoad();
    EXPECT_TRUE(manager->IsLoadComplete());
}

TEST_F(AssetBundleManagerTest, CompletionIsRememberedForTheRunSoALaterCopyRegistersNothing) {
    AssetBundleManager* first =
        Manager({{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"bundle_b"}}}}}});
    // One bundle needs four frames: StartLoad, start, finish, complete. The other two are spare.
    fixture.runtime.StepFrames(6, 1.0 / 30);
    ASSERT_TRUE(first->IsLoadComplete());
    // Drops the first manager's registration line, which would otherwise fail the check below.
    fixture.log.Clear();
    AssetBundleManager* again =
        Manager({{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"bundle_b"}}}}}});
    // True before any step: the new manager's m_done is still false, so the answer comes from the
    // flag kept by the runtime.
    EXPECT_TRUE(again->IsLoadComplete());
    EXPECT_FALSE(fixture.log.Contains("Registering system"));
    // The bundles stay with the manager that loaded them.
    EXPECT_NE(first->GetAssetBundle("bundle_b"), nullptr);
    EXPECT_EQ(again->GetAssetBundle("bundle_b"), nullptr);
}

TEST_F(AssetBundleManagerTest, ABundleThatIsThereButCannotBeReadIsLoggedAndPassedOver) {
    AssetBundleManager* manager =
        Manager({{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"broken", "bundle_b"}}}}}});
    // The unreadable bundle takes a start and a finish step like any other, so completion falls in
    // the sixth frame. It passes the existence check and fails only when it is loaded, which is
    // why an error is logged here and none for a missing bundle.
    fixture.runtime.StepFrames(8, 1.0 / 30);
    EXPECT_TRUE(manager->IsLoadComplete());
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error,
                                     "[AssetBundleManager] Could not load AssetBundle: " + Path("broken")));
    EXPECT_EQ(manager->GetAssetBundle("broken"), nullptr);
    EXPECT_NE(manager->GetAssetBundle("bundle_b"), nullptr);
}

TEST_F(AssetBundleManagerTest, ANameHeldTwiceKeepsTheFirstBundleWithAWarning) {
    // Both configurations name bundle_b, so it is queued and loaded twice; the second finish meets
    // the name already held.
    AssetBundleManager* manager = Manager(
        {{"m_platformSpecificBuiltIns",
          {{{"m_builtInStreamingAssetBundles", {"bundle_b"}}}, {{"m_builtInStreamingAssetBundles", {"bundle_b"}}}}}});
    fixture.runtime.StepFrames(8, 1.0 / 30);
    EXPECT_TRUE(manager->IsLoadComplete());
    AssetBundle* first = manager->GetAssetBundle("bundle_b");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Warning, "Already holding an AssetBundle named bundle_b"));

    manager->AddAssetBundle("bundle_b", std::make_unique<AssetBundle>("other", std::vector<std::string>{}));
    // Compares addresses: the newcomer must be dropped and not put in place of the bundle that
    // callers may already point to.
    EXPECT_EQ(manager->GetAssetBundle("bundle_b"), first);
    // Held under the name passed in, whatever the bundle itself is called. The asset-pack loader
    // relies on this when it files bundles by pack name.
    manager->AddAssetBundle("handed_over", std::make_unique<AssetBundle>("other", std::vector<std::string>{}));
    EXPECT_TRUE(fixture.log.Contains("[AssetBundleManager] Adding AssetBundle from other system: handed_over"));
    EXPECT_NE(manager->GetAssetBundle("handed_over"), nullptr);
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AssetBundleManagerTest, WithTheAssetPackSwitchOnItOnlyWarnsAndWaitsForTheAssetPackLoader) {
    // The switch is static and would leak into later tests, so the destructor turns it off however
    // this test ends. It has to be on before the components are created, because both read it in
    // Awake.
    struct Switch {
        Switch() { AssetPackManager::SetEnabled(true); }
        ~Switch() { AssetPackManager::SetEnabled(false); }
    } on;
    fixture.runtime.BeginCreationBatch();
    auto* packs = fixture.Object("AssetPackManager")->AddComponent<AssetPackManager>();
    auto* manager = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
    EXPECT_EQ(TestFields().Apply(
                  *manager, {{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"bundle_a"}}}}}}),
              "");
    fixture.runtime.EndCreationBatch();

    EXPECT_EQ(manager->GetDependencies(), (std::vector<LoadableSystem*>{packs}));
    // Called by hand without stepping, so the pack manager does no loading and the lines counted
    // below come from these calls alone.
    manager->StartLoad();
    EXPECT_FALSE(manager->IsLoadComplete());
    manager->ContinueLoad();
    EXPECT_TRUE(manager->IsLoadComplete());
    // One warning comes from StartLoad and one from ContinueLoad, with no "Loading AssetBundle"
    // line between them.
    EXPECT_EQ(ManagerLines(), (std::vector<std::string>{"[AssetBundleManager] Skipping loading asset bundles",
                                                        "[AssetBundleManager] Skipping loading asset bundles"}));
    EXPECT_EQ(manager->GetAssetBundle("bundle_a"), nullptr);
}

TEST_F(AssetBundleManagerTest, InManualModeItLoadsByItselfThenLoadsTheSystemScene) {
    TestScenes scenes;
    scenes.Add("InitialLoad");
    // Set before any frame runs, because the manual routine ends by loading a scene by name and
    // needs a source that knows it.
    fixture.runtime.SetSceneSource(&scenes);
    AssetBundleManager* manager = Manager(
        {{"m_manualLoad", true}, {"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"bundle_b"}}}}}});
    // Shows that the field was in place when Awake ran; otherwise the system loader would be
    // stepping this manager too.
    EXPECT_FALSE(fixture.log.Contains("Registering system"));
    fixture.runtime.StepFrames(8, 1.0 / 30);
    EXPECT_TRUE(manager->IsLoadComplete());
    EXPECT_NE(manager->GetAssetBundle("bundle_b"), nullptr);
    // The exact list shows that the scene was built once and that no other scene was.
    EXPECT_EQ(scenes.GetBuilt(), (std::vector<std::string>{"InitialLoad"}));
}

// The catalogue loaders' bundle road, through the real manager.
TEST_F(AssetBundleManagerTest, ACatalogueLoaderFillsItsCatalogueFromABundleAfterTheBundleLoader) {
    fixture.runtime.BeginCreationBatch();
    // The catalogue loader is created before the bundle manager on purpose, so the order checked
    // at the end cannot come from the order of creation.
    auto* catalogue = fixture.Object("CatalogueLoader_Items")->AddComponent<CatalogueSystemLoader>();
    auto* manager = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
    EXPECT_EQ(TestFields().Apply(
                  *manager, {{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"bundle_a"}}}}}}),
              "");
    EXPECT_EQ(TestFields().Apply(*catalogue, {{"m_systemNameHint", "Items"}, {"m_assetBundle", "bundle_a"}}), "");
    fixture.runtime.EndCreationBatch();
    fixture.runtime.StepFrames(12, 1.0 / 30);
    EXPECT_TRUE(catalogue->IsLoadComplete());
    // bundle_a lists four assets but only two are catalogue items; the notes and the file pack
    // must not reach the catalogue.
    EXPECT_EQ(ContentDeliveryTestItem::Journal(), (std::vector<std::string>{"One", "Two"}));
    std::vector<std::string> order;
    // Only the start lines are kept, since this check is about which system begins first.
    for (const std::string& line : LoaderLines())
        if (line.find("Starting loading") != std::string::npos) order.push_back(line);
    EXPECT_EQ(order, (std::vector<std::string>{"[SYSTEM LOADER] Starting loading Asset Bundle Loader",
                                               "[SYSTEM LOADER] Starting loading CatalogueLoader:Items"}));
}

}  // namespace
