// A radioactive comet passing an area: it flies across the sky along its clip for a set time,
// tints sky and fog (fading in and out), warns with a timed radiation alert, stops its sound some
// seconds before it leaves and then destroys itself.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/missions/hazards/HazardAlert.h"
#include "game/missions/hazards/HazardSkyServices.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

class RadioactiveComet : public engine::Component {
public:
    static constexpr const char* c_alertKey = "area_display_warning_radiation";
    static constexpr float c_particlesOffBeforeEnd = 6.0f;

    RadioactiveComet();
    ~RadioactiveComet() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One frame of `dt` seconds (reachable for tests).
    void Tick(float dt);

    // The tint's share at `time`: rising over the first fade time, falling over the last.
    float GetFade(float time) const;
    float GetTime() const { return m_time; }
    bool IsAudioPlaying() const { return m_isAudioPlaying; }
    const SkyFadeContribution& GetSkyboxFader() const { return *m_skyboxFader; }
    const HazardAlert::Alert* GetAlert() const { return m_alert.get(); }

    float m_duration = 0.0f;
    engine::Handle<engine::ClipPlayer> m_animation;
    engine::Color m_skyboxColor;
    engine::Color m_fogColor;
    float m_fogDistanceMultiplier = 0.0f;
    float m_maxSkyboxAlpha = 0.5f;
    float m_skyboxFadeTime = 3.0f;
    engine::Handle<engine::ParticleSystem> m_radioactiveParticles;
    float m_audioFadeLength = 15.0f;

private:
    void ShowClipAt(float normalizedTime);

    float m_time = 0.0f;
    std::shared_ptr<SkyFadeContribution> m_skyboxFader;
    bool m_isAudioPlaying = false;
    bool m_destroying = false;
    std::unique_ptr<HazardAlert::Alert> m_alert;
};
