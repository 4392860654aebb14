/*
 * Passes the values of one flash to a field visitor; m_useGradientAndCurve decides which of them
 * count. A gradient flash uses the gradient, curve, curve length and duration, while a pulse uses
 * the duration and the remaining fields.
 */
#include "game/frame/FlashManagerFlashSetting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(FlashManagerFlashSetting);

void FlashManagerFlashSetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_useGradientAndCurve", m_useGradientAndCurve);
    engine::Field(v, "m_gradient", m_gradient);
    engine::Field(v, "m_animationCurve", m_animationCurve);
    engine::Field(v, "m_curveTimeLength", m_curveTimeLength);
    engine::Field(v, "m_duration", m_duration);
    engine::Field(v, "m_flashFrequency", m_flashFrequency);
    engine::Field(v, "m_fadeEffect", m_fadeEffect);
    engine::Field(v, "m_phaseAmt", m_phaseAmt);
    engine::Field(v, "m_levels", m_levels);
    engine::Field(v, "m_maxColor", m_maxColor);
}
