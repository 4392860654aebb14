// The crew's attack on an away level's enemy: weapon choice and ranges, alternating punches, and
// the self-defender that answers only engaged enemies and keeps to where it stood.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/NavMeshArea.h"

using engine::Vector3;
using onboard_test::Fighter;
using Team = OnBoardTarget::TargetTeam;
using Choice = CharacterInstructionAwayTeamAttackEnemy::Choice;

namespace {

// Each test builds its own world with one member at the origin and enemies straight ahead on the z
// axis, so an enemy's z is also its distance.
class AwayCrewAttack : public ::testing::Test {
protected:
    AwayCrewAttack() { area = w.AwayFloor(); }
    Fighter& Member(bool rifle) {
        Fighter& f = w.Make("Member", {0, 0, 0}, Team::PlayerTeam);
        // The member needs the walkable floor for the approach cases, where a path to the enemy is
        // computed.
        f.avatar->GetMovementController()->SetNavMeshArea(area);
        // Without a rifle the member is expected to fight with its fists; the parameterised test
        // checks this through ShouldDoPunchAttack.
        if (rifle) {
            auto* item = w.runtime.CreateGameObject("Rifle", w.scene)->AddComponent<CarryableItem>();
            item->m_category = CarryableItem::CarryableItemCategory::ProjectileWeapon;
            f.controller->SetCarriedItem(item);
        }
        return f;
    }
    // An enemy with its own field-of-view finder, engaging `engaging` when given.
    Fighter& Enemy(Vector3 at, Fighter* engaging) {
        Fighter& f = w.Make("Enemy", at, Team::EnemyTeam);
        // A self-defending member reads this finder to learn whether the enemy is engaging anyone.
        // With no target set in it, the enemy counts as idle.
        auto* fov = f.object->AddComponent<OnBoardTargetFinderFieldOfView>();
        f.avatar->m_onBoardTargetFinderFOV = fov;
        if (engaging) fov->m_currentTarget = engaging->target;
        return f;
    }
    // Queues the instruction and runs a single update, so the tests see the result of the first
    // tick: either the instruction itself, a sub-action it queued, or an idle runner.
    std::shared_ptr<CharacterInstructionAwayTeamAttackEnemy> Attack(Fighter& member, bool onlyHostiles) {
        auto attack = std::make_shared<CharacterInstructionAwayTeamAttackEnemy>(member.avatar, onlyHostiles);
        member.runner->QueueAction(attack, true);
        member.runner->DoUpdate();
        return attack;
    }

    onboard_test::OnBoardCombatTestWorld w;
    NavMeshArea* area = nullptr;
};

// (carries a rifle, distance, what it does)
class AwayCrewRange : public AwayCrewAttack, public ::testing::WithParamInterface<std::tuple<bool, float, Choice>> {};

// The distances lie on either side of the limits: 7 and 9 around the rifle's 8, 0.8 and 1.5 around
// the fists' 1. The enemies engage nobody, which does not matter here because the member is not
// restricted to hostile ones.
TEST_P(AwayCrewRange, ARifleFiresWithinEightAndFistsWithinOneOtherwiseTheMemberCloses) {
    const auto [rifle, distance, choice] = GetParam();
    Fighter& member = Member(rifle);
    Fighter& enemy = Enemy({0, 0, distance}, nullptr);
    auto attack = Attack(member, false);
    EXPECT_EQ(attack->ShouldDoPunchAttack(), !rifle);
    EXPECT_EQ(attack->GetLastChoice(), choice);
    // An attack shows up as the runner's current instruction, since the sub-action goes ahead of
    // the one that queued it.
    auto* current = member.runner->GetCurrentInstruction();
    if (choice == Choice::Attack) {
        if (rifle)
            EXPECT_NE(dynamic_cast<CharacterInstructionDoRifleAttack*>(current), nullptr);
        else
            EXPECT_NE(dynamic_cast<CharacterInstructionDoMeleeAttack*>(current), nullptr);
    } else {
        // While closing in, the attack instruction stays current and only its walk path has
        // changed.
        EXPECT_EQ(current, attack.get());
        EXPECT_LT(Vector3::Distance(attack->m_cachedPath.m_target, enemy.target->GetShipLocalPosition()), 0.01f)
            << "walking at the enemy";
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, AwayCrewRange,
                         ::testing::Values(std::make_tuple(true, 7.0f, Choice::Attack),
                                           std::make_tuple(true, 9.0f, Choice::Approach),
                                           std::make_tuple(false, 0.8f, Choice::Attack),
                                           std::make_tuple(false, 1.5f, Choice::Approach)));

// Calls DoAttack directly, without ticks, so the check covers the switching of hands alone and not
// range or facing. Two punches bring the flag back to its first value.
TEST_F(AwayCrewAttack, PunchesAlternateHands) {
    Fighter& member = Member(false);
    Enemy({0, 0, 0.8f}, nullptr);
    auto attack = std::make_shared<CharacterInstructionAwayTeamAttackEnemy>(member.avatar, false);
    attack->DoBegin();
    const bool first = attack->m_mirrorPunchAttack;
    attack->DoAttack();
    EXPECT_NE(attack->m_mirrorPunchAttack, first);
    attack->DoAttack();
    EXPECT_EQ(attack->m_mirrorPunchAttack, first);
}

TEST_F(AwayCrewAttack, ADefenderIgnoresAnIdleEnemyAndShootsFromWhereItStandsBeyondItsRadius) {
    Fighter& member = Member(true);
    Fighter& idle = Enemy({0, 0, 5}, nullptr);
    auto attack = Attack(member, true);
    EXPECT_TRUE(member.runner->IsIdle()) << "the enemy engages nobody";
    // The idle enemy is removed before the next one is made, leaving the engaged enemy as the one
    // to find.
    w.runtime.Destroy(idle.object);
    w.runtime.Step(0.0);

    Enemy({0, 0, 12}, &member);  // beyond the rifle's range, engaging the member
    // At 12 units the enemy is beyond the rifle's 8, so the attack branch is ruled out and the
    // radius decides between holding and approaching.
    attack = Attack(member, true);
    EXPECT_EQ(attack->GetLastChoice(), Choice::Hold) << "no chase outside its radius (none yet: just ordered)";
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRifleAttack*>(member.runner->GetCurrentInstruction()), nullptr)
        << "it shoots from where it stands";

    // With the larger radius the same enemy, 12 units away, falls inside the zone, so the choice
    // changes from Hold to Approach.
    member.avatar->UpdateTimeSinceOrderGiven(10.0f);  // a radius of 27.5 now
    CharacterInstructionAwayTeamAttackEnemy later(member.avatar, true);
    // This instruction is run by hand and not through the runner, so DoBegin has to be called here
    // to record the starting position.
    later.DoBegin();
    later.Run(0.1f);
    EXPECT_EQ(later.GetLastChoice(), Choice::Approach) << "within its radius it closes in";
}

}  // namespace
