/*
 * Plays small tutorials frame by frame on a real runtime and checks the order of steps, the
 * feature masks, the save record and some camera and animation steps. The fixture builds an
 * inactive tutorial object, tests add steps and adjust them, and Start activates it and runs the
 * first frame. Recording steps write each begin, run and finish into a shared log, so whole
 * sequences can be compared. Camera input comes from a fake that the test sets between frames.
 * Expected values are therefore tied to exact frame counts, with Start itself counting as one
 * frame.
 */
#include "game/missions/tutorial/TutorialPlaylist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/model/AnimationClip.h"
#include "game/control/services/MissionCameraPanServices.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/missions/tutorial/TutorialCameraInstructions.h"
#include "game/missions/tutorial/TutorialInstructionBase.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

namespace {

// Thirty frames a second, so 15 steps make half a second; the timed tests count on this.
constexpr double kFrame = 1.0 / 30;

// A step that writes what happens to it into the test's log and finishes after `runs` runs; with
// a wind-back target it winds the playlist back at its first run.
class RecordingStep : public TutorialInstructionBase {
public:
    void DoBegin() override {
        log->push_back("begin " + name);
        // Pushed here and popped in DoFinish, as a real step would do, which lets tests see how
        // long a mask holds.
        PushMask(m_blockFeatures);
    }
    InstructionBaseRunResult Run() override {
        log->push_back("run " + name);
        // The wind-back happens once in the step's life and leaves `ran` untouched. When the
        // playlist comes round again, the step counts its runs like an ordinary one.
        if (windBackTo && !wound) {
            wound = true;
            playlist->WindBackTo(windBackTo);
            return InstructionBaseRunResult::IsFinished;
        }
        return ++ran >= runs ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    }
    void DoFinish() override {
        log->push_back("finish " + name);
        PopMask(m_blockFeatures);
    }

    std::vector<std::string>* log = nullptr;
    std::string name;
    int runs = 1;
    // Not reset by DoBegin. A step with runs = 2 that has finished once therefore finishes at its
    // first run when begun again, as 3 >= 2.
    int ran = 0;
    TutorialInstructionBase* windBackTo = nullptr;
    TutorialPlaylist* playlist = nullptr;
    bool wound = false;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

// The camera as the tutorial sees it: a mode and the pan waiting to be read.
class FakePresentation : public MissionPresentationServices, public MissionCameraPanServices {
public:
    ShipCameraMode GetShipCameraMode() const override { return mode; }
    void SetShipCameraMode(ShipCameraMode m) override { mode = m; }
    // Reading empties the pan, so one movement counts once; a pan that nobody reads stays for a
    // later frame.
    engine::Vector2 ConsumeCameraPanMotion() override {
        const engine::Vector2 out = pan;
        pan = {};
        return out;
    }
    ShipCameraMode mode = ShipCameraMode::Interior;
    engine::Vector2 pan;
};

// A mission's objects reduced to a tutorial on its manual runner, a campaign save and the
// feature blocks; the steps are added in order and the tutorial enabled by Start.
class Tutorial : public ::testing::Test {
protected:
    Tutorial() {
        engine::GameObject* saves = runtime.CreateGameObject("Saves");
        auto* container = saves->AddComponent<SaveDataContainer>();
        saves->AddComponent<SaveTypeAccess>()->SetContainers(nullptr, container);
        container->NewUnwritten();
        save = container->GetData();
        blocks = runtime.CreateGameObject("Blocks")->AddComponent<GameFeatureBlockSettings>();
        root = runtime.CreateGameObject("Tutorial");
        // Kept inactive so that OnEnable, which decides whether the playlist runs, comes only
        // after a test has set its fields and steps.
        root->SetActive(false);
        auto* runner = root->AddComponent<InstructionRunner>();
        // Any other run style makes the playlist log an error when enabled, which would upset the
        // test that counts error lines.
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        playlist = root->AddComponent<TutorialPlaylist>();
        playlist->m_instructionRunner = runner;
        MissionPresentationServices::Provide(&camera);
        MissionCameraPanServices::Provide(&camera);
    }
    // Withdraws the camera while it still exists: members are destroyed in reverse order, so it
    // goes before the runtime declared ahead of it.
    ~Tutorial() override {
        MissionPresentationServices::Withdraw(&camera);
        MissionCameraPanServices::Withdraw(&camera);
    }

