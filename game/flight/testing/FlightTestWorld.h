// Test support: the player ship in a fixed-step world as the mission builds it: the motion model
// on the ship's root, the flight controller and navigation layer with their manual queues, the pilot
// station and the motion batch. Step() is one fixed step: the controller's tick, then the batch.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/motion/ShipMotionBatch.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/stations/PilotStation.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/testing/ShipInteractionTestHub.h"

namespace flight_test {

inline constexpr float kDt = 1.0f / 30.0f;

class FlightWorld {
public:
    explicit FlightWorld(const engine::Vector3& start = {}) {
        runtime.GetTime().fixedDeltaTime = kDt;
        runtime.GetTime().deltaTime = kDt;
        runtime.CreateGameObject("ShipMotionBatch")->AddComponent<ShipMotionBatch>();
        batch = ShipMotionBatch::Instance();

        runtime.BeginCreationBatch();
        engine::GameObject* root = runtime.CreateGameObject("PlayerShip");
        root->GetTransform().SetPosition(start);
        ship = root->AddComponent<ShipSystems>();
        model = root->AddComponent<GenericShipMotionController>();
        model->m_acceleration = 90.0f;
        model->m_rotateAcceleration = 120.0f;
        model->m_angRotMaxNorm = 15.0f;
        model->m_maxRotateVel = 120.0f;
        model->m_slowdown = 0.5f;
        model->m_rotateSlowdown = 2.0f;
        model->m_returnToUpSpeed = 20.0f;
        // What the controller's tick sets from the two engines below.
        model->SetManeuverValues(100.0f, 360.0f);

        engine::GameObject* flightObject = runtime.CreateGameObject("Flight", nullptr, root);
        motionRunner = flightObject->AddComponent<InstructionRunner>();
        motionRunner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        navigationRunner = flightObject->AddComponent<InstructionRunner>();
        navigationRunner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        flight = flightObject->AddComponent<PlayerShipMotionControl>();
        navigation = flightObject->AddComponent<ShipNavigationSystem>();
        enginePower = flightObject->AddComponent<ReactorDrivenSystem>();
        pilot = runtime.CreateGameObject("Pilot", nullptr, root)->AddComponent<PilotStation>();

        ship->m_playerShipMotion = flight;
        ship->m_shipNavigation = navigation;
        flight->m_controller = model;
        flight->m_pilotStation = pilot;
        flight->m_navigationSystem = navigation;
        flight->m_shipSystems = ship;
        flight->m_shipMotionInstructionRunner = motionRunner;
        flight->m_shipMovementReactorSetting = enginePower;
        flight->m_engineUpgrades = {{100.0f, 360.0f, 0.4f, 0.5f}, {100.0f, 360.0f, 0.4f, 0.5f}};
        // The shipped satisfaction: the tangent through the middle half of the band, turning out
        // toward its inner edge and in toward its outer one.
        flight->m_orbitSatisfactionCurve = engine::AnimationCurve(
            {{0.0f, 0.0f, 2.0f, 2.0f}, {0.25f, 0.5f, 0.0f, 0.0f}, {0.75f, 0.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
        flight->m_currentShipState = CurrentShipState::NormalFlight;
        navigation->m_instructionRunner = navigationRunner;
        navigation->m_motionControl = flight;
        navigation->m_shipSystems = ship;
        runtime.EndCreationBatch();
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            flight->Tick();
            batch->Tick();
        }
    }
    ship_test::TestUser* SeatPilot() {
        ship_test::TestUser* user = runtime.CreateGameObject("PilotCrew")->AddComponent<ship_test::TestUser>();
        pilot->SetImmediateInStation(user);
        return user;
    }
    engine::Transform& Ship() const { return model->GetTransform(); }
    engine::Vector3 Position() const { return Ship().GetPosition(); }
    float Speed() const { return model->GetVelocity().Magnitude(); }

    engine::Runtime runtime;
    ship_test::TestHub hub;
    ShipMotionBatch* batch = nullptr;
    ShipSystems* ship = nullptr;
    GenericShipMotionController* model = nullptr;
    InstructionRunner* motionRunner = nullptr;
    InstructionRunner* navigationRunner = nullptr;
    PlayerShipMotionControl* flight = nullptr;
    ShipNavigationSystem* navigation = nullptr;
    ReactorDrivenSystem* enginePower = nullptr;
    PilotStation* pilot = nullptr;
};

}  // namespace flight_test
