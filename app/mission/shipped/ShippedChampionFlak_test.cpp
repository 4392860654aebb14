// The first campaign's champions carry a flak cannon: met on the shipped mission, a champion fires
// shells that each burst near the distance to the ship it aims at, not at the muzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/mission/shipped/ShippedChampionFixture.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/weapons/ShipProjectileExplodeAfterDistance.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipProjectileHoming.h"
#include "game/combat/weapons/ShipProjectileInstant.h"
#include "game/combat/weapons/ShipProjectileRailgunScale.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"

namespace {

// Plays the shipped mission up to a champion and judges the champion's guns by what they put in
// flight and what they do to the ship. Each test starts with SummonChampion, which sets the
// `champion` and `ship` the rest relies on, then steps the runtime frame by frame until it has
// seen enough or a frame budget runs out. Projectiles are counted by type through Active. The
// parameterised suite at the end repeats one test per champion and gun, and reaches that count
// from outside the class.
class ShippedChampionFlak : public ShippedChampionFixture {
protected:
    ShippedChampionFlak() : ShippedChampionFixture("veltranix-shipped-champion-flak") {}

public:
    // The case lambdas at the end of the file are not members, so they can't call the protected
    // Active; this public forwarder is their way in.
    template <typename Kind>
    size_t ActiveOf() {
        return Active<Kind>();
    }

protected:
    // Objects found but not active in the hierarchy are left out, so the result is what is live in
    // this frame and not a running total.
    template <typename Kind>
    size_t Active() {
        std::vector<Kind*> found;
        runtime.FindObjectsOfType(found);
        return static_cast<size_t>(std::count_if(found.begin(), found.end(),
                                                 [](Kind* k) { return k->GetGameObject().IsActiveInHierarchy(); }));
    }
};

TEST_F(ShippedChampionFlak, AChampionsShellsBurstNearTheDistanceOfTheShipTheyAreFiredAt) {
    ASSERT_NO_FATAL_FAILURE(SummonChampion());
    // This takes the first turret weapon found under the champion, so the identifier check below
    // is what proves it is the flak cannon and not the mount's gun.
    auto* gun = champion->GetGameObject().GetComponentInChildren<ShipTurretWeapon>();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->m_weaponDefinition, nullptr);
    EXPECT_EQ(gun->m_weaponDefinition->GetIdentifierName(), "ChampionFlakCannon");

