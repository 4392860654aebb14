/*
 * Checks which asset handles are held, and which templates can be fetched, as content is queued,
 * loaded, moved on and released. Most tests drive the manager directly: they queue references, run
 * the load routine on a host component frame by frame, then compare the layer's held counts with
 * what the manager answers. One test uses the content library's layer by itself, and the last lets
 * the scene loader decide when to load and release. Log text is compared exactly in many places,
 * so rewording a message in the manager or the layer breaks tests here.
 */
#include "game/frame/content/AddressedContentManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/content/AddressedContentLayer.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/content/ContentLibraryAddressedLayer.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/testing/TestScenes.h"

namespace {

// Runs a routine on a component of its own and steps until it has ended.
class RoutineHost : public engine::Component {
public:
    // Set only after the awaited routine has ended; RunToEnd clears it before each run because one
    // host serves a whole test.
    bool done = false;
    // The routine is taken by value so that it lives in this coroutine's frame until the wait is
    // over.
    engine::Routine Run(engine::Routine routine) {
        co_await routine;
        done = true;
    }
};

// Gives each test a fresh manager, layer and host. The manager and host are components held here
// by plain pointers, while the layer is shared with the manager so that a test can question it
// directly.
class AddressedContentManagerTest : public ::testing::Test {
protected:
    AddressedContentManagerTest() {
        manager = fixture.Object("AddressedContentManager")->AddComponent<AddressedContentManager>();
        // Set before any load, so that the handles are counted by the layer the tests ask.
        manager->SetContentLayer(layer);
        host = fixture.Object("Host")->AddComponent<RoutineHost>();
    }
    // Steps at 30 frames a second until the routine ends or the limit is reached; 20 frames are
    // about two thirds of a second. The ASSERT leaves only this helper when it fails, so the
    // calling test still runs on.
    void RunToEnd(engine::Routine routine, int limit = 20) {
        host->done = false;
        host->StartRoutine(host->Run(std::move(routine)));
        for (int frame = 0; frame < limit && !host->done; ++frame) fixture.runtime.Step(1.0 / 30);
        ASSERT_TRUE(host->done);
    }
    // Answers "none" alike for a reference that is only queued, failed, released or moved to the
    // previous content. The call also writes the manager's "Get loaded prefab" line, which one
    // test looks for.
    std::string Name(const AssetReference& reference) {
        engine::Template* prefab = manager->GetPrefab(&reference);
        return prefab ? prefab->GetName() : "none";
    }
    // Asks the layer instead of the manager, so a load still counts after the manager has stopped
    // answering for it.
    int Held(const AssetReference& reference) const { return layer->GetHeldCount(reference.GetAssetGUID()); }

