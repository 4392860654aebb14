/*
 * Drives GameSceneLoader frame by frame against fake scenes and records what happens in one
 * journal of strings. Scene builders, load events, callbacks and the fake services write to that
 * journal, so comparing it with a list checks the order of the steps. The tests step the runtime
 * by hand with chosen frame lengths, which turns waits in seconds into countable frames. Loader
 * and indicator sit on an object that survives scene changes.
 */
#include "game/frame/startup/GameSceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frame/startup/SceneChangeServices.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/testing/TestScenes.h"

namespace {

// Stands in for the texture pool, the object pools, addressed content and the sound mix.
class TestServices : public engine::Component,
                     public ITexturePoolClearing,
                     public IObjectPoolClearing,
                     public ISceneContentLoading,
                     public ISfxMuting {
public:
    // Must be set right after the component is added: the methods write through it without a test.
    std::vector<std::string>* journal = nullptr;
    void ClearTextures() override { journal->push_back("clear textures"); }
    void ClearAllPools() override { journal->push_back("clear pools"); }
    // Takes two frames on purpose, so a loader that did not await it would build the scene before
    // "content loaded" is written.
    engine::Routine LoadQueuedContent() override {
        journal->push_back("load content");
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        journal->push_back("content loaded");
    }
    void UnloadPreviousAssets() override { journal->push_back("release previous"); }
    void MuteSFX() override { journal->push_back("mute"); }
    void UnmuteSFX() override { journal->push_back("unmute"); }
};

// Wires a loader to an indicator and gives it four loadable scenes. The indicator starts without
// fader renderers; tests about the fade add them.
class GameSceneLoaderTest : public ::testing::Test {
protected:
    GameSceneLoaderTest() {
        for (const char* name : {"MainMenu", "InGameBase", "InGameMission", "Extras"})
            scenes.Add(name, [this, name](engine::Scene& scene) {
                // The captured name points to a string literal, so it is still valid when the
                // scene is built many frames later.
                journal.push_back(std::string("build ") + name);
                runtime.CreateGameObject(std::string(name) + "Root", &scene);
            });
        runtime.SetSceneSource(&scenes);
        engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"));
        // A single load drops the InitialLoad scene, and without this line the loader would go
        // with it in the middle of its own routine.
        runtime.DontDestroyOnLoad(system);
        indicator = system->AddComponent<LoadingIndicator>();
        loader = system->AddComponent<GameSceneLoader>();
        TestFields fields;
        fields.Name("indicator", indicator);
        // The handle is filled by name, in the same way as scene data would fill it.
        EXPECT_EQ(fields.Apply(*loader, {{"m_loadingIndicator", "indicator"}}), "");
        loader->OnLevelLoadStart.Subscribe([this] { journal.push_back("start event"); });
        loader->OnLevelLoadFinish.Subscribe([this] { journal.push_back("finish event"); });
    }

    // Steps until the loader is idle (or a limit of frames is hit).
    int RunUntilIdle(int limit = 400, double dt = 1.0 / 30) {
        int frames = 0;
        // Both conditions are needed: between two queued loads the loader's flag can be down for a
        // moment while the indicator still counts the waiting one. A result equal to the limit
        // means that the load may not have finished.
        do {
            runtime.Step(dt);
            ++frames;
        } while ((loader->IsLoadingLevel() || indicator->IsLoading()) && frames < limit);
        return frames;
    }

    std::vector<std::string> LoadedSceneNames() const {
        std::vector<std::string> names;
        for (engine::Scene* s : runtime.GetLoadedScenes()) names.push_back(s->GetName());
        return names;
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    TestScenes scenes;
    LoadingIndicator* indicator = nullptr;
    GameSceneLoader* loader = nullptr;
    std::vector<std::string> journal;
};

TEST_F(GameSceneLoaderTest, TwoLoadsAskedInOneFrameRunOneAfterTheOther) {
    loader->LoadToScene("MainMenu", [this] { journal.push_back("done MainMenu"); });
    loader->LoadToScene("InGameBase", [this] { journal.push_back("done InGameBase"); });
    // Both loads are counted before a single frame has run, though the second has not begun.
    EXPECT_EQ(indicator->GetLoadCounter(), 2);
    EXPECT_TRUE(log.Contains("Set Loading! MainMenu"));
    EXPECT_TRUE(log.Contains("Set Loading! InGameBase"));

    RunUntilIdle();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start event", "build MainMenu", "done MainMenu", "finish event", "start event",
                                        "build InGameBase", "done InGameBase", "finish event"}));
    // MainMenu was replaced by the second load, and the scene for surviving objects is listed
    // last.
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"InGameBase", "DontDestroyOnLoad"}));
    EXPECT_EQ(indicator->GetLoadCounter(), 0);
    EXPECT_FALSE(indicator->IsLoading());

    std::vector<std::string> flow;
    // rfind from position 0 can match only at the start, so this keeps the messages that begin
    // with the prefix.
    for (const std::string& m : log.Messages())
        if (m.rfind("[GAMEFLOW] ", 0) == 0) flow.push_back(m);
    EXPECT_EQ(flow, (std::vector<std::string>{
                        "[GAMEFLOW] LOADING TO SCENE MainMenu", "[GAMEFLOW] START SCENE LOAD ASYNC... MainMenu",
                        "[GAMEFLOW] LOADING TO SCENE InGameBase", "[GAMEFLOW] START SCENE LOAD ASYNC... InGameBase"}));
}