    // Watch the champion's shells (its escort's guns fire standard shots) until some have burst.
    std::vector<ShipProjectileExplodeAfterDistance*> seen;
    int burst = 0;
    // Stops at the third burst, or after 1440 frames, in which case the count check after the loop
    // fails.
    for (int f = 0; f < 90 * 16 && burst < 3; ++f) {
        runtime.Step(kFrame);
        std::vector<ShipProjectileExplodeAfterDistance*> flying;
        runtime.FindObjectsOfType(flying);
        for (ShipProjectileExplodeAfterDistance* shell : flying)
            if (std::find(seen.begin(), seen.end(), shell) == seen.end()) seen.push_back(shell);
        // A shell still active is stepped over with ++it, while a finished one is erased and the
        // iterator taken from erase, so no entry is skipped or used after removal.
        for (auto it = seen.begin(); it != seen.end();) {
            if ((*it)->GetGameObject().IsActiveInHierarchy()) {
                ++it;
                continue;
            }
            // Gone: burst at its distance (or earlier on a contact), never at the muzzle.
            EXPECT_GT((*it)->GetTargetDistance(), 20.0f);
            EXPECT_GT((*it)->GetDistanceSoFar(), 5.0f);
            // The slack of 20 allows for overshoot: a shell set to burst at 300 may have flown up
            // to 320. There is no matching lower bound, as a contact can end the flight early.
            EXPECT_LE((*it)->GetDistanceSoFar(), (*it)->GetTargetDistance() + 20.0f);
            ++burst;
            it = seen.erase(it);
        }
    }
    EXPECT_GE(burst, 3) << "the champion fired its flak at the ship";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The champion's mount aims at the ship by itself, but only while an attack run of the champion
// has its guns firing; it fires the gun the champion carries, each of a projectile kind of its own.
TEST_F(ShippedChampionFlak, AChampionsMountFiresItsOwnGunOnlyWhileItsAttackRunsHaveItsGunsFiring) {
    ASSERT_NO_FATAL_FAILURE(SummonChampion());
    // Kept as a handle because the mount can go away while the game is stepped; Get() is tested
    // again before the mount is used.
    engine::Handle<ShipStandaloneTurret> mount =
        champion->GetGameObject().GetComponentInChildren<ShipStandaloneTurret>();
    ASSERT_NE(mount.Get(), nullptr);
    EXPECT_FALSE(mount->IsAttackEnabled());
    // Exactly one turret, so front() below is the mount's whole armament.
    ASSERT_EQ(mount->m_shipTurrets.size(), 1u);
    engine::Handle<ShipTurretWeapon> gun = mount->m_shipTurrets.front().Get();
    ASSERT_NE(gun.Get(), nullptr);
    ASSERT_NE(gun->m_weaponDefinition, nullptr);
    // Pairs each gun identifier with a count of the projectile type it fires, so the test works
    // for whichever of these guns the drawn champion carries. An identifier missing here fails the
    // lookup below.
    const std::map<std::string, std::function<size_t()>> kinds = {
        {"ChampionRailgun", [this] { return Active<ShipProjectileRailgunScale>(); }},
        {"ChampionMissileLauncher", [this] { return Active<ShipProjectileHoming>(); }},
        {"ChampionPulseLance", [this] { return Active<ShipProjectileInstant>(); }}};
    const auto kind = kinds.find(gun->m_weaponDefinition->GetIdentifierName());
    ASSERT_NE(kind, kinds.end()) << gun->m_weaponDefinition->GetIdentifierName();

    int switchedOn = 0, firingFrames = 0, firedWhileOff = 0, turnedFrames = 0;
    bool wasOn = false;
    size_t shots = 0;
    // Goes on until the mount has been switched on twice and a shot was seen. One switch-on with
    // shots, or two without, keeps it running up to 2700 frames; a single switch-on by then still
    // passes.
    for (int f = 0; f < 90 * 30 && mount.Get() && (switchedOn < 2 || shots == 0); ++f) {
        runtime.Step(kFrame);
        // The step just made may have removed the mount, so the loop's own check is too old to
        // rely on here.
        if (!mount.Get()) break;
        const bool on = mount->IsAttackEnabled();
        // Counts changes from off to on, not frames spent on: off, on, on, off, on adds 2.
        switchedOn += on && !wasOn;
        wasOn = on;
        firingFrames += mount->IsFiring();
        firedWhileOff += mount->IsFiring() && !on;
        turnedFrames += mount->GetYaw() != 0.0f || mount->GetPitch() != 0.0f;
        // Keeps the peak and not a sum, since one projectile stays in flight over several frames:
        // counts of 1, 3 and 2 give 3.
        shots = std::max(shots, kind->second());
    }
    EXPECT_GE(switchedOn, 1) << "an attack run switched the mount on";
    EXPECT_GT(turnedFrames, 0) << "the mount turned towards the ship";
    EXPECT_GT(firingFrames, 0);
    EXPECT_EQ(firedWhileOff, 0);
    EXPECT_GE(shots, 1u) << "the mount fired its " << kind->first;
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

struct MountedGunCase {
    const char* champion;
    const char* gun;
    std::function<size_t(ShippedChampionFlak&)> inFlight;
};

// WithParamInterface adds GetParam to a fixture that already derives from a plain test class.
class ShippedChampionMountedGun : public ShippedChampionFlak, public ::testing::WithParamInterface<MountedGunCase> {};

// Izelle's homing missiles and Krennoth's lance reach the player ship: with every other enemy gun
// held, the hits the ship's hull takes come from the champion's mount.
TEST_P(ShippedChampionMountedGun, TheMountsGunHitsThePlayerShip) {
    const MountedGunCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SummonChampion(c.champion));
    engine::Handle<ShipStandaloneTurret> mount =
        champion->GetGameObject().GetComponentInChildren<ShipStandaloneTurret>();
    ASSERT_NE(mount.Get(), nullptr);
    ShipTurretWeapon* gun = mount->m_shipTurrets.front().Get();
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->m_weaponDefinition->GetIdentifierName(), c.gun);
    // Every other enemy gun is held (the champion's forward guns, its escort's), so whatever hits the
    // ship is the mount's.
    const auto holdOtherGuns = [&] {
        std::vector<ShipTurretWeapon*> guns;
        runtime.FindObjectsOfType(guns);
        for (ShipTurretWeapon* other : guns)
            if (other != gun && !other->GetTransform().IsChildOf(&ship->GetTransform())) other->SetEnabled(false);
    };

