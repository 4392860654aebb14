#include "game/combat/balance/BalanceLog.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/balance/BalanceReactionState.h"

VX_REGISTER_COMPONENT(BalanceLog);

void BalanceLog::LogMessage(const std::string& message) {
    const BalanceReactionState* state = BalanceReactionState::Instance();
    m_logs.push_back(
        {static_cast<float>(engine::Time::GameTime()), message, state ? state->GetDifficultyAdjust() : 0.0f});
    while (m_logs.size() > c_maxEntries) m_logs.pop_front();
}
