/*
 * Plays out the comet's pass from one clock, m_time: each Tick sets the alert, the sky and fog
 * tint and the clip's pose from it, then adds the frame's time. OnEnable registers the alert and
 * the sky fader and starts the sound, and OnDisable takes all three back. Disabling does not reset
 * the clock, so a comet enabled again goes on from where it was.
 */
#include "game/missions/hazards/RadioactiveComet.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(RadioactiveComet);

RadioactiveComet::RadioactiveComet() : m_skyboxFader(std::make_shared<SkyFadeContribution>()) {}

RadioactiveComet::~RadioactiveComet() = default;

void RadioactiveComet::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_duration", m_duration);
    engine::Field(v, "m_animation", m_animation);
    engine::Field(v, "m_skyboxColor", m_skyboxColor);
    engine::Field(v, "m_fogColor", m_fogColor);
    engine::Field(v, "m_fogDistanceMultiplier", m_fogDistanceMultiplier);
    engine::Field(v, "m_maxSkyboxAlpha", m_maxSkyboxAlpha);
    engine::Field(v, "m_skyboxFadeTime", m_skyboxFadeTime);
    engine::Field(v, "m_radioactiveParticles", m_radioactiveParticles);
    engine::Field(v, "m_audioFadeLength", m_audioFadeLength);
}

void RadioactiveComet::ShowClipAt(float normalizedTime) {
    if (engine::ClipPlayer* clip = m_animation.Get()) {
        clip->SetNormalizedTime(normalizedTime);
        clip->Sample();
    }
}

void RadioactiveComet::Start() {
    const AreaManager* areas = AreaManager::Instance();
    if (const AreaInformation* area = areas ? areas->GetCurrentAreaInformation() : nullptr) {
        const float angle = engine::SharedRandom::Range(area->GetCometConstrainAngleDegreesStart(),
                                                        area->GetCometConstrainAngleDegreesEnd());
        engine::Transform& transform = GetTransform();
        // Multiplied from the left, so the comet's path turns about the world's up axis and keeps
        // its authored tilt.
        transform.SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::Up) * transform.GetRotation());
    }
    ShowClipAt(0.0f);
}

void RadioactiveComet::OnEnable() {
    if (!m_alert) m_alert = HazardAlert::Make(c_alertKey, true);
    HazardAlert::Show(m_alert.get(), true);
    HazardSkyServices::Get().RegisterFader(m_skyboxFader);
    engine::Audio::PostEvent("RADIOACTIVE_COMET_START", &GetGameObject());
    m_isAudioPlaying = true;
}

void RadioactiveComet::OnDisable() {
    // Made neutral before removal, so whoever still holds the shared fader reads no tint.
    m_skyboxFader->m_colorTarget = engine::Color{0, 0, 0, 0};
    m_skyboxFader->m_fogColorLerpTo = m_fogColor;
    m_skyboxFader->m_fogDistanceMultiplier = 1.0f;
    m_skyboxFader->m_fogColorLerp = 0.0f;
    HazardSkyServices::Get().RemoveFader(m_skyboxFader);
    // Posted even when Tick has already posted the slower stop.
    engine::Audio::PostEvent("RADIOACTIVE_COMET_STOP_FAST", &GetGameObject());
    m_isAudioPlaying = false;
    HazardAlert::Show(m_alert.get(), false);
}

float RadioactiveComet::GetFade(float time) const {
    const float f = m_skyboxFadeTime;
    // Without a fade time the tint is full until the end, and the division below is avoided.
    if (f <= 0.0f) return time <= m_duration ? 1.0f : 0.0f;
    // The rise so far less the part of the last f seconds already gone. For 20 s with f = 3, 18.5
    // gives (3 - 1.5) / 3 = 0.5. Below 2f the two ramps overlap and the tint never reaches 1.
    return engine::Mathf::Clamp01((std::min(time, f) - std::max(time - m_duration + f, 0.0f)) / f);
}

void RadioactiveComet::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void RadioactiveComet::Tick(float dt) {
    // A duration of zero also ends here, before anything is divided by it. The flag keeps later
    // ticks from asking for the destruction again.
    if (m_time >= m_duration) {
        if (!m_destroying) {
            m_destroying = true;
            if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
        }
        return;
    }
    if (m_alert) {
        m_alert->m_timer = m_duration - m_time;
        m_alert->m_progress = m_time / m_duration;
    }
    const float fade = GetFade(m_time);
    m_skyboxFader->m_colorTarget =
        engine::Color{m_skyboxColor.r, m_skyboxColor.g, m_skyboxColor.b, fade * m_maxSkyboxAlpha};
    m_skyboxFader->m_fogColorLerpTo = m_fogColor;
    m_skyboxFader->m_fogColorLerp = fade;
    // Blends from 1, which changes nothing: a multiplier of 0.5 at half fade gives 0.75.
    m_skyboxFader->m_fogDistanceMultiplier = 1.0f + fade * (m_fogDistanceMultiplier - 1.0f);
    // A comet shorter than 6 s has its emission off from its first tick.
    if (m_time > m_duration - c_particlesOffBeforeEnd)
        if (engine::ParticleSystem* particles = m_radioactiveParticles.Get()) particles->SetEmissionEnabled(false);
    // The flag makes this stop go out once, though the condition holds until the end.
    if (m_time > m_duration - m_audioFadeLength && m_isAudioPlaying) {
        engine::Audio::PostEvent("RADIOACTIVE_COMET_STOP", &GetGameObject());
        m_isAudioPlaying = false;
    }
    ShowClipAt(m_time / m_duration);
    // Added last, so the first tick shows the pass at time 0.
    m_time += dt;
}
