// Takes up a booked slot beside a moving ship and keeps pace with it. The slot is booked when the
// instruction is made and given back on every way out (finish, cancel, the queue switched off).
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/navigation/NavigationInstructionBase.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"

class NavigationInstructionOccupySlotBookedAlignment : public NavigationInstructionBase {
public:
    NavigationInstructionOccupySlotBookedAlignment(ShipSystems* playerShip, NavigationObject* relatedObject,
                                                   ShipAlignmentSlotBooking* slotBooking);

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override { GiveBack(); }
    void DoFinish() override { GiveBack(); }
    void OnRunnerDisabled() override { GiveBack(); }
    InstructionBaseRunResult Run() override;

    const ShipAlignmentSlotBooking::ShipAlignment* GetBookedAlignment() const { return m_bookedAlignment; }

private:
    void GiveBack();

    engine::Handle<ShipAlignmentSlotBooking> m_slotBooking;
    // Points into the booking's own slots: read only while the booking is alive.
    ShipAlignmentSlotBooking::ShipAlignment* m_bookedAlignment = nullptr;
    engine::Vector3 m_lastPosition;
};
