/*
 * Turns raw unit counts into speech: Update waits for an allocation to hold still, then
 * GetEngineeringStationSpeech picks the line and m_say delivers it. Update compares each frame
 * with m_lastPowerSettings, and its flags limit the result to one line per change.
 */
#include "game/ship/stations/EngineerStationCommentary.h"

#include <algorithm>

int EngineerStationCommentary::GetCurrentBoostLevel(bool hasBoost2, bool hasBoost3) {
    if (hasBoost3) return 4;
    if (hasBoost2) return 3;
    return 2;
}

// Only systems 0 to 2 compete for priority; system 3 matters just for being at 0 or not.
EngineerPowerSpeech EngineerStationCommentary::GetEngineeringStationSpeech(const Units& units, const Names& names) {
    const int max = std::max({units[0], units[1], units[2]});
    const int min = std::min({units[0], units[1], units[2]});
    const bool noGravity = units[3] == 0;
    EngineerPowerSpeech speech;
    if (max == min) {
        speech.m_line = noGravity ? EngineerPowerLine::PowerBalancedNoGravity : EngineerPowerLine::PowerBalanced;
        return speech;
    }
    std::vector<int> atMax;
    int other = -1;
    for (int i = 0; i < 3; ++i) {
        if (units[i] == max)
            atMax.push_back(i);
        else
            other = i;
    }
    // One system alone at the top wins whatever the others hold: {4, 2, 1} and {3, 0, 0} both name
    // system 0.
    if (atMax.size() == 1) {
        speech.m_line = EngineerPowerLine::PowerPrioritySingle;
        speech.m_systemNames = {names[atMax[0]]};
    } else if (units[other] > 0) {
        // Two systems share the top here, so other is the single one left. {3, 1, 3} gives atMax
        // {0, 2} and other 1.
        speech.m_line = EngineerPowerLine::PowerPriorityDouble;
        speech.m_systemNames = {names[atMax[0]], names[atMax[1]]};
    } else if (noGravity) {
        // Missing gravity outranks the unpowered system: {3, 3, 0} with gravity at 0 names nobody.
        speech.m_line = EngineerPowerLine::PowerBalancedNoGravity;
    } else {
        speech.m_line = EngineerPowerLine::PowerNoneOnSystem;
        speech.m_systemNames = {names[other]};
    }
    return speech;
}

void EngineerStationCommentary::Update(float dt, bool engineerSeated, const Units& allocated, const Names& names) {
    if (!engineerSeated) return;
    bool changed = false;
    for (int i = 0; i < 4; ++i) {
        if (allocated[i] != m_lastPowerSettings[i]) {
            m_lastPowerSettings[i] = allocated[i];
            changed = true;
        }
    }
    // The frame that brings a change adds no time, so the wait counts from the next one.
    if (changed) {
        m_hasAnnounced = false;
        m_sameForTimer = 0.0f;
        return;
    }
    m_hasSetUp = true;
    m_sameForTimer += dt;
    if (m_sameForTimer > 2.0f && !m_hasAnnounced) {
        // Set before the first-allocation check, so the silent allocation is used up as well and
        // is not spoken a frame later.
        m_hasAnnounced = true;
        if (m_isFirstSet) {
            // The allocation found on sitting down is not news.
            m_isFirstSet = false;
            return;
        }
        if (m_say) m_say(GetEngineeringStationSpeech(allocated, names));
    }
}
