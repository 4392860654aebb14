/*
 * Runs a beam shot in two phases off one clock, m_t, which SetUp zeroes and DoPostUpdate advances.
 * While guiding, the ray is still cast, but with zero damage, and only the guide display shows;
 * afterwards the damage, the start event and the main display take over. The end event is posted
 * from both Disengage and OnDisable, after the base class has done its part.
 */
#include "game/combat/weapons/ShipBeamWithGuide.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/IBeamDisplay.h"

VX_REGISTER_COMPONENT(ShipBeamWithGuide);

void ShipBeamWithGuide::VisitFields(engine::FieldVisitor& v) {
    ShipBeam::VisitFields(v);
    engine::Field(v, "m_guideDurationFraction", m_guideDurationFraction);
    engine::Field(v, "m_guideBeam", m_guideBeam);
    engine::Field(v, "m_mainBeamStartEvent", m_mainBeamStartEvent);
    engine::Field(v, "m_mainBeamEndEvent", m_mainBeamEndEvent);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

float ShipBeamWithGuide::MainBeamThickness(float t, float duration, float guideFraction) {
    // A duration of zero or less counts as a shot already at its end, which also avoids dividing
    // by it.
    const float c = duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
    // A guide taking the whole shot leaves no main beam to swell.
    if (guideFraction >= 1.0f) return 0.66f;
    const float f = guideFraction;
    // A triangle over the main beam's own time. With a 4 s shot and a guide of 0.25, t = 3.25
    // gives c = 0.8125, three quarters of the way through, and a width of 0.825. Callers should
    // pass times after the guide: t = 0 would give 0.44, below the usual 0.66.
    return (1.0f - std::fabs((c - f) / (1.0f - f) - 0.5f) * 2.0f) * 0.33f + 0.66f;
}

void ShipBeamWithGuide::SetUp(const WeaponDefinition& wd, float damageMultiplier, DamageTeam damageTeam,
                              CharacterAvatar* fromCharacter, float powerScaleNormalised,
                              TargetIdentifier* fromTarget) {
    // A beam from the pool still holds the last shot's clock, which would make it skip the guide.
    m_t = 0.0f;
    m_hasStartedMainBeam = false;
    ShipBeam::SetUp(wd, damageMultiplier, damageTeam, fromCharacter, powerScaleNormalised, fromTarget);
}

void ShipBeamWithGuide::PostEnd() const {
    if (!m_mainBeamEndEvent.empty()) engine::Audio::PostEvent(m_mainBeamEndEvent, m_audioVoice.Get());
}

void ShipBeamWithGuide::Disengage() {
    ShipBeam::Disengage();
    PostEnd();
}

void ShipBeamWithGuide::OnDisable() {
    ShipBeam::OnDisable();
    PostEnd();
}

void ShipBeamWithGuide::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_t += dt;
    const float duration = m_weaponDefinition ? m_weaponDefinition->GetMaxBeamDuration() : 0.0f;
    // For a 4 s shot and a fraction of 0.25 this holds while m_t is below 1 s. Without a
    // definition the duration is 0 and the main beam starts on the first step.
    const bool guiding = m_t < duration * m_guideDurationFraction;
    if (guiding) {
        m_damageInformation.m_maxDamage = 0.0f;
        m_damageInformation.m_effectHintType = EffectHintType::NoEffect;
        m_damageInformation.m_suppressHitAudio = true;
        m_damageFXDelay = 0.0f;
    } else {
        if (!m_hasStartedMainBeam) {
            m_hasStartedMainBeam = true;
            if (!m_mainBeamStartEvent.empty()) engine::Audio::PostEvent(m_mainBeamStartEvent, m_audioVoice.Get());
        }
        m_damageInformation.m_maxDamage = DamageThisStep(dt);
        RunImpactEffectDelay(dt);
    }
    m_damageInformation.m_minDamage = 0.0f;
    engine::Vector3 end;
    DamageReceiver* struck = nullptr;
    const bool hit = DoRayDamage(hits, startIndex, max, end, struck);
    const engine::Vector3 start = GetGameObject().GetTransform().GetPosition();
    IBeamDisplay* guide = m_guideBeam.Get();
    IBeamDisplay* main = m_beamDisplay.Get();
    if (guiding) {
        if (guide) guide->SetUp(start, end, 1.0f);
        if (main) main->Hide();
        // Leaving here keeps m_hasHit untouched, so a surface touched by the guide does not use up
        // the first-hit explosion.
        return;
    }
    if (hit) {
        ExplodeOnFirstHit(end);
        m_hasHit = true;
    }
    if (main) main->SetUp(start, end, MainBeamThickness(m_t, duration, m_guideDurationFraction));
    if (guide) guide->Hide();
}
