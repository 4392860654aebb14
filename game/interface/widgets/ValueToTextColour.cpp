/*
 * Picks a colour for a value from an ordered list of thresholds and passes it to a text setter.
 * SetUp or the visited fields supply the list, and SetColor remembers the last value to skip
 * repeated work.
 */
#include "game/interface/widgets/ValueToTextColour.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(ValueToTextColour);

void ValueToTextColour::TextColorSetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_threshold", m_threshold);
    engine::Field(v, "m_color", m_color);
}

void ValueToTextColour::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_orderedSettings", m_orderedSettings);
    engine::Field(v, "m_aboveLastColor", m_aboveLastColor);
}

void ValueToTextColour::SetUp(TextSetter* textSetter, std::vector<TextColorSetting> orderedSettings,
                              engine::Color aboveLastColor) {
    m_textSetter = textSetter;
    m_orderedSettings = std::move(orderedSettings);
    m_aboveLastColor = aboveLastColor;
    // Forgets the remembered value, so the same number is coloured again under the new settings.
    m_isSet = false;
}

void ValueToTextColour::SetColor(float valueIn) {
    if (m_isSet && valueIn == m_lastValue) return;
    m_isSet = true;
    m_lastValue = valueIn;
    engine::Color color = m_aboveLastColor;
    // The comparison is strict and the first match wins. With thresholds 0.3 and 0.7, a value of
    // 0.3 skips the first setting and takes the second, while 0.7 matches none and keeps the
    // colour above the last. An empty list gives that colour too.
    for (const TextColorSetting& setting : m_orderedSettings)
        if (setting.m_threshold > valueIn) {
            color = setting.m_color;
            break;
        }
    if (TextSetter* text = m_textSetter.Get()) text->SetColor(color);
}
