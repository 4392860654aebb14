/*
 * Keeps a list of pointers to the free slots and a count of the booked ones. Start fills the list
 * from m_defaultAlignments, every booking goes through BookWhere, which takes a pointer out and
 * raises the count, and ReturnAlignment undoes both. The interior's calls sit on top and trade
 * number ids for slot pointers.
 */
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/flight/PlayerShipFlightServices.h"

VX_REGISTER_COMPONENT(ShipAlignmentSlotBooking);

using Type = ShipAlignmentSlotBooking::ShipAlignmentHintType;

void ShipAlignmentSlotBooking::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_defaultAlignments", m_defaultAlignments);
}

void ShipAlignmentSlotBooking::Start() {
    // The list points into m_defaultAlignments itself, so that vector must not grow or be
    // reordered after this. A second Start would list each slot twice.
    for (ShipAlignment& slot : m_defaultAlignments) m_currentlyFreeAlignments.push_back(&slot);
}

bool ShipAlignmentSlotBooking::AtGroupAlignLimit() const {
    // Bookings that ignore the limit count too, so the count can pass it: with a limit of 2 and 3
    // booked this still holds, where an equality test would not.
    return m_currentlyBookedAligns >= PlayerShipFlightServices::Get().GetMaxGroupAlign();
}

bool ShipAlignmentSlotBooking::IsAlignmentAvailable(Type type, bool alignmentLimit) const {
    return IsAlignmentAvailable(std::vector<Type>{type}, alignmentLimit);
}

bool ShipAlignmentSlotBooking::IsAlignmentAvailable(const std::vector<Type>& types, bool alignmentLimit) const {
    if (alignmentLimit && AtGroupAlignLimit()) return false;
    return std::any_of(m_currentlyFreeAlignments.begin(), m_currentlyFreeAlignments.end(), [&](const ShipAlignment* s) {
        return std::find(types.begin(), types.end(), s->m_alignmentType) != types.end();
    });
}

template <class Accepts>
ShipAlignmentSlotBooking::ShipAlignment* ShipAlignmentSlotBooking::BookWhere(Accepts accepts) {
    std::vector<ShipAlignment*> candidates;
    for (ShipAlignment* slot : m_currentlyFreeAlignments)
        if (accepts(*slot)) candidates.push_back(slot);
    // Leaving before the draw means a refused booking uses up no shared random number.
    if (candidates.empty()) return nullptr;
    // This relies on Range leaving out its upper bound: three candidates ask for 0 to 3 and must
    // give 0, 1 or 2.
    ShipAlignment* chosen =
        candidates[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(candidates.size())))];
    m_currentlyFreeAlignments.erase(
        std::find(m_currentlyFreeAlignments.begin(), m_currentlyFreeAlignments.end(), chosen));
    ++m_currentlyBookedAligns;
    return chosen;
}

ShipAlignmentSlotBooking::ShipAlignment* ShipAlignmentSlotBooking::BookShipAlignment() {
    return BookWhere([](const ShipAlignment&) { return true; });
}

ShipAlignmentSlotBooking::ShipAlignment* ShipAlignmentSlotBooking::BookShipAlignment(Type type) {
    return BookWhere([type](const ShipAlignment& s) { return s.m_alignmentType == type; });
}

ShipAlignmentSlotBooking::ShipAlignment* ShipAlignmentSlotBooking::BookShipAlignment(const std::vector<Type>& types,
                                                                                     bool alignmentLimit) {
    if (alignmentLimit && AtGroupAlignLimit()) return nullptr;
    return BookWhere([&types](const ShipAlignment& s) {
        return std::find(types.begin(), types.end(), s.m_alignmentType) != types.end();
    });
}

void ShipAlignmentSlotBooking::ReturnAlignment(ShipAlignment* slot) {
    if (!slot) return;
    // Compared by address, since two slots may hold equal values. Without this check a double
    // return would list the slot twice and let two ships book it.
    if (std::find(m_currentlyFreeAlignments.begin(), m_currentlyFreeAlignments.end(), slot) !=
        m_currentlyFreeAlignments.end())
        return;
    // Only this ship's own slots come back.
    const bool ours = std::any_of(m_defaultAlignments.begin(), m_defaultAlignments.end(),
                                  [slot](const ShipAlignment& s) { return &s == slot; });
    if (!ours) return;
    m_currentlyFreeAlignments.push_back(slot);
    // Reached only for an own slot that was not free, which keeps the count from dropping below
    // zero.
    --m_currentlyBookedAligns;
}

namespace {
// Converts by number, so a kind must have the same value in both enums.
Type ToHint(ShipAlignmentSlotType type) { return static_cast<Type>(static_cast<int>(type)); }
}  // namespace

bool ShipAlignmentSlotBooking::IsSlotAvailable(ShipAlignmentSlotType type) const {
    return IsAlignmentAvailable(ToHint(type), false);
}

int ShipAlignmentSlotBooking::BookSlot(ShipAlignmentSlotType type) {
    ShipAlignment* slot = BookShipAlignment(ToHint(type));
    // Ids start at 1, which leaves 0 free to mean that nothing was booked.
    if (!slot) return 0;
    const int booking = m_nextInteriorBooking++;
    m_interiorBookings[booking] = slot;
    return booking;
}

void ShipAlignmentSlotBooking::ReturnSlot(int booking) {
    auto it = m_interiorBookings.find(booking);
    if (it == m_interiorBookings.end()) return;
    ReturnAlignment(it->second);
    // A spent id must be forgotten. If id 1 is returned and its slot booked again as id 2, a
    // second return of 1 finds nothing instead of freeing the slot held under 2.
    m_interiorBookings.erase(it);
}
