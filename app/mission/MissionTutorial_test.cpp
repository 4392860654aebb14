// The first campaign's tutorial as shipped: the commander's lines on the top bar with arrows at
// the crew member and the crew card they name, the objectives its steps list, the security-camera
// view it holds and ends, and the camera lessons. Then the speech, text and interface steps on
// their own in the mission scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessMissionFixture.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/frontend/sky/SkyboxFader.h"
#include "game/missions/hints/HintArrowPointer.h"
#include "game/missions/hints/HintArrowPointerManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/tutorial/TutorialCameraInstructions.h"
#include "game/missions/tutorial/TutorialPlaylist.h"
#include "game/missions/tutorial/TutorialSpeechInstructions.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"

namespace {

class MissionTutorial : public HeadlessMissionFixture {
protected:
    MissionTutorial() : HeadlessMissionFixture("veltranix-mission-tutorial") {}

    // The arrows now showing, by their targets.
    std::vector<engine::GameObject*> ArrowTargets() const {
        std::vector<engine::GameObject*> targets;
        for (const auto& pointer : HintArrowPointerManager::Instance()->GetCurrentPointers())
            if (engine::GameObject* arrow = pointer.m_arrow.Get())
                if (const auto* hint = arrow->GetComponent<HintArrowPointer>(); hint && hint->IsShowing())
                    targets.push_back(hint->GetTarget());
        return targets;
    }
    const TopBarRequest* Shown() const { return TopBarInfoQueue::Instance()->GetCurrentlyShownRequest(); }
    void PressContinue() {
        TopBarInfoDisplayer* display = TopBarInfoQueue::Instance()->GetCurrentlySpawnedDisplay();
        ASSERT_NE(display, nullptr);
        display->Continue();
        Seconds(0.5f);
    }
    bool Listed(const MissionObjective* objective) const {
        const auto& all = ObjectiveManager::Instance()->GetAllObjectives();
        return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.get() == objective; });
    }
};

// The shipped tutorial's step of that name.
template <class T>
engine::Handle<T> StepNamed(const TutorialPlaylist& playlist, const std::string& name) {
    for (const auto& step : playlist.m_allInstructions)
        if (TutorialInstructionBase* s = step.Get(); s && s->GetGameObject().GetName() == name)
            return engine::Handle<T>(dynamic_cast<T*>(s));
    return {};
}

