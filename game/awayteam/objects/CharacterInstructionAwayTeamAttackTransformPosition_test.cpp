// The order to shoot a machine on an away level: the shoot target hands it out to armed members
// only, the member fires once it faces a clear shot, walks up to the machine's floor while a wall
// is in the way, and stops once the machine is destroyed or it has nothing to shoot with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"
#include "game/awayteam/objects/CharacterInstructionAwayTeamAttackTransformPosition.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/NavMeshArea.h"

using engine::Vector3;
using onboard_test::Fighter;
using Team = OnBoardTarget::TargetTeam;
using Attack = CharacterInstructionAwayTeamAttackTransformPosition;

namespace {

// Sets up a floor, one shootable machine 6 units ahead of the origin, and members made at the
// origin on request. The machine's collider serves both as the shootable's own and as the one an
// order accepts as its target, so a cast that meets it counts as a clear shot.
class AwayShootOrder : public ::testing::Test {
protected:
    AwayShootOrder() {
        area = w.AwayFloor();
        machineBody = w.Wall({0, 0.8f, 6}, {1, 1.6f, 0.6f});
        shootable = machineBody->GetGameObject().AddComponent<AwayTeamInteractiveShootable>();
        shootable->m_collider = machineBody;
        // Puts the machine's origin at floor height, because the order aims from the transform's
        // position and adds the eye height itself. The sync that follows brings physics up to date
        // with the move before a test casts against it.
        machineBody->GetGameObject().GetTransform().SetPosition({0, 0, 6});
        engine::Physics::SyncTransforms();
    }
    // The navigation area is set for armed and unarmed members alike, as the walking branch
    // samples its surface. Without the rifle nothing is carried.
    Fighter& Member(bool rifle) {
        Fighter& f = w.Make("Member", {0, 0, 0}, Team::PlayerTeam);
        f.avatar->GetMovementController()->SetNavMeshArea(area);
        if (rifle) {
            auto* item = w.runtime.CreateGameObject("Rifle", w.scene)->AddComponent<CarryableItem>();
            item->m_category = CarryableItem::CarryableItemCategory::ProjectileWeapon;
            f.controller->SetCarriedItem(item);
        }
        return f;
    }
    // Queues the order on the member's runner and also returns it, so a test can either update the
    // runner or call Run directly with a fixed step.
    std::shared_ptr<Attack> Order(Fighter& member) {
        auto attack = std::make_shared<Attack>(member.avatar, &shootable->GetTransform(), shootable, machineBody);
        member.runner->QueueAction(attack, true);
        return attack;
    }

    // The raw pointers below refer to objects made in this world, so they are good only as long as
    // it lives.
    onboard_test::OnBoardCombatTestWorld w;
    NavMeshArea* area = nullptr;
    engine::BoxCollider* machineBody = nullptr;
    AwayTeamInteractiveShootable* shootable = nullptr;
};

TEST_F(AwayShootOrder, OnlyAnArmedMemberIsOfferedTheShotAndTheOrderAimsAtTheMachine) {
    Fighter& unarmed = Member(false);
    EXPECT_EQ(shootable->GetInteraction(unarmed.avatar), nullptr);
    Fighter& armed = Member(true);
    const InteractiveItem::InteractionOption* shoot = shootable->GetInteraction(armed.avatar);
    ASSERT_NE(shoot, nullptr);
    // Goes through the contract as a player's command would, instead of using Order, to check that
    // the shootable itself fills in the transform and collider.
    InteractiveItem::ContractPtr contract = shootable->CreateContract(armed.avatar, *shoot);
    EXPECT_TRUE(shootable->StartContract(*contract, nullptr)) << "the order is given at once";
    shootable->FinishContract(*contract, nullptr);
    auto* attack = dynamic_cast<Attack*>(armed.runner->GetCurrentInstruction());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->m_transform.Get(), &shootable->GetTransform());
    EXPECT_EQ(attack->m_targetCollider.Get(), machineBody);
    shootable->SetIsDestroyed(true);
    EXPECT_EQ(shootable->GetInteraction(armed.avatar), nullptr) << "a destroyed machine offers nothing";
}

TEST_F(AwayShootOrder, FacingAClearShotItFiresAndStopsWhenTheMachineIsDestroyed) {
    Fighter& member = Member(true);
    auto attack = Order(member);
    EXPECT_TRUE(attack->HasLineOfSight(6.0f)) << "the first thing in the way is the machine itself";
    // One update is enough: the order runs, finds itself facing a clear shot and queues the rifle
    // attack, which becomes the current instruction in its place.
    member.runner->DoUpdate();
    EXPECT_NE(dynamic_cast<CharacterInstructionDoRifleAttack*>(member.runner->GetCurrentInstruction()), nullptr)
        << "it faces the machine already and fires";
    shootable->SetIsDestroyed(true);
    // Run is called directly here because the runner's current instruction is the queued attack,
    // not the order.
    EXPECT_EQ(attack->Run(0.1f), InstructionBaseRunResult::IsFinished);
}

TEST_F(AwayShootOrder, WithNothingToShootWithItGivesUpOnceItFacesTheMachine) {
    Fighter& member = Member(false);
    auto attack = Order(member);
    // The machine lies straight ahead with nothing between, so the first Run already reaches
    // DoAttack, which finds no weapon and returns false.
    EXPECT_EQ(attack->Run(0.1f), InstructionBaseRunResult::IsFinished);
}

TEST_F(AwayShootOrder, BehindAWallItWalksToTheFloorByTheMachineInsteadOfFiring) {
    // Stands halfway to the machine at z 3, so the cast from the origin meets this collider first
    // and not the target's.
    w.Wall({0, 1, 3}, {4, 2, 0.4f});
    Fighter& member = Member(true);
    auto attack = Order(member);
    // 1.0 is below the 1.2 limit, so the answer comes before any cast and the wall plays no part.
    EXPECT_TRUE(attack->HasLineOfSight(1.0f)) << "close enough is always a shot";
    EXPECT_FALSE(attack->HasLineOfSight(6.0f));
    EXPECT_EQ(attack->Run(0.1f), InstructionBaseRunResult::IsStillRunning);
    // The order still being current shows that DoAttack queued nothing over it.
    EXPECT_EQ(member.runner->GetCurrentInstruction(), attack.get()) << "no shot queued";
    // The path is stored in the order by the walking branch, so a valid one proves that floor was
    // found near the machine and a route made to it.
    EXPECT_TRUE(attack->m_cachedPath.m_isValid) << "a path to the machine's floor";
}

}  // namespace
