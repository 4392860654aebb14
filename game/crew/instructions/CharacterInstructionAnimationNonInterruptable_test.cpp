/*
 * Tests the uninterruptible animation instruction against a real scene and the pilot's own state
 * machine, so the timing comes from the actual clip. The fixture loads the interior, finds the
 * pilot and offers a sit-down instruction whose actions record when it started, when it completed
 * and how often it was updated. Tests queue it on the pilot's runner and step the runtime at 30
 * frames a second, then compare those records with what the animator did.
 */
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {

using engine::Vector3;
// At this rate the 0.8 second clip takes 24 frames, the measure behind the frame counts below.
constexpr double kFrame = 1.0 / 30;

// The pilot of the shipped interior, whose animator runs the crew's own state machine.
class AnimationNonInterruptable : public ::testing::Test {
protected:
    AnimationNonInterruptable() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        // The scene gets two frames to run before the pilot and its animator are looked up.
        runtime.StepFrames(2, kFrame);
        pilot = engine::GameObject::Find("Pilot")->GetComponent<CharacterAvatar>();
        rig = pilot->GetAnimation()->GetAnimator();
    }

    // Sits the pilot down: the station's enter trigger plays "EnterStation".
    std::shared_ptr<CharacterInstructionAnimationNonInterruptable> SitDown(engine::Transform* node = nullptr,
                                                                           float lerpTime = 0.0f,
                                                                           float targetScale = 1.0f,
                                                                           float scaleTime = 0.0f) {
        // The actions write into the fixture, so the instruction must not run on after the fixture
        // is gone.
        return std::make_shared<CharacterInstructionAnimationNonInterruptable>(
            pilot, [this] { completedAt = engine::Time::GameTime(); }, [this](CharacterAvatar*) { ++updates; },
            [this] {
                startedAt = engine::Time::GameTime();
                stateWhenStarted = rig->GetCurrentStateName();
            },
            [](CharacterAvatar* c) { c->GetAnimation()->DoTrigger("EnterStation"); }, "EnterStation", node, lerpTime,
            targetScale, scaleTime);
    }
    InstructionRunner& Runner() { return *pilot->GetInstructionRunner(); }
    // Steps until the runner's head is no longer `instruction`; the seconds that took, or -1.
    double RunWhileHead(const InstructionBase* instruction, double seconds) {
        const double from = engine::Time::GameTime();
        // Gives up after the stated time: 5 seconds are 150 frames. The -1 it then returns also
        // fails a check for a minimum duration.
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            if (Runner().GetCurrentInstruction() != instruction) return engine::Time::GameTime() - from;
            runtime.Step(kFrame);
        }
        return -1.0;
    }

    // Declared before the runtime, which holds a pointer to it, so that it is destroyed after the
    // runtime.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    CharacterAvatar* pilot = nullptr;
    engine::Animator* rig = nullptr;
    double startedAt = -1.0;
    double completedAt = -1.0;
    std::string stateWhenStarted;
    int updates = 0;
};

TEST_F(AnimationNonInterruptable, ItEndsWhenTheMachineLeavesItsStateAndNotBefore) {
    auto sit = SitDown();
    Runner().QueueAction(sit, true);
    bool sawState = false;
    double leftStateAt = -1.0;
    for (int frame = 0; frame < 90 && leftStateAt < 0.0; ++frame) {
        runtime.Step(kFrame);
        // A running transition still counts as being in the state, because the blend out belongs
        // to leaving it.
        const bool inState = rig->GetCurrentStateName() == "EnterStation" || rig->IsInTransition();
        if (rig->GetCurrentStateName() == "EnterStation") sawState = true;
        // Waits until the state has been seen, or the frames before it is entered would pass for
        // having left it.
        if (sawState && !inState) leftStateAt = engine::Time::GameTime();
        // As long as the completion action has not run, the instruction must not claim to be done.
        if (completedAt < 0.0) {
            EXPECT_FALSE(sit->IsDone());
        }
    }
    ASSERT_TRUE(sawState);
    EXPECT_EQ(stateWhenStarted, "EnterStation") << "its start action runs as the state is entered";
    ASSERT_GE(completedAt, 0.0);
    EXPECT_GE(completedAt - startedAt, 0.8 - 1e-3) << "the whole clip (0.8 s) plays";
    EXPECT_LE(completedAt, leftStateAt + 1e-9) << "it completes as the state's exit event arrives";
    EXPECT_TRUE(sit->IsDone());
    // The exit event only marks it done; the runner needs another tick to drop it.
    runtime.Step(kFrame);
    EXPECT_TRUE(Runner().IsIdle());
    EXPECT_GT(updates, 20) << "its update runs every tick";
}

