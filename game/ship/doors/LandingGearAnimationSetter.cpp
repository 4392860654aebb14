/*
 * Copies the stored extended flag into two animator bools and advances the animator at once, from
 * SetExtended on a change and from OnEnable on showing.
 */
#include "game/ship/doors/LandingGearAnimationSetter.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(LandingGearAnimationSetter);

void LandingGearAnimationSetter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_landingGearAnimation", m_landingGearAnimation);
    engine::Field(v, "m_isExtended", m_isExtended);
}

void LandingGearAnimationSetter::OnEnable() {
    engine::Animator* animator = m_landingGearAnimation.Get();
    if (!animator) return;
    animator->SetBool("IsExtended", m_isExtended);
    animator->SetBool("InstantRetract", !m_isExtended);
    animator->Advance(static_cast<float>(engine::Time::DeltaTime()));
}

void LandingGearAnimationSetter::SetExtended(bool extended) {
    // Stored before the animator check, so a state set without an animator is still applied by a
    // later OnEnable.
    m_isExtended = extended;
    engine::Animator* animator = m_landingGearAnimation.Get();
    if (!animator) return;
    animator->SetBool("IsExtended", extended);
    animator->Advance(static_cast<float>(engine::Time::DeltaTime()));
    // Cleared after Advance, so that step still runs with the previous value.
    if (extended) animator->SetBool("InstantRetract", false);
}
