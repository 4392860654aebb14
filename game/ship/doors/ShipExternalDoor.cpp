/*
 * Turns counted open requests and breach blocks into an open state and, from that, a breach in the
 * ship's air system. Callers just change the counters; UpdateDoor compares them with the last
 * state once per frame and acts on a change. A starting breach is registered with the drain rate
 * worked out in Start, and the physics blocker is switched off until the breach ends.
 */
#include "game/ship/doors/ShipExternalDoor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/systems/ShipEnvironmentalControlSystem.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipExternalDoor);

ShipRoomArea* ShipExternalDoor::GetRoom() const { return m_room.Get(); }

void ShipExternalDoor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_room", m_room);
    engine::Field(v, "m_totalShipDrainTime", m_totalShipDrainTime);
    engine::Field(v, "m_dragEffectEnable", m_dragEffectEnable);
    engine::Field(v, "m_physicsBlocker", m_physicsBlocker);
    engine::Field(v, "m_breachPoint", m_breachPoint);
}

void ShipExternalDoor::Start() {
    // UpdateDoor also calls Start, so the rate is ready whichever runs first; the flag keeps the
    // setup from running twice.
    if (m_started) return;
    m_started = true;
    if (engine::GameObject* effect = m_dragEffectEnable.Get()) effect->SetActive(false);
    const ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>();
    const ShipRoomLookup* lookup = ship ? ship->GetShipRoomLookup() : nullptr;
    if (m_totalShipDrainTime <= 0.0f) {
        // A rate of sum / 0 would empty the ship in one frame; such a door drains nothing.
        engine::Log::Error("External door " + GetGameObject().GetName() + " needs a drain time above 0", this);
        m_drainRate = 0.0f;
    } else if (lookup) {
        // Room sizes summing to 600 with a drain time of 120 s give a rate of 5 per second.
        m_drainRate = ShipEnvironmentalControlSystem::SumOfRoomBoxSizes(*lookup) / m_totalShipDrainTime;
    }
}

void ShipExternalDoor::ToggleDoor() {
    // The toggle remembers its own request, so it adds at most one and takes back just that one,
    // leaving other callers' requests alone.
    m_editorDoorRequest = !m_editorDoorRequest;
    if (m_editorDoorRequest)
        RequestOpen();
    else
        EndOpenRequest();
}

void ShipExternalDoor::SetBreachEffectEnabled(bool enabled) {
    if (engine::GameObject* effect = m_dragEffectEnable.Get()) effect->SetActive(enabled);
}

void ShipExternalDoor::UpdateDoor() {
    Start();
    const bool open = m_openRequests > 0;
    const bool breached = open && m_breachBlockedCounter == 0;
    m_externalDoorOpen = open;
    // Registering and clearing happen on a change of breach state, not every frame. A blocked door
    // still reports open, but makes no breach and keeps its blocker.
    if (breached == m_isOpenWithBreach) return;
    m_isOpenWithBreach = breached;
    const ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>();
    ShipEnvironmentalControlSystem* air = ship ? ship->GetEnvironmentControls() : nullptr;
    if (breached) {
        if (air) air->RegisterBreach(std::make_shared<BreachPoint>(m_room.Get(), m_breachPoint.Get(), m_drainRate));
        if (engine::Collider* blocker = m_physicsBlocker.Get()) blocker->SetEnabled(false);
    } else {
        // The breach is identified by the same transform it was registered with, so m_breachPoint
        // must not change while the breach lasts.
        if (air) air->ClearBreach(m_breachPoint.Get());
        if (engine::Collider* blocker = m_physicsBlocker.Get()) blocker->SetEnabled(true);
    }
}