TEST_F(AnimationNonInterruptable, AnOrderGivenMeanwhileWaitsBehindItAndRunsAfter) {
    auto sit = SitDown();
    Runner().QueueAction(sit, true);
    // Five frames are about 0.17 seconds, well inside the clip.
    runtime.StepFrames(5, kFrame);
    const Vector3 target = pilot->GetMovementController()->GetShipLocalPosition() + Vector3{0, 0, -2};
    auto walk = std::make_shared<CharacterInstructionWalkToLocation>(
        pilot, target, pilot->GetMovementController()->GetNavMeshArea(), false);
    Runner().QueueAction(walk, true);
    // This hits the walk and the sitting down alike, but the latter refuses to be cancelled. The
    // walk is queued again afterwards to show that it does get its turn.
    Runner().CancelAll();
    Runner().QueueAction(walk, true);
    EXPECT_EQ(Runner().GetCurrentInstruction(), sit.get()) << "cancelling others leaves it alone";
    // About 0.63 of the clip's 0.8 seconds are left at this point, so more than half a second must
    // pass.
    EXPECT_GT(RunWhileHead(sit.get(), 5), 0.5);
    EXPECT_TRUE(sit->IsDone());
    EXPECT_EQ(Runner().GetCurrentInstruction(), walk.get());
}

// Cut short by another state (a collapse), it ends with the state, long before the clip would.
TEST_F(AnimationNonInterruptable, ItFollowsTheMachineWhenTheStateIsCutShort) {
    auto sit = SitDown();
    Runner().QueueAction(sit, true);
    // Waits for the state to be entered, so the collapse interrupts a running animation and not
    // one yet to start.
    for (int frame = 0; frame < 10 && startedAt < 0.0; ++frame) runtime.Step(kFrame);
    ASSERT_GE(startedAt, 0.0);
    double took = -1.0;
    for (int frame = 0; frame < 30 && took < 0.0; ++frame) {
        // Repeated every frame until the instruction is done.
        pilot->GetAnimation()->SetCollapsed();
        runtime.Step(kFrame);
        if (sit->IsDone()) took = engine::Time::GameTime() - startedAt;
    }
    ASSERT_GE(took, 0.0);
    // Clearly less than the 0.8 seconds the full clip would need.
    EXPECT_LT(took, 0.5);
}

TEST_F(AnimationNonInterruptable, ItBlendsOntoItsNodeAndScalesMeanwhile) {
    CharacterMovementController& movement = *pilot->GetMovementController();
    // Read before the instruction is made, as its constructor records the same position as the
    // start of the blend.
    const Vector3 start = movement.GetShipLocalPosition();
    engine::GameObject* node = runtime.CreateGameObject("Seat", pilot->GetGameObject().GetScene());
    // The seat is laid out in the ship's frame, one unit along x and turned by 90 degrees, then
    // converted because transforms take world values.
    node->GetTransform().SetPositionAndRotation(
        PositionConverter::NavMeshToWorldPoint(start + Vector3{1, 0, 0}),
        PositionConverter::LocalRotationToWorldRotation(engine::Quaternion::Euler(0, 90, 0)));
    auto sit = SitDown(&node->GetTransform(), 0.25f, 0.5f, 1.0f);
    EXPECT_EQ(sit->GetDebugInfo(), "EnterStation Seat");
    Runner().QueueAction(sit, true);
    runtime.StepFrames(4, kFrame);  // four ticks of a quarter-second blend
    // Four frames are 4/30 of a second; divided by 0.25 that is 4/7.5, or about 0.53 of the one
    // unit to cover.
    EXPECT_NEAR(movement.GetShipLocalPosition().x, start.x + 4.0f / 7.5f, 0.02f);
    runtime.StepFrames(6, kFrame);
    // Ten frames make 0.33 seconds, past the quarter second, so the blend is held at its end.
    EXPECT_LT(Vector3::Distance(movement.GetShipLocalPosition(), start + Vector3{1, 0, 0}), 1e-3f);
    // The scale has its own duration of one second and is only a third of the way from 1 to 0.5,
    // about 0.83.
    EXPECT_NEAR(pilot->GetMovementController()->GetTransform().GetLocalScale().x, 1.0f - 0.5f * 10.0f / 30.0f, 0.01f);
    RunWhileHead(sit.get(), 5);
    EXPECT_TRUE(sit->IsDone());
}

TEST_F(AnimationNonInterruptable, AStateTheCharacterCannotPlayEndsAtOnceWithItsActions) {
    // Counters instead of flags, so an action that ran twice would show.
    int started = 0, completed = 0;
    // The update and begin actions are null here, which the instruction accepts.
    auto odd = std::make_shared<CharacterInstructionAnimationNonInterruptable>(
        pilot, [&] { ++completed; }, nullptr, [&] { ++started; }, nullptr, "NoSuchState", nullptr, 0.0f, 1.0f, 0.0f);
    Runner().QueueAction(odd, true);
    // One step is enough to begin it, run both actions and clear it from the runner.
    runtime.Step(kFrame);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Runner().IsIdle());
}

}  // namespace
