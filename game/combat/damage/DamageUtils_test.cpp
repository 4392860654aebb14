// The shipped ship's on-board damage: its systems take the boarders' shots through their own
// colliders, the crew's shots pass through them, and each side's splash spares its own side.
#include "game/combat/damage/DamageUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystem.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/combat/CharacterRifleAttack.h"
#include "game/crew/combat/OnBoardProjectile.h"
#include "game/crew/combat/OnBoardProjectileLauncher.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// One simulated frame in seconds; shots, scene steps and time limits in this fixture are all
// counted in it, so 60 steps make one second.
constexpr double kFrame = 1.0 / 60.0;
using Team = OnBoardTarget::TargetTeam;

// Reads either kind of system health through the common interface. A plain system gives its
// current health as an amount, the reactor a normalised share, so a reading may only be compared
// with another of the same system. A null pointer fails both casts and gives -1, as does a third
// kind of health.
float HealthOf(const IShipSystemHealth* system) {
    if (const auto* health = dynamic_cast<const ShipSystemHealth*>(system)) return health->m_currentHealth;
    if (const auto* reactor = dynamic_cast<const ShipSystemHealthReactor*>(system))
        return reactor->GetOverallNormalised();
    return -1.0f;
}

class ShippedOnBoardDamage : public ::testing::Test {
protected:
    // The order matters: the content library is handed over before the scene is loaded from it,
    // and the two managers are added to the loaded scene and given a frame before anything uses
    // them. The scene must hold objects named PlayerShip01 and Pilot, since both lookups are
    // dereferenced at once.
    ShippedOnBoardDamage() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, kFrame);
        engine::Scene* scene = runtime.GetActiveScene();
        runtime.CreateGameObject("OnBoardTargetManager", scene)->AddComponent<OnBoardTargetManager>();
        runtime.CreateGameObject("PoolManager", scene)->AddComponent<PoolManager>();
        runtime.Step(kFrame);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        pilot = engine::GameObject::Find("Pilot")->GetComponent<CharacterAvatar>();
        pilot->GetMovementController()->AttachToShip();
        shot = content.Load<OnBoardProjectileType>("crew/weapons/AndroidRifleShot.json");
        std::vector<OnBoardSystemTarget*> all;
        ship->GetGameObject().GetComponentsInChildren(all);
        // Keyed by object name, so two targets sharing a name would fold into one entry; the count
        // of 8 in the first test would then come out short.
        for (OnBoardSystemTarget* t : all) targets[t->GetGameObject().GetName()] = t;
    }

    // A rifle android from its shipped template, aboard at a ship-local point, facing +z.
    CharacterAvatar* Android(engine::Vector3 local) {
        // Position and rotation are set while the object is not yet switched on, so it is already
        // at its spot in the ship when it wakes. Attaching needs the live controller and comes
        // after, and the closing step gives the whole scene one frame, the pilot included.
        auto* shipped = content.Load<engine::Template>("templates/boarders/AndroidBoarder.json");
        engine::GameObject* o = content.Instantiate(*shipped);
        o->GetTransform().SetPosition(Local(local));
        o->GetTransform().SetRotation(ship->GetTransform().GetRotation());
        o->SetActive(true);
        auto* avatar = o->GetComponent<CharacterAvatar>();
        avatar->GetMovementController()->AttachToShip();
        runtime.Step(kFrame);
        return avatar;
    }
    engine::Vector3 Local(engine::Vector3 p) const { return ship->GetTransform().TransformPoint(p); }
    engine::Vector3 ToLocal(const engine::Transform& t) const {
        return ship->GetTransform().InverseTransformPoint(t.GetPosition());
    }
    // Moves a character that is already aboard. The physics sync is needed because no frame has to
    // run between this call and the next shot, and the colliders must already stand at the new
    // place.
    void Place(CharacterAvatar* c, engine::Vector3 local) {
        c->GetGameObject().GetTransform().SetPosition(Local(local));
        engine::Physics::SyncTransforms();
    }

    // A shot at chest height from `from` toward `to` (ship-local), flown until it lands.
    bool Shoot(Team team, CharacterAvatar* from, engine::Vector3 fromLocal, engine::Vector3 toLocal) {
        // The lift is added in ship space to both ends, so the shot flies level with the deck
        // however the ship is turned. From (4, 0, -2.1) to (4, 0, -5.5) both ends rise to y 1.2
        // and the ship-local direction is (0, 0, -1).
        const engine::Vector3 up{0, 1.2f, 0};
        const engine::Vector3 start = Local(fromLocal + up);
        const engine::Vector3 direction = (Local(toLocal + up) - start).Normalized();
        OnBoardProjectile* p = OnBoardProjectileLauncher::Launch(shot, start, direction, team, from, 1.0f);
        return Fly(p);
    }
    // Steps the projectile by hand and leaves the runtime alone, so nobody walks out of the line
    // of fire while it flies. A null shot is recorded as a failure and also returns false, which
    // stops callers that assert on the result.
    static bool Fly(OnBoardProjectile* p) {
        if (!p) {
            ADD_FAILURE() << "no shot";
            return false;
        }
        engine::Physics::SyncTransforms();
        // At most 240 steps, four seconds of flight. A shot that has met nothing by then returns
        // false, and the projectile is not touched again once Step reports its end.
        for (int i = 0; i < 240; ++i)
            if (p->Step(static_cast<float>(kFrame))) return true;
        return false;
    }

    // Declared before the runtime and therefore destroyed after it, because the runtime is given a
    // pointer to this library.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    CharacterAvatar* pilot = nullptr;
    const OnBoardProjectileType* shot = nullptr;
    std::map<std::string, OnBoardSystemTarget*> targets;
};

