/*
 * Runs the asset pack loader and the asset bundle loader through start-up together, against a
 * scripted store whose retrievals answer by frame count. A test fills the store's pack table, has
 * both components created in one batch, steps frames until the system loader is finished, then
 * checks the order of retrievals, the log lines and the bundles held. The table has to be filled
 * before the frames run, because a retrieval copies its pack's settings when it is requested.
 */
#include "game/frame/content/AssetPackManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetBundleManager.h"
#include "game/frame/content/AssetPackService.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/testing/TestFields.h"

namespace {

// The store, as the tests need it: packs on the device, and retrievals that answer after a
// number of frames with a bundle or an error code.
class FakeAssetPackStore : public AssetPackService {
public:
    struct Pack {
        bool downloaded = true;
        int32_t error = 0;
        int frames = 1;
    };
    std::map<std::string, Pack> packs;
    std::vector<std::string> retrieved;

    bool IsPackDownloaded(const std::string& name) override {
        // find keeps a question about an unknown name from adding an entry; such a pack counts as
        // not downloaded.
        auto it = packs.find(name);
        return it != packs.end() && it->second.downloaded;
    }

    class Retrieval : public AssetPackRetrieval {
    public:
        Retrieval(std::string name, Pack pack)
            : m_name(std::move(name)), m_pack(pack), m_start(engine::Time::FrameCount()) {}
        // With frames = 3, a retrieval requested on frame 5 is done from frame 8 on; with 0 it
        // would be done at once.
        bool IsDone() const override { return engine::Time::FrameCount() >= m_start + m_pack.frames; }
        int32_t GetError() const override { return m_pack.error; }
        std::unique_ptr<AssetBundle> TakeAssetBundle() override {
            if (m_taken || m_pack.error) return nullptr;
            m_taken = true;
            return std::make_unique<AssetBundle>(m_name, std::vector<std::string>{});
        }

    private:
        std::string m_name;
        Pack m_pack;
        int64_t m_start;
        bool m_taken = false;
    };

    std::shared_ptr<AssetPackRetrieval> RetrieveAssetBundleAsync(const std::string& name) override {
        // Requests are noted in order and repeats are kept, so the tests can tell a pack asked for
        // twice from one asked for once.
        retrieved.push_back(name);
        // operator[] adds a default entry for a name the test did not describe, so such a pack
        // succeeds after one frame.
        return std::make_shared<Retrieval>(name, packs[name]);
    }
};

// Turns the process-wide switch on for one test.
struct AssetPackSwitch {
    AssetPackSwitch() { AssetPackManager::SetEnabled(true); }
    // Sets the switch to off rather than back to an earlier value, so the switch is expected to be
    // off beforehand.
    ~AssetPackSwitch() { AssetPackManager::SetEnabled(false); }
};

class AssetPackManagerTest : public ::testing::Test {
protected:
    void Build(std::vector<std::string> installTime, std::vector<std::string> fastFollow) {
        // The switch is on only until Build returns: it covers creating and awakening the
        // components, not the frames stepped later.
        AssetPackSwitch on;
        // The open batch holds back awakening, so the pack names and the store are in place before
        // the loader wakes.
        fixture.runtime.BeginCreationBatch();
        packs = fixture.Object("AssetPackManager")->AddComponent<AssetPackManager>();
        packs->SetPackNames(std::move(installTime), std::move(fastFollow));
        packs->SetAssetPackService(store);
        bundles = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
        fixture.runtime.EndCreationBatch();
    }
    // Steps until the loader has loaded everything, at most `limit` frames.
    int RunStartUp(int limit = 30) {
        int frames = 0;
        // The limit stops a loader that never finishes from hanging the test, so completion has to
        // be checked separately.
        while (!fixture.loader->IsLoadComplete() && frames < limit) {
            fixture.runtime.Step(1.0 / 30);
            ++frames;
        }
        return frames;
    }

