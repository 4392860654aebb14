// The away level's logic at size: a frame's fog update over a generated row of rooms joined by
// open doorways (one occupied), and one signal down a chain of fans. Both should grow linearly:
// twice the rooms or twice the chain, about twice the cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamWalkColliderFogged.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/awayteam/fog/AwayTeamFogOfWarConnector.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismMultiple.h"

namespace {

// The end of the chain. Its count goes up on a switch-on and down on a switch-off, which gives the
// benchmark a result to observe.
class Sink : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { ++count; }
    void DoSwitchOff() override { --count; }
    int count = 0;
};

// Builds n rooms in a row along x with n - 1 doorways between neighbours, then times the regions'
// updates alone.
void BM_FogFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.SetActiveScene(runtime.CreateScene("Level"));
    runtime.CreateGameObject("AwayTeam")->AddComponent<AwayTeamManager>();
    engine::Material material;
    std::vector<AwayTeamFogOfWar*> regions;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* o = runtime.CreateGameObject("Room" + std::to_string(i));
        // Kept inactive until its components and references are in place, so nothing that runs on
        // activation meets a half-built room.
        o->SetActive(false);
        o->GetTransform().SetPosition({10.0f * i, 0, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        // Slightly narrower than the 10-unit spacing, so neighbours do not overlap: room 0 ends at
        // x = 4.9 and room 1 begins at 5.1.
        box->SetSize({9.8f, 3, 9.8f});
        box->SetIsTrigger(true);
        auto* renderer = runtime.CreateGameObject("Overlay", nullptr, o)->AddComponent<engine::LineRenderer>();
        renderer->SetSharedMaterial(&material);
        engine::GameObject* walker = runtime.CreateGameObject("Fogged", nullptr, o);
        auto* fog = o->AddComponent<AwayTeamFogOfWar>();
        fog->m_renderer = renderer;
        fog->m_fogWalker = walker;
        fog->m_fogWalkerScript = walker->AddComponent<AwayTeamWalkColliderFogged>();
        o->SetActive(true);
        regions.push_back(fog);
    }
    for (int i = 0; i + 1 < n; ++i) {
        engine::GameObject* o = runtime.CreateGameObject("Doorway");
        o->SetActive(false);
        auto* c = o->AddComponent<AwayTeamFogOfWarConnector>();
        c->m_startOpen = true;
        engine::Transform* a = &runtime.CreateGameObject("A", nullptr, o)->GetTransform();
        engine::Transform* b = &runtime.CreateGameObject("B", nullptr, o)->GetTransform();
        // Each side lies inside its own room: for i = 0, A is at x = 4 in room 0 and B at x = 6 in
        // room 1.
        a->SetPosition({10.0f * i + 4.0f, 0, 0});
        b->SetPosition({10.0f * i + 6.0f, 0, 0});
        c->m_sideA = c->m_walkPositionSideA = a;
        c->m_sideB = c->m_walkPositionSideB = b;
        o->SetActive(true);
    }
    // Clears the fog in the middle room, number 50 of 100, so there are rooms on both sides of it.
    regions[n / 2]->SetFogOfWarIsActive(false);
    // One engine frame before timing, so first-frame work is not measured.
    runtime.Step(1.0 / 30);
    for (auto _ : state) {
        // Called directly, which keeps the rest of the engine's frame out of the figure.
        for (AwayTeamFogOfWar* fog : regions) fog->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FogFrame)->Arg(100)->Arg(200);

void BM_MechanismChain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.SetActiveScene(runtime.CreateScene("Level"));
    Sink* sink = runtime.CreateGameObject("Sink")->AddComponent<Sink>();
    // The chain is built backwards from the sink: each new link fires the one made before it, and
    // the last one made is the head. With n = 3 the signal goes from the third link to the second,
    // the first and then the sink. At least one link is needed, since the loop below uses head.
    engine::Handle<AwayTeamMechanism> next(sink);
    AwayTeamMechanismMultiple* head = nullptr;
    for (int i = 0; i < n; ++i) {
        head = runtime.CreateGameObject("Link")->AddComponent<AwayTeamMechanismMultiple>();
        head->m_mechanismsToFire = {next};
        next = engine::Handle<AwayTeamMechanism>(head);
    }
    for (auto _ : state) {
        head->DoSwitchOn();
        // Undoes the switch-on, so the sink's count does not drift from one iteration to the next;
        // an iteration therefore times two signals.
        head->DoSwitchOff();
        benchmark::DoNotOptimize(sink->count);
    }
}
BENCHMARK(BM_MechanismChain)->Arg(200)->Arg(400);

}  // namespace
