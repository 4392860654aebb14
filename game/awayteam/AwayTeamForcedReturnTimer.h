// A deadline on an away level: while it runs a red alert counts down on the alert strip and the
// music stays tense; at zero the team is sent back aboard, and a station marked for destruction
// then blows up behind the departing ship. Stopping keeps the time left.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/control/alerts/EventAlertController.h"

class AwayTeamForcedReturnTimer : public engine::Component {
public:
    static constexpr float c_tensionSeconds = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void StartTimer();
    void StopTimer();
    bool IsCountingDown() const { return m_isCountingDown; }
    float GetTimeLeft() const { return m_currentTime; }
    bool IsShowingAlert() const { return m_isShowingAlert; }
    const EventAlertController::ActiveEventAlert* GetAlert() const { return m_currentAlert.get(); }

    bool m_startCountingDown = false;
    float m_timerMax = 60.0f;
    std::string m_alertText;
    bool m_markLandableForDestroy = false;

private:
    void MarkStation(bool marked) const;
    void ShowAlert(bool show);

    bool m_isCountingDown = false;
    float m_currentTime = 0.0f;
    bool m_isShowingAlert = false;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_currentAlert;
};
