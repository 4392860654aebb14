/*
 * Counts down to the next speech act and carries it out through callbacks, each of which may be
 * left unset.
 */
#include "game/ship/stations/PilotStationInspiration.h"

#include <random>

bool PilotStationInspiration::Update(float dt, bool pilotSeated) {
    if (!pilotSeated) return false;
    m_inspirationalSpeechTimer -= dt;
    // Strictly below zero: a timer started at 0 fires on the first update with a positive dt. Any
    // overshoot is dropped.
    if (m_inspirationalSpeechTimer < 0.0f) {
        m_inspirationalSpeechTimer = 10.0f;
        DoInspirationalAct();
    }
    return true;
}

void PilotStationInspiration::DoInspirationalAct() {
    if (m_say) m_say();
    int pick = 0;
    if (m_drawZeroOrOne) {
        pick = m_drawZeroOrOne();
    } else {
        static thread_local std::mt19937 gen{std::random_device{}()};
        pick = std::uniform_int_distribution<int>(0, 1)(gen);
    }
    if (pick == 1 && m_rechargeRandomSkill && m_rechargeRandomSkill()) return;
    if (m_healRandomCrewMember) m_healRandomCrewMember();
}
