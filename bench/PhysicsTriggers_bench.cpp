// One physics step with 100 moving colliders (characters: a sphere on a kinematic body, moved by
// setting its transform) among 20 room triggers, enter, stay and exit calls delivered to a
// listener on every mover. The target is well under 0.1 ms per step; the reference beside it is
// the same step's moves with no physics step at all.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

class Counter final : public engine::Component, public engine::PhysicsListener {
public:
    long calls = 0;
    void OnTriggerEnter(engine::Collider&) override { ++calls; }
    void OnTriggerStay(engine::Collider&) override { ++calls; }
    void OnTriggerExit(engine::Collider&) override { ++calls; }
};

struct Ship {
    engine::Runtime runtime;
    std::vector<engine::Transform*> movers;
    std::vector<Counter*> counters;
    int step = 0;

    Ship() {
        // 5 x 4 rooms of 6 m, 1 m apart.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                engine::GameObject* room = runtime.CreateGameObject("Room");
                room->GetTransform().SetPosition({c * 7.0f + 3, 1.5f, r * 7.0f + 3});
                auto* box = room->AddComponent<engine::BoxCollider>();
                box->SetSize({6, 3, 6});
                box->SetIsTrigger(true);
            }
        for (int i = 0; i < 100; ++i) {
            engine::GameObject* crew = runtime.CreateGameObject("Crew");
            crew->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
            crew->AddComponent<engine::RigidBody>()->SetIsKinematic(true);
            counters.push_back(crew->AddComponent<Counter>());
            movers.push_back(&crew->GetTransform());
        }
        Move();
        engine::PhysicsWorld::Get()->Step(1.0f / 30.0f);
    }

    // Each walks its own circle across rooms and doorways at walking speed.
    void Move() {
        ++step;
        for (size_t i = 0; i < movers.size(); ++i) {
            const float a = step * 0.05f + static_cast<float>(i);
            const float cx = 3.0f + static_cast<float>(i % 5) * 7.0f, cz = 3.0f + static_cast<float>(i % 4) * 7.0f;
            movers[i]->SetPosition({cx + 4.0f * std::cos(a), 0.9f, cz + 4.0f * std::sin(a)});
        }
    }
};

void BM_Reference_MovesOnly(benchmark::State& state) {
    Ship ship;
    for (auto _ : state) ship.Move();
}

void BM_TriggerStep_100MoversIn20Rooms(benchmark::State& state) {
    Ship ship;
    engine::PhysicsWorld* world = engine::PhysicsWorld::Get();
    long before = 0;
    for (Counter* c : ship.counters) before += c->calls;
    for (auto _ : state) {
        ship.Move();
        world->Step(1.0f / 30.0f);
    }
    long after = 0;
    for (Counter* c : ship.counters) after += c->calls;
    state.counters["calls_per_step"] = static_cast<double>(after - before) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_Reference_MovesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep_100MoversIn20Rooms)->Unit(benchmark::kMicrosecond);
