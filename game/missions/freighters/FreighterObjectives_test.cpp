/*
 * Checks the deployment and escort objectives by driving a real runtime frame by frame and reading
 * states, the task count and the gate's active flag. The fixture wires ship, carried gate, deploy
 * instruction and both objectives but leaves the waiting objective switched off; Begin switches it
 * on, which opens the task. From there a test places the carried gate, destroys it or destroys the
 * ship, and steps on until the objectives react. The escort test needs no world, as the reward
 * depends only on the objective's own fields and its argument.
 */
#include "game/missions/freighters/FreighterObjectives.h"

#include <gtest/gtest.h>

#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"

namespace {

using State = MissionObjectiveState;
constexpr double kFrame = 1.0 / 30;

// A freighter in area S carrying a gate to put in place of S's gate towards P, with the defend
// objective counting its tasks and the deployment objective waiting on it.
class DeployBeaconWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    DeployBeaconWorld() {
        engine::GameObject* ship = runtime.CreateGameObject("Freighter");
        runner = ship->AddComponent<InstructionRunner>();
        freighter = ship->AddComponent<NonPlayerShipFreighterBehaviour>();
        freighter->m_instructionRunner = runner;
        // Manual mode leaves the freighter idle, so only what a test starts can change the state.
        freighter->m_manualMode = true;
        engine::GameObject* carried = runtime.CreateGameObject("CarriedGate");
        carried->GetTransform().SetParent(&ship->GetTransform());
        beacon = carried->AddComponent<HyperspaceWaypointMovementControl>();
        freighter->m_deployableBeacon = beacon;
        deploy = ship->AddComponent<FreighterInstructionDeployHyperspaceGate>();
        deploy->m_freighter = freighter;
        deploy->m_gateHomeLocation = Area("S");
        deploy->m_gateTargetLocation = Area("P");
        defend = Make<MissionObjectiveDefendFreighter>("Defend");
        defend->m_freighter = freighter;
        engine::GameObject* holder = runtime.CreateGameObject("Deploy");
        // Switched off before the component is added, so the objective is not enabled until Begin,
        // when its handles are set.
        holder->SetActive(false);
        wait = holder->AddComponent<MissionObjectiveFreighterDeployBeacon>();
        wait->m_freighter = freighter;
        wait->m_deployGateInstruction = deploy;
        wait->m_defendFreighterObjective = defend;
    }
    // The order matters: the count of 0 has to be checked before activation, because activation
    // registers the task. The single step then gives the newly enabled objective its first frame.
    void Begin() {
        EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Complete) << "no task has begun";
        wait->GetGameObject().SetActive(true);
        runtime.Step(kFrame);
    }

    InstructionRunner* runner = nullptr;
    NonPlayerShipFreighterBehaviour* freighter = nullptr;
    HyperspaceWaypointMovementControl* beacon = nullptr;
    FreighterInstructionDeployHyperspaceGate* deploy = nullptr;
    MissionObjectiveDefendFreighter* defend = nullptr;
    MissionObjectiveFreighterDeployBeacon* wait = nullptr;
};

TEST_F(DeployBeaconWorld, TheGateOpensWhenTheCarriedGateIsInPlaceAndTheTaskCloses) {
    ASSERT_EQ(loadError, "");
    // Fetched before Begin, while the gate is still active, and kept so that the same object can
    // be checked when shut and again when reopened.
    engine::GameObject* gate = deploy->GetTargetWaypoint();
    ASSERT_NE(gate, nullptr) << "S has a gate towards P";
    Begin();
    EXPECT_EQ(defend->GetOpenTasks(), 1);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_FALSE(gate->GetActiveSelf()) << "shut while the deployment waits";
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::InProgress);
    wait->GetGameObject().SetActive(false);
    wait->GetGameObject().SetActive(true);
    EXPECT_EQ(defend->GetOpenTasks(), 1) << "enabled again, it opens no second task";

    // The carried gate is destroyed during the loop, so its end is watched through a handle; the
    // raw beacon pointer would dangle.
    engine::Handle<HyperspaceWaypointMovementControl> carried(beacon);
    beacon->DoDeploy(&gate->GetTransform());
    // Runs at most 150 frames, 5 seconds at 30 per second, and stops early once the gate is gone.
    // If it never goes, the next expectation fails instead of the test hanging.
    for (int frame = 0; frame < 30 * 5 && carried; ++frame) runtime.Step(kFrame);
    EXPECT_FALSE(carried) << "the carried gate is removed once in place";
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::Complete);
    EXPECT_EQ(defend->GetOpenTasks(), 0);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Complete);
    EXPECT_TRUE(gate->GetActiveSelf());
}

TEST_F(DeployBeaconWorld, AFailedDeploymentFailsAndLeavesTheTaskOpen) {
    Begin();
    beacon->DoDestroy();
    runtime.Step(kFrame);
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::Failed);
    EXPECT_EQ(defend->GetOpenTasks(), 1);
    // The waypoint may be null here, so it is tested before use; either no gate or an inactive one
    // passes.
    EXPECT_FALSE(deploy->GetTargetWaypoint() && deploy->GetTargetWaypoint()->GetActiveSelf()) << "the gate stays shut";
}

TEST_F(DeployBeaconWorld, AGoneFreighterFailsTheDeployment) {
    Begin();
    // The deploy instruction sits on the same object and the carried gate is its child, so they go
    // with the ship and no failure has to be reported by them.
    runtime.Destroy(&freighter->GetGameObject());
    runtime.Step(kFrame);
    EXPECT_EQ(wait->GetCurrentObjectiveState(), State::Failed);
}

// The escort's reward is handed out only for a finished escort at the base, and only when asked.
TEST(MissionObjectiveEscortFreighter, TheRewardComesOnlyForAFinishedEscortAtTheBase) {
    engine::Runtime runtime;
    auto* escort = runtime.CreateGameObject("Escort")->AddComponent<MissionObjectiveEscortFreighter>();
    escort->m_doOptionalCompletion = true;
    // Both amounts differ from the defaults of 1000 and 0, which shows that the fields are read;
    // the text is left at its default.
    escort->m_optionalCompletionCredits = 750;
    escort->m_optionalCompletionResearch = 3;
    EXPECT_FALSE(escort->GetOptionalObjectiveCompletion(true)) << "not finished";
    // Set directly, because the docking callback that normally sets it is private.
    escort->m_isDone = true;
    EXPECT_FALSE(escort->GetOptionalObjectiveCompletion(false)) << "not at the base";
    const auto reward = escort->GetOptionalObjectiveCompletion(true);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->m_namedText, "mission_objective_completed_freighter_escorted");
    EXPECT_EQ(reward->m_credits, 750);
    EXPECT_EQ(reward->m_research, 3);
    // Done and at the base both still hold, so the empty result can come only from this flag.
    escort->m_doOptionalCompletion = false;
    EXPECT_FALSE(escort->GetOptionalObjectiveCompletion(true));
}

}  // namespace
