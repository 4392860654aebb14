// What a destroyed system does to show it: an alarm while it is down, and by turns bursts of
// steam (a random height and yaw) and puffs of smoke with a rattle, at random intervals. A repair
// being pumped holds the next burst off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine
class ShipSystemHealth;

class SystemBrokenAnimationHooks : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    bool IsActive() const { return m_isActive; }
    bool IsSteamBursting() const { return m_steamIsBursting; }

    engine::Handle<engine::Transform> m_steamBurstTransform;
    float m_minSteamBurstHeight = 0.0f;
    float m_maxSteamBurstHeight = 0.0f;
    float m_minSteamBurstAngle = 0.0f;
    float m_maxSteamBurstAngle = 0.0f;
    engine::Handle<engine::ParticleSystem> m_steamBurstParticleSystem;
    engine::Handle<engine::ParticleSystem> m_smokeBurstParticleSystem;
    std::string m_smokeBurstAudioName;
    std::string m_steamBurstStart;
    std::string m_steamBurstEnd;
    engine::Handle<engine::Component> m_audioVoice;
    engine::Handle<ShipSystemHealth> m_systemToMonitor;
    engine::Handle<engine::ClipPlayer> m_rattleAnimation;
    std::string m_rattleAnimationClip;
    engine::Handle<engine::Transform> m_shudderTransform;
    std::string m_alarmStart;
    std::string m_alarmEnd;
    bool m_doAlarm = false;
    float m_countdownTimer = 0.0f;
    bool m_steamIsBursting = false;
    bool m_isActive = false;

private:
    void Post(const std::string& event) const;
    void EndSteamBurst();
};
