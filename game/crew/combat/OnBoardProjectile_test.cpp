/*
 * Steps one shot by hand against boxes laid along its path and checks what it passes, what it hits
 * and what damage arrives. The receivers count direct and splash damage apart, which tells a
 * receiver hit from a wall hit. No frame of the runtime is run, so the shot moves only when a test
 * steps it.
 */
#include "game/crew/combat/OnBoardProjectile.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/frame/core/DamageReceiver.h"

using onboard_test::OnBoardCombatTestWorld;
using Team = OnBoardTarget::TargetTeam;

namespace {

class RecordingReceiver : public DamageReceiver {
public:
    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override {
        ++direct;
        lastHit = hit;
        lastInfo = info;
    }
    void DoPassThroughDamage(const DamageInformation& info, float amount) override {
        ++splash;
        splashAmount += amount;
        lastInfo = info;
    }
    bool IsExternalCollider() const override { return external; }
    bool external = false;
    int direct = 0;
    int splash = 0;
    float splashAmount = 0.0f;
    DamageHitInfo lastHit;
    DamageInformation lastInfo;
};

// Shots along +z from the origin at 10 units per second, 7 damage.
class ProjectileTest : public ::testing::Test {
protected:
    ProjectileTest() {
        type.m_damage = 7;
        type.m_speed = 10.0f;
        shot = w.runtime.CreateGameObject("Shot", w.scene)->AddComponent<OnBoardProjectile>();
    }
    engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, w.scene);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        // The physics has not stepped since the box was made, so it must be told of the new place
        // and size before a ray is cast.
        engine::Physics::SyncTransforms();
        return o;
    }
    RecordingReceiver* Receiver(const std::string& name, engine::Vector3 at, bool external = false) {
        auto* r = Box(name, at, {1, 1, 0.2f})->AddComponent<RecordingReceiver>();
        r->external = external;
        return r;
    }
    // Moves the shot back to the origin as well, since SetUp leaves the position alone; this lets
    // a test fire it twice.
    void Fire(Team team = Team::PlayerTeam, CharacterAvatar* from = nullptr) {
        shot->GetGameObject().GetTransform().SetPosition({0, 0, 0});
        shot->SetUp(team, &type, {0, 0, 1}, from, 1.0f);
    }

    OnBoardCombatTestWorld w;
    OnBoardProjectileType type;
    OnBoardProjectile* shot = nullptr;
};

TEST_F(ProjectileTest, PassesExternalCollidersAndHitsTheNearestOther) {
    RecordingReceiver* hull = Receiver("Hull", {0, 0, 1}, true);
    RecordingReceiver* boarder = Receiver("Boarder", {0, 0, 2});
    RecordingReceiver* behind = Receiver("Behind", {0, 0, 2.5f});
    // The near faces lie at z = 0.9, 1.9 and 2.4, and the ray ends at 2: the boarder is just
    // within reach, the receiver behind it is not.
    Fire();
    EXPECT_TRUE(shot->Step(0.2f));  // covers up to 2 units ahead
    EXPECT_EQ(hull->direct, 0);
    EXPECT_EQ(boarder->direct, 1);
    EXPECT_EQ(behind->direct, 0);
    // With no shooter and a multiplier of 1 the type's damage arrives unchanged.
    EXPECT_FLOAT_EQ(boarder->lastInfo.m_maxDamage, 7.0f);
    EXPECT_EQ(boarder->lastInfo.m_damageTeam, DamageTeam::PlayerSource);
    EXPECT_EQ(boarder->lastInfo.m_effectHintType, EffectHintType::EnergyType);
    EXPECT_TRUE(boarder->lastHit.m_hasUVs);
    // The shot flies along +z, so the face it meets points back along -z.
    EXPECT_NEAR(boarder->lastHit.m_surfaceNormal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(shot->GetGameObject().GetActiveSelf());  // back to the pool (no pool: put away)
}

TEST_F(ProjectileTest, AnUnhitShotFliesOnByItsSpeed) {
    Fire();
    EXPECT_FALSE(shot->Step(0.1f));
    EXPECT_FALSE(shot->Step(0.1f));
    // Each step moves 10 * 0.1 = 1 unit. The extra 0.6 of the first step lengthens only the ray,
    // not the move, so the sum is 2 and not 2.6.
    EXPECT_NEAR(shot->GetGameObject().GetTransform().GetPosition().z, 2.0f, 1e-4f);
}

TEST_F(ProjectileTest, AShotFiredFromInsideAWallFindsItOnItsFirstStep) {
    Box("Wall", {0, 0, 0.1f}, {2, 2, 0.4f});  // the muzzle sits inside it
    RecordingReceiver* near = Receiver("Near", {0, 0, 0.9f});
    // Shrunk so that its near face is at z = 0.8, clear of the wall, which ends at 0.3. The size
    // changes after Box has synced, hence the second sync.
    near->GetGameObject().GetComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    engine::Physics::SyncTransforms();
    Fire();
    // The extra 0.6 puts the start at z = -0.7, so the ray meets the wall's face at -0.1 from
    // outside. From there the receiver's face is 0.9 away, inside the splash size of 1.5.
    EXPECT_TRUE(shot->Step(0.01f));  // a 0.1 step reaches back only to z = -0.1, still inside
    EXPECT_EQ(near->direct, 0);
    // The wall hit splashes 1.5-sized damage, full at the point, on the source team's layers.
    EXPECT_EQ(near->splash, 1);
    EXPECT_GT(near->splashAmount, 0.0f);
    EXPECT_FLOAT_EQ(near->lastInfo.m_splashSize, 1.5f);
    EXPECT_EQ(near->lastInfo.m_effectHintType, EffectHintType::NoEffect);
}

TEST_F(ProjectileTest, EnemyShotsUseTheEnemyMaskAndCarryTheEnemySource) {
    RecordingReceiver* crew = Receiver("Crew", {0, 0, 1});
    crew->GetGameObject().SetLayer(9);
    engine::Physics::SyncTransforms();
    // The receiver's layer 9 is in the enemy mask only, so the same path misses for one team and
    // hits for the other.
    shot->m_enemySourceTeamLayerMask = 1 << 9;
    shot->m_playerSourceTeamLayerMask = 1 << 10;
    Fire(Team::PlayerTeam);
    EXPECT_FALSE(shot->Step(0.2f));
    // The miss has carried the shot on to z = 2, past the receiver; firing again starts it from
    // the origin.
    Fire(Team::EnemyTeam);
    EXPECT_TRUE(shot->Step(0.2f));
    EXPECT_EQ(crew->lastInfo.m_damageTeam, DamageTeam::EnemySource);
}

}  // namespace