TEST_F(MissionTutorial, TheShippedTutorialTalksPointsListsObjectivesAndTeachesTheCamera) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_Tutorial"));
    engine::Handle<TutorialPlaylist> playlist = runtime.FindObjectOfType<TutorialPlaylist>();
    ASSERT_TRUE(playlist);
    EXPECT_TRUE(playlist->IsRunning());
    EXPECT_TRUE(TopBarMissionTipsConstant::Instance()->IsDisabledForMission()) << "the tutorial has the top bar";
    EXPECT_FALSE(ShipComputerSpeechHooks::Instance()->IsComputerSpeechActive());

    // The commander's welcome waits for the continue button, with an arrow at the gunner.
    auto welcome = StepNamed<TutorialInstructionCommanderSpeech>(*playlist, "Welcome");
    ASSERT_TRUE(welcome);
    Seconds(3.0f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown(), welcome->GetRequest().get());
    EXPECT_EQ(Shown()->GetSpeaker(), TopBarInfoQueue::Instance()->GetCommandSpeaker());
    EXPECT_EQ(ArrowTargets(), std::vector<engine::GameObject*>{&free->GetGameObject()});
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockCharacterMove) << "the line's mask";
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_FALSE(GameFeatureBlockSettings::Current().m_blockCharacterMove);

    // Meeting the crew: an objective, then two click-through prompts, the first at the gunner's card.
    auto meet = StepNamed<TutorialInstructionCreateObjective>(*playlist, "MeetCrew");
    auto cards = StepNamed<TutorialInstructionTextDuration>(*playlist, "CrewCards");
    ASSERT_TRUE(meet && cards);
    ASSERT_EQ(meet->GetObjectives().size(), 1u);
    const MissionObjective* meetObjective = meet->GetObjectives()[0].get();
    EXPECT_TRUE(Listed(meetObjective));
    ASSERT_EQ(cards->GetPrompts().size(), 2u);
    EXPECT_EQ(Shown(), cards->GetPrompts()[0].get());
    engine::GameObject* card = HintArrowPointerManager::Instance()->TryGetPointable("Panel_CrewRole_Combat");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ArrowTargets(), std::vector<engine::GameObject*>{card});
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_EQ(Shown(), cards->GetPrompts()[1].get()) << "each press hands over to the next prompt";
    EXPECT_TRUE(ArrowTargets().empty());
    EXPECT_EQ(meetObjective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_EQ(meetObjective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // The security camera shows behind the letterbox while the commander talks, then lets go.
    ShipCCTVCameras* cctv = ship->GetCCTV();
    ASSERT_NE(cctv, nullptr);
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    EXPECT_TRUE(cctv->IsLocked());
    EXPECT_GT(ContextControl::Instance()->GetHideUIRequests(), 0);
    Seconds(4.5f);
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::Inactive) << "the camera view really ends";
    EXPECT_FALSE(cctv->IsLocked());
    EXPECT_LE(ContextControl::Instance()->GetHideUIRequests(), 0);
    ASSERT_NE(SkyboxFader::Instance(), nullptr);
    EXPECT_EQ(SkyboxFader::Instance()->GetFaderCount(), 1u) << "the sky is dimmed for the look outside";

    // Panning: counted outside only.
    auto pan = StepNamed<TutorialInstructionMoveCamera>(*playlist, "PanCamera");
    ASSERT_TRUE(pan);
    ASSERT_NE(pan->GetZoomOutObjective(), nullptr);
    EXPECT_TRUE(Listed(pan->GetZoomOutObjective().get()));
    auto* cameras = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(cameras, nullptr);
    cameras->SetCameraMode(ShipCameraMode::ExteriorLanded);
    Seconds(0.2f);
    EXPECT_EQ(pan->GetZoomOutObjective()->GetProgressValue(), 1);
    for (int frame = 0; frame < 30 * 3 && pan->GetRotateCameraObjective()->GetProgressValue() == 0; ++frame) {
        cameras->SetCameraInputAxis({0.1f, 0.0f});
        runtime.Step(kFrame);
    }
    EXPECT_EQ(pan->GetRotateCameraObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    Seconds(2.0f);

    // Stepping through the camera views: two changes after the first camera.
    auto zoom = StepNamed<TutorialInstructionZoomCamera>(*playlist, "ZoomCamera");
    ASSERT_TRUE(zoom);
    ASSERT_NE(zoom->GetObjective(), nullptr);
    cameras->SetCameraMode(ShipCameraMode::Interior);
    Seconds(0.2f);
    cameras->SetCameraMode(ShipCameraMode::InteriorCloseUp);
    Seconds(2.0f);
    EXPECT_EQ(zoom->GetObjective()->GetProgressValue(), 2);
    EXPECT_EQ(zoom->GetObjective()->GetProgressMaxValue(), 2);
    EXPECT_EQ(cameras->GetMode(), ShipCameraMode::Interior) << "the tutorial switches back inside";

    auto done = StepNamed<TutorialInstructionCommanderSpeech>(*playlist, "Done");
    ASSERT_TRUE(done);
    EXPECT_EQ(Shown(), done->GetRequest().get());
    EXPECT_EQ(SkyboxFader::Instance()->GetFaderCount(), 0u) << "and clear again back inside";
    Seconds(7.0f);
    EXPECT_FALSE(playlist->IsRunning());
    EXPECT_TRUE(ShipComputerSpeechHooks::Instance()->IsComputerSpeechActive());
    EXPECT_FALSE(TopBarMissionTipsConstant::Instance()->IsDisabledForMission());
    // A mission run on its own has no campaign entry; nothing else goes wrong.
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"[SKIP MISSION] mission not found in campaign - debrief will not function!"});
}

// A step that winds its playlist back to a step once, at its first run.
class WindBackOnce : public TutorialInstructionBase {
public:
    void DoBegin() override {}
    InstructionBaseRunResult Run() override {
        if (!wound) {
            wound = true;
            playlist->WindBackTo(to);
        }
        return InstructionBaseRunResult::IsFinished;
    }
    void DoFinish() override {}
    TutorialPlaylist* playlist = nullptr;
    TutorialInstructionBase* to = nullptr;
    bool wound = false;
};

