// A place on the ship where a crew member works. So far only its type and the room it counts in;
// occupancy and skills come later.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/InteractiveItem.h"
#include "game/ship/ShipStations.h"

class ShipRoomArea;

class Station : public InteractiveItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    ShipStations::StationType GetStationType() const { return m_stationType; }
    ShipRoomArea* GetRoomAreaOverride() const;

    ShipStations::StationType m_stationType = ShipStations::StationType::Captain;
    engine::Handle<ShipRoomArea> m_roomOverride;
};
