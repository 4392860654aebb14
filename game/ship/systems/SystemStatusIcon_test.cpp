/*
 * Tests two readers of the same powered system: the status icon and the power alert overlay. A
 * shared fixture builds a system with a health, and Units sets how many power units it has and how
 * many work. The icon tests call Update by hand and compare the chosen names, while the alert
 * tests step the runtime and look at the overlay. Fakes stand in for the turret and its power
 * source, so their answers can be set directly.
 */
#include "game/ship/systems/SystemStatusIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactorPowerUnit.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"
#include "game/ship/reactor/ShowReactorDrivenSystemPowerAlert.h"

namespace {

// A powered system with its own units (the reactor is not needed to count them) and a health.
class PoweredSystemFixture : public ::testing::Test {
protected:
    PoweredSystemFixture() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        engine::GameObject* o = runtime.CreateGameObject("System");
        system = o->AddComponent<ReactorDrivenSystem>();
        system->m_maxPowerUnits = 4;
        health = o->AddComponent<ShipSystemHealth>();
        health->m_currentHealth = 100.0f;
    }
    // n units allocated, of which a are working.
    void Units(int a, int n) {
        // The fixture owns the units and the system holds only raw pointers to them, so both lists
        // are emptied and refilled together. Each unit has its own allocation, so growth of the
        // vector does not move it.
        units.clear();
        system->m_currentlyAllocatedUnits.clear();
        for (int i = 0; i < n; ++i) {
            units.push_back(std::make_unique<ShipReactorPowerUnit>(false));
            // The first a units work: Units(1, 2) gives one active unit followed by an inactive
            // one.
            units.back()->SetActive(i < a);
            system->m_currentlyAllocatedUnits.push_back(units.back().get());
        }
    }

    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ReactorDrivenSystem* system = nullptr;
    ShipSystemHealth* health = nullptr;
    std::vector<std::unique_ptr<ShipReactorPowerUnit>> units;
};

class StatusIconTest : public PoweredSystemFixture {
protected:
    StatusIconTest() {
        engine::GameObject* o = runtime.CreateGameObject("Icon");
        badge = runtime.CreateGameObject("Badge", nullptr, o);
        icon = o->AddComponent<SystemStatusIcon>();
        icon->m_disabledIconName = "disabled";
        icon->m_OKIconName = "ok";
        icon->m_alertIconName = "alert";
        icon->m_repairAlertIconName = "repair";
        icon->m_powerAlertIconName = "power";
        icon->m_alertIconObject = badge;
        // Set directly, as the icon has no ship through which Awake could look them up.
        icon->m_powerSystem = system;
        icon->m_healthSystem = health;
    }
    engine::GameObject* badge = nullptr;
    SystemStatusIcon* icon = nullptr;
};

// One row of the icon table: the units, health and reliability going in, and the names expected
// out. With withHealth false the icon gets no health at all, so the health number has no effect.
struct IconCase {
    const char* name;
    int working, allocated;
    float health;
    bool unreliable, withHealth;
    const char* main;
    const char* badge;  // nullptr: hidden
};

class StatusIconCases : public StatusIconTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(StatusIconCases, MainIconAndBadge) {
    const IconCase& c = GetParam();
    Units(c.working, c.allocated);
    health->m_currentHealth = c.health;
    // Set by hand with no runtime step before the check, so the health's own update cannot change
    // it.
    health->m_isCurrentlyUnreliable = c.unreliable;
    // Cleared on the icon only; the fixture's health component stays.
    if (!c.withHealth) icon->m_healthSystem = nullptr;
    // Called directly, so the result depends on this row alone and not on frame timing.
    icon->Update();
    EXPECT_EQ(icon->GetMainIconName(), c.main);
    EXPECT_EQ(icon->IsAlertBadgeShown(), c.badge != nullptr);
    EXPECT_EQ(badge->GetActiveSelf(), c.badge != nullptr);
    // The name is compared only for a shown badge, because hiding one does not clear its name.
    if (c.badge) {
        EXPECT_EQ(icon->GetAlertBadgeName(), c.badge);
    }
}

