// A component's standing say in the difficulty: a static influence of its value and weight,
// counted while the component is enabled inside a mission. Its owner moves the value as its
// state changes (a wounded crew member, a damaged shield, an item carried aboard).
#pragma once

#include "engine/core/Component.h"
#include "game/combat/balance/BalanceReactionState.h"

class BalanceReactionInfluencer : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetDifficultyValue(float difficulty);
    float GetDifficultyValue() const { return m_difficultyValue; }
    const BalanceReactionState::InfluenceRef& GetInfluence() const { return m_thisBi; }

    float m_influence = 1.0f;  // its weight
    float m_difficultyValue = 0.0f;

private:
    // Influencers at the home base (or with no balance state) have no say.
    static BalanceReactionState* MissionState();
    BalanceReactionState::InfluenceRef m_thisBi;
};
