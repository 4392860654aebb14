/*
 * Checks which instruction the crew brain puts on the runner after a single Tick. Each test sets
 * up a small grid world, changes one circumstance (a boarder in view, a queued order, an
 * evacuation order, a seat) and then reads the runner's current instruction or its idle state.
 * Nothing is advanced between ticks unless a test calls the runner itself, so what is read is the
 * brain's choice and not its outcome.
 */
#include "game/crew/CrewmemberDefaultBehaviour.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/CharacterInstructionBase.h"
#include "game/crew/CharacterInstructionInteractWithItem.h"
#include "game/crew/OnBoardCombatTestWorld.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/InteractionPosition.h"
#include "game/ship/Station.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// Never finishes by itself, so it stays the current instruction until the runner cancels it, which
// it permits.
class Busy : public CharacterInstructionBase {
public:
    using CharacterInstructionBase::CharacterInstructionBase;
    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }
};

class CrewDefaultBehaviourTest : public ::testing::Test {
protected:
    CrewDefaultBehaviourTest() {
        w.MakeGrid(5, 5);
        crew = &Place("Crew", 2, 0, Team::PlayerTeam);
        brain = crew->object->AddComponent<CrewmemberDefaultBehaviour>();
    }
    // Sets the world position and the grid square from the same x and z, so the two agree. With
    // the 5 by 5 grid, both run from 0 to 4.
    Fighter& Place(const std::string& name, int x, int z, Team team) {
        Fighter& f = w.Make(name, {static_cast<float>(x), 0, static_cast<float>(z)}, team);
        f.target->SetGridSquare(w.grid->GetGridSquare(x, z));
        return f;
    }
    // Also creates the CurrentGameState, so call it at most once in a test. The station gets one
    // interaction position, on a child object.
    Station* MakeStation(engine::Vector3 at) {
        w.runtime.CreateGameObject("GameState", w.scene)->AddComponent<CurrentGameState>();
        engine::GameObject* o = w.runtime.CreateGameObject("Pilot", w.scene);
        o->GetTransform().SetPosition(at);
        engine::GameObject* p = w.runtime.CreateGameObject("PilotPosition", w.scene);
        p->GetTransform().SetParent(&o->GetTransform(), false);
        auto* station = o->AddComponent<Station>();
        station->m_interactionStartPositions.push_back(p->AddComponent<InteractionPosition>());
        return station;
    }
    OnBoardCombatTestWorld w;
    Fighter* crew = nullptr;
    CrewmemberDefaultBehaviour* brain = nullptr;
};

TEST_F(CrewDefaultBehaviourTest, AnIdleCrewMemberWhoSeesABoarderDefendsItself) {
    Place("Boarder", 2, 3, Team::EnemyTeam);
    brain->Tick(0.1f);
    auto* attack = dynamic_cast<CharacterInstructionAttackEnemyBoarder*>(crew->runner->GetCurrentInstruction());
    ASSERT_NE(attack, nullptr);
    // The flag tells this attack, which the brain chose, from one that is not limited to
    // self-defence.
    EXPECT_TRUE(attack->m_selfDefenseOnly);
}

TEST_F(CrewDefaultBehaviourTest, QueuedOrdersSilenceTheBrain) {
    Place("Boarder", 2, 3, Team::EnemyTeam);
    // The test keeps its own reference, so the address compared at the end stays valid whatever
    // the runner does with the order.
    auto order = std::make_shared<Busy>(crew->avatar);
    crew->runner->QueueAction(order, false);
    brain->Tick(0.1f);
    EXPECT_EQ(crew->runner->GetCurrentInstruction(), order.get());
}

TEST_F(CrewDefaultBehaviourTest, ToldToEvacuateWithNoFreePodItStopsTryingAndCarriesOnInTheSameTick) {
    Place("Boarder", 2, 3, Team::EnemyTeam);
    crew->controller->SetShouldEvacuate(true);
    brain->Tick(0.1f);
    // The world holds no pods, so the Tick clears the flag and still reaches the choice to attack
    // the boarder.
    EXPECT_FALSE(crew->controller->GetShouldEvacuate());
    EXPECT_NE(dynamic_cast<CharacterInstructionAttackEnemyBoarder*>(crew->runner->GetCurrentInstruction()), nullptr);
}

TEST_F(CrewDefaultBehaviourTest, WithNobodyInSightAnIdleCrewMemberQueuesNothing) {
    brain->Tick(0.1f);
    EXPECT_TRUE(crew->runner->IsIdle());
}

TEST_F(CrewDefaultBehaviourTest, ShotWhileSeatedItStandsUpRemembersTheSeatAndGoesBackOnceNobodyIsInSight) {
    Station* station = MakeStation({2, 0, 0});
    crew->controller->EnterStation(station, true, nullptr);
    brain->Tick(0.1f);
    EXPECT_TRUE(crew->runner->IsIdle()) << "seated and unbothered: it stays";

    DamageInformation shot;
    shot.m_damageSource = DamageSource::InternalWeapon;
    // One point of internal weapon damage is what changes the seated crew member's mind; the Tick
    // before it left the runner idle.
    crew->health->OnDamage(shot, 1.0f, {}, {}, true);
    brain->Tick(0.1f);
    EXPECT_EQ(crew->controller->GetReturnToStation(), station);

    // Once it is up (the leave done) and sees nobody, the brain sends it back.
    crew->controller->LeaveStation(station, true, true);
    crew->runner->CancelAll();
    // Gives the runner up to five updates to wind down after the cancel; the bound keeps a stuck
    // instruction from hanging the test.
    for (int i = 0; i < 5 && !crew->runner->IsIdle(); ++i) crew->runner->DoUpdate();
    ASSERT_EQ(crew->controller->GetCurrentStation(), nullptr);
    // Ages the last on-board attack to ten seconds, so the shot above no longer counts as recent
    // when the brain decides.
    crew->health->m_timeSinceOnBoardAttack = 10.0f;
    brain->Tick(0.1f);
    auto* back = dynamic_cast<CharacterInstructionInteractWithItem*>(crew->runner->GetCurrentInstruction());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetContract()->m_forItem.Get(), station);
}

}  // namespace
