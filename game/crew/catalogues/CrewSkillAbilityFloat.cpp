/*
 * Loads a graded skill's two end points and turns a one-based level into a boost by clamped linear
 * interpolation.
 */
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

VX_REGISTER_ASSET(CrewSkillAbilityFloat);

void CrewSkillAbilityFloat::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_identifier", m_identifier);
    engine::Field(v, "m_startLevel1Based", m_startLevel1Based);
    engine::Field(v, "m_startBoost", m_startBoost);
    engine::Field(v, "m_endLevel1Based", m_endLevel1Based);
    engine::Field(v, "m_endBoost", m_endBoost);
    engine::Field(v, "m_titleNamedText", m_titleNamedText);
    engine::Field(v, "m_descriptionNamedText", m_descriptionNamedText);
}

float CrewSkillAbilityFloat::GetAmountFor(int32_t level1Based) const {
    // Equal levels would divide by zero.
    if (m_endLevel1Based == m_startLevel1Based) return m_endBoost;
    // Subtracting in double keeps levels that lie far apart from overflowing int32_t.
    float t = static_cast<float>(static_cast<double>(level1Based) - m_startLevel1Based) /
              static_cast<float>(static_cast<double>(m_endLevel1Based) - m_startLevel1Based);
    // The clamp holds the boost at its end values outside the range. Boosts may also fall: from
    // 0.5 to 0.1, halfway gives 0.3.
    return m_startBoost + (m_endBoost - m_startBoost) * engine::Mathf::Clamp01(t);
}