    std::vector<DamageableShipHullSection*> sections;
    ship->GetGameObject().GetComponentsInChildren(sections);
    ASSERT_FALSE(sections.empty());
    // Shared with the subscribed callbacks, each of which keeps the counter alive for as long as
    // it is held.
    auto hits = std::make_shared<int>(0);
    // Unsubscribing needs both the section and the id it handed out, so they are stored together.
    std::vector<std::pair<DamageableShipHullSection*, engine::SubscriptionId>> listening;
    for (DamageableShipHullSection* section : sections)
        listening.emplace_back(
            section, section->DoDamage.Subscribe([hits](const DamageInformation&, float amount, engine::Vector3,
                                                        engine::Vector3, bool) { *hits += amount > 0.0f; }));
    // The shields, while up, take the hits before the hull.
    std::vector<ShipShieldDamageable*> shields;
    ship->GetGameObject().GetComponentsInChildren(shields);
    // Sums fractions, so two full shields give 2.0; with no shields it stays 0 and only hull
    // damage can count.
    const auto shieldTotal = [&] {
        float total = 0.0f;
        for (ShipShieldDamageable* shield : shields) total += shield->GetNormalisedHealth();
        return total;
    };
    size_t mostInFlight = 0;
    int frames = 0;
    for (; frames < 90 * 30 && mount.Get() && *hits == 0; ++frames) {
        holdOtherGuns();
        // Read just before the step so that the drop belongs to this frame: 2.0 to 1.95 counts as
        // one hit, while a shield recharging from 1.95 to 2.0 counts as none.
        const float before = shieldTotal();
        runtime.Step(kFrame);
        *hits += shieldTotal() < before - 1e-4f;
        mostInFlight = std::max(mostInFlight, c.inFlight(*this));
    }
    for (auto& [section, id] : listening) section->DoDamage.Unsubscribe(id);
    EXPECT_GE(mostInFlight, 1u) << "the mount fired its " << c.gun;
    // The message tells the ways of failing apart: 2700 frames means the budget ran out, fewer
    // with the mount gone means it was lost first.
    EXPECT_GE(*hits, 1) << "its " << c.gun << " hit the ship (" << frames << " frames, " << shields.size()
                        << " shields, mount there " << (mount.Get() != nullptr) << ")";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The last argument names each test after its champion, and GoogleTest needs those names unique,
// so a second case for the same champion would need a different naming.
INSTANTIATE_TEST_SUITE_P(
    Guns, ShippedChampionMountedGun,
    ::testing::Values(MountedGunCase{"Champion_Izelle", "ChampionMissileLauncher",
                                     [](ShippedChampionFlak& t) { return t.ActiveOf<ShipProjectileHoming>(); }},
                      MountedGunCase{"Champion_Krennoth", "ChampionPulseLance",
                                     [](ShippedChampionFlak& t) { return t.ActiveOf<ShipProjectileInstant>(); }}),
    [](const ::testing::TestParamInfo<MountedGunCase>& info) { return std::string(info.param.champion); });

}  // namespace