    ContentDeliveryTestContent fixture;
    std::shared_ptr<FakeAssetPackStore> store = std::make_shared<FakeAssetPackStore>();
    // Both stay null until Build has run.
    AssetPackManager* packs = nullptr;
    AssetBundleManager* bundles = nullptr;
};

TEST_F(AssetPackManagerTest, WithTheSwitchOffNothingRegistersAndBundlesComeFromTheStreamingFolder) {
    // Guards against a switch left on by an earlier test in the same process.
    ASSERT_FALSE(AssetPackManager::IsEnabled());
    fixture.runtime.BeginCreationBatch();
    fixture.Object("AssetPackManager")->AddComponent<AssetPackManager>();
    auto* manager = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
    EXPECT_EQ(TestFields().Apply(
                  *manager, {{"m_platformSpecificBuiltIns", {{{"m_builtInStreamingAssetBundles", {"bundle_b"}}}}}}),
              "");
    fixture.runtime.EndCreationBatch();
    EXPECT_EQ(fixture.Lines("[SYSTEM LOADER] Registering system: "),
              (std::vector<std::string>{"[SYSTEM LOADER] Registering system: Asset Bundle Loader"}));
    EXPECT_TRUE(manager->GetDependencies().empty());
    RunStartUp();
    EXPECT_NE(manager->GetAssetBundle("bundle_b"), nullptr);
}

TEST_F(AssetPackManagerTest, RetrievesTheFastFollowPacksAndTheDownloadedInstallTimeOnes) {
    store->packs["fast_a"] = {true, 0, 3};
    store->packs["fast_b"] = {true, 0, 1};
    store->packs["install_missing"] = {false, 0, 1};
    Build({"install_missing"}, {"fast_a", "fast_b"});
    EXPECT_EQ(fixture.Lines("[SYSTEM LOADER] Registering system: "),
              (std::vector<std::string>{"[SYSTEM LOADER] Registering system: Asset Pack Loader",
                                        "[SYSTEM LOADER] Registering system: Asset Bundle Loader"}));
    RunStartUp();
    ASSERT_TRUE(fixture.loader->IsLoadComplete());
    EXPECT_TRUE(packs->IsLoadComplete());
    // One more pack is taken up each frame, so the retrievals overlap.
    EXPECT_EQ(store->retrieved, (std::vector<std::string>{"fast_a", "fast_b"}));
    // If fast_a is requested on frame n and fast_b on n + 1, they are done on n + 3 and n + 2, so
    // fast_b is handed over first.
    EXPECT_EQ(fixture.Lines("[AssetBundleManager] Adding"),
              (std::vector<std::string>{"[AssetBundleManager] Adding AssetBundle from other system: fast_b",
                                        "[AssetBundleManager] Adding AssetBundle from other system: fast_a"}));
    EXPECT_NE(bundles->GetAssetBundle("fast_a"), nullptr);
    EXPECT_NE(bundles->GetAssetBundle("fast_b"), nullptr);
    EXPECT_EQ(bundles->GetAssetBundle("install_missing"), nullptr);
    EXPECT_TRUE(fixture.log.Contains("[AssetPackManager] All asset bundles loaded from asset packs"));
    // The bundle loader waited for the asset packs and loaded nothing itself.
    std::vector<std::string> starts = fixture.Lines("[SYSTEM LOADER] Starting loading ");
    EXPECT_EQ(starts, (std::vector<std::string>{"[SYSTEM LOADER] Starting loading Asset Pack Loader",
                                                "[SYSTEM LOADER] Starting loading Asset Bundle Loader"}));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Warning, "[AssetBundleManager] Skipping loading asset bundles"));
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AssetPackManagerTest, WithNothingToRetrieveItIsCompleteAtOnce) {
    store->packs["install_missing"] = {false, 0, 1};
    Build({"install_missing"}, {});
    // A single frame is enough, since the only listed pack is not on the device and is left out.
    fixture.runtime.Step(1.0 / 30);
    EXPECT_TRUE(packs->IsLoadComplete());
    EXPECT_TRUE(store->retrieved.empty());
}

TEST_F(AssetPackManagerTest, AFailedRetrievalIsAnErrorLineAndStartUpGoesOnWithoutIt) {
    store->packs["one"] = {true, 0, 2};
    store->packs["two"] = {true, -7, 1};
    store->packs["three"] = {true, 0, 1};
    Build({"three"}, {"one", "two"});
    RunStartUp();
    ASSERT_TRUE(packs->IsLoadComplete());
    // The fast-follow packs are asked for before the install-time one.
    EXPECT_EQ(store->retrieved, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error,
                                     "[AssetPackManager] Could not retrieve asset pack two: error -7"));
    // One and three arrive; the failed two is left out, yet the bundle loader still completes
    // below.
    EXPECT_EQ(fixture.Lines("[AssetBundleManager] Adding").size(), 2u);
    EXPECT_EQ(bundles->GetAssetBundle("two"), nullptr);
    EXPECT_TRUE(bundles->IsLoadComplete());
}

TEST_F(AssetPackManagerTest, APackInBothListsIsHandedOverOnce) {
    store->packs["shared"] = {true, 0, 1};
    Build({"shared"}, {"shared"});
    RunStartUp();
    ASSERT_TRUE(fixture.loader->IsLoadComplete());
    // Both lists ask the store for the pack; the repeat is only caught when the second bundle is
    // handed over, as a warning and not an error.
    EXPECT_EQ(store->retrieved.size(), 2u);
    EXPECT_NE(bundles->GetAssetBundle("shared"), nullptr);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Warning, "Already holding an AssetBundle named shared"));
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
