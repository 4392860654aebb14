/*
 * Books a slot at construction, then on each run turns the slot's offset into a world point and
 * steers the ship there. The velocity to match is measured from how far the booking's own
 * transform moved since the last run. Losing the booking, the slot or the related object finishes
 * the instruction.
 */
#include "game/flight/navigation/NavigationInstructionOccupySlotBookedAlignment.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/flight/PlayerShipMotionControl.h"

using engine::Vector3;

NavigationInstructionOccupySlotBookedAlignment::NavigationInstructionOccupySlotBookedAlignment(
    ShipSystems* playerShip, NavigationObject* relatedObject, ShipAlignmentSlotBooking* slotBooking)
    : NavigationInstructionBase(playerShip, relatedObject), m_slotBooking(slotBooking) {
    if (!slotBooking) return;
    // If this yields null, the first Run finishes.
    m_bookedAlignment = slotBooking->BookShipAlignment();
    m_lastPosition = slotBooking->GetTransform().GetPosition();
}

void NavigationInstructionOccupySlotBookedAlignment::GiveBack() {
    if (ShipAlignmentSlotBooking* booking = m_slotBooking.Get(); booking && m_bookedAlignment)
        booking->ReturnAlignment(m_bookedAlignment);
    // Clearing the pointer keeps a second exit call from returning the same slot twice.
    m_bookedAlignment = nullptr;
}

InstructionBaseRunResult NavigationInstructionOccupySlotBookedAlignment::Run() {
    ShipAlignmentSlotBooking* booking = m_slotBooking.Get();
    if (!booking) m_bookedAlignment = nullptr;  // gone with its slots
    const NavigationObject* related = GetNavigationObject();
    if (!m_bookedAlignment || !booking || !related) return InstructionBaseRunResult::IsFinished;
    const engine::Transform& frame = related->GetTransform();
    const Vector3 offset = m_bookedAlignment->m_offset;
    // The offset is in the related object's axes, so the slot swings round with it as it turns.
    const Vector3 target = frame.GetPosition() + frame.TransformDirection(offset);
    const Vector3 position = booking->GetTransform().GetPosition();
    // A step of no time gives no velocity to match.
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const Vector3 velocity = dt > 0.0f ? (position - m_lastPosition) / dt : Vector3::Zero;
    // The near distance grows with the slot's offset: a slot 40 units out gives 65.
    if (PlayerShipMotionControl* motion = Motion())
        motion->DoAlign(target, velocity, 15.0f, offset.Magnitude() + 25.0f, booking->GetTransform().GetForward());
    m_lastPosition = position;
    return InstructionBaseRunResult::IsStillRunning;
}
