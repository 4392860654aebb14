/*
 * Each frame reads the avatar's health state, turns it into bar shares with the crew card's own
 * calculation and writes them to whichever bars are present. The avatar comes from SetUp or from
 * the visited field.
 */
#include "game/frontend/pause/CrewDetailsCharacterHealthStatus.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/widgets/IProgressBar.h"

VX_REGISTER_COMPONENT(CrewDetailsCharacterHealthStatus);

void CrewDetailsCharacterHealthStatus::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_radiationBar", m_radiationBar);
    engine::Field(v, "m_oxygenBar", m_oxygenBar);
    engine::Field(v, "m_avatar", m_avatar);
}

// Takes effect at the next Update; the bars are not touched here.
void CrewDetailsCharacterHealthStatus::SetUp(CharacterAvatar* avatar) {
    m_avatar = engine::Handle<CharacterAvatar>(avatar);
}

void CrewDetailsCharacterHealthStatus::Update() {
    CharacterAvatar* avatar = m_avatar.Get();
    const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    // With no avatar or no health state the bars are left alone, so they keep the last values
    // shown instead of dropping to empty.
    if (health == nullptr) return;
    // The crew card's stacked bars, so the two never disagree.
    const CrewMemberDisplayUIPanel::Bars bars = CrewMemberDisplayUIPanel::ComputeBars(
        health->GetCurrentState() == CharacterHealthState::CharacterState::Normal, health->GetCurrentHealthTotal(),
        health->GetMaxHealth(), health->GetOxygenDamage(), health->GetRadiationDamage());
    if (IProgressBar* bar = m_healthBar.Get()) bar->SetValue(bars.health);
    if (IProgressBar* bar = m_oxygenBar.Get()) bar->SetValue(bars.oxygen);
    if (IProgressBar* bar = m_radiationBar.Get()) bar->SetValue(bars.radiation);
}
