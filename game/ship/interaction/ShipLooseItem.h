// A free physics object aboard (grenades among them): it knows the room it is in (the one it has
// been inside longest), is pushed along the walkable path towards a breach while its room is being
// emptied, and leaves the ship through an open external door.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"

class ShipExternalDoor;
class ShipRoomArea;
class ShipSystems;

namespace engine {
class RigidBody;
}

class ShipLooseItem : public engine::Component, public engine::PhysicsListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    ShipRoomArea* GetRoomArea() const;
    void EnterArea(ShipRoomArea* room);
    void LeaveArea(ShipRoomArea* room);
    void ExternalDoorCollision(ShipExternalDoor* door);
    void ExternalDoorCollisionEnd(ShipExternalDoor* door);
    bool IsDetachedFromShip() const { return m_detachedFromShip; }
    void DetachFromShip();
    void AttachToShip();
    // One frame: the door test, then the push towards a breach. False when nothing pushed it.
    bool Step();

    engine::Handle<engine::RigidBody> m_rigidBody;
    float m_vacuumForce = 10.0f;
    bool m_detachedFromShip = false;
    engine::Handle<ShipExternalDoor> m_externalDoorCollision;
    engine::Handle<ShipRoomArea> m_lastShipRoomArea;
    std::vector<engine::Handle<ShipRoomArea>> m_allShipRoomAreas;
    engine::Handle<ShipSystems> m_ship;
};

// Gives a loose rigid body that is not a carryable item the ship's gravity, or the drift when the
// gravity has failed.
class ApplyShipGravity : public engine::Component {
public:
    static constexpr float c_gravityValue = 9.8f;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void Step(float dt);

    engine::Handle<engine::RigidBody> m_rigidBody;
    engine::Handle<ShipSystems> m_ship;
};
