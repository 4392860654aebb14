/*
 * Runs a small state machine, advanced by Update, on one monitored ShipSystemHealth. It idles
 * until that system reports itself destroyed; from then on a single countdown times the delay
 * before the first burst, the length of a steam burst and the pauses in between. m_steamIsBursting
 * decides what an expired countdown means: end the steam, or choose the next burst. A system that
 * is whole again overrides the countdown and sends the component back to idle.
 */
#include "game/ship/systems/SystemBrokenAnimationHooks.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/systems/ShipSystemHealth.h"

VX_REGISTER_COMPONENT(SystemBrokenAnimationHooks);

void SystemBrokenAnimationHooks::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_steamBurstTransform", m_steamBurstTransform);
    engine::Field(v, "m_minSteamBurstHeight", m_minSteamBurstHeight);
    engine::Field(v, "m_maxSteamBurstHeight", m_maxSteamBurstHeight);
    engine::Field(v, "m_minSteamBurstAngle", m_minSteamBurstAngle);
    engine::Field(v, "m_maxSteamBurstAngle", m_maxSteamBurstAngle);
    engine::Field(v, "m_steamBurstParticleSystem", m_steamBurstParticleSystem);
    engine::Field(v, "m_smokeBurstParticleSystem", m_smokeBurstParticleSystem);
    engine::Field(v, "m_smokeBurstAudioName", m_smokeBurstAudioName);
    engine::Field(v, "m_steamBurstStart", m_steamBurstStart);
    engine::Field(v, "m_steamBurstEnd", m_steamBurstEnd);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_systemToMonitor", m_systemToMonitor);
    engine::Field(v, "m_rattleAnimation", m_rattleAnimation);
    engine::Field(v, "m_rattleAnimationClip", m_rattleAnimationClip);
    engine::Field(v, "m_shudderTransform", m_shudderTransform);
    engine::Field(v, "m_alarmStart", m_alarmStart);
    engine::Field(v, "m_alarmEnd", m_alarmEnd);
    engine::Field(v, "m_doAlarm", m_doAlarm);
}

// An empty event name means no sound is wanted. Without a voice component the event is posted on
// this component instead, so m_audioVoice is optional.
void SystemBrokenAnimationHooks::Post(const std::string& event) const {
    if (event.empty()) return;
    const engine::Component* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? static_cast<const engine::Object*>(voice) : this);
}

// Shared by the normal end of a burst and by a repair that cuts one short. It only switches
// emission off and never stops the system, so the next burst may find it still playing.
void SystemBrokenAnimationHooks::EndSteamBurst() {
    m_steamIsBursting = false;
    if (engine::ParticleSystem* steam = m_steamBurstParticleSystem.Get()) steam->SetEmissionEnabled(false);
    Post(m_steamBurstEnd);
}

void SystemBrokenAnimationHooks::Update() {
    const ShipSystemHealth* system = m_systemToMonitor.Get();
    if (!system) return;
    if (!m_isActive) {
        if (!system->IsDestroyed()) return;
        m_isActive = true;
        // The first burst comes no sooner than half a second after the destruction is noticed, as
        // this update returns without counting down.
        m_countdownTimer = 0.5f;
        if (m_doAlarm) Post(m_alarmStart);
        return;
    }
    // Tested before the countdown, so a repair ends the steam and the alarm on the next update
    // however much time is left.
    if (!system->IsDestroyed()) {
        if (m_steamIsBursting) EndSteamBurst();
        if (m_doAlarm) Post(m_alarmEnd);
        m_isActive = false;
        return;
    }
    m_countdownTimer -= static_cast<float>(engine::Time::DeltaTime());
    if (m_countdownTimer >= 0.0f) return;
    // Comes before the repair test below, so a burst already running still ends on time while a
    // repair is pumped.
    if (m_steamIsBursting) {
        EndSteamBurst();
        m_countdownTimer = engine::SharedRandom::Range(0.25f, 1.5f);
        return;
    }
    if (system->WasRepairedRecently()) return;  // the countdown stays below 0 while a repair is pumped
    // About six bursts in ten are steam, the rest smoke.
    if (engine::SharedRandom::Value() < 0.6f) {
        if (engine::Transform* t = m_steamBurstTransform.Get()) {
            engine::Vector3 p = t->GetLocalPosition();
            // Only the height is drawn anew; local x and z keep their values.
            p.y = engine::SharedRandom::Range(m_minSteamBurstHeight, m_maxSteamBurstHeight);
            t->SetLocalPosition(p);
            t->SetLocalEulerAngles(
                {0.0f, engine::SharedRandom::Range(m_minSteamBurstAngle, m_maxSteamBurstAngle), 0.0f});
        }
        if (engine::ParticleSystem* steam = m_steamBurstParticleSystem.Get()) {
            steam->SetEmissionEnabled(true);
            if (!steam->IsPlaying()) steam->Play();
        }
        Post(m_steamBurstStart);
        m_steamIsBursting = true;
        m_countdownTimer = engine::SharedRandom::Range(0.25f, 1.25f);
    } else {
        if (engine::ParticleSystem* smoke = m_smokeBurstParticleSystem.Get()) smoke->Play();
        Post(m_smokeBurstAudioName);
        if (engine::ClipPlayer* rattle = m_rattleAnimation.Get()) rattle->Play(m_rattleAnimationClip);
        // Smoke has no end step: the steam flag stays false, so when this pause expires a new
        // burst is chosen at once.
        m_countdownTimer = engine::SharedRandom::Range(2.5f, 3.0f);
    }
}
