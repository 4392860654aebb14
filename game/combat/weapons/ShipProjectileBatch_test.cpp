/*
 * Steps projectiles, their ray batch and the effect scaler through a test world whose fixed step
 * is a sixteenth of a second, so positions and times come out as exact numbers. The batch tests
 * register probes that read the shared command array from inside their own post-step, which shows
 * how rays are split and when list changes take hold. The shot tests set up a pooled projectile,
 * run some steps and read its position, its damage and whether it went back to the pool.
 */
#include "game/combat/weapons/ShipProjectileBatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/weapons/ProjectileEffectScaler.h"
#include "game/combat/weapons/testing/WeaponTestWorld.h"

namespace {

using weapon_test::WeaponTestWorld;

// Casts a short ray far from anything and notes what its batch held when its hits came back.
class Probe : public ShipProjectileBatch::IProjectile {
public:
    explicit Probe(ShipProjectileBatch& batch) : m_batch(batch) { m_ray.m_maxLength = 5.0f; }
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override {
        m_ray.m_startPos = {0.0f, 5000.0f, 0.0f};
        return m_ray;
    }
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override {
        ++posts;
        lastStart = startIndex;
        lastMax = max;
        // These two start afresh on each call, while unusedAfterUsed stays set once a gap has been
        // seen.
        commandsInUse = 0;
        firstUnused = -1;
        // Walks the whole array, not just this probe's slot. A ray that follows an empty slot
        // counts as a gap. A batch of 44 gives 44 in use, 44 as the first unused slot and no gap.
        for (int i = 0; i < ShipProjectileBatch::m_maxProjectiles; ++i) {
            if (m_batch.GetCommands()[i].distance > 0.0f) {
                ++commandsInUse;
                if (firstUnused >= 0) unusedAfterUsed = true;
            } else if (firstUnused < 0) {
                firstUnused = i;
            }
        }
        if (onPost) onPost();
        (void)hits;
    }

    int posts = 0, lastStart = -1, lastMax = 0, commandsInUse = 0, firstUnused = -1;
    bool unusedAfterUsed = false;
    std::function<void()> onPost;

private:
    ShipProjectileBatch& m_batch;
    ShipProjectileBatch::RayInformation m_ray;
};

// Probe 130 sits in slot 2 of the second batch, probe 299 in slot 43 of the third. The counts also
// prove the order: a batch is handed back before the next one fills the array, or the early probes
// would see 44 too. Slots 44 to 127 held rays of the second batch, so the last one has to empty
// them.
TEST(ShipProjectileBatch, ThreeHundredRaysGoOutAsBatchesOf128And128And44WithTheRestEmpty) {
    WeaponTestWorld world;
    std::vector<std::unique_ptr<Probe>> probes;
    for (int i = 0; i < 300; ++i) {
        probes.push_back(std::make_unique<Probe>(*world.batch));
        world.batch->RegisterProjectile(probes.back().get());
    }
    world.Frames(1);
    for (int i = 0; i < 300; ++i) {
        const Probe& p = *probes[i];
        ASSERT_EQ(p.posts, 1) << i;
        EXPECT_EQ(p.lastStart, (i % 128) * ShipProjectileBatch::m_maxHits) << i;
        EXPECT_EQ(p.lastMax, 1);
        EXPECT_EQ(p.commandsInUse, i < 256 ? 128 : 44) << i;
        EXPECT_FALSE(p.unusedAfterUsed);
    }
    EXPECT_EQ(probes.back()->firstUnused, 44) << "commands 44..127 of the last batch have length 0";
}

// The pass runs over a snapshot, so a change to the list inside a post-step counts from the next
// step. An object removed this way must therefore stay alive until the pass has ended.
TEST(ShipProjectileBatch, AnObjectRemovedDuringAPassStillGetsItsPostStepThenNoMore) {
    WeaponTestWorld world;
    Probe first(*world.batch), second(*world.batch), late(*world.batch);
    world.batch->RegisterProjectile(&first);
    world.batch->RegisterProjectile(&second);
    // Clears itself at the end: registration has no duplicate check, so a second run would put
    // late in the list twice.
    first.onPost = [&] {
        world.batch->RemoveProjectile(&second);
        world.batch->RegisterProjectile(&late);  // joins from the next step on
        first.onPost = nullptr;
    };
    world.Frames(1);
    EXPECT_EQ(second.posts, 1);
    EXPECT_EQ(late.posts, 0);
    world.Frames(1);
    EXPECT_EQ(second.posts, 1);
    EXPECT_EQ(late.posts, 1);
    EXPECT_EQ(first.posts, 2);
}

// A shot set up by hand from the pool, as a firing method does.
ShipProjectile* Fire(WeaponTestWorld& world, const WeaponDefinition& wd, engine::Vector3 from, engine::Vector3 dir,
                     engine::Vector3 inherited = {}) {
    const PoolTemplate& prefab = wd.GetProjectile();
    engine::GameObject* o = world.pools->GetFromPoolNoReparent(prefab, wd.GetProjectileObjectId());
    ShipProjectile* shot = o->GetComponent<ShipProjectile>();
    shot->SetUp(wd, from, dir, inherited, 1.5f, DamageTeam::PlayerSource, nullptr, 1.0f, nullptr, 0.0f);
    return shot;
}

// The direction has length 2, yet the shot covers 10 a step, so only its heading counts. A ray
// brings back one hit, which is why the box at 40 behind the near one is left alone.
TEST(ShipProjectile, FliesWithTheFirersVelocityAndHitsTheFirstReceiverOnItsWay) {
    WeaponTestWorld world;
    weapon_test::Target& near = world.MakeTarget({0.0f, 0.0f, 30.0f});
    weapon_test::Target& far = world.MakeTarget({0.0f, 0.0f, 40.0f});
    const WeaponDefinition& gun = world.Gun(0.5f, 0, 0.0f, 160.0f);  // 10 units a step
    ShipProjectile* shot = Fire(world, gun, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f});
    world.Frames(2);
    EXPECT_FLOAT_EQ(shot->GetGameObject().GetTransform().GetPosition().z, 20.0f);
    world.Frames(1);  // its ray reaches the near box
    EXPECT_FLOAT_EQ(near.taken, 15.0f) << "D x m";
    EXPECT_EQ(far.hits, 0);
    EXPECT_FALSE(shot->GetGameObject().IsActiveInHierarchy()) << "back in the pool";
    EXPECT_EQ(shot->GetDamageInformation().m_minDamage, 7.5f);
    EXPECT_EQ(world.batch->GetActiveCount(), 0);

