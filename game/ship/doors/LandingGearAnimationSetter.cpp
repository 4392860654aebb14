#include "game/ship/doors/LandingGearAnimationSetter.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(LandingGearAnimationSetter);

namespace {
// The legs may be a model placed below the animator only after its first step (the setter steps it
// while the ship is still being created): bones are looked for again while none were found.
void Step(engine::Animator& animator) {
    if (animator.GetBoneCount() == 0) animator.Rebind();
    animator.Advance(static_cast<float>(engine::Time::DeltaTime()));
}
}  // namespace

void LandingGearAnimationSetter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_landingGearAnimation", m_landingGearAnimation);
    engine::Field(v, "m_isExtended", m_isExtended);
}

void LandingGearAnimationSetter::OnEnable() {
    engine::Animator* animator = m_landingGearAnimation.Get();
    if (!animator) return;
    animator->SetBool("IsExtended", m_isExtended);
    animator->SetBool("InstantRetract", !m_isExtended);
    Step(*animator);
}

void LandingGearAnimationSetter::SetExtended(bool extended) {
    m_isExtended = extended;
    engine::Animator* animator = m_landingGearAnimation.Get();
    if (!animator) return;
    animator->SetBool("IsExtended", extended);
    Step(*animator);
    if (extended) animator->SetBool("InstantRetract", false);
}
