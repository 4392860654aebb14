/*
 * Gives the ship a route to a booked alignment slot by queuing one instruction on its navigation
 * system. The field visitor exposes the tag item, the label key and the booking handle;
 * StartNavigateUsing resolves that handle afresh on each call.
 */
#include "game/flight/tagging/NavigateToAlignmentTaggableItem.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionOccupySlotBookedAlignment.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NavigateToAlignmentTaggableItem);

void NavigateToAlignmentTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_namedTextKey", m_namedTextKey);
    engine::Field(v, "m_slotBooking", m_slotBooking);
}

void NavigateToAlignmentTaggableItem::StartNavigateUsing(ShipSystems& ship) {
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem());
    ShipAlignmentSlotBooking* booking = m_slotBooking.Get();
    // With no flight navigation or no booking the call ends before anything is queued, so the
    // instruction is not built around a null booking.
    if (!navigation || !booking) return;
    navigation->AddInstruction(std::make_shared<NavigationInstructionOccupySlotBookedAlignment>(&ship, this, booking),
                               true);
}
