/*
 * Lays mines in a small test world and checks that they stick after arming, come off under an EMP
 * pulse and leave the EMP device's list when removed. MineWorld holds the world, the DamageUtils
 * the mine casts through and the template; Lay fires a mine from the origin along +z at kSpeed,
 * and Plate puts a hull in its way. Steps last 1/16 s, and the frame counts in the tests depend on
 * that.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/weapons/ShipProjectileMine.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"
#include "game/ship/reactor/EMPController.h"

namespace {

using weapon_test::WeaponTestWorld;

// An outside hull a mine may stick to; counts what it takes (a mine should deal nothing).
class StickyHull : public DamageReceiver {
public:
    // Both kinds of damage add to one count, so a single zero shows that the mine dealt neither.
    void DoDirectDamage(const DamageHitInfo&, const DamageInformation&) override { ++hits; }
    void DoPassThroughDamage(const DamageInformation&, float) override { ++hits; }
    bool IsExternalCollider() const override { return true; }
    int hits = 0;
};
VX_REGISTER_COMPONENT_NAMED(StickyHull, "MineTestStickyHull");

constexpr float kSpeed = 40.0f;

struct MineWorld {
    MineWorld() {
        // The mine looks for contacts through DamageUtils::Instance(); without one it would fly
        // through the plates.
        world.runtime.CreateGameObject("DamageUtils")->AddComponent<DamageUtils>();
        prefab = world.runtime.CreateGameObject("MineTemplate");
        // No spread, so that the flight runs straight along z and can be repeated exactly.
        prefab->AddComponent<ShipProjectileMine>()->m_initialRandomAngle = 0.0f;
        prefab->SetActive(false);
    }
    // A thin plate across the flight line at z.
    StickyHull* Plate(float z) {
        engine::GameObject* o = world.runtime.CreateGameObject("Plate");
        o->GetTransform().SetPosition({0.0f, 0.0f, z});
        o->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 20.0f, 1.0f});
        StickyHull* hull = o->AddComponent<StickyHull>();
        // Passes the new position on to the physics side, so that the next ray meets the plate
        // where it now stands.
        engine::Physics::SyncTransforms();
        return hull;
    }
    ShipProjectileMine* Lay() {
        WeaponDefinition& wd = world.Gun(0.5f, 0, 0.0f, kSpeed);
        wd.m_projectilePrefab = PoolTemplate(prefab);
        engine::GameObject* o = world.pools->GetFromPoolNoReparent(wd.GetProjectile(), wd.GetProjectileObjectId());
        auto* mine = o->GetComponent<ShipProjectileMine>();
        mine->SetUp(wd, {}, {0.0f, 0.0f, 1.0f}, {}, 1.0f, DamageTeam::EnemySource, nullptr, 1.0f, nullptr, 0.0f);
        return mine;
    }
    // Steps until the mine sticks or `seconds` pass.
    void UntilStuck(ShipProjectileMine* mine, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 16) && !mine->HasHit(); ++f) world.Frames(1);
    }
    WeaponTestWorld world;
    engine::GameObject* prefab = nullptr;
};

TEST(ShipProjectileMine, IgnoresContactsForHalfASecondThenSticksToTheNextHullAndHarmsNothing) {
    MineWorld w;
    // Reached after about 0.2 s (the mine slows from 40 towards a stop 40 units out), then the far
    // plate after about 1 s.
    StickyHull* near = w.Plate(8.0f);
    StickyHull* far = w.Plate(25.0f);
    ShipProjectileMine* mine = w.Lay();
    EXPECT_FALSE(mine->IsRegisteredWithEMP()) << "outside a mission there is nothing to register with";
    w.UntilStuck(mine, 4.0f);
    ASSERT_TRUE(mine->HasHit());
    // The plate has no parent, so the mine hangs from the plate itself.
    EXPECT_EQ(mine->GetTransform().GetParent(), &far->GetTransform()) << "not the plate met in its first 0.5 s";
    // The plate is 1 unit thick, so its near face is at 24.5.
    EXPECT_NEAR(mine->GetTransform().GetPosition().z, 24.5f, 0.6f);
    EXPECT_EQ(near->hits + far->hits, 0);
    EXPECT_EQ(w.world.CountEvent("SHIPTOSHIP_WEAPON_MINE_HIT"), 1);

    // Stuck, it rides along with the hull and casts nothing.
    far->GetTransform().SetPosition({5.0f, 0.0f, 25.0f});
    w.world.Frames(4);
    EXPECT_NEAR(mine->GetTransform().GetPosition().x, 5.0f, 1e-3f);
    EXPECT_EQ(mine->m_rayInformation.m_maxLength, 0.0f);
    EXPECT_TRUE(mine->GetGameObject().IsActiveInHierarchy());
}

TEST(ShipProjectileMine, APulseThrowsItOffAwayFromItsSourceAndItExpiresWithinASecond) {
    struct Case {
        const char* name;
        bool stuck;
    };
    // Both cases are needed because a stuck mine takes a quarter of the ship's velocity while a
    // free one keeps its own.
    for (const Case& c : {Case{"stuck", true}, Case{"free", false}}) {
        SCOPED_TRACE(c.name);
        MineWorld w;
        StickyHull* hull = w.Plate(25.0f);
        ShipProjectileMine* mine = w.Lay();
        if (c.stuck) {
            w.UntilStuck(mine, 4.0f);
            ASSERT_TRUE(mine->HasHit());
        } else {
            // A quarter of a second leaves the mine in flight, before it is able to stick.
            w.world.Frames(4);
        }
        // Read before the pulse, which overwrites the velocity.
        const engine::Vector3 own = mine->GetVelocity();
        const engine::Vector3 at = mine->GetTransform().GetPosition();
        // With the source straight below, the push is purely along +y and can be told apart from
        // the motion along z.
        const engine::Vector3 source = at - engine::Vector3{0.0f, 10.0f, 0.0f};  // below the mine
        const engine::Vector3 shipVelocity{0.0f, 0.0f, 20.0f};
        mine->DisableFromEMP(source, shipVelocity);
        // For the stuck mine this is (0, 40, 5): the push plus a quarter of 20.
        const engine::Vector3 expected = (c.stuck ? shipVelocity * 0.25f : own) + engine::Vector3{0.0f, kSpeed, 0.0f};
        EXPECT_NEAR(mine->GetVelocity().x, expected.x, 1e-4f);
        EXPECT_NEAR(mine->GetVelocity().y, expected.y, 1e-4f);
        EXPECT_NEAR(mine->GetVelocity().z, expected.z, 1e-4f);
        EXPECT_FALSE(mine->HasHit());
        EXPECT_TRUE(mine->IsDisabledByEmp());
        EXPECT_EQ(mine->GetTransform().GetParent(), nullptr) << "back in space, off the hull";
        EXPECT_GT(mine->GetTransform().GetForward().y, 0.999f) << "facing away from the pulse";

        // Thrown back at the hull it does not stick again, and it is gone within the second.
        hull->GetTransform().SetPosition(at + engine::Vector3{0.0f, 3.0f, 0.0f});
        // The hull now lies 3 units above the mine, across its new path, and the rays must find it
        // there.
        engine::Physics::SyncTransforms();
        // The pulse set the clock to 29 of 30 s; eight steps bring it to 29.5.
        w.world.Frames(8);
        EXPECT_FALSE(mine->HasHit());
        EXPECT_TRUE(mine->GetGameObject().IsActiveInHierarchy());
        // Seventeen steps in all, as sixteen reach exactly 30 and the mine goes only once past it.
        w.world.Frames(9);
        EXPECT_FALSE(mine->GetGameObject().IsActiveInHierarchy());
    }
}

TEST(ShipProjectileMine, TheShipsEmpPulseReachesEveryRegisteredMineAndNoneThatLeftTheList) {
    MineWorld w;
    ShipProjectileMine* kept = w.Lay();
    ShipProjectileMine* dropped = w.Lay();
    EMPController* emp = w.world.runtime.CreateGameObject("EMP")->AddComponent<EMPController>();
    // Registered by hand, because a mine laid outside a mission finds no device of its own accord.
    emp->RegisterMine(kept);
    emp->RegisterMine(dropped);
    emp->RemoveMine(dropped);
    EXPECT_EQ(emp->GetActiveMineCount(), 1);
    // The countdown takes four steps, so the six below leave room for the pulse to go off.
    emp->m_activationCountdown = 0.25f;
    emp->ActivateEMP();
    w.world.Frames(6);
    EXPECT_TRUE(kept->IsDisabledByEmp());
    // Both mines were laid alike from the same spot, so being off the list is what spares this
    // one.
    EXPECT_FALSE(dropped->IsDisabledByEmp());
}

}  // namespace