TEST_F(GameSceneLoaderTest, ASceneChangeClearsTheCachesAndMovesTheContentAroundTheLoad) {
    auto* services = runtime.CreateGameObject("Services", runtime.GetActiveScene())->AddComponent<TestServices>();
    services->journal = &journal;
    // Keeps the services alive through the single load; otherwise nobody would be left to write
    // "release previous" after it.
    runtime.DontDestroyOnLoad(&services->GetGameObject());
    loader->LoadToScene("MainMenu");
    RunUntilIdle();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start event", "clear textures", "clear pools", "load content",
                                        "content loaded", "build MainMenu", "release previous", "finish event"}));
}

TEST_F(GameSceneLoaderTest, TheWaitsRunOnRealTime) {
    // Without an indicator there is no fade (on scaled time) to wait for.
    TestFields fields;
    // A null value empties the handle, so the loader runs without an indicator. RunUntilIdle then
    // depends on the loader's flag alone.
    EXPECT_EQ(fields.Apply(*loader, {{"m_loadingIndicator", nullptr}}), "");
    engine::Time::SetTimeScale(0.0);
    loader->LoadToScene("MainMenu");
    int frames = RunUntilIdle();
    EXPECT_EQ(LoadedSceneNames().front(), "MainMenu");
    // 0.25 + 0.5 + 0.25 s of waits at least, and the frames between them.
    EXPECT_GE(frames, 30);
    // At 30 frames a second this allows 2 s, leaving up to one second beyond the fixed waits for
    // the frames spent on awaits.
    EXPECT_LT(frames, 60);
}

TEST_F(GameSceneLoaderTest, ALoadWaitsForAFadeInToEndBeforeItsFirstWait) {
    auto* fader = runtime.CreateGameObject("Fader", runtime.GetActiveScene())->AddComponent<engine::Renderer>();
    engine::Material material;
    fader->SetSharedMaterial(&material);
    TestFields fields;
    fields.Name("fader", fader);
    EXPECT_EQ(fields.Apply(*indicator, {{"m_faderRenderer", "fader"}, {"m_otherFaderRenderers", {"fader"}}}), "");

    loader->LoadToScene("MainMenu");
    double fadeEnded = -1, unloadStarted = -1;
    // Notes the first frame in which each thing is seen. Steps are 0.05 s, so a time may be read
    // up to one frame late, hence the tolerance of 0.051.
    for (int frame = 0; frame < 100 && unloadStarted < 0; ++frame) {
        runtime.Step(0.05);
        double now = engine::Time::RealtimeSinceStartup();
        if (fadeEnded < 0 && !indicator->IsFading()) fadeEnded = now;
        if (log.Contains("[GAMEFLOW] START SCENE LOAD ASYNC... MainMenu")) unloadStarted = now;
    }
    EXPECT_NEAR(fadeEnded, 0.3, 0.051);  // 0.1 s + 0.2 s of fade in
    EXPECT_GE(unloadStarted - fadeEnded, 0.25);
    RunUntilIdle();
}

