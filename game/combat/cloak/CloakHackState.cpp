/*
 * Times the global cloak disable and keeps its alert in step. DisableCloaks sets the shared flag
 * that each CloakAnimationController reads in its Update, Tick counts the time down, and
 * EndDisable undoes flag, timer and alert together. A timer above zero means a disable is running.
 * Ships sign in and out through their own enabling, and that count can cut the disable short.
 */
#include "game/combat/cloak/CloakHackState.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/cloak/CloakAnimationController.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(CloakHackState);

void CloakHackState::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timeToDisableCloaks", m_timeToDisableCloaks);
}

// A disable left over from an earlier mission ends here.
void CloakHackState::Awake() { CloakAnimationController::SetCloaksGloballyDisabled(false); }

void CloakHackState::Start() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // Without a catalogue or the named text the alert is still made, with an empty string.
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(c_alertText) : nullptr;
    m_cloaksHackedEventAlert = std::make_unique<EventAlertController::ActiveEventAlert>(
        text ? text->GetProcessed() : ProcessedString::Empty(), EventAlertDisplay::BackgroundType::Green, true, true,
        100, ProcessedString::Empty());
}

void CloakHackState::OnEnable() { UpdateList::RegisterUpdate(this); }

void CloakHackState::OnDisable() { UpdateList::DeregisterUpdate(this); }

void CloakHackState::OnDestroy() {
    // The alert strip is given a raw pointer to an alert owned here, so the alert has to be taken
    // off before this object frees it.
    EndDisable();
    CloakAnimationController::SetCloaksGloballyDisabled(false);
}

void CloakHackState::DisableCloaks() {
    // A hack may come before Start has run, so the alert is built here if need be.
    if (!m_cloaksHackedEventAlert) Start();
    CloakAnimationController::SetCloaksGloballyDisabled(true);
    // A new hack restarts the countdown and doesn't add to it: with 12 of 30 seconds left it goes
    // back to 30.
    m_disableTimer = m_timeToDisableCloaks;
    m_cloaksHackedEventAlert->m_timer = m_disableTimer;
    m_cloaksHackedEventAlert->m_progress = 1.0f;
    if (EventAlertController* strip = EventAlertController::Instance())
        if (!m_cloaksHackedEventAlert->IsRegistered()) strip->RegisterActiveAlert(m_cloaksHackedEventAlert.get());
}

void CloakHackState::UnregisterShip() {
    --m_cloakableShipsActive;
    if (m_cloakableShipsActive <= 0 && m_disableTimer > 0.0f) EndDisable();
}

void CloakHackState::EndDisable() {
    m_disableTimer = 0.0f;
    if (m_cloaksHackedEventAlert && m_cloaksHackedEventAlert->IsRegistered())
        if (EventAlertController* strip = EventAlertController::Instance())
            strip->RemoveActiveAlert(m_cloaksHackedEventAlert.get());
    // Ships that still want their cloak take it back at their next update, unless an EMP holds
    // them.
    CloakAnimationController::SetCloaksGloballyDisabled(false);
}

void CloakHackState::Tick() {
    if (m_disableTimer <= 0.0f) return;
    m_disableTimer -= static_cast<float>(engine::Time::DeltaTime());
    if (m_cloaksHackedEventAlert) {
        m_cloaksHackedEventAlert->m_timer = m_disableTimer;
        // The share of time left, so the bar runs down: 7.5 of 30 seconds left gives 0.25.
        m_cloaksHackedEventAlert->m_progress =
            m_timeToDisableCloaks > 0.0f ? m_disableTimer / m_timeToDisableCloaks : 0.0f;
    }
    // The ship count is checked here too, so a disable begun with no cloaking ship about ends at
    // the next tick.
    if (m_disableTimer <= 0.0f || m_cloakableShipsActive <= 0) EndDisable();
}
