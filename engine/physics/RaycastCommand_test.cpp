/*
 * Runs batched ray casts against small scenes and checks every result slot. One test compares a
 * large pseudo-random batch with single Physics::Raycast calls, under several worker counts and
 * job sizes; another places known cases among unused slots. The remaining tests cover changes to
 * the world while a batch is pending, a results array that is too short, and a world without
 * colliders. Scenes are placed first and synchronised once, before the rays are scheduled.
 */
#include "engine/physics/RaycastCommand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// A fixed sequence, so a failing ray can be found again.
struct Lcg {
    uint32_t state = 12345u;
    float Next01() {
        // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every platform.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result is at least 0 and at most (2^24 -
        // 1) / 2^24, never 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next01(); }
};

// Stands for a damage receiver: the batch must not care whether a collider has one.
class ReceiverMark final : public Component {};

// GoogleTest builds a new fixture for each TEST_F, so neither the runtime nor the centres carry
// over from one test to the next.
class RaycastBatchTest : public ::testing::Test {
protected:
    // Layer and position are set before the caller adds its collider. Nothing is synchronised
    // here; a test does that once after its last placement.
    GameObject* Place(const char* name, const Vector3& position, int layer) {
        GameObject* o = runtime.CreateGameObject(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition(position);
        return o;
    }
    BoxCollider* Box(const Vector3& position, const Vector3& size, int layer = 0) {
        auto* box = Place("Box", position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    SphereCollider* Sphere(const Vector3& position, float radius, int layer = 0) {
        auto* sphere = Place("Sphere", position, layer)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    MeshCollider* Quad(const Vector3& position, int layer = 0) {
        auto* mesh = Place("Quad", position, layer)->AddComponent<MeshCollider>();
        // A 4 by 4 square in its local z = 0 plane, split along one diagonal into triangles 0 and
        // 1. Texture coordinates run from 0 to 1 across it, so a hit at local (1, 0) has (0.75,
        // 0.5) and the comparison of textureCoord and triangleIndex has real values to work on.
        mesh->SetMesh({{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}}, {0, 1, 2, 0, 2, 3},
                      {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        return mesh;
    }

    // Boxes, spheres and mesh quads on three layers, some overlapping, in a 60-unit cube.
    void BuildScene() {
        Lcg rng;
        for (int i = 0; i < 60; ++i) {
            // Braced initialisers are evaluated left to right, so the draws go to x, y and z in a
            // fixed order. Function arguments in parentheses would leave that order to the
            // compiler and could change the scene.
            const Vector3 p{rng.Range(-30, 30), rng.Range(-30, 30), rng.Range(-30, 30)};
            centres.push_back(p);
            // The layer follows the shape: boxes on 0, spheres on 3, quads on 5, twenty of each. A
            // layer mask therefore also selects kinds of collider.
            const int layer = (i % 3 == 0) ? 0 : (i % 3 == 1 ? 3 : 5);
            switch (i % 3) {
                case 0:
                    Box(p, {rng.Range(1, 6), rng.Range(1, 6), rng.Range(1, 6)}, layer);
                    break;
                case 1:
                    Sphere(p, rng.Range(0.5f, 4), layer);
                    break;
                default:
                    Quad(p, layer);
                    break;
            }
        }
        Physics::SyncTransforms();
    }

    static void ExpectSameHit(const RaycastCommand& c, const RaycastHit& batch) {
        RaycastHit single;
        // A command without length is a miss by definition, so the single cast is not even asked.
        const bool hit =
            c.distance > 0.0f && Physics::Raycast(Ray(c.from, c.direction), single, c.distance, c.layerMask);
        // A fatal assertion leaves only this function, so the fields of a missing hit are not
        // compared while the caller's loop goes on to the next command.
        ASSERT_EQ(batch.GetCollider() != nullptr, hit);
        if (!hit) return;
        EXPECT_EQ(batch.GetCollider(), single.GetCollider());
        // Exact equality, without a tolerance: the batch has to arrive at the very same float as
        // the single cast.
        EXPECT_EQ(batch.distance, single.distance);
        EXPECT_EQ(batch.point, single.point);
        EXPECT_EQ(batch.normal, single.normal);
        EXPECT_EQ(batch.triangleIndex, single.triangleIndex);
        EXPECT_EQ(batch.textureCoord, single.textureCoord);
    }

    Runtime runtime;
    std::vector<Vector3> centres;
};

TEST_F(RaycastBatchTest, EveryCommandAgreesWithASingleRayWhateverTheBatchingAndWorkers) {
    BuildScene();
    Lcg rng{99u};
    const int32_t masks[] = {LayerMask::kDefaultRaycastLayers, LayerMask::FromLayer(3),
                             LayerMask::FromLayer(0) | LayerMask::FromLayer(5), LayerMask::kNothing};
    const float lengths[] = {0.0f, 5.0f, 40.0f, 200.0f, Physics::kInfinity};
    std::vector<RaycastCommand> commands(700);
    // Needs BuildScene to have run, as centres.size() is used as a divisor. Lengths change with
    // every command and masks with every fifth, so 20 commands in a row cover each pairing:
    // command 7 gets length 40 and the mask of layer 3.
    for (size_t i = 0; i < commands.size(); ++i) {
        RaycastCommand& c = commands[i];
        c.from = {rng.Range(-40, 40), rng.Range(-40, 40), rng.Range(-40, 40)};
        // Most rays aim near a collider, so that agreement is not merely agreeing on misses.
        const Vector3 aim = centres[i % centres.size()] + Vector3{rng.Range(-3, 3), rng.Range(-3, 3), rng.Range(-3, 3)};
        c.direction = i % 4 == 0 ? Vector3{rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1)} : aim - c.from;
        c.distance = lengths[i % 5];
        c.layerMask = masks[(i / 5) % 4];
    }
    int hits = 0;
    JobSystem jobs;
    for (int workers : {1, 4}) {
        jobs.SetWorkerCount(workers);
        // Sizes at the edges: 0 counts as 1, 7 divides the 700 commands evenly, 128 leaves a
        // remainder of 60, and 5000 exceeds the whole array.
        for (size_t perJob : {0u, 1u, 7u, 128u, 5000u}) {
            SCOPED_TRACE(::testing::Message() << workers << " workers, " << perJob << " commands per job");
            // New slots for each round, so a hit left from the round before cannot pass for a
            // result of this one.
            std::vector<RaycastHit> results(commands.size());
            RaycastCommand::ScheduleBatch(jobs, commands, results, perJob).Complete();
            hits = 0;
            for (size_t i = 0; i < commands.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << "command " << i);
                ExpectSameHit(commands[i], results[i]);
                hits += results[i].GetCollider() != nullptr;
            }
        }
    }
    // The count is reset each round, so this is the last one. Of 700 commands 280 cannot hit: 175
    // have the empty mask and 140 have length 0, with 35 counted in both.
    EXPECT_GT(hits, 60);  // agreement is not merely agreeing on misses
}

TEST_F(RaycastBatchTest, OneHitEachInCommandOrder) {
    // Along +z from z = -10: a bare box on layer 4 in front of a receiver on layer 6, a sphere
    // off to the side on layer 6.
    BoxCollider* bare = Box({0, 0, 0}, {2, 2, 2}, 4);
    // The front faces lie at z = -1 and z = 9, so rays from z = -10 meet them after 9 and 19
    // units. The sphere's near point is at z = -1 as well, again 9 units away.
    BoxCollider* receiver = Box({0, 0, 10}, {2, 2, 2}, 6);
    receiver->GetGameObject().AddComponent<ReceiverMark>();
    SphereCollider* side = Sphere({10, 0, 0}, 1, 6);
    Physics::SyncTransforms();

    struct Case {
        const char* what;
        RaycastCommand command;
        Collider* expected;
        float distance;
    };
    const int32_t both = LayerMask::FromLayer(4) | LayerMask::FromLayer(6);
    const Case cases[] = {
        {"a collider without receiver in front wins", {{0, 0, -10}, Vector3::Forward, 100, both}, bare, 9},
        {"the mask leaves the front one out",
         {{0, 0, -10}, Vector3::Forward, 100, LayerMask::FromLayer(6)},
         receiver,
         19},
        {"no layer of the mask", {{0, 0, -10}, Vector3::Forward, 100, LayerMask::FromLayer(7)}, nullptr, 0},
        {"length 0 hits nothing", {{0, 0, -10}, Vector3::Forward, 0, both}, nullptr, 0},
        {"too short to reach", {{0, 0, -10}, Vector3::Forward, 8.5f, both}, nullptr, 0},
        {"no direction hits nothing", {{0, 0, -10}, Vector3::Zero, 100, both}, nullptr, 0},
        {"the side sphere", {{10, 0, -10}, Vector3::Forward, 100, both}, side, 9},
    };
    // Many more commands than one job holds, the cases spread among unused zero-length slots.
    std::vector<RaycastCommand> commands(400);
    // The seven cases land in slots 3, 60, 117 and so on up to 345. Counted in runs of 128 they
    // fall in three different runs, so more than the first job has hits to write. The check of
    // unused slots below must use the same formula.
    for (size_t k = 0; k < std::size(cases); ++k) commands[k * 57 + 3] = cases[k].command;
    std::vector<RaycastHit> results(commands.size());
    JobSystem jobs;
    RaycastCommand::ScheduleBatch(jobs, commands, results, 128).Complete();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (i % 57 == 3 && i / 57 < std::size(cases)) continue;
        EXPECT_EQ(results[i].GetCollider(), nullptr) << "unused slot " << i;
    }
    for (size_t k = 0; k < std::size(cases); ++k) {
        const RaycastHit& hit = results[k * 57 + 3];
        EXPECT_EQ(hit.GetCollider(), cases[k].expected) << cases[k].what;
        if (cases[k].expected) {
            // These distances are worked out from the geometry, not from a second cast, hence a
            // tolerance here.
            EXPECT_NEAR(hit.distance, cases[k].distance, 1e-3f) << cases[k].what;
        }
    }
}

TEST_F(RaycastBatchTest, TheWorldFinishesABatchBeforeItChangesOrSteps) {
    BoxCollider* box = Box({0, 0, 0}, {2, 2, 2});
    Physics::SyncTransforms();
    // So many commands, at one per job, make it likely that work is still pending when the change
    // arrives.
    std::vector<RaycastCommand> commands(20000, RaycastCommand{{0, 0, -10}, Vector3::Forward, 100});
    std::vector<RaycastHit> results(commands.size());
    JobSystem jobs;
    jobs.SetWorkerCount(2);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"synchronising moved transforms",
         [&] {
             box->GetTransform().SetPosition({50, 0, 0});
             Physics::SyncTransforms();
         }},
        {"a physics step", [&] { runtime.StepFrames(2, 0.05); }},
        {"a collider leaving", [&] { box->SetEnabled(false); }},
        {"records readied", [&] { PhysicsWorld::Get()->ReserveRecords(64); }},
    };
    for (const Change& change : changes) {
        // Undoes what the previous change did, as one moves the box and another disables it; each
        // batch must start with the box in the rays' path.
        box->SetEnabled(true);
        box->GetTransform().SetPosition({0, 0, 0});
        Physics::SyncTransforms();
        JobHandle batch = RaycastCommand::ScheduleBatch(jobs, commands, results, 1);
        change.apply();
        // Nothing has completed the handle yet, so the change itself must have waited for the
        // batch.
        EXPECT_TRUE(batch.IsCompleted()) << change.what;
        // Every ray saw the box where it stood when the batch was scheduled.
        size_t hits = 0;
        for (const RaycastHit& hit : results) hits += hit.GetCollider() == box;
        EXPECT_EQ(hits, results.size()) << change.what;
        // Should the expectation above fail, this still ends the batch before the next round
        // reuses the same results array.
        batch.Complete();
    }
}

TEST_F(RaycastBatchTest, TooFewResultSlotsAreRefusedAndAnEmptyWorldHitsNothing) {
    JobSystem jobs;
    std::vector<RaycastCommand> commands(3, RaycastCommand{{0, 0, -10}, Vector3::Forward, 100});
    std::vector<RaycastHit> results(2);
    // The size check comes before the world is looked up, so it throws even with no world and
    // writes no slot.
    EXPECT_THROW(RaycastCommand::ScheduleBatch(jobs, commands, results, 1), std::invalid_argument);

    results.resize(3);
    RaycastCommand::ScheduleBatch(jobs, commands, results, 1).Complete();  // no collider was ever enabled
    for (const RaycastHit& hit : results) EXPECT_EQ(hit.GetCollider(), nullptr);
}

}  // namespace
}  // namespace engine
