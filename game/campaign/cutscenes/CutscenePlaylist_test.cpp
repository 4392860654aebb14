/*
 * Checks the playlist and its steps together, on a real runtime with a small hub and fixed frames.
 * A test adds steps with Step, sets their fields, and calls Play, which hands over the list,
 * enables the cutscene and runs one frame. Results are read from the scene's objects, the step
 * counters and the audio events posted.
 */
#include "game/campaign/cutscenes/CutscenePlaylist.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattlestationEnvironment.h"
#include "game/campaign/cutscenes/CutsceneInstructions.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

namespace {

// One frame in seconds, about 0.0333; the waits below are counted in these.
constexpr double kFrame = 1.0 / 30;

// A hub with a flow (letterbox, two skies, a credits screen) and a cutscene object whose steps
// the test adds in order.
class Cutscene : public ::testing::Test {
protected:
    Cutscene() {
        flow = runtime.CreateGameObject("Flow")->AddComponent<BattleStationGameFlow>();
        letterbox = runtime.CreateGameObject("Letterbox");
        letterbox->SetActive(false);
        flow->m_letterbox = letterbox;
        solar = runtime.CreateGameObject("SolarSystem")->AddComponent<BattlestationEnvironment>();
        deep = runtime.CreateGameObject("DeepSpace")->AddComponent<BattlestationEnvironment>();
        flow->m_solarSystemEnvironment = solar;
        flow->m_deepSpaceEnvironment = deep;
        credits = runtime.CreateGameObject("CreditsScreen")->AddComponent<UIScreen>();
        auto* screens = runtime.CreateGameObject("Screens")->AddComponent<UIScreenManager>();
        screens->SetScreens({credits});
        credits->GetGameObject().SetActive(false);
        flow->m_creditsScreen = credits;
        marker = runtime.CreateGameObject("Marker");
        marker->SetActive(false);
        root = runtime.CreateGameObject("Cutscene");
        // Kept inactive until Play, so the playlist is not enabled, and cannot run out of steps,
        // while the test is still adding them.
        root->SetActive(false);
        auto* runner = root->AddComponent<InstructionRunner>();
        // The playlist ticks this runner itself and logs an error for any other style.
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        playlist = root->AddComponent<CutscenePlaylist>();
        playlist->m_instructionRunner = runner;
    }
    // Steps below the cutscene, as its template has them, so they go with it.
    template <class T>
    T* Step() {
        T* step = runtime.CreateGameObject("Step", nullptr, root)->AddComponent<T>();
        steps.push_back(step);
        return step;
    }
    void Play() {
        // The list must be in place before the root is activated, since the playlist starts when
        // enabled and an empty list would stop it in its first frame.
        playlist->SetList(steps);
        root->SetActive(true);
        runtime.Step(kFrame);
    }
    // Counts how often an event was posted since the fixture was built, which includes what the
    // flow posts on its own.
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    // Declared before the runtime, so it is built first and destroyed last, and components can
    // still post events while the runtime is torn down.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    BattleStationGameFlow* flow = nullptr;
    engine::GameObject* letterbox = nullptr;
    BattlestationEnvironment* solar = nullptr;
    BattlestationEnvironment* deep = nullptr;
    UIScreen* credits = nullptr;
    engine::GameObject* marker = nullptr;
    engine::GameObject* root = nullptr;
    CutscenePlaylist* playlist = nullptr;
    // In the order of the Step calls, which is the order of play.
    std::vector<CutsceneInstructionBase*> steps;
};

TEST_F(Cutscene, InstantStepsAllTakeEffectInOneFrameWithTheFirstTickOfTheNextWait) {
    Step<CutsceneInstructionLetterBox>()->m_showLetterBox = true;
    Step<CutsceneInstructionChangeEnvironment>()->m_targetArea = AreaData::CampaignArea::DeepSpace;
    Step<CutsceneSetObjects>()->m_toActivate.emplace_back(marker);
    auto* wait = Step<CutsceneInstructionWait>();
    // This is 28.5 frames, so the counter passes 0 in the middle of a frame and rounding cannot
    // shift the finish to a neighbouring one.
    wait->m_time = 0.95f;
    Step<CutsceneInstructionLetterBox>()->m_showLetterBox = false;
    Play();
    EXPECT_TRUE(letterbox->GetActiveSelf());
    EXPECT_TRUE(deep->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(solar->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(marker->GetActiveSelf());
    // The wait began and had its first tick in the frame of the instant steps, leaving about
    // 0.917.
    EXPECT_NEAR(wait->m_counter, 0.95f - kFrame, 1e-5);
    // Three instant steps and the wait have been taken; the fifth step has not.
    EXPECT_EQ(playlist->GetCurrentInstruction(), 4);
    // The wait finishes on the first tick below 0; the step after it in that same frame.
    for (int frame = 0; frame < 27; ++frame) runtime.Step(kFrame);
    // 28 ticks have now run, one in Play and 27 here, taking 0.933 s off and leaving about 0.017,
    // so the wait still holds. The next tick brings it to about -0.017.
    EXPECT_TRUE(letterbox->GetActiveSelf());
    runtime.Step(kFrame);
    EXPECT_FALSE(letterbox->GetActiveSelf());
    // After the fifth step the same loop finds no sixth and stops, without needing another frame.
    EXPECT_FALSE(playlist->IsRunning());
}

TEST_F(Cutscene, AZeroSecondWaitStillTakesATickAndTheStepAfterItStartsInTheSameFrame) {
    auto* wait = Step<CutsceneInstructionWait>();
    wait->m_time = 0.0f;
    Step<CutsceneSetObjects>()->m_toActivate.emplace_back(marker);
    // A long last wait keeps the playlist running, so the checks see it between steps and not at
    // its end.
    Step<CutsceneInstructionWait>()->m_time = 5.0f;
    Play();
    // One tick takes the counter from 0 to about -0.033, which shows that the wait was ticked and
    // not skipped.
    EXPECT_LT(wait->m_counter, 0.0f);
    EXPECT_TRUE(marker->GetActiveSelf());
    EXPECT_TRUE(playlist->IsRunning());
}

TEST_F(Cutscene, AnEmptyPlaylistStopsInItsFirstFrame) {
    // No steps were added, so position 0 is already past the end of the list.
    Play();
    EXPECT_FALSE(playlist->IsRunning());
}

TEST_F(Cutscene, FinishingStartsTheHubRestartsTheMusicAndDestroysTheCutscene) {
    Step<CutsceneInstructionFinish>()->m_cutsceneRoot = root;
    // A handle empties when its object is destroyed, so it can be tested afterwards where the
    // plain pointer could not.
    engine::Handle<CutscenePlaylist> alive(playlist);
    Play();
    EXPECT_EQ(Posted("STOP_MUSIC_FAST"), 1);
    EXPECT_EQ(Posted(BattleStationGameFlow::c_musicStartEvent), 2);  // the flow's own start, then this
    EXPECT_TRUE(solar->GetGameObject().GetActiveSelf());             // the normal start's sky
    EXPECT_FALSE(UIScreenManager::Instance()->IsScreenActive(*credits));
    // The finish step uses the deferred Destroy, so another frame is run before checking that the
    // playlist has gone with its root.
    runtime.Step(kFrame);
    EXPECT_FALSE(alive);
}

TEST_F(Cutscene, FinishingIntoTheCreditsShowsThemAndLeavesTheMusicStopped) {
    // Posts the music stop that the finish step must leave in force when the credits follow.
    Step<CutsceneInstructionStart>();
    auto* finish = Step<CutsceneInstructionFinish>();
    finish->m_cutsceneRoot = root;
    finish->m_goToCredits = true;
    Play();
    EXPECT_EQ(Posted(BattleStationGameFlow::c_musicStopEvent), 1);
    EXPECT_EQ(Posted(BattleStationGameFlow::c_musicStartEvent), 1);  // only the flow's own start
    // The fast stop belongs to the hub path alone, so a count of 0 shows that the credits path
    // skipped the whole music restart.
    EXPECT_EQ(Posted("STOP_MUSIC_FAST"), 0);
    EXPECT_TRUE(UIScreenManager::Instance()->IsScreenActive(*credits));
}

}  // namespace
