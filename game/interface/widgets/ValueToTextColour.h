// Colours a readout by its value (station effectiveness, aim): the colour of the first setting
// whose threshold lies above the value, or the colour above the last threshold. Settings are in
// ascending threshold order. The same value twice sets the colour once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class TextSetter;

class ValueToTextColour : public engine::Component {
public:
    struct TextColorSetting {
        float m_threshold = 0.0f;
        engine::Color m_color{1, 1, 1, 1};
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    void SetColor(float valueIn);

    void SetUp(TextSetter* textSetter, std::vector<TextColorSetting> orderedSettings, engine::Color aboveLastColor);

private:
    engine::Handle<TextSetter> m_textSetter;
    std::vector<TextColorSetting> m_orderedSettings;
    engine::Color m_aboveLastColor{1, 1, 1, 1};
    float m_lastValue = 0.0f;
    bool m_isSet = false;
};