    // Declared first, so it exists before the constructor body adds objects to it and is destroyed
    // after the other members.
    ContentDeliveryTestContent fixture;
    std::shared_ptr<ContentLibraryAddressedLayer> layer = std::make_shared<ContentLibraryAddressedLayer>();
    AddressedContentManager* manager = nullptr;
    RoutineHost* host = nullptr;
    // The manager finds loads by the address of the reference object. Tests must therefore pass
    // these same members; a second AssetReference with an equal path would be another key.
    AssetReference a{"templates/addressed/A.json"};
    AssetReference b{"templates/addressed/B.json"};
    AssetReference c{"templates/addressed/C.json"};
};

TEST_F(AddressedContentManagerTest, RefusedQueueRequestsChangeNothing) {
    AssetReference empty;
    manager->QueueLoadAsset(nullptr);
    manager->QueueLoadAsset(&empty);
    manager->QueueLoadAsset(&a);
    manager->QueueLoadAsset(&a);
    EXPECT_EQ(fixture.Lines("QueueLoadAsset"),
              (std::vector<std::string>{"QueueLoadAsset assetReference is null",
                                        "QueueLoadAsset assetReference has no assetGUID",
                                        "QueueLoadAsset assetReference is already queued"}));
    // One error for each refusal: the null reference, the empty one and the second request for A.
    // The first request for A stands, so one entry is queued and one load starts.
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(manager->GetQueuedCount(), 1u);
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    EXPECT_EQ(fixture.Lines("Load Asset Async: "),
              (std::vector<std::string>{"Load Asset Async: [templates/addressed/A.json]"}));
    EXPECT_EQ(Held(a), 1);
}

TEST_F(AddressedContentManagerTest, SceneContentStaysUntilTheSceneAfterNextIsUp) {
    manager->QueueLoadAsset(&a);
    manager->QueueLoadAsset(&b);
    // Queueing alone starts no load, so A has no template yet.
    EXPECT_EQ(Name(a), "none");
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    // Both "Async" lines come before the first "Success" line: the loads are started together, not
    // one after the other.
    EXPECT_EQ(fixture.Lines("Load Asset "),
              (std::vector<std::string>{"Load Asset Async: [templates/addressed/A.json]",
                                        "Load Asset Async: [templates/addressed/B.json]", "Load Asset Success: A",
                                        "Load Asset Success: B"}));
    EXPECT_EQ(Name(a), "A");
    EXPECT_EQ(Name(b), "B");
    EXPECT_TRUE(fixture.log.Contains("Get loaded prefab: [templates/addressed/A.json]"));

    manager->QueueLoadAsset(&c);
    // The second load makes A and B the previous content and C the current one. GetPrefab looks
    // only at current content, hence "none" for A although its handle is still held.
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    // A is still loaded, but no longer current.
    EXPECT_EQ(Held(a), 1);
    EXPECT_EQ(Name(a), "none");
    EXPECT_EQ(Name(c), "C");

    // Stands in for the scene loader's last step: A and B fall to 0 while C, being current, keeps
    // its handle.
    manager->UnloadPreviousAssets();
    EXPECT_EQ(Held(a), 0);
    EXPECT_EQ(Held(b), 0);
    EXPECT_EQ(Held(c), 1);
    EXPECT_EQ(Name(c), "C");
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

// A scene that needs no content of its own must still push the former scene's content on, or the
// following release would not reach it.
TEST_F(AddressedContentManagerTest, ALoadWithAnEmptyQueueOnlyMovesTheCurrentContentOn) {
    manager->QueueLoadAsset(&a);
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    // Drops the lines of the first load, so that the check below sees only what the second one
    // writes.
    fixture.log.Clear();
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    EXPECT_TRUE(fixture.Lines("Load Asset").empty());
    EXPECT_EQ(manager->GetCurrentCount(), 0u);
    EXPECT_EQ(manager->GetPreviousCount(), 1u);
    EXPECT_EQ(Name(a), "none");
    manager->UnloadPreviousAssets();
    EXPECT_EQ(Held(a), 0);
}

TEST_F(AddressedContentManagerTest, EveryHandleIsReleasedExactlyOnce) {
    // Two loads of the same reference without a release between them: the older one is released
    // when it is moved on, not lost.
    manager->QueueLoadAsset(&a);
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    manager->QueueLoadAsset(&a);
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    // With the queue empty, this third load leaves the second handle for A as previous content and
    // the first one released, so the count is 1 and not 2.
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    EXPECT_EQ(Held(a), 1);
    manager->UnloadPreviousAssets();
    // Repeated on purpose: with the previous content already gone, the call must do nothing.
    manager->UnloadPreviousAssets();
    EXPECT_EQ(Held(a), 0);

    manager->QueueLoadAsset(&b);
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    manager->UnloadAsset(&b);
    manager->UnloadAsset(&b);
    EXPECT_EQ(Held(b), 0);
    EXPECT_EQ(Name(b), "none");
    // Two handles for A and one for B make three releases; the repeated calls add none. The layer
    // logs an error when given a handle that is no longer valid, so the zero below also shows that
    // no repeat reached it.
    EXPECT_EQ(fixture.Lines("Release Asset: ").size(), 3u);
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AddressedContentManagerTest, AFailedLoadAnswersNoneAndIsReleasedLikeAnyOther) {
    AssetReference missing{"templates/addressed/Missing.json"};
    AssetReference notTemplate{"streaming/bundle_b/Notes.txt"};
    manager->QueueLoadAsset(&missing);
    manager->QueueLoadAsset(&notTemplate);
    // Queued last to show that two failures ahead of it do not stop a good load.
    manager->QueueLoadAsset(&a);
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    EXPECT_EQ(fixture.Lines("Load Asset Failed: "),
              (std::vector<std::string>{"Load Asset Failed: no template at \"templates/addressed/Missing.json\"",
                                        "Load Asset Failed: no template at \"streaming/bundle_b/Notes.txt\""}));
    EXPECT_EQ(Name(missing), "none");
    EXPECT_EQ(Name(a), "A");
    // Moves the failed loads to the previous content, from where they are released. They need it
    // as much as others, since a failed load still holds a handle.
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    manager->UnloadPreviousAssets();
    EXPECT_EQ(Held(missing), 0);
    // Failed loads are reported below error level, so none is counted here.
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AddressedContentManagerTest, GetPrefabOfNoReferenceLogsTwoLines) {
    EXPECT_EQ(manager->GetPrefab(nullptr), nullptr);
    EXPECT_EQ(manager->GetPermanentPrefab(nullptr), nullptr);
    const std::vector<engine::LogLine>& lines = fixture.log.GetLines();
    // Two lines for each call, info and then error. Being an ASSERT, it ends the test before the
    // indexes below could run past the list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].message, "Get loaded prefab: ");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[1].message, "Get loaded prefab is null");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[2].message, "Get loaded permanent prefab: ");
    EXPECT_EQ(lines[3].message, "Get loaded permanent prefab is null");
}

TEST_F(AddressedContentManagerTest, PermanentContentLoadsOncePerReference) {
    RunToEnd(manager->RegisterAndLoadAsset(&a));
    // The second registration finds the stored load already finished, so it returns without a new
    // handle and the held count stays at 1.
    RunToEnd(manager->RegisterAndLoadAsset(&a));
    EXPECT_EQ(fixture.Lines("RegisterAndLoadAsset"),
              (std::vector<std::string>{"RegisterAndLoadAsset: Registering new asset: templates/addressed/A.json",
                                        "RegisterAndLoadAsset: Asset loaded: templates/addressed/A.json",
                                        "RegisterAndLoadAsset: Asset already registered: templates/addressed/A.json",
                                        "RegisterAndLoadAsset: Asset already loaded: templates/addressed/A.json"}));
    EXPECT_EQ(Held(a), 1);
    ASSERT_NE(manager->GetPermanentPrefab(&a), nullptr);
    EXPECT_EQ(manager->GetPermanentPrefab(&a)->GetName(), "A");
    EXPECT_EQ(manager->GetPermanentPrefab(&b), nullptr);
    // Scene content moves around it.
    RunToEnd(manager->LoadQueueAssetsCoroutine());
    // Releases scene content only; the permanent handle for A is kept in a separate list and must
    // survive.
    manager->UnloadPreviousAssets();
    EXPECT_EQ(Held(a), 1);
    EXPECT_NE(manager->GetPermanentPrefab(&a), nullptr);

    AssetReference empty;
    // Refused registrations must still let their routine end, or RunToEnd would run out of frames.
    RunToEnd(manager->RegisterAndLoadAsset(nullptr));
    RunToEnd(manager->RegisterAndLoadAsset(&empty));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "RegisterAndLoadAsset assetReference is null"));
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "RegisterAndLoadAsset assetReference has no assetGUID"));
}