// A waiting step at the end, so the playlist's progress shows.
class Hold : public TutorialInstructionBase {
public:
    void DoBegin() override { begun = true; }
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }
    void DoFinish() override {}
    bool begun = false;
};

// Steps of our own in the default test mission's scene, on a playlist of their own.
class MissionTutorialSteps : public MissionTutorial {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        root = runtime.CreateGameObject("OurTutorial", runtime.GetActiveScene());
        root->SetActive(false);
        auto* runner = root->AddComponent<InstructionRunner>();
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        playlist = root->AddComponent<TutorialPlaylist>();
        playlist->m_instructionRunner = runner;
    }
    template <class T>
    T* Add() {
        T* step = runtime.CreateGameObject("Step", nullptr, root)->AddComponent<T>();
        steps.push_back(step);
        return step;
    }
    Hold* Start() {
        Hold* hold = Add<Hold>();
        playlist->SetList(steps);
        root->SetActive(true);
        runtime.Step(kFrame);
        return hold;
    }

    engine::GameObject* root = nullptr;
    TutorialPlaylist* playlist = nullptr;
    std::vector<TutorialInstructionBase*> steps;
};

TEST_F(MissionTutorialSteps, LinesThatNeedNoWaitGoOnAtOnce) {
    // A controller-only line with the mouse in use, a text a little shorter than the allowance,
    // and a commander line begun again after a wind-back, its time already counted.
    auto* controllerOnly = Add<TutorialInstructionBaseCommanderSpeech>();
    controllerOnly->m_controllerOnly = true;
    controllerOnly->m_promptNamedText = "tutorial_c01_welcome";
    controllerOnly->m_useContinueButton = true;
    auto* text = Add<TutorialInstructionTextDuration>();
    text->m_minTime = 0.2f;
    text->m_promptNamedTextsMouse = {"tutorial_prompt_crew_card"};
    auto* line = Add<TutorialInstructionCommanderSpeech>();
    line->m_promptNamedText = "tutorial_c01_cctv";
    line->m_minTime = 0.5f;
    auto* back = Add<WindBackOnce>();
    back->playlist = playlist;
    back->to = line;
    Hold* hold = Start();
    EXPECT_EQ(controllerOnly->GetRequest(), nullptr) << "nothing shown";
    EXPECT_FALSE(hold->begun) << "the commander line holds";
    Seconds(1.0f);
    EXPECT_TRUE(back->wound);
    EXPECT_TRUE(hold->begun) << "begun again, the line finished at its first run";
    EXPECT_FALSE(TopBarInfoQueue::Instance()->IsQueued(line->GetRequest()));
}

TEST_F(MissionTutorialSteps, ClickThroughPromptsNeedEveryPressAndTakeTheirArrowsInOrder) {
    auto* text = Add<TutorialInstructionTextDuration>();
    text->m_promptNamedTextsMouse = {"tutorial_prompt_crew_card", "tutorial_prompt_crew_stations",
                                     "tutorial_prompt_pan_camera"};
    text->m_pointerHints = {"CrewMember_CrewRole_Combat", "Panel_CrewRole_Combat,CrewMember_CrewRole_Combat"};
    text->m_doContinueButton = true;
    Hold* hold = Start();
    ASSERT_EQ(text->GetPrompts().size(), 3u);
    EXPECT_EQ(text->GetPrompts()[0]->GetPointerHints().size(), 1u);
    EXPECT_EQ(text->GetPrompts()[1]->GetPointerHints().size(), 2u);
    EXPECT_TRUE(text->GetPrompts()[2]->GetPointerHints().empty()) << "two entries for three prompts";
    for (int press = 0; press < 3; ++press) {
        Seconds(0.5f);
        EXPECT_FALSE(hold->begun) << press;
        ASSERT_EQ(Shown(), text->GetPrompts()[press].get());
        ASSERT_NO_FATAL_FAILURE(PressContinue());
    }
    EXPECT_TRUE(hold->begun);
}

TEST_F(MissionTutorialSteps, TwoHideStepsOnAndOneOffKeepTheInterfaceHidden) {
    for (bool hide : {true, true, false}) Add<TutorialInstructionSetUIHidden>()->m_hideUI = hide;
    Start();
    EXPECT_EQ(ContextControl::Instance()->GetHideUIRequests(), 1);
}

}  // namespace
