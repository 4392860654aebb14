/*
 * Keeps the bookings and clocks of one gathering spot. Characters book a slot first and report
 * separately when they actually gather, so bookings drive the gathering's age while the head count
 * drives who talks. Update moves the clocks each frame, and the join and end checks in the class
 * read them. Slots are built from the slot positions on Start or at the first booking, whichever
 * comes first.
 */
#include "game/crew/idle/BattleStationCongregationArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"

VX_REGISTER_COMPONENT(BattleStationCongregationArea);

// Only the set-up is visited; bookings, clocks and head count are left out as running state. The
// slots built follow the length of m_slotPositions, not m_numberOfSlots.
void BattleStationCongregationArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_numberOfSlots", m_numberOfSlots);
    engine::Field(v, "m_containsNPC", m_containsNPC);
    engine::Field(v, "m_slotPositions", m_slotPositions);
    engine::Field(v, "m_animationStyle", m_animationStyle);
    engine::Field(v, "m_attractSize", m_attractSize);
}

void BattleStationCongregationArea::Start() { BuildSlots(); }

void BattleStationCongregationArea::BuildSlots() {
    // Matching sizes mean the slots are already built, so calling again keeps the bookings. A
    // change in the number of positions rebuilds the list, which drops every booking and
    // invalidates pointers handed out by BookSlot.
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
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_totalCongregationTime += dt;
    m_timeSinceLastJoined += dt;
    m_talkCountdown -= dt;
    // With one or none gathered the countdown stays spent, so a second arrival gets a speaker at once.
    if (m_talkCountdown <= 0.0f && m_numActuallyCongregating > 1) {
        // The upper bound is exclusive: with two gathered this draws 0 or 1. The same speaker may
        // be drawn twice running.
        m_talkIndex = engine::SharedRandom::Range(0, m_numActuallyCongregating);
        m_talkCountdown = engine::SharedRandom::Range(4.0f, 9.0f);
    }
    // Only those who may leave make a gathering age: one of sitters who never get up never ends.
    bool potentialLeaver = false;
    for (const SlotInformation& slot : m_currentSlotStates)
        potentialLeaver = potentialLeaver || (slot.m_isBooked && slot.m_isBookedByPotentialLeaver);
    // Runs after the clocks were advanced, so without a possible leaver they end each frame at 0,
    // and the age counts from when the first one books.
    if (!potentialLeaver) {
        m_totalCongregationTime = 0.0f;
        m_timeSinceLastJoined = 0.0f;
    }
}

bool BattleStationCongregationArea::HasSlotAvailable() const {
    for (const SlotInformation& slot : m_currentSlotStates)
        if (!slot.m_isBooked) return true;
    // Before the slots are built the list is empty, yet every position is free. Comparing sizes
    // answers true then, and false for a spot with no positions.
    return m_currentSlotStates.size() < m_slotPositions.size();
}

// The returned pointer refers into m_currentSlotStates, so it lasts only until the slots are
// rebuilt. Booking doesn't raise the head count; SetIsCongregating does that.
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
    // The leaver flag can stay as it is: Update reads it only together with m_isBooked, and the
    // next booking overwrites it.
    slot->m_isBooked = false;
}

void BattleStationCongregationArea::SetIsCongregating(bool congregating) {
    m_numActuallyCongregating += congregating ? 1 : -1;
    // Holds the count at zero if someone leaves who was never counted, so one extra call can't
    // hide a later arrival.
    if (m_numActuallyCongregating < 0) m_numActuallyCongregating = 0;
}

int BattleStationCongregationArea::GetTalkingIndex() const {
    // The head count may have dropped since the draw. A stored index of 2 with two gathered wraps
    // to 0, so the result always names someone present; with nobody there the index is returned as
    // stored, avoiding a division by zero.
    return m_numActuallyCongregating > 0 ? m_talkIndex % m_numActuallyCongregating : m_talkIndex;
}
