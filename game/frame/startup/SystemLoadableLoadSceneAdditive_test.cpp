/*
 * Runs the additive-scene step under a real SystemLoader, once with a GameSceneLoader and once
 * without. The first case checks that scenes are added strictly in turn, the second that start-up
 * still completes when nobody can load them.
 */
#include "game/frame/startup/SystemLoadableLoadSceneAdditive.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/testing/TestScenes.h"

namespace {

TEST(SystemLoadableLoadSceneAdditiveTest, AddsItsScenesOneAfterAnotherAsAStartUpStep) {
    engine::LogCapture log;
    engine::Runtime runtime;
    TestScenes scenes;
    scenes.Add("Extras");
    scenes.Add("MoreExtras");
    runtime.SetSceneSource(&scenes);

    // The scene list is applied inside the batch, so the step already has it when it awakes and
    // registers.
    runtime.BeginCreationBatch();
    engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"));
    auto* loader = system->AddComponent<SystemLoader>();
    system->AddComponent<GameSceneLoader>();
    auto* step = system->AddComponent<SystemLoadableLoadSceneAdditive>();
    TestFields fields;
    EXPECT_EQ(fields.Apply(*step, {{"m_sceneListToLoad", {"Extras", "MoreExtras"}}}), "");
    runtime.EndCreationBatch();

    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Registering system: SceneAdditiveLoad"));
    // There is no content bundle source here, so the only dependency is null and does not hold the
    // step back.
    EXPECT_EQ(step->GetDependencies(), (std::vector<LoadableSystem*>{nullptr}));
    // Stops on the frame that builds the first scene; the limit keeps a stuck load from looping
    // forever.
    for (int frame = 0; frame < 200 && scenes.GetBuilt().empty(); ++frame) runtime.Step(1.0 / 30);
    // Two more frames give a second load started too early the chance to show up.
    runtime.StepFrames(2, 1.0 / 30);
    // The second scene waits for the first one's load to end.
    EXPECT_EQ(scenes.GetBuilt(), (std::vector<std::string>{"Extras"}));
    EXPECT_FALSE(step->IsLoadComplete());
    for (int frame = 0; frame < 200 && !loader->IsLoadComplete(); ++frame) runtime.Step(1.0 / 30);
    EXPECT_TRUE(step->IsLoadComplete());
    EXPECT_EQ(scenes.GetBuilt(), (std::vector<std::string>{"Extras", "MoreExtras"}));
    // An additive load leaves the scene that was there first in place.
    EXPECT_NE(runtime.GetSceneByName("InitialLoad"), nullptr);
    EXPECT_NE(runtime.GetSceneByName("Extras"), nullptr);
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Finished loading SceneAdditiveLoad -- ("));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(SystemLoadableLoadSceneAdditiveTest, WithoutASceneLoaderItReportsAndGoesOn) {
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", runtime.CreateScene("InitialLoad"));
    auto* loader = system->AddComponent<SystemLoader>();
    runtime.BeginCreationBatch();
    auto* step = system->AddComponent<SystemLoadableLoadSceneAdditive>();
    TestFields fields;
    EXPECT_EQ(fields.Apply(*step, {{"m_sceneListToLoad", {"Extras"}}}), "");
    runtime.EndCreationBatch();
    // Starting the step, noticing its end and finding nothing left take a frame each, so four
    // frames are enough.
    runtime.StepFrames(4, 1.0 / 30);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No GameSceneLoader to load Extras"));
}

}  // namespace
