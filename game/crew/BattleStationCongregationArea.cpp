/*
 * Hands out standing or seated places around a station and times the gathering there. Slots are
 * built from m_slotPositions, booked with BookSlot and given back with ReturnSlot. Being booked
 * and actually congregating are counted apart: SetIsCongregating drives the count that lets the
 * clocks in Update run.
 */
#include "game/crew/BattleStationCongregationArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(BattleStationCongregationArea);

template <>
struct engine::EnumNames<BattleStationCongregationArea::SlotPositionAnimationStyle> {
    static constexpr std::array<const char*, 2> names{"Standing", "Seated"};
};

void BattleStationCongregationArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slotPositions", m_slotPositions);
    engine::Field(v, "m_animationStyle", m_animationStyle);
    engine::Field(v, "m_attractSize", m_attractSize);
}

void BattleStationCongregationArea::Start() { BuildSlots(); }

void BattleStationCongregationArea::BuildSlots() {
    // Equal counts mean the slots are already built, so bookings survive repeated calls; a rebuild
    // drops them and invalidates pointers from BookSlot.
    if (m_currentSlotStates.size() == m_slotPositions.size()) return;
    m_currentSlotStates.clear();
    for (size_t i = 0; i < m_slotPositions.size(); ++i) {
        SlotInformation slot;
        slot.m_index = static_cast<int>(i);
        slot.m_transform = m_slotPositions[i];
        slot.m_animation = m_animationStyle;
        m_currentSlotStates.push_back(slot);
    }
}

void BattleStationCongregationArea::Update() {
    if (m_numActuallyCongregating == 0) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_totalCongregationTime += dt;
    m_timeSinceLastJoined += dt;
}

bool BattleStationCongregationArea::HasSlotAvailable() const {
    for (const SlotInformation& slot : m_currentSlotStates)
        if (!slot.m_isBooked) return true;
    // Slots not built yet count as free: with 4 positions and no states, 0 < 4 gives true.
    return m_currentSlotStates.size() < m_slotPositions.size();
}

// Takes the first free slot in list order, or returns null when all are booked. The pointer leads
// into m_currentSlotStates and goes back through ReturnSlot.
BattleStationCongregationArea::SlotInformation* BattleStationCongregationArea::BookSlot(bool canLeave) {
    BuildSlots();
    for (SlotInformation& slot : m_currentSlotStates) {
        if (slot.m_isBooked) continue;
        slot.m_isBooked = true;
        slot.m_isBookedByPotentialLeaver = canLeave;
        m_timeSinceLastJoined = 0.0f;
        return &slot;
    }
    return nullptr;
}

void BattleStationCongregationArea::ReturnSlot(SlotInformation* slot) {
    if (!slot) return;
    slot->m_isBooked = false;
    slot->m_isBookedByPotentialLeaver = false;
    // The last one out ends the gathering: the next group starts afresh.
    bool anyBooked = false;
    for (const SlotInformation& s : m_currentSlotStates) anyBooked = anyBooked || s.m_isBooked;
    if (!anyBooked) m_totalCongregationTime = 0.0f;
}

void BattleStationCongregationArea::SetIsCongregating(bool congregating) {
    m_numActuallyCongregating += congregating ? 1 : -1;
    // An unmatched leave cannot push the count below zero.
    if (m_numActuallyCongregating < 0) m_numActuallyCongregating = 0;
}

int BattleStationCongregationArea::GetTalkingIndex() const {
    // Wraps the running index onto those present: index 7 with 3 congregating gives 1. With nobody
    // there it gives 0 and avoids dividing by zero.
    return m_numActuallyCongregating > 0 ? m_talkIndex % m_numActuallyCongregating : 0;
}
