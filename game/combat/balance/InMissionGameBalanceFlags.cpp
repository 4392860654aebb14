/*
 * Ages the timed entries by each frame's length, drops those that have run out, and reports a flag
 * as active while at least one entry for it remains.
 */
#include "game/combat/balance/InMissionGameBalanceFlags.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(InMissionGameBalanceFlags);

void InMissionGameBalanceFlags::Update() { CountDown(static_cast<float>(engine::Time::DeltaTime())); }

void InMissionGameBalanceFlags::CountDown(float dt) {
    for (ActiveFlag& f : m_activeFlags)
        if (f.m_useCountdown) f.m_countdown -= dt;
    // Strictly below zero: an entry at exactly 0 survives until the next positive step.
    std::erase_if(m_activeFlags, [](const ActiveFlag& f) { return f.m_useCountdown && f.m_countdown < 0.0f; });
}

bool InMissionGameBalanceFlags::IsFlagActive(Flag flag) const {
    return std::any_of(m_activeFlags.begin(), m_activeFlags.end(),
                       [flag](const ActiveFlag& f) { return f.m_flag == flag; });
}
