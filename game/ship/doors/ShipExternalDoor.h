// A door in a room's hull (the cargo-bay door): open while any caller holds an open request; open
// and not breach-blocked, it is a breach that drains the ship's air. Open requests and breach
// blocks are counted: every caller that adds one removes one. Animation and sound come later.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class BreachPoint;
class ShipRoomArea;

class ShipExternalDoor : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override { UpdateDoor(); }

    ShipRoomArea* GetRoom() const;
    bool IsOpen() const { return m_externalDoorOpen; }
    bool IsOpenWithBreach() const { return m_isOpenWithBreach; }

    void RequestOpen() { ++m_openRequests; }
    void EndOpenRequest() { --m_openRequests; }
    void SetBreachBlocked(bool blocked) { m_breachBlockedCounter += blocked ? 1 : -1; }
    void ToggleDoor();
    // Shows or hides the drag effect.
    void SetBreachEffectEnabled(bool enabled);
    // The per-frame step: open state, then the breach it makes or ends.
    void UpdateDoor();
    float GetDrainRate() const { return m_drainRate; }

    engine::Handle<ShipRoomArea> m_room;
    // Seconds in which this door alone would empty the whole ship; must be above 0.
    float m_totalShipDrainTime = 0.0f;
    engine::Handle<engine::GameObject> m_dragEffectEnable;
    engine::Handle<engine::Collider> m_physicsBlocker;
    engine::Handle<engine::Transform> m_breachPoint;
    float m_drainRate = 0.0f;
    int m_openRequests = 0;
    int m_breachBlockedCounter = 0;
    bool m_externalDoorOpen = false;
    bool m_isOpenWithBreach = false;
    bool m_editorDoorRequest = false;

private:
    bool m_started = false;
};
