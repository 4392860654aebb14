#include "game/frame/FlashManagerFlashSetting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(FlashManagerFlashSetting);

void FlashManagerFlashSetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_duration", m_duration);
    engine::Field(v, "m_frequency", m_frequency);
    engine::Field(v, "m_fade", m_fade);
    engine::Field(v, "m_levels", m_levels);
    engine::Field(v, "m_phase", m_phase);
    engine::Field(v, "m_colour", m_colour);
}
