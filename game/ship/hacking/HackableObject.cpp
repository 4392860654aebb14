/*
 * Keeps the hacked state of one object and tells listeners when it changes. SubmitHackCode and
 * AutoHack both end by setting m_isHacked and raising OnObjectHacked, while ResetHack undoes them.
 * Tick counts the time spent hacked, keeps the countdown alert filled in and calls ResetHack
 * itself when an automatic un-hack is due. The alert goes through ShowAlert, so it is registered
 * and removed once per change.
 */
#include "game/ship/hacking/HackableObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(HackableObject);

HackableObject::HackableObject() {
    m_isHackedAlert.m_colour[0] = 0.0f;
    m_isHackedAlert.m_colour[2] = 0.0f;
    m_isHackedAlert.m_hasTimer = true;
    m_isHackedAlert.m_hasProgressBar = true;
    m_isHackedAlert.m_priority = 0;
}

void HackableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackLanguage", m_hackLanguage);
    engine::Field(v, "m_hackSource", m_hackSource);
    engine::Field(v, "m_itemName", m_itemName);
    engine::Field(v, "m_useHackSuccessfulSpeech", m_useHackSuccessfulSpeech);
    engine::Field(v, "m_hackSuccessfulComputerSpeech", m_hackSuccessfulComputerSpeech);
    engine::Field(v, "m_autoUnhack", m_autoUnhack);
    engine::Field(v, "m_autoUnhackTimer", m_autoUnhackTimer);
    engine::Field(v, "m_showHackLengthCountdown", m_showHackLengthCountdown);
    engine::Field(v, "m_hackLengthCountdownNamedText", m_hackLengthCountdownNamedText);
    engine::Field(v, "m_tagShouldShowHackable", m_tagShouldShowHackable);
}

void HackableObject::OnDisable() { ShowAlert(false); }

void HackableObject::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void HackableObject::Tick(float dt) {
    m_isHackedAlert.m_textKey = m_hackLengthCountdownNamedText;
    bool show = false;
    if (m_isHacked) {
        if (m_autoUnhack && m_showHackLengthCountdown) {
            // The time left is taken before dt is added, so the first hacked tick shows the whole
            // time: 45 of 45 s gives progress 1, and 9 s left gives 0.2.
            const float left = m_autoUnhackTimer - m_hackedForTimer;
            m_isHackedAlert.m_timeRemaining = left;
            m_isHackedAlert.m_progress = m_autoUnhackTimer > 0.0f ? left / m_autoUnhackTimer : 0.0f;
            show = true;
        }
        m_hackedForTimer += dt;
        if (m_autoUnhack && m_hackedForTimer > m_autoUnhackTimer) {
            ResetHack();
            // ResetHack has just run, so the alert has to go in this same tick.
            show = false;
        }
    }
    ShowAlert(show);
}

void HackableObject::ShowAlert(bool show) {
    // Tick calls this every frame; without the check the same alert would be registered again and
    // again.
    if (show == m_alertShowing) return;
    m_alertShowing = show;
    StationCrewServices& crew = StationCrewServices::Find();
    if (show)
        crew.RegisterActiveAlert(&m_isHackedAlert);
    else
        crew.RemoveActiveAlert(&m_isHackedAlert);
}

bool HackableObject::SubmitHackCode(const HackCode& hc) {
    HackCodeSource* source = m_hackSource.Get();
    // The result tells whether the code matched, not whether the object is now hacked: the first
    // of several codes returns true too.
    if (!source || !source->DoMatchSubmitted(hc)) return false;
    if (source->AreAllSubmitted() && !m_isHacked) {
        m_isHacked = true;
        OnObjectHacked.Invoke();
    }
    return true;
}

void HackableObject::AutoHack() {
    if (m_isHacked) return;
    m_isHacked = true;
    OnObjectHacked.Invoke();
}

void HackableObject::ResetHack() {
    m_isHacked = false;
    // New codes are made before the event is raised, so listeners find the object un-hacked with
    // its source already renewed.
    if (HackCodeSource* source = m_hackSource.Get()) source->Regenerate();
    m_hackedForTimer = 0.0f;
    OnObjectUnhacked.Invoke();
}

std::string HackableObject::GetHackableName() const { return ShipInteriorServices::Get().GetNamedText(m_itemName); }

bool HackableObject::ShouldDisplayIncomingCodes() const {
    const HackCodeSource* source = m_hackSource.Get();
    return source && source->ShouldDisplayCode();
}

bool HackableObject::ShouldDisplaySavedCodes() const {
    const HackCodeSource* source = m_hackSource.Get();
    return source && source->IsSavedOrGivenCode();
}