TEST_F(GameSceneLoaderTest, ALoadFinishesWhileTheGameIsPausedThoughTheFadeStandsStill) {
    auto* fader = runtime.CreateGameObject("Fader", runtime.GetActiveScene())->AddComponent<engine::Renderer>();
    engine::Material material;
    fader->SetSharedMaterial(&material);
    TestFields fields;
    fields.Name("fader", fader);
    EXPECT_EQ(fields.Apply(*indicator, {{"m_faderRenderer", "fader"}}), "");
    engine::Time::SetTimeScale(0.0);
    loader->LoadToScene("MainMenu", [this] { journal.push_back("done MainMenu"); });
    runtime.Step(1.0 / 30);
    // One step has run and the fade is under way, so the load really has something to wait for.
    EXPECT_TRUE(indicator->IsFading());
    int frames = RunUntilIdle();
    engine::Time::SetTimeScale(1.0);
    // Staying below the limit shows that the load ended by itself. For a fade of 0.3 s the loader
    // gives up after 1.2 s, or 36 frames, and the fixed waits add about 30 more.
    EXPECT_LT(frames, 400);
    EXPECT_EQ(LoadedSceneNames().front(), "MainMenu");
    EXPECT_EQ(journal.back(), "finish event");
}

// In slow motion the fade still ends before the load goes on: only a stopped fade is cut short.
TEST_F(GameSceneLoaderTest, InSlowMotionALoadStillWaitsForTheFadeIn) {
    auto* fader = runtime.CreateGameObject("Fader", runtime.GetActiveScene())->AddComponent<engine::Renderer>();
    engine::Material material;
    fader->SetSharedMaterial(&material);
    TestFields fields;
    fields.Name("fader", fader);
    EXPECT_EQ(fields.Apply(*indicator, {{"m_faderRenderer", "fader"}}), "");
    // At half speed a 0.3 s fade needs 0.6 s of real time, well inside the loader's limit of 1.2
    // s, so it has to be waited out.
    engine::Time::SetTimeScale(0.5);
    loader->LoadToScene("MainMenu");
    bool fadingAtLoad = false;
    // The log is tested before each step, so when the loop stops at the message, fadingAtLoad
    // holds the state of the very frame that logged it.
    for (int frame = 0; frame < 200 && !log.Contains("[GAMEFLOW] START SCENE LOAD ASYNC... MainMenu"); ++frame) {
        runtime.Step(0.05);
        fadingAtLoad = indicator->IsFading();
    }
    EXPECT_FALSE(fadingAtLoad);
    RunUntilIdle();
    engine::Time::SetTimeScale(1.0);
    EXPECT_EQ(LoadedSceneNames().front(), "MainMenu");
}

TEST_F(GameSceneLoaderTest, AnExtendedLoadingScreenStaysUpUntilRemoved) {
    auto* services = runtime.CreateGameObject("Services", runtime.GetActiveScene())->AddComponent<TestServices>();
    services->journal = &journal;
    runtime.DontDestroyOnLoad(&services->GetGameObject());

    loader->ExtendLoadingScreen();
    loader->LoadToScene("InGameMission");
    // RunUntilIdle would not do here, since the indicator stays loading and it would run to its
    // limit. The flag is tested before the first step: with no other load running, LoadToScene has
    // raised it by the time it returns.
    for (int frame = 0; frame < 200 && loader->IsLoadingLevel(); ++frame) runtime.Step(1.0 / 30);
    ASSERT_FALSE(loader->IsLoadingLevel());
    EXPECT_EQ(LoadedSceneNames().front(), "InGameMission");
    EXPECT_TRUE(indicator->IsLoading());
    // The count went to 1 with the extension, to 2 with the load and back to 1 when the load
    // finished.
    EXPECT_EQ(indicator->GetLoadCounter(), 1);

    loader->RemoveLoadingScreen();
    EXPECT_FALSE(indicator->IsLoading());
    EXPECT_EQ(journal.front(), "mute");
    EXPECT_EQ(journal.back(), "unmute");
}

TEST_F(GameSceneLoaderTest, AnAdditiveLoadKeepsTheLoadedScenesAndFiresNoEvents) {
    loader->LoadToScene("MainMenu");
    RunUntilIdle();
    // Drops the entries of the first load, so the start and finish events of that one cannot hide
    // an event fired by the additive load.
    journal.clear();
    bool called = false;
    loader->LoadSceneAdditive("Extras", [&called] { called = true; });
    RunUntilIdle();
    EXPECT_TRUE(called);
    EXPECT_EQ(journal, (std::vector<std::string>{"build Extras"}));
    EXPECT_EQ(LoadedSceneNames(), (std::vector<std::string>{"MainMenu", "Extras", "DontDestroyOnLoad"}));
    EXPECT_TRUE(log.Contains("[GAMEFLOW] LOADING ADDITIVE SCENE Extras"));
    EXPECT_EQ(indicator->GetLoadCounter(), 0);
}

}  // namespace
