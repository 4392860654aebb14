// The antimatter bomb: carried by the tractor beam and released outside the ship in its target
// area once its enabler allows it, it charges (an alert counts down), arms, drops onto the sky
// layer and flies onto Reravidia, whose destruction it starts. Released anywhere else it shows its
// wrong-area look and stays grabbable.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/control/alerts/EventAlertController.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class AreaData;
class Reravidia;
class TractorBeamGrabbableObject;

class AntimatterBomb : public engine::Component {
public:
    enum class State { Unarmed, Arming, Flying, Landed };

    static constexpr const char* c_alertText = "ui_alert_antimatter_bomb_arming_countdown";
    static constexpr const char* c_achievement = "Brastovane";
    static constexpr const char* c_skyLayer = "Skybox";

    AntimatterBomb();
    ~AntimatterBomb() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The tractor beam's release: aboard does nothing.
    void OnReleased(bool onBoardShip);
    bool IsArmed() const { return m_isArmed; }
    void SetReadyForArming(bool ready) { m_readyToArm = ready; }
    bool IsReadyForArming() const { return m_readyToArm; }
    State GetState() const { return m_state; }
    const EventAlertController::ActiveEventAlert* GetArmingAlert() const { return m_armingAlert.get(); }

    engine::Event<> OnBombReleased;

    engine::Handle<TractorBeamGrabbableObject> m_grabbable;
    engine::Handle<engine::GameObject> m_unarmedHierarchy;
    engine::Handle<engine::GameObject> m_armingHierarchy;
    engine::Handle<engine::GameObject> m_armedHierarchy;
    engine::Handle<engine::GameObject> m_wrongAreaHierarchy;
    engine::Handle<engine::ParticleSystem> m_armingParticles;
    engine::Handle<engine::GameObject> m_blip;
    float m_chargeTime = 5.0f;
    float m_travelTime = 10.0f;
    AreaData* m_targetArea = nullptr;

private:
    engine::Routine Arm();
    engine::Routine Fly();
    void ShowLooks(bool unarmed, bool arming, bool armed);
    void SetEmission(bool on);
    void ShowAlert(bool show);
    static Reravidia* FindReravidia();

    std::unique_ptr<EventAlertController::ActiveEventAlert> m_armingAlert;
    State m_state = State::Unarmed;
    bool m_isArmed = false;
    bool m_readyToArm = false;
    bool m_started = false;
    float m_armTime = 0.0f;
    float m_flightTime = 0.0f;
    engine::Vector3 m_flightStart;
};
