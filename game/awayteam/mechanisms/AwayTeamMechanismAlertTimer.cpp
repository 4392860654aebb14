/*
 * An on signal starts the Countdown routine, which fires the start list, registers an alert and
 * updates it each frame until Advance finds the time used up. Advance withdraws the alert and then
 * sends the two output lists. m_alert is shared with OnDisable, which can remove it while the
 * routine waits.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismAlertTimer.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismAlertTimer);

void AwayTeamMechanismAlertTimer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timeToCountdown", m_timeToCountdown);
    engine::Field(v, "m_alertText", m_alertText);
    engine::Field(v, "m_backgroundType", m_backgroundType);
    engine::Field(v, "m_mechanismsToFireSuccessfulStart", m_mechanismsToFireSuccessfulStart);
    engine::Field(v, "m_mechanismsToFireOn", m_mechanismsToFireOn);
    engine::Field(v, "m_mechanismsToFireOff", m_mechanismsToFireOff);
    engine::Field(v, "m_onlyAllowOnce", m_onlyAllowOnce);
}

// Only the start list goes out in the calling signal unless the countdown is of nothing.
void AwayTeamMechanismAlertTimer::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    Collect(m_mechanismsToFireSuccessfulStart, out);
    Collect(m_mechanismsToFireOn, out, m_timeToCountdown <= 0.0f);
    Collect(m_mechanismsToFireOff, out, m_timeToCountdown <= 0.0f);
}

void AwayTeamMechanismAlertTimer::DoSwitchOn() {
    if (m_isCountingDown || (m_onlyAllowOnce && m_hasFired)) return;
    // Both flags are set before the routine starts, because the start list goes out at once and
    // may signal this timer again.
    m_isCountingDown = true;
    m_hasFired = true;
    StartRoutine(Countdown());
}

engine::Routine AwayTeamMechanismAlertTimer::Countdown() {
    SwitchOnAll(m_mechanismsToFireSuccessfulStart);
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(m_alertText) : nullptr;
    m_alert = std::make_unique<EventAlertController::ActiveEventAlert>(
        text ? text->GetProcessed() : ProcessedString::Empty(), m_backgroundType, true, true, 100,
        ProcessedString::Empty());
    if (EventAlertController* alerts = EventAlertController::Instance()) alerts->RegisterActiveAlert(m_alert.get());
    float t = m_timeToCountdown;
    m_alert->m_timer = t;
    m_alert->m_progress = 1.0f;
    // Tested before the first wait, so a countdown of zero or less fires within the calling
    // signal, as GetLinks reports.
    while (!Advance(t)) {
        co_await engine::NextFrame();
        t -= static_cast<float>(engine::Time::DeltaTime());
        // OnDisable may have removed the alert during the wait; the routine then ends without
        // firing its outputs.
        if (!m_alert) co_return;
        m_alert->m_timer = std::max(t, 0.0f);
        // With a countdown of 2 seconds and 1.5 left, progress is 0.75; the bar runs from full to
        // empty.
        m_alert->m_progress = m_timeToCountdown > 0.0f ? std::clamp(t / m_timeToCountdown, 0.0f, 1.0f) : 0.0f;
    }
}

bool AwayTeamMechanismAlertTimer::Advance(float t) {
    if (t > 0.0f) return false;
    RemoveAlert();
    SwitchOnAll(m_mechanismsToFireOn);
    SwitchOffAll(m_mechanismsToFireOff);
    // Cleared after both lists have gone out, so an output that loops back here cannot start a new
    // countdown midway.
    m_isCountingDown = false;
    return true;
}

void AwayTeamMechanismAlertTimer::RemoveAlert() {
    if (!m_alert) return;
    // The controller was given a raw pointer, so the alert is unregistered before it is destroyed.
    if (EventAlertController* alerts = EventAlertController::InstanceDontFetch())
        alerts->RemoveActiveAlert(m_alert.get());
    m_alert.reset();
}

void AwayTeamMechanismAlertTimer::OnDisable() { RemoveAlert(); }
