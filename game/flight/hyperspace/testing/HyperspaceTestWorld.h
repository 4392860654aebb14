// Test support: the flight world with a reactor feeding the engines and a two-unit hyperdrive, a
// seated pilot, and a jump gate 1000 ahead whose entry locator lies 20 short of its ring on the
// jump direction and whose exit locator 80 short. Gates tick by hand here (Tick()).
#pragma once

#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/testing/FlightTestWorld.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

namespace hyperspace_test {

class HyperspaceWorld : public flight_test::FlightWorld {
public:
    HyperspaceWorld() {
        runtime.BeginCreationBatch();
        engine::GameObject* reactorObject = runtime.CreateGameObject("Reactor", nullptr, &ship->GetGameObject());
        reactor = reactorObject->AddComponent<ShipReactor>();
        health = reactorObject->AddComponent<ShipSystemHealthReactor>();
        reactor->m_shipReactorHealth = health;
        hyperdrive =
            runtime.CreateGameObject("HyperdrivePower", nullptr, reactorObject)->AddComponent<ReactorDrivenSystem>();
        hyperdrive->m_maxPowerUnits = 2;
        hyperdrive->m_allocateCanSteal = true;
        enginePower->m_maxPowerUnits = 3;
        reactor->m_allSystems = {enginePower, hyperdrive};
        ship->m_reactor = reactor;
        flight->m_hyperspaceReactorSystem = hyperdrive;
        gate = MakeGate("Gate", {0.0f, 0.0f, 1000.0f});
        runtime.EndCreationBatch();
        reactor->SetUpPowerUnits(3);
        SeatPilot();
    }

    JumpGate* MakeGate(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* object = runtime.CreateGameObject(name);
        object->GetTransform().SetPosition(at);
        auto* g = object->AddComponent<JumpGate>();
        engine::GameObject* alignment = runtime.CreateGameObject("DirectionAlignment", nullptr, object);
        engine::GameObject* enter = runtime.CreateGameObject("EnterHyperspace", nullptr, alignment);
        enter->GetTransform().SetLocalPosition({0.0f, 0.0f, -20.0f});
        engine::GameObject* exit = runtime.CreateGameObject("ExitHyperspace", nullptr, alignment);
        exit->GetTransform().SetLocalPosition({0.0f, 0.0f, -80.0f});
        g->m_directionAlignment = &alignment->GetTransform();
        g->m_shipLocatorEnterHyperspace = &enter->GetTransform();
        g->m_shipLocatorExitHyperspace = &exit->GetTransform();
        g->SetState(JumpGate::State::Available);
        return g;
    }

    // One fixed step of the ship and one frame of the gate.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            gate->Tick();
        }
    }

    ShipReactor* reactor = nullptr;
    ShipSystemHealthReactor* health = nullptr;
    ReactorDrivenSystem* hyperdrive = nullptr;
    JumpGate* gate = nullptr;
};

}  // namespace hyperspace_test