    // Fired sideways from a ship moving along x at 32 a second: it drifts 2 a step with it.
    ShipProjectile* drifting = Fire(world, gun, {0.0f, 50.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {32.0f, 0.0f, 0.0f});
    world.Frames(3);
    const engine::Vector3 at = drifting->GetGameObject().GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(at.x, 6.0f);
    EXPECT_FLOAT_EQ(at.z, 30.0f);
}

// The lifetime is 1000 / 250 = 4 s, or 64 steps. It has to be passed and not just met, so the shot
// goes on step 65. A speed of 0 sets no limit.
TEST(ShipProjectile, ExpiresAfterAThousandUnitsOfItsSpeedAndAtSpeedZeroNever) {
    WeaponTestWorld world;
    const WeaponDefinition& fast = world.Gun(0.5f, 0, 0.0f, 250.0f);  // 4 s of flight
    WeaponDefinition& still = world.Gun(0.5f, 0, 0.0f, 0.0f);
    ShipProjectile* a = Fire(world, fast, {}, {0.0f, 0.0f, 1.0f});
    ShipProjectile* b = Fire(world, still, {0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    world.Frames(64);
    EXPECT_TRUE(a->GetGameObject().IsActiveInHierarchy()) << "exactly 4 s is not past it";
    world.Frames(1);
    EXPECT_FALSE(a->GetGameObject().IsActiveInHierarchy());
    world.Frames(16 * 60);
    EXPECT_TRUE(b->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(b->m_rayInformation.m_maxLength, 0.0f) << "no step, no ray";
}

struct ScaleCase {
    float in;
    int materials;
    float scale;
    int material;  // -1: none set
};

TEST(ProjectileEffectScaler, PowerPicksTheSizeAndTheBrightnessMaterialWithinRange) {
    for (const ScaleCase& c : {ScaleCase{2.0f, 3, 1.25f, 2}, ScaleCase{0.5f, 3, 1.0f, 1}, ScaleCase{1.0f, 3, 1.25f, 2},
                               ScaleCase{-1.0f, 3, 0.75f, 0}, ScaleCase{0.5f, 0, 1.0f, -1}}) {
        WeaponTestWorld world;
        engine::GameObject* o = world.runtime.CreateGameObject("Shot");
        engine::GameObject* node = world.runtime.CreateGameObject("Visual", nullptr, o);
        auto* renderer = node->AddComponent<engine::LineRenderer>();
        auto* scaler = o->AddComponent<ProjectileEffectScaler>();
        std::vector<std::unique_ptr<engine::Material>> materials;
        for (int i = 0; i < c.materials; ++i) {
            materials.push_back(std::make_unique<engine::Material>());
            scaler->m_brightnessMaterials.push_back(materials.back().get());
        }
        scaler->m_scaleNode = &node->GetTransform();
        // The 2 must act as 1, so z ends equal to x and not twice as far from 1.
        scaler->m_scaleOnAxes = {1.0f, 0.0f, 2.0f};
        scaler->m_doScale = true;
        scaler->m_materialsToUpdate.emplace_back(renderer);
        scaler->SetEffectScale(c.in);
        const engine::Vector3 s = node->GetTransform().GetLocalScale();
        EXPECT_FLOAT_EQ(s.x, c.scale) << c.in;
        EXPECT_FLOAT_EQ(s.y, 1.0f) << "weight 0 keeps the axis";
        EXPECT_FLOAT_EQ(s.z, c.scale) << "weights are read within 0..1";
        if (c.material >= 0)
            EXPECT_EQ(renderer->GetSharedMaterial(), materials[c.material].get()) << c.in;
        else
            EXPECT_EQ(renderer->GetSharedMaterial(), nullptr);
    }
}

}  // namespace
