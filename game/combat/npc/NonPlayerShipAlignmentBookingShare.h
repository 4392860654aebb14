// One alignment slot around the player ship held for a non-player ship, shared by the behaviours
// of that ship that fly alongside, so the slot outlives the behaviour that booked it. It goes back
// to the player ship's booking when returned, or when the ship is disabled or destroyed.
#pragma once

#include "engine/core/Component.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"

class NonPlayerShipAlignmentBookingShare : public engine::Component {
public:
    using ShipAlignment = ShipAlignmentSlotBooking::ShipAlignment;

    void OnDisable() override { ReturnCurrentAlignment(); }
    void OnDestroy() override { ReturnCurrentAlignment(); }

    ShipAlignment* GetCurrentAlignment() const { return m_currentAlignment; }
    void SetCurrentAlignment(ShipAlignment* slot) { m_currentAlignment = slot; }
    void ReturnCurrentAlignment();

private:
    // Points into the player ship's booking, which outlives the ships around it in a mission.
    ShipAlignment* m_currentAlignment = nullptr;
};