TEST_F(AddressedContentManagerTest, APermanentLoadThatFailedIsReportedWithItsStatus) {
    AssetReference missing{"templates/addressed/Missing.json"};
    RunToEnd(manager->RegisterAndLoadAsset(&missing));
    // This line says only that the load has ended; whether it succeeded shows in the status that
    // GetPermanentPrefab logs.
    EXPECT_TRUE(fixture.log.Contains("RegisterAndLoadAsset: Asset loaded: templates/addressed/Missing.json"));
    EXPECT_EQ(manager->GetPermanentPrefab(&missing), nullptr);
    EXPECT_TRUE(fixture.log.Contains("Get Permanent Prefab Failed: templates/addressed/Missing.json status: Failed"));
    // Asked again, it waits for the stored load instead of starting another.
    fixture.log.Clear();
    RunToEnd(manager->RegisterAndLoadAsset(&missing));
    EXPECT_EQ(
        fixture.Lines("RegisterAndLoadAsset"),
        (std::vector<std::string>{"RegisterAndLoadAsset: Asset already registered: templates/addressed/Missing.json",
                                  "RegisterAndLoadAsset: Asset loaded: templates/addressed/Missing.json"}));
    // The failed load keeps its one handle, and asking again added no second.
    EXPECT_EQ(Held(missing), 1);
}

