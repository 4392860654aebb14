// A device that must be hacked before its countdown runs out, or its mission actions fire. The
// countdown includes the time to fly to it at full speed and is worked out just after creation.
// Hacked in time, its effects stop and its renderers change to the hacked material.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/stations/StationCrewServices.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

class HackableTimerToSpawns : public engine::Component {
public:
    static constexpr float c_setUpDelay = 0.1f;

    HackableTimerToSpawns();

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Tick(float dt);
    void HackObject();
    const StationAlert& GetAlert() const { return m_alertActive; }
    bool IsAlertShowing() const { return m_alertShowing; }

    // The navigation object (a component offering IHackableNavigationTarget).
    engine::Handle<engine::Component> m_hackableNavigationObject;
    std::vector<engine::Handle<engine::ParticleSystem>> m_effectEnable;
    // Components offering IMissionEventAction, performed in order.
    std::vector<engine::Handle<engine::Component>> m_actionsToFireIfTimerExpires;
    float m_timeToHack = 30.0f;
    std::string m_alertTextCountdown;
    // Hacked, these renderers draw with the material switched to (the device shows it is safe).
    std::vector<engine::Handle<engine::Renderer>> m_renderer;
    engine::Material* m_materialToSwitchTo = nullptr;
    std::vector<engine::Handle<engine::ParticleSystem>> m_proximityAlertParticles;
    bool m_setTimer = false;
    bool m_used = false;
    float m_timer = c_setUpDelay;
    float m_startingTimer = 0.0f;
    StationAlert m_alertActive;

private:
    void ShowAlert(bool show);
    bool m_alertShowing = false;
    engine::Handle<engine::Component> m_subscribedTo;
};
