/*
 * Writes a value to one named bool of the linked animator. The value arrives already negated for
 * an off signal, and a handle that resolves to nothing is skipped.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetAnimatorBool.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetAnimatorBool);

void AwayTeamMechanismSetAnimatorBool::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_boolName", m_boolName);
    engine::Field(v, "m_setBoolTrue", m_setBoolTrue);
}

void AwayTeamMechanismSetAnimatorBool::Set(bool value) {
    if (engine::Animator* a = m_animator.Get()) a->SetBool(m_boolName, value);
}
