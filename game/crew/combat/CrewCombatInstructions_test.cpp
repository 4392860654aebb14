// Crew against boarders on the tactical grid, without navigation meshes: the walks find no path
// and stand still, which leaves the choices of squares, weapons and attacks to observe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/ship/interaction/CarryableItem.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

// Builds an animator state that carries just a name, enough to report a state as entered or left.
engine::AnimatorStateInfo State(const char* name) {
    engine::AnimatorStateInfo s;
    s.m_name = name;
    return s;
}

class CrewCombatTest : public ::testing::Test {
protected:
    // Each test starts with a fresh world holding a 5 by 5 grid, so valid squares run from 0 to 4
    // on both axes.
    CrewCombatTest() { w.MakeGrid(5, 5); }
    // Sets the world position and the grid square together, since the target's square is assigned
    // here by hand. The coordinates must lie on the grid.
    Fighter& Place(const std::string& name, int x, int z, Team team) {
        Fighter& f = w.Make(name, {static_cast<float>(x), 0, static_cast<float>(z)}, team);
        f.target->SetGridSquare(w.grid->GetGridSquare(x, z));
        return f;
    }
    OnBoardCombatTestWorld w;
};

TEST_F(CrewCombatTest, AnUnarmedCrewMemberTakesASquareNextToTheBoarderAndPunchesWithAlternatingHands) {
    Fighter& crew = Place("Crew", 2, 1, Team::PlayerTeam);
    Fighter& boarder = Place("Boarder", 2, 2, Team::EnemyTeam);
    // The gap shrinks from 1 to 0.8 along z, while the boarder's square stays (2, 2).
    boarder.object->GetTransform().SetPosition({2, 0, 1.8f});  // within reach, straight ahead
    auto attack = std::make_shared<CharacterInstructionAttackEnemyBoarder>(crew.avatar, true);
    // The starting hand is read from the instruction rather than assumed, so the test holds
    // whichever hand comes first.
    const bool firstMirror = attack->m_mirrorPunchAttack;
    crew.runner->QueueAction(attack, false);

    // One punch takes three updates: the attack hands over to a melee instruction, that
    // instruction starts its animation, and after the state has been entered and left it ends and
    // the attack is current again. The second pass must show the other hand.
    for (int punch = 0; punch < 2; ++punch) {
        crew.runner->DoUpdate();
        auto* melee = dynamic_cast<CharacterInstructionDoMeleeAttack*>(crew.runner->GetCurrentInstruction());
        ASSERT_NE(melee, nullptr) << "punch " << punch;
        EXPECT_EQ(melee->m_mirrorPunch, punch == 0 ? firstMirror : !firstMirror);
        crew.runner->DoUpdate();  // the punch runs: its state is entered and left
        crew.animation->SetEnterState(State("Melee01"));
        crew.animation->SetExitState(State("Melee01"));
        crew.runner->DoUpdate();
        EXPECT_EQ(crew.runner->GetCurrentInstruction(), attack.get());
    }
    const ShipGridSquare* chosen = attack->GetChosenSquare();
    ASSERT_NE(chosen, nullptr);
    // The grid's four neighbours of a square include one corner.
    EXPECT_EQ(std::max(std::abs(chosen->m_gridX - 2), std::abs(chosen->m_gridZ - 2)), 1);
}

