// The cloaked minefield (C02_M12) as shipped: at Orrin Reach the mine layers' magnetic mines stick
// to the player ship's hull until its EMP throws them off, and the cloaked fighters shimmer into
// view for their attack runs, and all at once when the crew hacks the generator ship's cloak.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "game/combat/cloak/CloakAnimationController.h"
#include "game/combat/cloak/CloakHackState.h"
#include "game/combat/cloak/CloakHackable.h"
#include "game/combat/cloak/CloakMaterialSetter.h"
#include "game/combat/npc/NonPlayerShipAttackInstructions.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/NonPlayerShipWeaponPod.h"
#include "game/combat/weapons/ShipProjectileMine.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/weapons/WeaponFiringMethods.h"
#include "game/combat/weapons/WeaponPod.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/reactor/EMPController.h"
#include "game/ship/reactor/ShipReactor.h"

namespace {

// Plays C02_M12 headless and checks two things about the enemies at its target area: mines that
// cling to the player ship, and cloaks that drop. Both tests begin with Arrive, which starts the
// mission, takes off and jumps to the target area. They then step frame by frame until something
// happens, with a cap on the frames so that a missing event fails an assertion instead of hanging.
// Whether a thing belongs to the player ship is decided by its place in the transform hierarchy.
class ShippedCloakedMinefield : public HeadlessMissionFixture {
protected:
    ShippedCloakedMinefield() : HeadlessMissionFixture("veltranix-cloaked-minefield") {}

    void Arrive() {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M12"));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        AreaData* target = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
        AreaManager::Instance()->JumpToArea(target);
        AreaManager::Instance()->SetPlaceInformation(target);
        runtime.Step(kFrame);
    }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        runtime.FindObjectsOfType(found);
        return found;
    }
    // Climbs from the transform through its parents, counting the ship's own transform as a match.
    // A null start or a chain that ends without meeting the ship gives false.
    bool UnderPlayerShip(const engine::Transform* t) const {
        for (; t; t = t->GetParent())
            if (t == &ship->GetTransform()) return true;
        return false;
    }
    // The player ship's guns hold their fire, so the ships met stay alive for the test.
    void HoldShipsFire() {
        // Only guns that exist at the time of the call are switched off, and those outside the
        // ship's hierarchy are left alone, so the enemies can still fire.
        for (ShipTurretWeapon* gun : All<ShipTurretWeapon>())
            if (UnderPlayerShip(&gun->GetTransform())) gun->SetEnabled(false);
    }
};