// The rows with a health pair each main icon with the reason for its badge. In
// DestroyedButPowered, 2 working units would give "ok" and no badge, but zero health turns that
// into "alert" and "repair". The NoHealth rows repeat the unit counts without a health, where only
// power decides. The last argument names each test after its row, so row names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Icons, StatusIconCases,
                         ::testing::Values(IconCase{"Powered", 2, 2, 100, false, true, "ok", nullptr},
                                           IconCase{"AllUnitsKnockedOut", 0, 2, 100, false, true, "alert", "power"},
                                           IconCase{"NothingAllocated", 0, 0, 100, false, true, "disabled", "power"},
                                           IconCase{"DestroyedButPowered", 2, 2, 0, false, true, "alert", "repair"},
                                           IconCase{"UnreliableAndPowered", 1, 1, 50, true, true, "ok", "repair"},
                                           IconCase{"NoHealthPowered", 1, 1, 0, false, false, "ok", nullptr},
                                           IconCase{"NoHealthKnockedOut", 0, 1, 0, false, false, "alert", "power"},
                                           IconCase{"NoHealthNothing", 0, 0, 0, false, false, "disabled", "power"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusIconTest, TheShieldsBackupPowerCountsAsOneWorkingUnit) {
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    auto* systems = ship->AddComponent<ShipSystems>();
    auto* recharger = ship->AddComponent<ShipShieldRechargeReactorPower>();
    systems->m_shieldRecharger = recharger;
    icon->m_shipSystems = systems;
    icon->m_useShieldBackupPower = true;
    // With no units, the OK icon below can come only from the backup power, which lifts the counts
    // from 0 of 0 to 1 of 1.
    Units(0, 0);
    recharger->SetBackupPowerOn(true);
    icon->Update();
    EXPECT_EQ(icon->GetMainIconName(), "ok");
    EXPECT_FALSE(icon->IsAlertBadgeShown());
    recharger->SetBackupPowerOn(false);
    icon->Update();
    // With the backup off the counts fall back to 0 of 0, which is disabled and not an alert.
    EXPECT_EQ(icon->GetMainIconName(), "disabled");
}

// Only requiresPower is meant to vary; the other answers are fixed values needed to complete the
// interface.
class FakeTurret : public IShipTurretWeapon {
public:
    bool CurrentWeaponRequiresPower() const override { return requiresPower; }
    bool GetAimAheadFrame() const override { return false; }
    float GetWeaponAimMultiplier() const override { return 1.0f; }
    float GetWeaponVelocity() const override { return 0.0f; }
    void SetIsFiring(bool, InteractiveItemUser*) override {}
    bool requiresPower = true;
};
// Reports power independently of the reactor system's units, so a test can make the two disagree.
class FakeTurretPower : public IShipTurretPowerProvider {
public:
    bool IsPowered() const override { return powered; }
    float GetSpeedMultiplier() const override { return 1.0f; }
    bool powered = false;
};

// Joins the alert to the fixture's system and health, and to an overlay on an object of its own.
class PowerAlertTest : public PoweredSystemFixture {
protected:
    PowerAlertTest() {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Alert");
        overlay = runtime.CreateGameObject("Overlay")->AddComponent<ShipSystemOverlayWithProgress>();
        alert = o->AddComponent<ShowReactorDrivenSystemPowerAlert>();
        alert->m_reactorDrivenSystem = system;
        alert->m_ignoreIfRepairable = health;
        alert->SetOverlay(overlay);
        runtime.EndCreationBatch();
        health->SetEnabled(false);  // its own tick would end an unreliable spell set by hand
    }
    // Each call advances the runtime by one frame before reading the overlay, so a change made by
    // a test is seen by the next Shown.
    bool Shown() {
        runtime.Step(1.0 / 30);
        return overlay->IsOverlayEnabled();
    }
    ShipSystemOverlayWithProgress* overlay = nullptr;
    ShowReactorDrivenSystemPowerAlert* alert = nullptr;
};

TEST_F(PowerAlertTest, ShownWhileTheSystemHasNoWorkingUnitAndIsNotBroken) {
    Units(0, 2);
    EXPECT_TRUE(Shown());
    Units(1, 2);
    EXPECT_FALSE(Shown());
    // No unit works from here to the end, so the hidden results below come from the health alone.
    Units(0, 0);
    health->m_currentHealth = 0.0f;  // the repair overlay speaks for a destroyed system
    EXPECT_FALSE(Shown());
    health->m_currentHealth = 50.0f;
    health->m_isCurrentlyUnreliable = true;
    EXPECT_FALSE(Shown());
    health->m_isCurrentlyUnreliable = false;
    // The units are unchanged since the last check; clearing the unreliable flag is enough to
    // bring the alert back.
    EXPECT_TRUE(Shown());
}

TEST_F(PowerAlertTest, ATurretWhoseWeaponNeedsNoPowerNeverShowsIt) {
    FakeTurret turret;
    FakeTurretPower power;
    alert->m_linkedToTurret = &turret;
    alert->m_powerProvider = &power;
    // The system stays without units throughout, so it is the turret or its provider that hides
    // the alert.
    Units(0, 0);
    EXPECT_TRUE(Shown());
    turret.requiresPower = false;
    EXPECT_FALSE(Shown());
    // The need for power is restored first, so the last check shows that a powered provider hides
    // the alert by itself.
    turret.requiresPower = true;
    power.powered = true;
    EXPECT_FALSE(Shown());
}

TEST_F(PowerAlertTest, AShieldPolicyAnswersForItsSystem) {
    auto* policy = runtime.CreateGameObject("Policy")->AddComponent<ShipShieldRechargeManualSet>();
    alert->m_shieldPowerProvider = policy;
    // Both units work, so the alert shown next can come only from the policy's answer, which
    // outweighs the unit count.
    Units(2, 2);
    policy->m_powered = false;
    EXPECT_TRUE(Shown());
    policy->m_powered = true;
    EXPECT_FALSE(Shown());
}

}  // namespace
