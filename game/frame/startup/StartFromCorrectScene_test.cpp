/*
 * Covers both outcomes of the check with two scenes built in code: MainMenu holds the component
 * under test, and InitialLoad makes the SystemPrefab object it looks for. The order in which the
 * scenes were built shows whether a redirect took place.
 */
#include "game/frame/startup/StartFromCorrectScene.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/frame/startup/DoNotDestroyOnLoad.h"
#include "game/frame/testing/TestScenes.h"

namespace {

class StartFromCorrectSceneTest : public ::testing::Test {
protected:
    StartFromCorrectSceneTest() {
        scenes.Add("MainMenu", [this](engine::Scene& scene) {
            runtime.CreateGameObject("MainMenu", &scene)->AddComponent<StartFromCorrectScene>();
        });
        // The name has to match the default of m_sceneToLoad, since no test sets that field.
        scenes.Add("InitialLoad", [this](engine::Scene& scene) {
            runtime.CreateGameObject("SystemPrefab", &scene)->AddComponent<DoNotDestroyOnLoad>();
        });
        runtime.SetSceneSource(&scenes);
    }

    engine::Runtime runtime;
    TestScenes scenes;
};

TEST_F(StartFromCorrectSceneTest, ASceneOpenedFirstGoesBackToTheStartUpScene) {
    runtime.LoadScene("MainMenu");
    runtime.StepFrames(3, 1.0 / 30);
    EXPECT_EQ(scenes.GetBuilt(), (std::vector<std::string>{"MainMenu", "InitialLoad"}));
    // The redirect is a single load, so MainMenu is gone after it.
    EXPECT_EQ(runtime.GetSceneByName("MainMenu"), nullptr);
    EXPECT_NE(runtime.FindGameObject("SystemPrefab"), nullptr);
}

TEST_F(StartFromCorrectSceneTest, WithTheSystemObjectsPresentTheSceneStays) {
    // InitialLoad goes first because SystemPrefab must exist by the time MainMenu's component
    // awakes.
    runtime.LoadScene("InitialLoad");
    runtime.StepFrames(1, 1.0 / 30);
    runtime.LoadScene("MainMenu");
    runtime.StepFrames(3, 1.0 / 30);
    EXPECT_EQ(scenes.GetBuilt(), (std::vector<std::string>{"InitialLoad", "MainMenu"}));
    EXPECT_NE(runtime.GetSceneByName("MainMenu"), nullptr);
    // The system objects outlived the single load of the main menu.
    engine::GameObject* system = runtime.FindGameObject("SystemPrefab");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetScene(), &runtime.GetDontDestroyOnLoadScene());
}

}  // namespace
