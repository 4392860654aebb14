// The player ship under fire on the shipped first campaign mission: shots from space meet the
// shield section on their side before the hull behind it, the player's own shots fly through the
// shields, and the fighter waves' fire meets the shields before it can reach the hull.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

constexpr std::array<const char*, 4> kSides = {"Forward", "Rear", "Upper", "Lower"};

class MissionShipUnderFire : public HeadlessMissionFixture {
protected:
    MissionShipUnderFire() : HeadlessMissionFixture("veltranix-mission-ship-under-fire") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        ASSERT_EQ(ship->GetShields().size(), kSides.size());
        for (size_t i = 0; i < kSides.size(); ++i) {
            shields[i] = ship->GetShields()[i].Get();
            engine::Transform* section = ship->GetTransform().Find(std::string("HullSections/") + kSides[i]);
            ASSERT_NE(shields[i], nullptr);
            ASSERT_NE(section, nullptr);
            hulls[i] = section->GetGameObject().GetComponent<DamageableShipHullSection>();
            ASSERT_NE(hulls[i], nullptr);
        }
    }

    // A shot of the given team along a ray that starts outside the ship (ship-local), as the
    // projectiles' rays find their receivers.
    bool Shoot(const engine::Vector3& localFrom, const engine::Vector3& localDirection, DamageTeam team) {
        engine::Physics::SyncTransforms();
        DamageInformation shot;
        // The standard shot's record: it bursts on contact.
        shot.m_damageType = DamageType::InitialDoSplash;
        shot.m_damageSource = DamageSource::ShipWeaponStandard;
        shot.m_splashSize = 2.5f;
        shot.m_damageTeam = team;
        shot.m_effectHintType = EffectHintType::ProjectileType;
        shot.m_maxDamage = 10.0f;
        shot.m_minDamage = 5.0f;
        const engine::Transform& t = ship->GetTransform();
        engine::Vector3 hitPoint;
        return DamageUtils::Instance()->DoRaycastDamageExternal(
            t.TransformPoint(localFrom), t.TransformDirection(localDirection), 20.0f, shot, hitPoint);
    }

    std::array<ShipShieldDamageable*, 4> shields{};
    std::array<DamageableShipHullSection*, 4> hulls{};
};

TEST_F(MissionShipUnderFire, AShotMeetsTheShieldOnItsSideThenTheHullBehindIt) {
    struct Case {
        const char* name;
        engine::Vector3 from;
        engine::Vector3 direction;
        int shield;
        int hull;  // -1: no hull section on that side
    };
    const Case cases[] = {
        {"ahead", {0, 1, 32}, {0, 0, -1}, 0, 0},      {"astern", {0, 1, -32}, {0, 0, 1}, 1, 1},
        {"above", {0, 18, 2}, {0, -1, 0}, 2, 2},      {"below", {0, -16, 2}, {0, 1, 0}, 3, 3},
        {"port bow", {-28, 1, 12}, {1, 0, 0}, 0, -1}, {"starboard quarter", {28, 1, -12}, {-1, 0, 0}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ShipShieldDamageable* s : shields) s->ReplenishMax();
        std::array<float, 4> shieldBefore{}, hullBefore{};
        for (size_t i = 0; i < 4; ++i) {
            shieldBefore[i] = shields[i]->GetHealth();
            hullBefore[i] = hulls[i]->GetCurrentHealth();
        }

        ASSERT_TRUE(Shoot(c.from, c.direction, DamageTeam::EnemySource));
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(shields[i]->GetHealth(), shieldBefore[i] - (i == c.shield ? 10.0f : 0.0f)) << kSides[i];
            EXPECT_FLOAT_EQ(hulls[i]->GetCurrentHealth(), hullBefore[i]) << "the hull is behind the shield";
        }

        // Down, the section lets the next shot through to the hull section behind it.
        shields[c.shield]->SetEmpty();
        Shoot(c.from, c.direction, DamageTeam::EnemySource);
        if (c.hull >= 0) {
            EXPECT_FLOAT_EQ(hulls[c.hull]->GetCurrentHealth(), hullBefore[c.hull] - 10.0f);
        }
        for (int i = 0; i < 4; ++i) {
            if (i != c.shield) {
                EXPECT_FLOAT_EQ(shields[i]->GetHealth(), shieldBefore[i]) << kSides[i];
            }
        }
    }
    // The player's own shots fly out through the shields and the hull.
    for (ShipShieldDamageable* s : shields) s->ReplenishMax();
    EXPECT_FALSE(Shoot({0, 1, 12}, {0, 0, 1}, DamageTeam::PlayerSource));
    for (ShipShieldDamageable* s : shields) EXPECT_FLOAT_EQ(s->GetNormalisedHealth(), 1.0f);
    EXPECT_TRUE(Errors().empty());
}

// Nobody at the guns: the waves' shots that find the ship take health off its shields, and a hull
// section loses health only once the shield section on its side has been down.
TEST_F(MissionShipUnderFire, TheWavesFireMeetsTheShieldsBeforeTheHull) {
    const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    AreaManager::Instance()->JumpToArea(mission->GetTargetArea());
    AreaManager::Instance()->SetPlaceInformation(mission->GetTargetArea());

    std::array<bool, 4> wasDown{};
    std::array<float, 4> hullStart{};
    for (int i = 0; i < 4; ++i) hullStart[i] = hulls[i]->GetCurrentHealth();
    float lowest = 1.0f;
    for (int frame = 0; frame < 30 * 180 && lowest == 1.0f; ++frame) {
        runtime.Step(kFrame);
        for (int i = 0; i < 4; ++i) {
            lowest = std::min(lowest, shields[i]->GetNormalisedHealth());
            if (shields[i]->GetHealth() <= 0.0f) wasDown[i] = true;
            if (hulls[i]->GetCurrentHealth() < hullStart[i]) {
                ASSERT_TRUE(wasDown[i]) << kSides[i] << " hull hit through a standing shield at frame " << frame;
            }
        }
    }
    EXPECT_LT(lowest, 1.0f) << "the fighters' fire reaches the shields";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