    // Gives each step an object of its own under the tutorial's root. Order of calls is order of
    // play.
    template <class T>
    T* Add() {
        T* step = runtime.CreateGameObject("Step", nullptr, root)->AddComponent<T>();
        steps.push_back(step);
        return step;
    }
    RecordingStep* Recording(const std::string& name, int runs = 1) {
        auto* step = Add<RecordingStep>();
        step->log = &log;
        step->name = name;
        step->runs = runs;
        step->playlist = playlist;
        return step;
    }
    // The list is handed over before activation, and steps added afterwards are not in it. On
    // return the first frame has run, so instant steps are already finished.
    void Start() {
        playlist->SetList(steps);
        root->SetActive(true);
        runtime.Step(kFrame);
    }

    engine::Runtime runtime;
    SaveData* save = nullptr;
    GameFeatureBlockSettings* blocks = nullptr;
    engine::GameObject* root = nullptr;
    TutorialPlaylist* playlist = nullptr;
    FakePresentation camera;
    std::vector<TutorialInstructionBase*> steps;
    std::vector<std::string> log;
};

// With no steps, index 0 is already past the end, so the first tick goes straight to the closing
// branch. That branch writes to the save only with the filter on and a name set.
TEST_F(Tutorial, AnEmptyPlaylistEndsInItsFirstFrameAndRecordsOnlyAFilteredNamedTutorial) {
    struct Case {
        bool filter;
        std::string name;
        bool recorded;
    };
    for (const Case& c :
         {Case{true, "CameraTutorial", true}, Case{false, "CrewTutorial", false}, Case{true, "", false}}) {
        SCOPED_TRACE(std::to_string(c.filter) + " '" + c.name + "'");
        engine::GameObject* other = runtime.CreateGameObject("Other");
        other->SetActive(false);
        auto* runner = other->AddComponent<InstructionRunner>();
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        auto* list = other->AddComponent<TutorialPlaylist>();
        list->m_instructionRunner = runner;
        list->m_useRunFilter = c.filter;
        list->m_tutorialName = c.name;
        other->SetActive(true);
        EXPECT_TRUE(list->IsRunning());
        runtime.Step(kFrame);
        EXPECT_FALSE(list->IsRunning());
        EXPECT_EQ(save->HasCompletedExtraTutorial(c.name), c.recorded);
        // Each case builds its own playlist and removes it here, so the next one starts without
        // it.
        runtime.DestroyImmediate(other);
    }
}

TEST_F(Tutorial, AFilteredTutorialAlreadyCompletedNeverRuns) {
    // Must precede Start, because the save is consulted when the playlist is enabled, not at each
    // frame.
    save->SetExtraTutorialCompleted("CameraTutorial");
    playlist->m_useRunFilter = true;
    playlist->m_tutorialName = "CameraTutorial";
    Recording("A");
    Start();
    EXPECT_FALSE(playlist->IsRunning());
    EXPECT_TRUE(log.empty());
}

TEST_F(Tutorial, InstantStepsAndTheFirstWaitingStepAllBeginInTheFirstFrame) {
    for (const char* name : {"A", "B", "C"}) Recording(name);
    // Its first run falls in Start's frame and the next two in the steps below, so it finishes in
    // the third frame. The playlist finds no fifth step in that same frame and ends.
    RecordingStep* waiting = Recording("D", 3);
    waiting->m_blockFeatures.m_blockTagging = true;
    Start();
    EXPECT_EQ(log, (std::vector<std::string>{"begin A", "run A", "finish A", "begin B", "run B", "finish B", "begin C",
                                             "run C", "finish C", "begin D", "run D"}));
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockTagging) << "the waiting step's mask holds";
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(log.back(), "finish D");
    EXPECT_FALSE(GameFeatureBlockSettings::Current().m_blockTagging);
    EXPECT_FALSE(playlist->IsRunning());
}

// In the second frame A reaches its second run and finishes, then C sets the next index to 0. A
// and B have used up their runs and pass at once, while C, which no longer winds back, stands at 1
// of 2 runs and waits.
TEST_F(Tutorial, WindingBackTwoPlacesFinishesTheStepAndBeginsTheEarlierOneInThatFrame) {
    RecordingStep* a = Recording("A", 2);
    Recording("B");
    RecordingStep* c = Recording("C", 2);
    c->windBackTo = a;
    Start();  // A waits
    log.clear();
    runtime.Step(kFrame);  // A finishes, B passes, C winds back, A begins again
    EXPECT_EQ(log, (std::vector<std::string>{"run A", "finish A", "begin B", "run B", "finish B", "begin C", "run C",
                                             "finish C", "begin A", "run A", "finish A", "begin B", "run B", "finish B",
                                             "begin C", "run C"}));
    // The index is advanced as a step is queued, so it reads 3 while C, at place 2, is waiting.
    EXPECT_EQ(playlist->GetCurrentInstruction(), 3);
}

// The mask is pushed in the single begin, so the first finish pops it and the second finds the
// step's list empty and returns early.
TEST_F(Tutorial, TheSameStepTwiceInARowBeginsOnceAndFinishesTwice) {
    RecordingStep* a = Recording("A");
    a->m_blockFeatures.m_blockCCTV = true;
    // Goes into the list directly, since Recording would make a second step instead of repeating
    // this one.
    steps.push_back(a);
    Start();
    EXPECT_EQ(log, (std::vector<std::string>{"begin A", "run A", "finish A", "run A", "finish A"}));
    EXPECT_EQ(blocks->GetStackSize(), 0u) << "the second finish pops nothing";
}

TEST_F(Tutorial, TheTutorialObjectiveIsCompleteOnlyAtItsMaximum) {
    using Objective = TutorialInstructionBase::MissionObjectiveTutorial;
    Objective objective(MissionObjectiveInProgressDisplayType::ProgressValue, 3, nullptr);
    // The value 4 lies past the maximum of 3 and is in progress again: completion is a test for
    // equality, so a step has to stop its count at the maximum.
    for (const auto& [value, state] :
         {std::pair{0, MissionObjectiveState::InProgress}, std::pair{3, MissionObjectiveState::Complete},
          std::pair{4, MissionObjectiveState::InProgress}}) {
        objective.SetValue(value);
        EXPECT_EQ(objective.GetCurrentObjectiveState(), state) << value;
    }
    EXPECT_FALSE(objective.IsCompletionRequired());
    EXPECT_TRUE(objective.StopsReturnToBaseObjective());

    // With two objectives the simple completion does not know which to complete.
    RecordingStep* step = Recording("A");
    step->RegisterSimpleObjective(nullptr);
    step->RegisterSimpleObjective(nullptr);
    step->CompleteSimpleObjective();
    for (const auto& o : step->GetObjectives()) EXPECT_EQ(o->GetProgressValue(), 0);
}

// Follows one pan through camera changes. The movement of 0.6 is set while inside, stays unread
// there and in the frame of the change, and is counted one frame later. Each change of camera
// below is thus given a frame of its own before a count is expected.
TEST_F(Tutorial, PanningCountsOnlyOutsideAndFromTheFrameAfterTheCameraChanged) {
    auto* pan = Add<TutorialInstructionMoveCamera>();
    pan->m_minCameraMovement = 1.0f;
    Start();
    ASSERT_NE(pan->GetZoomOutObjective(), nullptr);
    camera.pan = {0.6f, 0.0f};
    runtime.Step(kFrame);
    EXPECT_EQ(pan->GetCameraMovement(), 0.0f) << "inside the ship nothing counts";
    EXPECT_EQ(pan->GetZoomOutObjective()->GetProgressValue(), 0);

    camera.mode = ShipCameraMode::Exterior02;
    runtime.Step(kFrame);
    EXPECT_EQ(pan->GetZoomOutObjective()->GetProgressValue(), 0) << "the camera changed in this frame";
    runtime.Step(kFrame);
    EXPECT_EQ(pan->GetZoomOutObjective()->GetProgressValue(), 1);
    EXPECT_FLOAT_EQ(pan->GetCameraMovement(), 0.6f) << "the pan kept in the camera is counted now";
    EXPECT_FLOAT_EQ(pan->GetRotateCameraObjective()->GetHealthBar(), 0.6f);

    camera.mode = ShipCameraMode::Interior;
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(pan->GetZoomOutObjective()->GetProgressValue(), 0) << "back inside";
    EXPECT_FLOAT_EQ(pan->GetCameraMovement(), 0.6f) << "keeps the pan counted";

    // The change gets a frame with no pan waiting, so the 0.5 set afterwards falls in a frame that
    // counts. 0.6 + 0.5 = 1.1 passes the minimum of 1.0 and ends the step.
    camera.mode = ShipCameraMode::Exterior01;
    runtime.Step(kFrame);
    camera.pan = {0.0f, 0.5f};
    runtime.Step(kFrame);
    EXPECT_EQ(pan->GetRotateCameraObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_FALSE(playlist->IsRunning());
}

// The starting Interior counts as the first of the three cameras, which is why the objective's
// maximum is 3 - 1 = 2.
TEST_F(Tutorial, ZoomingThroughThreeCamerasTakesTwoChangesAndItsMinimumTime) {
    auto* zoom = Add<TutorialInstructionZoomCamera>();
    zoom->m_minZooms = 3;
    zoom->m_minTime = 0.5f;
    Start();
    ASSERT_NE(zoom->GetObjective(), nullptr);
    EXPECT_EQ(zoom->GetObjective()->GetProgressMaxValue(), 2);
    camera.mode = ShipCameraMode::Exterior02;
    runtime.Step(kFrame);
    camera.mode = ShipCameraMode::Exterior03;
    runtime.Step(kFrame);
    EXPECT_EQ(zoom->GetObjective()->GetProgressValue(), 2);
    EXPECT_TRUE(playlist->IsRunning()) << "the minimum time has not passed";
    // The two changes took about 0.07 seconds; 15 more frames add 0.5 and carry the step past its
    // minimum time.
    runtime.StepFrames(15, kFrame);
    EXPECT_FALSE(playlist->IsRunning());
    EXPECT_EQ(zoom->GetObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
}

// A clip of 1 second at double speed lasts 0.5 seconds, or 15 frames. After 12 frames the playlist
// must still be held, and after 18 it must have moved on.
TEST_F(Tutorial, AnAnimationStepThatWaitsHoldsUntilItsClipHasPlayedAtItsSpeed) {
    engine::AnimationClip clip;
    clip.SetName("Open");
    clip.SetLength(1.0f);
    auto* player = runtime.CreateGameObject("Door")->AddComponent<engine::ClipPlayer>();
    player->AddClip(&clip);
    auto* play = Add<TutorialInstructionPlayAnimation>();
    play->m_animation = player;
    play->m_animationClip = "Open";
    play->m_waitForFinish = true;
    play->m_speedMultiplier = 2.0f;
    // Then the same clip without waiting: the playlist goes on while it plays.
    auto* again = Add<TutorialInstructionPlayAnimation>();
    again->m_animation = player;
    again->m_animationClip = "Open";
    // Needs 100 runs, so the playlist is still on this step when the test looks at it.
    Recording("After", 100);
    Start();
    runtime.StepFrames(12, kFrame);
    EXPECT_TRUE(log.empty()) << "0.4 s of a clip that lasts 0.5 s at double speed";
    runtime.StepFrames(6, kFrame);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "begin After");
    // The second play began only a few frames ago, so the clip is still going although the
    // playlist has moved past it.
    EXPECT_TRUE(player->IsPlaying());
}

// Winds back at every run: with a step before it that finishes at once, the two would go round
// for ever within one frame.
class AlwaysWindBack : public TutorialInstructionBase {
public:
    void DoBegin() override {}
    // Has no latch like RecordingStep's `wound`, so the circle never opens by itself and only the
    // playlist's limit ends the frame.
    InstructionBaseRunResult Run() override {
        ++runs;
        playlist->WindBackTo(to);
        return InstructionBaseRunResult::IsFinished;
    }
    void DoFinish() override {}
    TutorialPlaylist* playlist = nullptr;
    TutorialInstructionBase* to = nullptr;
    int runs = 0;
};

// Two steps give a limit of 8 * 2 + 16 = 32 queued steps a frame. They alternate, so the winding
// step runs 16 times in the first frame, well within the bounds checked here.
TEST_F(Tutorial, StepsWindingBackInACircleEndTheFrameAndSaySoOnce) {
    // Set up before Start, because the error is logged in the first frame.
    engine::LogCapture capture;
    RecordingStep* first = Recording("first");
    auto* back = Add<AlwaysWindBack>();
    back->playlist = playlist;
    back->to = first;
    Start();
    EXPECT_GT(back->runs, 1);
    EXPECT_LT(back->runs, 100) << "the frame ended";
    // A second frame meets the circle again. The playlist goes on running, but its flag keeps the
    // error from being logged twice.
    runtime.Step(kFrame);
    EXPECT_TRUE(playlist->IsRunning());
    int errors = 0;
    for (const engine::LogLine& line : capture.GetLines())
        if (line.level == engine::LogLevel::Error && line.message.rfind("[TUTORIAL]", 0) == 0) ++errors;
    EXPECT_EQ(errors, 1) << "once, not every frame";
}

}  // namespace
