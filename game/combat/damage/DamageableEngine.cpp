/*
 * Turns hits into DoDamage events and, for direct hits, adds an impact effect and a sound.
 * Listeners run first and do the actual health work; the last event argument tells direct hits
 * (true) from passed-through damage (false).
 */
#include "game/combat/damage/DamageableEngine.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageImpactEffects.h"
#include "game/flight/motion/GenericShipMotionController.h"

VX_REGISTER_COMPONENT(DamageableEngine);

void DamageableEngine::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hitAudioEvent", m_hitAudioEvent);
    engine::Field(v, "m_shipMotion", m_shipMotion);
}

void DamageableEngine::DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) {
    // A listener may destroy this object during the event, so the handle is checked before any
    // member is used again. A DirectOnly record also stops there, with the event raised but no
    // effect or sound.
    const engine::Handle<DamageableEngine> self(this);
    DoDamage.Invoke(info, info.m_maxDamage, hit.m_sourcePosition, hit.m_surfaceNormal, true);
    if (!self || info.m_damageType == DamageType::DirectOnly) return;
    const GenericShipMotionController* motion = m_shipMotion.Get();
    const engine::Vector3 velocity = motion ? motion->GetVelocity() : engine::Vector3{};
    DamageImpactEffects::Show(DamageImpactEffects::Surface::Engine, info.m_effectHintType, &GetTransform(),
                              DamageImpactEffects::Shifted(hit.m_sourcePosition, hit.m_surfaceNormal, velocity,
                                                           static_cast<float>(engine::Time::DeltaTime())),
                              hit.m_surfaceNormal);
    // The engines sound every hit, even from records that keep quiet elsewhere.
    if (!m_hitAudioEvent.empty()) engine::Audio::PostEvent(m_hitAudioEvent, &GetGameObject());
}

void DamageableEngine::DoPassThroughDamage(const DamageInformation& info, float amount) {
    // Passed-through damage has no point of impact, so position and normal are zero.
    DoDamage.Invoke(info, amount, engine::Vector3{}, engine::Vector3{}, false);
}
