// Left in the area an unstable wormhole led to: it holds the ship there for 60 to 90 s, counting
// down on the alert strip, then throws the ship through a wormhole to the final area.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/missions/events/MissionEventAction.h"

class AreaData;

class UnstableWormholeAreaController : public engine::Component {
public:
    static constexpr const char* c_stabilisingSpeech = "mission_dynamic_unstable_wormhole_stabilising";
    static constexpr float c_speechDelay = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The area the forced jump leads to; the set-up actions run in order.
    void SetUp(AreaData* targetArea);
    // One frame of the countdown (reachable for tests).
    void Tick(float deltaTime);

    float GetTimer() const { return m_timer; }
    float GetStartTimer() const { return m_startTimer; }
    bool HasStartedReturnJump() const { return m_startedReturnJump; }
    AreaData* GetFinalTargetArea() const { return m_finalTargetArea; }

    float m_unstableWormholeMinTime = 60.0f;
    float m_unstableWormholeMaxTime = 90.0f;
    MissionEventAction::Actions m_actionsToFire;
    std::string m_timeToStabiliseText;

    std::unique_ptr<EventAlertController::ActiveEventAlert> m_timeToStabiliseAlert;

private:
    void StartReturnJump();
    void SayStabilising();

    AreaData* m_finalTargetArea = nullptr;
    float m_timer = 0.0f;
    float m_startTimer = 0.0f;
    bool m_startedReturnJump = false;
    float m_speechCountdown = -1.0f;
};
