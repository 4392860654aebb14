/*
 * Moves loose objects aboard the ship in two independent components. Trigger events keep the list
 * of rooms an item overlaps and the external door it touches; on each Update, Step uses these to
 * detach the item at an open door and to push it along the nav mesh towards the pull point of a
 * room that is purging objects. ApplyShipGravity adds the fall or the drift and then damps the
 * speed. Both look up the ship once in Awake and keep it through a change of parent.
 */
#include "game/ship/interaction/ShipLooseItem.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/RigidBody.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipLooseItem);
VX_REGISTER_COMPONENT(ApplyShipGravity);

using engine::Vector3;

void ShipLooseItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rigidBody", m_rigidBody);
    engine::Field(v, "m_vacuumForce", m_vacuumForce);
}

void ShipLooseItem::Awake() {
    if (!m_rigidBody) m_rigidBody = GetComponent<engine::RigidBody>();
    m_ship = GetGameObject().GetComponentInParent<ShipSystems>();
}

// Overlapping rooms are asked in the order of entry, and the last room left stands in when none is
// live, so an item in a gap between room triggers still has a room.
ShipRoomArea* ShipLooseItem::GetRoomArea() const {
    for (const auto& room : m_allShipRoomAreas)
        if (room) return room.Get();
    return m_lastShipRoomArea.Get();
}

// A room entered twice is listed twice, and each exit takes out one entry.
void ShipLooseItem::EnterArea(ShipRoomArea* room) { m_allShipRoomAreas.emplace_back(room); }

void ShipLooseItem::LeaveArea(ShipRoomArea* room) {
    const engine::Handle<ShipRoomArea> handle(room);
    auto it = std::find(m_allShipRoomAreas.begin(), m_allShipRoomAreas.end(), handle);
    if (it == m_allShipRoomAreas.end()) return;
    // Only leaving the final room is remembered: from A and B, leaving A stores nothing, then
    // leaving B stores B.
    if (m_allShipRoomAreas.size() == 1) m_lastShipRoomArea = handle;
    m_allShipRoomAreas.erase(it);
}

void ShipLooseItem::ExternalDoorCollision(ShipExternalDoor* door) { m_externalDoorCollision = door; }

void ShipLooseItem::ExternalDoorCollisionEnd(ShipExternalDoor* door) {
    // A late exit from one door must not clear another door touched since.
    if (m_externalDoorCollision.Get() == door) m_externalDoorCollision = nullptr;
}

void ShipLooseItem::DetachFromShip() {
    m_detachedFromShip = true;
    // Space has no spawning hierarchy of its own yet: the object goes to the scene's root.
    GetTransform().SetParent(nullptr, true);
}

void ShipLooseItem::AttachToShip() {
    m_detachedFromShip = false;
    if (ShipSystems* ship = m_ship.Get()) GetTransform().SetParent(&ship->GetTransform(), true);
    if (engine::RigidBody* body = m_rigidBody.Get()) {
        // Motion picked up outside would otherwise carry on after the return.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void ShipLooseItem::Update() { Step(); }

void ShipLooseItem::OnTriggerEnter(engine::Collider& other) {
    if (auto* room = other.GetGameObject().GetComponent<ShipRoomArea>()) EnterArea(room);
    if (auto* door = other.GetGameObject().GetComponent<ShipExternalDoor>()) ExternalDoorCollision(door);
}

void ShipLooseItem::OnTriggerExit(engine::Collider& other) {
    if (auto* room = other.GetGameObject().GetComponent<ShipRoomArea>()) LeaveArea(room);
    if (auto* door = other.GetGameObject().GetComponent<ShipExternalDoor>()) ExternalDoorCollisionEnd(door);
}

bool ShipLooseItem::Step() {
    if (const ShipExternalDoor* door = m_externalDoorCollision.Get(); door && door->IsOpen()) DetachFromShip();
    const ShipRoomArea* room = GetRoomArea();
    const ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
    if (!air || !air->IsPurgingObjects()) return false;
    const ShipSystems* ship = m_ship.Get();
    NavMeshArea* area = ship ? ship->GetDefaultNavMeshArea() : nullptr;
    engine::NavMeshSurface* surface = area ? area->GetNavMeshSurface() : nullptr;
    engine::RigidBody* body = m_rigidBody.Get();
    if (!surface || !body) return false;
    const Vector3 world = GetTransform().GetPosition();
    Vector3 start = PositionConverter::WorldToNavMeshPoint(world);
    start.y = 0.0f;
    const Vector3 target = PositionConverter::WorldToNavMeshPoint(air->GetPullToPosition(world));
    engine::NavMeshPath path;
    surface->CalculatePath(start, target, -1, path);
    for (const Vector3& corner : path.corners) {
        // Corners within 0.2 of the start, such as the start itself, give no useful direction:
        // with corners 0, 0.1 and 3 away, the third one sets the push.
        if (Vector3::Distance(corner, start) <= 0.2f) continue;
        body->AddForce(PositionConverter::NavMeshDirectionToWorldDirection((corner - start).Normalized()) *
                       m_vacuumForce);
        return true;
    }
    return false;
}

void ApplyShipGravity::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_rigidBody", m_rigidBody); }

void ApplyShipGravity::Awake() {
    if (!m_rigidBody) m_rigidBody = GetComponent<engine::RigidBody>();
    m_ship = GetGameObject().GetComponentInParent<ShipSystems>();
}

void ApplyShipGravity::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void ApplyShipGravity::Step(float dt) {
    engine::RigidBody* body = m_rigidBody.Get();
    // Sleeping and kinematic bodies are skipped, so neither the pull nor the damping touches them.
    if (!body || body->IsSleeping() || body->IsKinematic()) return;
    const ShipSystems* ship = m_ship.Get();
    const ShipGravityGenerator* gravity = ship ? ship->GetGravityGenerator() : nullptr;
    float rate = 5.0f;
    // The downward pull is the default: away-team levels and ships with no generator count as
    // having gravity, and without a ship down is world down.
    if (AwayTeamLevelLink::GetLevelTransform() || !gravity || gravity->WasGravityOnLastFrame()) {
        const Vector3 down = ship ? ship->GetTransform().GetUp() * -1.0f : Vector3::Up * -1.0f;
        body->AddForce(down * c_gravityValue * dt, engine::ForceMode::VelocityChange);
    } else {
        body->AddForce(gravity->GetGravityDriftForce(), engine::ForceMode::VelocityChange);
        rate = 0.5f;
    }
    const Vector3 v = body->GetVelocity();
    // Damping takes a share of the speed: at dt 0.02 a rate of 5 removes 10 percent and the drift
    // rate of 0.5 removes 1 percent. The clamp stops a long frame, such as 0.3 s at rate 5, from
    // reversing the motion.
    body->SetVelocity(v - v * engine::Mathf::Clamp01(dt * rate));
}
