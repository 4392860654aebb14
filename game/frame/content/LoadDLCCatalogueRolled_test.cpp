/*
 * Runs the loading step inside a real runtime and judges it by the journal that the test items
 * write as they enter. The tests cover the scene's own list, a bundle that replaces it, and a
 * bundle name the manager does not know. Make builds a step from JSON fields, and RunCounting
 * steps frames until it completes, so names used in the JSON must be registered in fields before
 * Make is called.
 */
#include "game/frame/content/LoadDLCCatalogueRolled.h"

#include <gtest/gtest.h>

#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetBundleManager.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/content/DLCCatalogueLoader.h"
#include "game/frame/testing/TestFields.h"

namespace {

class LoadDLCCatalogueRolledTest : public ::testing::Test {
protected:
    LoadDLCCatalogueRolled* Make(const nlohmann::json& f) {
        auto* step = fixture.Object("DLCCatalogues")->AddComponent<LoadDLCCatalogueRolled>();
        EXPECT_EQ(fields.Apply(*step, f), "");
        return step;
    }
    // The journal after each frame until the step completes.
    std::vector<size_t> RunCounting(LoadDLCCatalogueRolled& step) {
        std::vector<size_t> counts;
        // The limit of 30 frames keeps a step that never finishes from hanging the test, which is
        // why callers check IsLoadComplete afterwards.
        for (int frame = 0; frame < 30 && !step.IsLoadComplete(); ++frame) {
            fixture.runtime.Step(1.0 / 30);
            // The journal is read through the class, not through a loader, so a count covers the
            // items of all loaders so far.
            counts.push_back(ContentDeliveryTestItem::Journal().size());
        }
        return counts;
    }
    ContentDeliveryTestContent fixture;
    TestFields fields;
};

TEST_F(LoadDLCCatalogueRolledTest, TheScenesLoadersEnterOneItemPerFrame) {
    auto* loader = fixture.content.Load<DLCCatalogueLoader>("streaming/dlc_three/ThreeItems.json");
    ASSERT_NE(loader, nullptr);
    fields.Name("three", loader);
    // Listing one loader twice shows that the item index starts again at 0 for the second entry;
    // otherwise the second A, B, C would not appear in full.
    LoadDLCCatalogueRolled* step = Make({{"m_dlcCatalogueLoader", {"three", "three"}}});
    EXPECT_EQ(step->GetName(), "[DLCCatalogueLoader]");
    std::vector<size_t> counts = RunCounting(*step);
    ASSERT_TRUE(step->IsLoadComplete());
    EXPECT_EQ(ContentDeliveryTestItem::Journal(), (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
    // Compares each frame with the one before it. The counts are unsigned, so a shrinking journal
    // would wrap to a huge difference and fail as well.
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 1], 1u) << "frame " << i;
}

TEST_F(LoadDLCCatalogueRolledTest, ABundlesLoadersReplaceTheScenesOnceItsRequestIsDone) {
    auto* bundles = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
    bundles->AddAssetBundle("dlc_three",
                            AssetBundle::LoadFromFile(ContentDeliveryTestContent::Streaming() / "dlc_three"));
    auto* other = fixture.content.Load<DLCCatalogueLoader>("streaming/dlc_three/ThreeItems.json");
    fields.Name("scene", other);
    // The scene's list names the loader twice; the bundle holds it once.
    LoadDLCCatalogueRolled* step = Make({{"m_dlcCatalogueLoader", {"scene", "scene"}}, {"m_assetBundle", "dlc_three"}});
    RunCounting(*step);
    ASSERT_TRUE(step->IsLoadComplete());
    // Three entries prove the replacement: the scene's list alone would give six, and both lists
    // together nine.
    EXPECT_EQ(ContentDeliveryTestItem::Journal(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(LoadDLCCatalogueRolledTest, AnUnknownBundleWalksTheScenesListAndNothingCompletesAnEmptyOne) {
    // Neither a scene list nor a known bundle is given, so StartLoad returns early and the walk
    // has nothing to enter.
    LoadDLCCatalogueRolled* step = Make({{"m_assetBundle", "not_loaded"}});
    RunCounting(*step);
    EXPECT_TRUE(step->IsLoadComplete());
    EXPECT_TRUE(ContentDeliveryTestItem::Journal().empty());
}

}  // namespace
