// One frame of movement for 30 crew walking in the shipped ship (each runs its walk instruction:
// the path handed back for reuse, one step through its surrogate agent, and the controller's frame
// update), against the bare navigation work of the same frame made straight on the agents: one
// move of each surrogate plus the nearest-point check on the interior mesh.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SeededRandom.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using engine::Vector3;
constexpr int kCrew = 30;
constexpr double kFrame = 1.0 / 30;

// Points spread over the interior: the bridge, the corridor and the engineering deck.
const Vector3 kPoints[] = {{0, 0, 12.6f}, {-3, 0, 10}, {3, 0, 10}, {0, 0, 4}, {0, 0, -5}, {0, 0, -9}, {5, 0, 5}};

class Crew {
public:
    Crew() : content(VELTRANIX_CONTENT_DIR), random(7) {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, kFrame);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        interior = ship->GetDefaultNavMeshArea();
        auto* crewTemplate = content.Load<engine::Template>("templates/crew/CrewMember.json");
        for (int i = 0; i < kCrew; ++i) {
            engine::GameObject* c = content.Instantiate(*crewTemplate);
            c->GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(kPoints[i % 7]));
            c->SetActive(true);
            crew.push_back(c->GetComponent<CharacterAvatar>());
        }
        runtime.StepFrames(2, kFrame);
        for (CharacterAvatar* c : crew) c->GetMovementController()->AttachToShip();
        ship->GetTransform().SetPositionAndRotation({300, 20, -150}, engine::Quaternion::Euler(0, 120, 0));
        runtime.Step(kFrame);
    }
    void Retarget(CharacterAvatar* c) {
        const Vector3 target = kPoints[random.NextInt(7)];
        c->GetInstructionRunner()->QueueAction(
            std::make_shared<CharacterInstructionWalkToLocation>(c, target, interior, false), true);
    }
    void Frame() {
        for (CharacterAvatar* c : crew) {
            InstructionRunner* runner = c->GetInstructionRunner();
            if (runner->IsIdle()) Retarget(c);
            runner->DoUpdate();
            c->GetMovementController()->Update();
        }
    }
    void BareFrame() {
        engine::NavMeshSurface* surface = interior->GetNavMeshSurface();
        for (CharacterAvatar* c : crew) {
            engine::NavMeshAgent* agent = c->GetMovementController()->GetAgent();
            agent->SetEnabled(true);
            agent->Move(Vector3{0, 0, 0.07f});
            agent->SetEnabled(false);
            engine::NavMeshHit hit;
            surface->SamplePosition(agent->GetPosition(), hit, 1.0f, 0x7FFFFFFF);
            benchmark::DoNotOptimize(hit);
        }
    }

    engine::ContentLibrary content;
    engine::Runtime runtime;
    engine::SeededRandom random;
    ShipSystems* ship = nullptr;
    NavMeshArea* interior = nullptr;
    std::vector<CharacterAvatar*> crew;
};

Crew& World() {
    static Crew world;
    return world;
}

void BM_MovementFrame30Crew(benchmark::State& state) {
    Crew& world = World();
    std::vector<Vector3> before;
    for (CharacterAvatar* c : world.crew) before.push_back(c->GetMovementController()->GetShipLocalPosition());
    for (auto _ : state) world.Frame();
    // Shows the crew really walked (and did not stand idle) while measured.
    int moved = 0;
    for (size_t i = 0; i < world.crew.size(); ++i)
        moved += Vector3::Distance(before[i], world.crew[i]->GetMovementController()->GetShipLocalPosition()) > 0.5f;
    state.counters["moved"] = moved;
}
BENCHMARK(BM_MovementFrame30Crew)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ReferenceBareAgentMoves30(benchmark::State& state) {
    Crew& world = World();
    for (auto _ : state) world.BareFrame();
}
BENCHMARK(BM_ReferenceBareAgentMoves30)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
