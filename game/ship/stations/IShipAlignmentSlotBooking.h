// The ship's alignment slots as the interior asks for them: the flight side's slot booking answers
// it, so the ship never includes flight. A booking is an id the booker hands back once.
#pragma once

enum class ShipAlignmentSlotType : int {
    CargoBayDock = 0,
};

class IShipAlignmentSlotBooking {
public:
    virtual ~IShipAlignmentSlotBooking() = default;
    virtual bool IsSlotAvailable(ShipAlignmentSlotType type) const = 0;
    // A booking id above 0, or 0 when the slot cannot be had.
    virtual int BookSlot(ShipAlignmentSlotType type) = 0;
    virtual void ReturnSlot(int booking) = 0;
};