TEST(ContentLibraryAddressedLayerTest, LoadsAnswerOnTheNextFrameAndReleaseOnce) {
    ContentDeliveryTestContent fixture;
    ContentLibraryAddressedLayer layer;
    // The reference is a temporary that is gone after this statement, yet the load must succeed a
    // frame later, so the operation cannot rely on its address.
    std::shared_ptr<AddressedLoadOperation> handle = layer.LoadAssetAsync(AssetReference("templates/addressed/B.json"));
    EXPECT_FALSE(handle->IsDone());
    EXPECT_EQ(handle->GetStatus(), AddressedLoadOperation::Status::None);
    EXPECT_EQ(handle->GetResult(), nullptr);
    fixture.runtime.Step(1.0 / 30);
    ASSERT_EQ(handle->GetStatus(), AddressedLoadOperation::Status::Succeeded);
    ASSERT_NE(handle->GetResult(), nullptr);
    EXPECT_EQ(handle->GetResult()->GetName(), "B");
    EXPECT_EQ(layer.GetHeldCount("templates/addressed/B.json"), 1);
    layer.Release(handle);
    // The test still owns the operation object after the release, but it is no longer valid and
    // gives no template.
    EXPECT_FALSE(handle->IsValid());
    EXPECT_EQ(handle->GetResult(), nullptr);
    EXPECT_EQ(layer.GetHeldCount("templates/addressed/B.json"), 0);
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
    layer.Release(handle);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "Release of a load handle that is not valid"));
}

// The scene loader drives the scene content: A and B queued for the first scene, C for the
// second; each change loads the queue before the scene and releases the previous content after.
TEST(AddressedContentSceneChangeTest, ContentLivesFromItsSceneChangeToTheChangeAfterTheNext) {
    ContentDeliveryTestContent fixture;
    TestScenes scenes;
    std::vector<std::string> journal;
    AddressedContentManager* manager = nullptr;
    auto layer = std::make_shared<ContentLibraryAddressedLayer>();
    AssetReference a{"templates/addressed/A.json"}, b{"templates/addressed/B.json"}, c{"templates/addressed/C.json"};
    // Records the held counts at one moment. Called from the scene builders, it shows what is
    // loaded while a scene is being built.
    auto note = [&](const std::string& scene) {
        journal.push_back(scene + ": A " + std::to_string(layer->GetHeldCount(a.GetAssetGUID())) + " B " +
                          std::to_string(layer->GetHeldCount(b.GetAssetGUID())) + " C " +
                          std::to_string(layer->GetHeldCount(c.GetAssetGUID())));
    };
    scenes.Add("InGameBase", [&](engine::Scene&) { note("build InGameBase"); });
    scenes.Add("InGameMission", [&](engine::Scene&) { note("build InGameMission"); });
    fixture.runtime.SetSceneSource(&scenes);
    auto* indicator = fixture.Object("LoadingIndicator")->AddComponent<LoadingIndicator>();
    auto* loader = fixture.Object("GameSceneLoader")->AddComponent<GameSceneLoader>();
    TestFields fields;
    fields.Name("indicator", indicator);
    EXPECT_EQ(fields.Apply(*loader, {{"m_loadingIndicator", "indicator"}}), "");
    manager = fixture.Object("AddressedContentManager")->AddComponent<AddressedContentManager>();
    manager->SetContentLayer(layer);

    auto runChange = [&](const std::string& scene) {
        loader->LoadToScene(scene);
        // The test for frame 0 forces at least one step, in case the loader does not report
        // loading straight after the request. The limit of 200 frames is a little under seven
        // seconds.
        for (int frame = 0; frame < 200 && (loader->IsLoadingLevel() || frame == 0); ++frame)
            fixture.runtime.Step(1.0 / 30);
        note("after " + scene);
    };
    manager->QueueLoadAsset(&a);
    manager->QueueLoadAsset(&b);
    runChange("InGameBase");
    EXPECT_NE(manager->GetPrefab(&a), nullptr);
    manager->QueueLoadAsset(&c);
    runChange("InGameMission");
    EXPECT_EQ(manager->GetPrefab(&a), nullptr);
    EXPECT_NE(manager->GetPrefab(&c), nullptr);
    // The entry for building InGameMission is the overlap: C is already loaded and A and B are not
    // yet released. Only after the change do they drop to 0.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"build InGameBase: A 1 B 1 C 0", "after InGameBase: A 1 B 1 C 0",
                                        "build InGameMission: A 1 B 1 C 1", "after InGameMission: A 0 B 0 C 1"}));
    EXPECT_EQ(fixture.Lines("Release Asset: "),
              (std::vector<std::string>{"Release Asset: [templates/addressed/A.json]",
                                        "Release Asset: [templates/addressed/B.json]"}));
}

}  // namespace