TEST_F(CrewCombatTest, ARifleIsFiredOnlyFromASquareGoodToFireFrom) {
    Fighter& crew = Place("Crew", 2, 0, Team::PlayerTeam);
    Place("Boarder", 2, 4, Team::EnemyTeam);
    // The sight list belongs to the boarder's square and names the squares from which it can be
    // seen. Both lie in the crew member's column, and the crew member already stands on the nearer
    // one.
    w.grid->GetGridSquare(2, 4)->m_lineOfSightToThisPositions = {{2, 0}, {2, 1}};
    CarryableItem* rifle = w.runtime.CreateGameObject("Rifle", w.scene)->AddComponent<CarryableItem>();
    rifle->m_category = CarryableItem::CarryableItemCategory::ProjectileWeapon;
    crew.controller->SetCarriedItem(rifle);
    // Blocks firing from the very square the crew member will choose, so the flag alone holds the
    // shot back.
    w.grid->GetGridSquare(2, 0)->m_notGoodToFireFrom = true;

    auto attack = std::make_shared<CharacterInstructionAttackEnemyBoarder>(crew.avatar, true);
    crew.runner->QueueAction(attack, false);
    // Several updates show that the attack keeps waiting, rather than being a step short of
    // firing.
    for (int i = 0; i < 3; ++i) crew.runner->DoUpdate();
    EXPECT_EQ(crew.runner->GetCurrentInstruction(), attack.get());
    ASSERT_NE(attack->GetChosenSquare(), nullptr);
    EXPECT_EQ(attack->GetChosenSquare()->m_gridZ, 0);  // the sight square nearest the crew member

    // Clearing the flag is the sole change, so the rifle instruction in the next update can be put
    // down to it.
    w.grid->GetGridSquare(2, 0)->m_notGoodToFireFrom = false;
    crew.runner->DoUpdate();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRifleAttack*>(crew.runner->GetCurrentInstruction()), nullptr);
}

TEST_F(CrewCombatTest, LosingTheTargetEndsSelfDefenceButOtherwiseSeeks) {
    Fighter& crew = Place("Crew", 0, 0, Team::PlayerTeam);
    // With true as the second argument the attack ends when it has no target; with false, below,
    // it hands over to a seek instead. No boarder is placed in this test.
    crew.runner->QueueAction(std::make_shared<CharacterInstructionAttackEnemyBoarder>(crew.avatar, true), false);
    crew.runner->DoUpdate();
    EXPECT_TRUE(crew.runner->IsIdle());

    crew.runner->QueueAction(std::make_shared<CharacterInstructionAttackEnemyBoarder>(crew.avatar, false), false);
    crew.runner->DoUpdate();
    EXPECT_NE(dynamic_cast<CharacterInstructionSeekNearestEnemy*>(crew.runner->GetCurrentInstruction()), nullptr);
    crew.runner->DoUpdate();  // no enemy target at all: the seek ends at once
    EXPECT_TRUE(crew.runner->IsIdle());
}

// Overrides the default answer of false, so that a boarder outside the ship becomes a goal worth
// seeking.
class AndroidsSurviveOutside : public OnBoardCombatServices {
public:
    bool CanBoarderSurviveInSpace(CharacterAvatar*) const override { return true; }
};

TEST_F(CrewCombatTest, SeekingAnAndroidOutsideLeadsToTheAirlockWaitingSpace) {
    Fighter& crew = Place("Crew", 0, 0, Team::PlayerTeam);
    w.Make("Android", {10, 0, 10}, Team::EnemyTeam);  // on no square
    // The wall crosses the line from (0, 0) to (10, 10) at x 5. With the android in plain sight
    // the seek would turn to engaging it instead of walking to the airlock.
    w.Wall({5, 0.5f, 5}, {0.2f, 4, 30});
    w.grid->m_airlockWaitingSpace = {4, 1};
    auto seek = std::make_shared<CharacterInstructionSeekNearestEnemy>(crew.avatar);
    // Run is called directly, without the runner, to read its result under the default services.
    EXPECT_EQ(seek->Run(), InstructionBaseRunResult::IsFinished);  // an android that cannot live outside is no goal

    AndroidsSurviveOutside services;
    // The services object is local, so it must be withdrawn before the test returns. The check in
    // between is an EXPECT, which carries on after a failure, so Withdraw is still reached.
    OnBoardCombatServices::Provide(&services);
    seek->Run();
    EXPECT_EQ(seek->GetWaitingSquare(), w.grid->GetGridSquare(4, 1));
    OnBoardCombatServices::Withdraw(&services);
}

}  // namespace
