// A flash as design data: the settings a FlashManager starts a flash with.
#pragma once

#include <cstdint>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

class FlashManagerFlashSetting : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    float m_duration = 0.0f;  // 0: endless
    float m_frequency = 0.0f;
    float m_fade = 0.0f;
    int32_t m_levels = 1;
    float m_phase = 0.0f;
    engine::Color m_colour{1, 1, 1, 1};
};
