/*
 * Counts m_currentTime down in Update and asks the manager to bring the team back once it drops
 * below zero. StartTimer and StopTimer change just the counting flag and the station's mark; the
 * next Update notices that the flag differs from m_isShowingAlert and shows or hides the alert.
 * The alert object is built once in Start and owned here, while the alert controller is handed a
 * plain pointer to it.
 */
#include "game/awayteam/AwayTeamForcedReturnTimer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/stations/LandableStation.h"

VX_REGISTER_COMPONENT(AwayTeamForcedReturnTimer);

void AwayTeamForcedReturnTimer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startCountingDown", m_startCountingDown);
    engine::Field(v, "m_timerMax", m_timerMax);
    engine::Field(v, "m_alertText", m_alertText);
    engine::Field(v, "m_markLandableForDestroy", m_markLandableForDestroy);
}

void AwayTeamForcedReturnTimer::Start() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(m_alertText) : nullptr;
    // The alert is built even when there is no catalogue or text, with an empty string in its
    // place, so the countdown still has something to show.
    m_currentAlert = std::make_unique<EventAlertController::ActiveEventAlert>(
        text ? text->GetProcessed() : ProcessedString::Empty(), EventAlertDisplay::BackgroundType::Red, true, true, 999,
        ProcessedString::Empty());
    m_currentTime = m_timerMax;
    if (m_startCountingDown) StartTimer();
}

void AwayTeamForcedReturnTimer::StartTimer() {
    // A repeated call while counting isn't logged again. The time is rounded up for the log: 8.2
    // seconds left reads as 9 s.
    if (!m_isCountingDown)
        DebugLogWrapper::Log("[AWAY TEAM] Forced return " + GetGameObject().GetName() + " counts down from " +
                             std::to_string(static_cast<int>(std::ceil(m_currentTime))) + " s");
    m_isCountingDown = true;
    if (m_markLandableForDestroy) MarkStation(true);
}

void AwayTeamForcedReturnTimer::StopTimer() {
    m_isCountingDown = false;
    if (m_markLandableForDestroy) MarkStation(false);
}

void AwayTeamForcedReturnTimer::MarkStation(bool marked) const {
    AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    if (LandableStation* station = manager ? manager->GetRelatedLandableStation() : nullptr)
        station->SetMarkedForDestroyByAwayTeam(marked);
}

void AwayTeamForcedReturnTimer::Update() {
    if (m_isCountingDown) {
        AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
        // Asked for again on each counting frame, so the request needs to outlast just one frame.
        if (manager) manager->KeepTensionFor(c_tensionSeconds);
        m_currentTime -= static_cast<float>(engine::Time::DeltaTime());
        // The return switches this level off, which takes the alert with it.
        if (m_currentTime < 0.0f && manager) {
            DebugLogWrapper::Log("[AWAY TEAM] Forced return " + GetGameObject().GetName() + " ran out");
            manager->ReturnToShip();
            if (!m_currentAlert) return;
        }
    }
    // If the return has already run OnDisable, both flags are false by now and the last check of
    // this method doesn't bring the alert back.
    if (m_currentAlert) {
        m_currentAlert->m_timer = std::max(m_currentTime, 0.0f);
        // With 8 of 10 seconds left the progress is 0.8. A maximum of zero gives 0 and avoids the
        // division.
        m_currentAlert->m_progress = m_timerMax > 0.0f ? std::clamp(m_currentTime / m_timerMax, 0.0f, 1.0f) : 0.0f;
    }
    if (m_isCountingDown != m_isShowingAlert) ShowAlert(m_isCountingDown);
}

void AwayTeamForcedReturnTimer::ShowAlert(bool show) {
    m_isShowingAlert = show;
    EventAlertController* alerts = show ? EventAlertController::Instance() : EventAlertController::InstanceDontFetch();
    if (!alerts || !m_currentAlert) return;
    if (show)
        alerts->RegisterActiveAlert(m_currentAlert.get());
    else
        alerts->RemoveActiveAlert(m_currentAlert.get());
}

// The alert comes off the controller here because it would otherwise keep a pointer to an object
// this component owns. The counting flag is cleared directly and not through StopTimer, which
// would also take the destroy mark off the station.
void AwayTeamForcedReturnTimer::OnDisable() {
    if (m_isShowingAlert) ShowAlert(false);
    m_isCountingDown = false;
}
