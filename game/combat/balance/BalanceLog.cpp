/*
 * Keeps the newest messages in order of arrival, filling the entries up to the limit and then
 * reusing the oldest.
 */
#include "game/combat/balance/BalanceLog.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/balance/BalanceReactionState.h"

VX_REGISTER_COMPONENT(BalanceLog);

void BalanceLog::Awake() {
    m_logs.reserve(c_maxEntries);
    m_spareTexts.resize(c_maxEntries);
    for (std::string& text : m_spareTexts) text.reserve(c_preparedTextLength);
}

void BalanceLog::LogMessage(const std::string& message) {
    const BalanceReactionState* state = BalanceReactionState::Instance();
    if (m_logs.size() < c_maxEntries) {
        m_logs.emplace_back();
        if (!m_spareTexts.empty()) {
            m_logs.back().m_message = std::move(m_spareTexts.back());
            m_spareTexts.pop_back();
        }
    } else {
        // Keeps oldest-first order: a, b, c becomes b, c, a, and a is then written over.
        std::rotate(m_logs.begin(), m_logs.begin() + 1, m_logs.end());
    }
    BalanceLogEntry& entry = m_logs.back();
    entry.m_time = static_cast<float>(engine::Time::GameTime());
    entry.m_message.assign(message);
    // Without a balance state the adjust is logged as 0.
    entry.m_balanceCurrent = state ? state->GetDifficultyAdjust() : 0.0f;
}
