/*
 * Keeps one pull per area and takes the minimum afresh after each change, so when the strongest
 * area leaves, the next strongest takes over.
 */
#include "game/crew/hub/AbilitySlowdown.h"

#include <algorithm>

void AbilitySlowdown::SetSpeedModifier(const AbilitySlowdownAOE* fromSlowdown, float amt) {
    m_slowdownLookup[fromSlowdown] = amt;
    Recompute();
}

void AbilitySlowdown::RemoveSlowdown(const AbilitySlowdownAOE* fromSlowdown) {
    m_slowdownLookup.erase(fromSlowdown);
    Recompute();
}

void AbilitySlowdown::Recompute() {
    m_speedMultiplier = 1.0f;
    for (const auto& [area, value] : m_slowdownLookup) m_speedMultiplier = std::min(m_speedMultiplier, value);
}
