/*
 * Raises a trigger in the music rules on enable and lowers it on disable, with m_raised keeping
 * the two calls paired.
 */
#include "game/frontend/audio/MusicRuleLifetimeTrigger.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/audio/MusicSelectionRuleTriggerName.h"
#include "game/frontend/audio/MusicSelectionRules.h"

VX_REGISTER_COMPONENT(MusicRuleLifetimeTrigger);

void MusicRuleLifetimeTrigger::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_trigger", m_trigger); }

void MusicRuleLifetimeTrigger::OnEnable() {
    MusicSelectionRules* rules = MusicSelectionRules::Instance();
    // Without rules or a trigger m_raised stays false, so the later disable lowers nothing.
    if (!rules || !m_trigger || m_raised) return;
    rules->Trigger(m_trigger);
    m_raised = true;
}

void MusicRuleLifetimeTrigger::OnDisable() {
    if (!m_raised) return;
    // Cleared before the rules are looked up, so the next enable can raise the trigger again even
    // if they are gone by now.
    m_raised = false;
    if (MusicSelectionRules* rules = MusicSelectionRules::Instance()) rules->Untrigger(m_trigger);
}
