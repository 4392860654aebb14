/*
 * Exposes the filter's two fields to visitors and answers its test against the balance state, or
 * against a fixed tracer when there is none.
 */
#include "game/combat/balance/BalanceReactionFilter.h"

#include "engine/content/FieldVisitor.h"

void BalanceReactionFilter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_currentDifficultyThreshold", m_currentDifficultyThreshold);
    engine::Field(v, "m_difficultyTest", m_difficultyTest);
}

bool BalanceReactionFilter::Passes() const {
    if (const BalanceReactionState* state = BalanceReactionState::Instance()) return Passes(*state);
    switch (m_difficultyTest) {
        case BalanceReactionState::SingleAxisTest::GreaterThan:
            // Same as PassTest with a tracer of 0: a threshold of 0 passes, 0.5 does not.
            return m_currentDifficultyThreshold <= 0.0f;
        case BalanceReactionState::SingleAxisTest::LessThan:
            return m_currentDifficultyThreshold >= 0.0f;
        default:
            return true;
    }
}
