// The ship's rooms: every room in the order per-room passes visit them, five of them by name, and
// the room holding a point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Vector3.h"
#include "game/ship/rooms/ShipRoomArea.h"

class ShipRoomLookup : public engine::Component, public engine::SlotMember<ShipRoomLookup> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<engine::Handle<ShipRoomArea>>& GetAllRooms() const { return m_allRooms; }
    ShipRoomArea* GetBridge() const { return m_bridge.Get(); }
    ShipRoomArea* GetEngineering() const { return m_engineering.Get(); }
    ShipRoomArea* GetAccessCorridors() const { return m_accessCorridors.Get(); }
    ShipRoomArea* GetEscapePodBay() const { return m_escapePodBay.Get(); }
    ShipRoomArea* GetCargoBay() const { return m_cargoBay.Get(); }

    // The first room in list order with a collider whose world bounds hold the point, so where
    // rooms overlap the one listed first wins; nullptr when no room holds it.
    ShipRoomArea* GetRoomContainingPosition(const engine::Vector3& worldPosition) const;

    engine::Handle<ShipRoomArea> m_bridge;
    engine::Handle<ShipRoomArea> m_engineering;
    engine::Handle<ShipRoomArea> m_accessCorridors;
    engine::Handle<ShipRoomArea> m_escapePodBay;
    engine::Handle<ShipRoomArea> m_cargoBay;
    std::vector<engine::Handle<ShipRoomArea>> m_allRooms;
};
