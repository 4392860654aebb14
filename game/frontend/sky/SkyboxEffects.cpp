/*
 * Turns requests about the sky into animator parameters and star objects switched on or off.
 * Storms and showers are bools that hold until they are set again, while flares and the reset are
 * triggers. Nothing is remembered here, and a part whose handle yields nothing is skipped.
 */
#include "game/frontend/sky/SkyboxEffects.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SkyboxEffects);

void SkyboxEffects::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_effectsAnimator", m_effectsAnimator);
    engine::Field(v, "m_normalStars", m_normalStars);
    engine::Field(v, "m_hemisphereStars", m_hemisphereStars);
}

void SkyboxEffects::Reset() {
    if (engine::Animator* animator = m_effectsAnimator.Get()) {
        animator->SetBool("MeteorShowerIsActive", false);
        animator->SetTrigger("ResetToNoEffectsActive");
    }
}

// The two fields exclude each other: Normal shows the first and hides the second, Hemisphere the
// reverse.
void SkyboxEffects::SetStarsType(StarsType st) {
    if (engine::GameObject* normal = m_normalStars.Get()) normal->SetActive(st == StarsType::Normal);
    if (engine::GameObject* hemisphere = m_hemisphereStars.Get()) hemisphere->SetActive(st == StarsType::Hemisphere);
}

// The rotation is applied when switching off too, so a caller ending a shower should pass the
// direction it already has, or the rig turns while the shower ends.
void SkyboxEffects::SetMeteorShowerActive(bool active, const engine::Quaternion& rotation) {
    engine::Animator* animator = m_effectsAnimator.Get();
    if (!animator) return;
    animator->GetTransform().SetRotation(rotation);
    animator->SetBool("MeteorShowerIsActive", active);
}

void SkyboxEffects::SetIonStormActive(bool active) {
    if (engine::Animator* animator = m_effectsAnimator.Get()) animator->SetBool("IonStormIsActive", active);
}

void SkyboxEffects::SetNeutrinoStormActive(bool active) {
    if (engine::Animator* animator = m_effectsAnimator.Get()) animator->SetBool("NeutrinoStormIsActive", active);
}

void SkyboxEffects::DoIonStormFlare() {
    if (engine::Animator* animator = m_effectsAnimator.Get()) animator->SetTrigger("IonStormFlare");
}

void SkyboxEffects::DoNeutrinoStormFlare() {
    if (engine::Animator* animator = m_effectsAnimator.Get()) animator->SetTrigger("NeutrinoStormFlare");
}
