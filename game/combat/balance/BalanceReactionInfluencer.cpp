/*
 * Adds a static influence to the balance state when enabled in a mission and takes it out when
 * disabled there. The influence is shared with the state, so a change of value reaches it without
 * registering again.
 */
#include "game/combat/balance/BalanceReactionInfluencer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/CurrentGameState.h"

VX_REGISTER_COMPONENT(BalanceReactionInfluencer);

void BalanceReactionInfluencer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_influence", m_influence);
    engine::Field(v, "m_difficultyValue", m_difficultyValue);
}

BalanceReactionState* BalanceReactionInfluencer::MissionState() {
    const CurrentGameState* game = CurrentGameState::Instance();
    if (!game || game->GetModeHint() != CurrentGameState::ModeHint::InMission) return nullptr;
    return BalanceReactionState::Instance();
}

void BalanceReactionInfluencer::OnEnable() {
    BalanceReactionState* state = MissionState();
    if (!state) return;
    m_thisBi = std::make_shared<BalanceInfluence>(m_difficultyValue, m_influence, std::string());
    state->RegisterBalanceInfluence(m_thisBi);
}

void BalanceReactionInfluencer::OnDisable() {
    BalanceReactionState* state = MissionState();
    // The state lets its influences go when it is disabled itself, which clears the flag, so there
    // may be nothing left to remove.
    if (state && m_thisBi && m_thisBi->IsRegistered()) state->RemoveBalanceInfluence(m_thisBi);
}

void BalanceReactionInfluencer::SetDifficultyValue(float difficulty) {
    m_difficultyValue = difficulty;
    // Before the first influence is made there is only the stored value, which OnEnable picks up.
    if (m_thisBi) m_thisBi->SetDifficultyKick(difficulty);
}