TEST_F(ShippedOnBoardDamage, EveryInteriorSystemTakesABoardersShotThroughItsCollider) {
    ASSERT_NE(shot, nullptr);
    // The four systems and the four power conduits.
    ASSERT_EQ(targets.size(), 8u);
    // This android only serves as the shooter named in each launch; the shots start beside the
    // systems, not at its own position.
    CharacterAvatar* android = Android({0, 0, 0});
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        const engine::Vector3 at = ToLocal(target->GetGameObject().GetTransform());
        // From inside the system's room, toward it.
        engine::Vector3 in = ship->GetTransform().InverseTransformPoint(target->GetRoom()->GetRoomPosition()) - at;
        // Dropping the height keeps the start point level with the system. For a system at (3, 0,
        // 3) in a room centred on (0, 2, 3), the offset becomes (-3, 0, 0) and the shot starts two
        // units away at (1, 0, 3).
        in.y = 0.0f;
        const float before = HealthOf(target->GetSystemHealth());
        ASSERT_TRUE(Shoot(Team::EnemyTeam, android, at + in.Normalized() * 2.0f, at));
        EXPECT_LT(HealthOf(target->GetSystemHealth()), before);
    }
}

TEST_F(ShippedOnBoardDamage, ACrewShotPassesThroughASystemAndHitsTheBoarderBehindIt) {
    OnBoardSystemTarget* oxygen = targets["Target_Oxygen"];
    ASSERT_NE(oxygen, nullptr);
    const engine::Vector3 at{3.0f, 0.0f, 3.0f};
    // Across the medical bay: the crew member, the system, the boarder in one line.
    CharacterAvatar* android = Android({2.0f, 0.0f, 3.0f});
    // Both readings are taken after the android's spawn frame and before the shot, so a difference
    // can only come from the shot.
    const float system = HealthOf(oxygen->GetSystemHealth());
    const float boarder = android->GetHealthState()->GetCurrentHealthTotal();
    // The shot runs along -x at z 3, from 5.5 to the android at 2. The pilot is named as the
    // shooter but is not moved to the start point.
    ASSERT_TRUE(Shoot(Team::PlayerTeam, pilot, {5.5f, 0.0f, 3.0f}, {2.0f, 0.0f, 3.0f}));
    EXPECT_FLOAT_EQ(HealthOf(oxygen->GetSystemHealth()), system);
    EXPECT_LT(android->GetHealthState()->GetCurrentHealthTotal(), boarder);
}

TEST_F(ShippedOnBoardDamage, ABoardersShotPassesThroughAnotherBoarderAndHitsTheCrew) {
    // Down the length of the cargo bay, clear of its stations.
    const engine::Vector3 crewAt{4.0f, 0.0f, -5.5f};
    CharacterAvatar* shooter = Android({4.0f, 0.0f, -1.5f});
    CharacterAvatar* between = Android({4.0f, 0.0f, -3.5f});
    // Placed after both androids, since each spawn runs a frame in which the pilot could move.
    // From here to the shot no frame runs.
    Place(pilot, crewAt);
    const float crew = pilot->GetHealthState()->GetCurrentHealthTotal();
    const float other = between->GetHealthState()->GetCurrentHealthTotal();
    // The shot starts 0.6 in front of the shooter at z -1.5, crosses the second android at -3.5
    // and ends at the pilot at -5.5.
    ASSERT_TRUE(Shoot(Team::EnemyTeam, shooter, {4.0f, 0.0f, -2.1f}, crewAt));
    EXPECT_FLOAT_EQ(between->GetHealthState()->GetCurrentHealthTotal(), other);
    EXPECT_LT(pilot->GetHealthState()->GetCurrentHealthTotal(), crew);
}

