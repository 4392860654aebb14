// A design-data test against the current difficulty tracer (not limited to -1..1): spawns,
// events and champions use it to ask "is the mission going at least this badly (or this well)?".
#pragma once

#include "game/combat/balance/BalanceReactionState.h"

namespace engine {
class FieldVisitor;
}

struct BalanceReactionFilter {
    float m_currentDifficultyThreshold = 0.0f;
    BalanceReactionState::SingleAxisTest m_difficultyTest = BalanceReactionState::SingleAxisTest::Ignore;

    void VisitFields(engine::FieldVisitor& v);
    // Without a balance state the test runs against a tracer of 0, the state's starting value.
    bool Passes() const;
    bool Passes(const BalanceReactionState& state) const {
        return state.PassTest(m_currentDifficultyThreshold, m_difficultyTest);
    }
    float GetThreshold() const { return m_currentDifficultyThreshold; }
    void SetThreshold(float threshold) { m_currentDifficultyThreshold = threshold; }
    BalanceReactionState::SingleAxisTest GetTest() const { return m_difficultyTest; }
};
