// A countdown shown on the alert strip that fires its outputs at zero. Its start list goes at once;
// the bar is withdrawn when the countdown ends or its level object is switched off.
#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/control/alerts/EventAlertController.h"

class AwayTeamMechanismAlertTimer : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void DoSwitchOn() override;
    void DoSwitchOff() override {}
    void GetLinks(std::vector<AwayTeamMechanismLink>& out) const override;
    bool IsCountingDown() const { return m_isCountingDown; }
    const EventAlertController::ActiveEventAlert* GetAlert() const { return m_alert.get(); }

    float m_timeToCountdown = 0.0f;
    std::string m_alertText;
    EventAlertDisplay::BackgroundType m_backgroundType = EventAlertDisplay::BackgroundType::Blue;
    AwayTeamMechanismList m_mechanismsToFireSuccessfulStart;
    AwayTeamMechanismList m_mechanismsToFireOn;
    AwayTeamMechanismList m_mechanismsToFireOff;
    bool m_onlyAllowOnce = false;

private:
    engine::Routine Countdown();
    // True once the countdown has ended (and fired).
    bool Advance(float t);
    void RemoveAlert();

    bool m_isCountingDown = false;
    bool m_hasFired = false;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_alert;
};
