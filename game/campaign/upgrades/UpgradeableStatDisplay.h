// A statistic of a crew member, a gear item or a ship upgrade shown as a number over three bars:
// alone, or beside the value it would become, with the gain in a better bar, the loss in a worse
// bar and the signed change as text. A higher number is better.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

class ScalingProgressBar;
class TextSetter;

class UpgradeableStatDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetMinMax(float min, float max);
    void SetStat(int32_t value);
    void SetStat(int32_t value, int32_t comparisonValue);

    // Where value lies in the range, clamped to 0..1; 0 for a range with equal ends.
    float GetBarFraction(float value) const;
    // The change text: empty for equal values, else "+d" or "-d" for d = comparisonValue - value.
    static std::string ChangeText(int32_t value, int32_t comparisonValue);

    // Scene values, for code-built displays and tests.
    void SetParts(TextSetter* value, TextSetter* change, ScalingProgressBar* main, ScalingProgressBar* better,
                  ScalingProgressBar* worse);
    void SetColours(const engine::Color& better, const engine::Color& worse);

private:
    engine::Handle<TextSetter> m_numericalValueText;
    engine::Handle<TextSetter> m_numericalChangeValueText;
    engine::Handle<ScalingProgressBar> m_mainProgressBar;
    engine::Handle<ScalingProgressBar> m_betterStatProgressBar;
    engine::Handle<ScalingProgressBar> m_worseStatProgressBar;
    float m_min = 0.0f;
    float m_max = 100.0f;
    engine::Color m_fontColorBetter = engine::Color::Green;
    engine::Color m_fontColorWorse = engine::Color::Red;
};