TEST_F(ShippedOnBoardDamage, EachSidesSplashSparesItsOwnSide) {
    OnBoardSystemTarget* oxygen = targets["Target_Oxygen"];
    const engine::Vector3 at{3.0f, 0.0f, 3.0f};
    CharacterAvatar* android = Android(at + engine::Vector3{0, 0, 1.0f});
    const float system = HealthOf(oxygen->GetSystemHealth());
    const float boarder = android->GetHealthState()->GetCurrentHealthTotal();
    DamageInformation splash;
    splash.m_damageType = DamageType::DirectOnly;
    splash.m_damageSource = DamageSource::InternalWeapon;
    splash.m_splashSize = 3.0f;
    // Both bounds are equal, so the expected damage does not hinge on how far each victim is from
    // the centre.
    splash.m_maxDamage = 10.0f;
    splash.m_minDamage = 10.0f;
    // Halfway between the two: the centre is (3, 1, 3.5), with the android at z 4 and the system's
    // side at z 3. Each point is about 1.12 away, so both are well within reach and only the team
    // can decide who is hurt.
    const engine::Vector3 centre = Local(at + engine::Vector3{0, 1.0f, 0.5f});
    engine::Physics::SyncTransforms();

    // The team in the record and the team used for the layer mask are changed together for each
    // splash.
    splash.m_damageTeam = DamageTeam::EnemySource;
    DamageSphere::DoSphereDamageSecondary(centre, splash, 1.0f, nullptr,
                                          DamageLayers::Get().ForTeam(DamageTeam::EnemySource));
    EXPECT_LT(HealthOf(oxygen->GetSystemHealth()), system);
    EXPECT_FLOAT_EQ(android->GetHealthState()->GetCurrentHealthTotal(), boarder);

    // Read again because the first splash has lowered it. The boarder's first reading still holds,
    // as that splash spared it.
    const float systemAfter = HealthOf(oxygen->GetSystemHealth());
    splash.m_damageTeam = DamageTeam::PlayerSource;
    DamageSphere::DoSphereDamageSecondary(centre, splash, 1.0f, nullptr,
                                          DamageLayers::Get().ForTeam(DamageTeam::PlayerSource));
    EXPECT_FLOAT_EQ(HealthOf(oxygen->GetSystemHealth()), systemAfter);
    EXPECT_LT(android->GetHealthState()->GetCurrentHealthTotal(), boarder);
}

// The attack instruction closes in on a square that sees the system and queues the rifle; the
// rifle's animation event fires the android's own launcher.
TEST_F(ShippedOnBoardDamage, AnAndroidsAttackOnASystemLowersItsHealth) {
    OnBoardSystemTarget* oxygen = targets["Target_Oxygen"];
    ASSERT_NE(oxygen, nullptr);
    CharacterAvatar* android = Android({1.0f, 0.0f, 1.0f});
    InstructionRunner* runner = android->GetInstructionRunner();
    runner->QueueAction(std::make_shared<CharacterInstructionEnemyBoarderAttackSystem>(android, 1, oxygen), true);
    bool queued = false;
    // Gives the android up to 1200 frames, 20 seconds of game time, to walk into position, and
    // stops on the first frame in which the rifle instruction is the current one.
    for (int frame = 0; frame < 20 * 60 && !queued; ++frame) {
        runtime.Step(kFrame);
        queued = dynamic_cast<CharacterInstructionDoRifleAttack*>(runner->GetCurrentInstruction()) != nullptr;
    }
    ASSERT_TRUE(queued) << "the android never came to fire";
    // Read only now, so that nothing that happened during the approach counts as the shot's
    // damage.
    const float before = HealthOf(oxygen->GetSystemHealth());
    auto* rifle = android->GetGameObject().GetComponent<CharacterRifleAttack>();
    ASSERT_NE(rifle, nullptr);
    // Calls the fire method directly in place of the animation event, so the result does not
    // depend on how far the animation has played.
    ASSERT_TRUE(Fly(rifle->DoRifleAttackFire()));
    EXPECT_LT(HealthOf(oxygen->GetSystemHealth()), before);
}

}  // namespace