TEST_F(ShippedCloakedMinefield, AMineSticksToTheHullAndTheShipsEmpThrowsItOff) {
    ASSERT_NO_FATAL_FAILURE(Arrive());
    // The mine layers' launchers are a gun pod's model firing the mines' own weapon.
    std::vector<NonPlayerShipWeaponPod*> pods;
    // The loop allows 150 steps and watches only the first pod. That both pods are there and have
    // spawned is asserted separately below.
    for (int f = 0; f < 30 * 5 && (pods.empty() || !pods.front()->HasSpawned()); ++f) {
        runtime.Step(kFrame);
        pods = All<NonPlayerShipWeaponPod>();
    }
    ASSERT_EQ(pods.size(), 2u);
    runtime.Step(kFrame);
    for (NonPlayerShipWeaponPod* pod : pods) {
        ASSERT_TRUE(pod->HasSpawned());
        ASSERT_NE(pod->GetWeaponPod(), nullptr) << "the item's model shows";
        const ShipTurretWeapon* gun = pod->m_weapon.Get();
        ASSERT_NE(gun, nullptr);
        ASSERT_NE(gun->GetCurrentWeaponDefinition(), nullptr);
        EXPECT_EQ(gun->GetCurrentWeaponDefinition()->GetName(), "EnemyMineLauncher")
            << "the override, not the item's gun";
        ASSERT_NE(gun->GetWeaponInfo(), nullptr);
        const std::vector<engine::Transform*> barrels = pod->GetWeaponPod()->GetFiringTransforms();
        ASSERT_FALSE(barrels.empty());
        // Compares the transforms themselves and not their positions, so a different transform at
        // the same spot would fail.
        EXPECT_EQ(gun->GetWeaponInfo()->GetFiringTransforms().front().Get(), barrels.front())
            << "from the pod's barrel";
    }
    ShipProjectileMine* stuck = nullptr;
    for (int f = 0; f < 30 * 60 && !stuck; ++f) {
        runtime.Step(kFrame);
        for (ShipProjectileMine* mine : All<ShipProjectileMine>())
            if (mine->HasHit()) stuck = mine;
    }
    ASSERT_NE(stuck, nullptr) << "a mine layer's mine reached the ship";
    // A handle is used from here on because it can be tested after later steps. If the mine were
    // destroyed, the assertions on it would fail instead of the test following a dangling pointer.
    const engine::Handle<ShipProjectileMine> mine(stuck);
    EXPECT_TRUE(UnderPlayerShip(&mine->GetTransform())) << "it rides on the hull";
    EXPECT_TRUE(mine->IsRegisteredWithEMP());
    const std::vector<std::string> events = audio.GetPostedEventNames();
    EXPECT_NE(std::find(events.begin(), events.end(), "SHIPTOSHIP_WEAPON_MINE_HIT"), events.end());
    Seconds(1.0f);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->HasHit()) << "and stays there";

    ship->GetShipReactor()->ActivateEMP();
    auto* emp = dynamic_cast<EMPController*>(ship->GetShipReactor()->m_emp.Get());
    ASSERT_NE(emp, nullptr);
    // Activating the EMP does not set it off at once: while it can still be cancelled the pulse is
    // yet to come, so the test steps until that ends, for 150 steps at most.
    for (int f = 0; f < 30 * 5 && emp->CanCancel(); ++f) runtime.Step(kFrame);
    ASSERT_FALSE(emp->CanCancel()) << "the pulse went off";
    ASSERT_TRUE(mine) << "pooled mines are never destroyed";
    EXPECT_TRUE(mine->IsDisabledByEmp());
    EXPECT_FALSE(mine->HasHit());
    EXPECT_FALSE(UnderPlayerShip(&mine->GetTransform())) << "off the hull";
    Seconds(1.1f);
    // The mine is switched off but still exists, which is why it can be dereferenced here.
    EXPECT_FALSE(mine->GetGameObject().IsActiveInHierarchy()) << "gone within a second";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ShippedCloakedMinefield, CloakedFightersShowThemselvesToAttackAndAllAtOnceWhenTheGeneratorIsHacked) {
    ASSERT_NO_FATAL_FAILURE(Arrive());
    std::vector<CloakAnimationController*> cloaks;
    for (int f = 0; f < 30 * 10 && cloaks.size() < 3; ++f) {
        runtime.Step(kFrame);
        cloaks = All<CloakAnimationController>();
    }
    ASSERT_EQ(cloaks.size(), 3u) << "two cloaking fighters and the generator ship";
    // This comes before the long waits below, in which the player ship's guns could otherwise
    // destroy the ships being watched.
    HoldShipsFire();
    auto* state = CloakHackState::Instance();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetCloakableShipsActive(), 3);
    for (CloakAnimationController* c : cloaks) {
        EXPECT_TRUE(c->IsCloakActive());
        EXPECT_TRUE(c->m_targetSelf->IsStealthed()) << "no gun or finder of the ship sees it";
        EXPECT_TRUE(c->m_materialSetter->IsCloakMaterialActive());
    }

    // An attack run: the fighter shows itself as it lines up to fire.
    CloakAnimationController* attacker = nullptr;
    // The ids are stored in the same order as `cloaks`, so ids[i] belongs to cloaks[i] when the
    // subscriptions are removed.
    std::vector<engine::SubscriptionId> ids;
    for (CloakAnimationController* c : cloaks)
        ids.push_back(c->m_flyByAttack->OnPreparingToFire.Subscribe([&attacker, c] {
            // Only the first ship to prepare its shot is kept; later ones must not replace it,
            // since the checks below follow one particular ship.
            if (!attacker) attacker = c;
        }));
    for (int f = 0; f < 30 * 60 && !attacker; ++f) runtime.Step(kFrame);
    // The callbacks hold a reference to the local `attacker`, so they are removed before the
    // assertion that may leave the test. Otherwise a later event could write to a variable that is
    // gone.
    for (size_t i = 0; i < cloaks.size(); ++i) cloaks[i]->m_flyByAttack->OnPreparingToFire.Unsubscribe(ids[i]);
    ASSERT_NE(attacker, nullptr) << "a cloaked ship made an attack run";
    runtime.Step(kFrame);
    EXPECT_FALSE(attacker->IsCloakActive());
    EXPECT_FALSE(attacker->m_targetSelf->IsStealthed());
    EXPECT_TRUE(attacker->m_animation->IsPlaying("CloakDisengage")) << "the shimmer";
    EXPECT_TRUE(attacker->m_materialSetter->IsCloakMaterialActive()) << "the clip plays on the see-through look";
    // The ship begins its reveal nearly see-through. After another 1.5 seconds the alpha must be 1
    // and the cloak material gone, so the two groups of checks cover both ends of the fade.
    EXPECT_LT(attacker->m_materialSetter->GetAlpha(), 0.5f);
    Seconds(1.5f);
    EXPECT_FALSE(attacker->m_materialSetter->IsCloakMaterialActive());
    EXPECT_FLOAT_EQ(attacker->m_materialSetter->GetAlpha(), 1.0f);

    // The generator ship comes alongside; while it holds its station the generator can be hacked.
    std::vector<CloakHackable*> generators = All<CloakHackable>();
    ASSERT_EQ(generators.size(), 1u);
    CloakHackable* generator = generators[0];
    HackableObject* hackable = generator->m_hackableObject.Get();
    ASSERT_NE(hackable, nullptr);
    EXPECT_FALSE(hackable->GetIsHackable());
    // Allows up to 2700 steps for the ship to take its station. The check before the loop makes
    // sure that the generator was not hackable from the start.
    for (int f = 0; f < 30 * 90 && !hackable->GetIsHackable(); ++f) runtime.Step(kFrame);
    ASSERT_TRUE(hackable->GetIsHackable()) << "the generator ship took its station";
    EXPECT_TRUE(generator->IsAlignedForHack());
    hackable->InitiateHacking();
    hackable->AutoHack();
    runtime.Step(kFrame);
    EXPECT_TRUE(CloakAnimationController::GetCloaksGloballyDisabled());
    // The controllers are looked up again, because many steps have passed since `cloaks` was
    // filled and some of those ships may be gone.
    for (CloakAnimationController* c : All<CloakAnimationController>()) {
        EXPECT_FALSE(c->IsCloakActive());
        EXPECT_FALSE(c->m_targetSelf->IsStealthed());
    }
    const auto& alerts = EventAlertController::Instance()->GetActiveAlerts();
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), state->GetAlert()), alerts.end()) << "\"Cloaks down\" shows";
    EXPECT_FALSE(hackable->GetIsHackable()) << "nothing to hack while the cloaks are down";
    Seconds(2.0f);
    // Two seconds later the cloaks must still be down, so a hack that drops them for just a moment
    // would fail.
    for (CloakAnimationController* c : All<CloakAnimationController>()) EXPECT_FALSE(c->IsCloakActive());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
