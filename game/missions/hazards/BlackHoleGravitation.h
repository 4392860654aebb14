// An area's black hole: whenever the pilot's seat is empty or the engines have no power it drags
// the player ship towards it, first after a grace countdown, then ever faster until it is too late:
// everyone aboard is lost and the mission ends lost. A seated pilot with powered engines lets the
// pull die away; once it is slow enough the grace countdown starts over.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/control/alerts/EventAlertController.h"

namespace engine {
class Transform;
}

class BlackHoleGravitation : public engine::Component {
public:
    enum class CurrentPlayerPullState { DelayStart = 0, Pulling = 1, TooLate = 2 };
    // Below this pull speed a ship no longer gravitating is free again.
    static constexpr float c_releaseSpeed = 5.0f;
    static constexpr const char* c_strainEvent = "SHIP_STRAIN";

    BlackHoleGravitation();
    ~BlackHoleGravitation() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    float GetPullAcceleration() const { return m_pullAcceleration; }

    // One step of the pull on `ship` (none: only the state and the alerts move).
    void Step(float deltaTime, bool pilotMissing, bool noPower, engine::Transform* ship);

    CurrentPlayerPullState GetPullState() const { return m_currentPullState; }
    bool IsGravitating() const { return m_isGravitating; }
    float GetPullSpeed() const { return m_currentPullSpeed; }
    void SetPullSpeed(float speed) { m_currentPullSpeed = speed; }
    float GetGraceTimer() const { return m_initialTimer; }
    // The unit direction of the pull: the black hole's position seen from the world origin.
    engine::Vector3 GetPullDirection() const;

    float m_maxSpeedIncreaseEnginePower = 50.0f;
    float m_shipAccelerationRate = 0.5f;
    float m_spinRate = 0.0f;
    float m_initialNormalCountdown = 0.0f;
    float m_pullAcceleration = 0.0f;
    engine::Handle<engine::Transform> m_blackHoleCameraRig;
    std::string m_musicTrigger;

    std::unique_ptr<EventAlertController::ActiveEventAlert> m_blackHoleAlert;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_blackHoleAlertIncrease;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_blackHoleAlertPilot;
    std::unique_ptr<EventAlertController::ActiveEventAlert> m_blackHoleAlertRepair;

private:
    void SetGravitating(bool gravitating);
    void BecomeTooLate(engine::Transform* ship);
    void UpdateTitleAlert();
    void StepStrainSound(float deltaTime);
    void SetMusic(bool raised);

    CurrentPlayerPullState m_currentPullState = CurrentPlayerPullState::DelayStart;
    bool m_isGravitating = false;
    bool m_musicRaised = false;
    float m_currentPullSpeed = 0.0f;
    float m_initialTimer = 0.0f;
    float m_nextAudioDelay = 0.0f;
    float m_timeSinceLastAudio = 0.0f;
};
