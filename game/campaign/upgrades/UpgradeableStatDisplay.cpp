/*
 * Turns one or two numbers into bar lengths, a value text and a signed change text. Both SetStat
 * overloads scale through GetBarFraction, so the range has to be set before them: SetMinMax stores
 * the ends and redraws nothing. Every part is optional, as Show and Fill skip a null target.
 */
#include "game/campaign/upgrades/UpgradeableStatDisplay.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"

VX_REGISTER_COMPONENT(UpgradeableStatDisplay);

namespace {
void Show(TextSetter* target, const std::string& text) {
    if (target) target->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
}

void Fill(ScalingProgressBar* bar, float value) {
    if (bar) bar->SetValue(value);
}
}  // namespace

void UpgradeableStatDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_numericalValueText", m_numericalValueText);
    engine::Field(v, "m_numericalChangeValueText", m_numericalChangeValueText);
    engine::Field(v, "m_mainProgressBar", m_mainProgressBar);
    engine::Field(v, "m_betterStatProgressBar", m_betterStatProgressBar);
    engine::Field(v, "m_worseStatProgressBar", m_worseStatProgressBar);
    engine::Field(v, "m_min", m_min);
    engine::Field(v, "m_max", m_max);
    engine::Field(v, "m_fontColorBetter", m_fontColorBetter);
    engine::Field(v, "m_fontColorWorse", m_fontColorWorse);
}

void UpgradeableStatDisplay::SetMinMax(float min, float max) {
    m_min = min;
    m_max = max;
}

void UpgradeableStatDisplay::SetParts(TextSetter* value, TextSetter* change, ScalingProgressBar* main,
                                      ScalingProgressBar* better, ScalingProgressBar* worse) {
    m_numericalValueText = value;
    m_numericalChangeValueText = change;
    m_mainProgressBar = main;
    m_betterStatProgressBar = better;
    m_worseStatProgressBar = worse;
}

void UpgradeableStatDisplay::SetColours(const engine::Color& better, const engine::Color& worse) {
    m_fontColorBetter = better;
    m_fontColorWorse = worse;
}

float UpgradeableStatDisplay::GetBarFraction(float value) const {
    // Equal ends would divide by zero below.
    if (m_min == m_max) return 0.0f;
    // In a range of 100 to 200, 125 gives 25 / 100 = 0.25, and 250 gives 1.5, clamped to 1.
    return std::clamp((value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

std::string UpgradeableStatDisplay::ChangeText(int32_t value, int32_t comparisonValue) {
    if (value == comparisonValue) return {};
    // Widened to 64 bits before the subtraction, since the difference of two 32-bit values can
    // overflow 32 bits.
    const int64_t change = int64_t{comparisonValue} - value;
    // A negative number brings its own minus sign, so just the plus is added.
    return (change > 0 ? "+" : "") + std::to_string(change);
}

void UpgradeableStatDisplay::SetStat(int32_t value) {
    Fill(m_mainProgressBar.Get(), GetBarFraction(static_cast<float>(value)));
    // Clears what an earlier comparison may have left in the two side bars.
    Fill(m_betterStatProgressBar.Get(), 0.0f);
    Fill(m_worseStatProgressBar.Get(), 0.0f);
    Show(m_numericalValueText.Get(), std::to_string(value));
    Show(m_numericalChangeValueText.Get(), "");
}

void UpgradeableStatDisplay::SetStat(int32_t value, int32_t comparisonValue) {
    const float a = GetBarFraction(static_cast<float>(value));
    const float b = GetBarFraction(static_cast<float>(comparisonValue));
    // The main bar holds the part both values share, and a side bar gets the whole larger
    // fraction, not the difference. In a range of 0 to 100, 30 to 50 gives main 0.3 and better
    // 0.5, while 50 to 30 gives main 0.3 and worse 0.5.
    Fill(m_mainProgressBar.Get(), std::min(a, b));
    Fill(m_betterStatProgressBar.Get(), a < b ? b : 0.0f);
    Fill(m_worseStatProgressBar.Get(), a < b ? 0.0f : a);
    Show(m_numericalValueText.Get(), std::to_string(value));
    Show(m_numericalChangeValueText.Get(), ChangeText(value, comparisonValue));
    // Equal values have an empty change text, so its colour is left as it was.
    if (TextSetter* change = m_numericalChangeValueText.Get(); change && value != comparisonValue)
        change->SetColor(comparisonValue > value ? m_fontColorBetter : m_fontColorWorse);
}
