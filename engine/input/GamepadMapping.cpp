#include "engine/input/GamepadMapping.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSnapshot.h"

namespace engine {

VX_REGISTER_ASSET(GamepadMapping);

void GamepadMapping::ButtonBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_button", m_button);
}

void GamepadMapping::AxisBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_axis", m_axis);
    Field(v, "m_scale", m_scale);
}

void GamepadMapping::ButtonAxisBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_negative", m_negative);
    Field(v, "m_positive", m_positive);
}

void GamepadMapping::AxisButtonBinding::VisitFields(FieldVisitor& v) {
    Field(v, "m_actionId", m_actionId);
    Field(v, "m_axis", m_axis);
    Field(v, "m_threshold", m_threshold);
}

void GamepadMapping::VisitFields(FieldVisitor& v) {
    Field(v, "m_buttons", m_buttons);
    Field(v, "m_axes", m_axes);
    Field(v, "m_buttonAxes", m_buttonAxes);
    Field(v, "m_axisButtons", m_axisButtons);
}

void GamepadMapping::OnLoaded() {
    auto check = [this](int32_t id) {
        if (!GamepadState::Valid(id))
            Log::Error("Gamepad mapping " + GetContentPath() + ": action id " + std::to_string(id) + " is out of range");
    };
    for (const auto& b : m_buttons) check(b.m_actionId);
    for (const auto& b : m_axes) check(b.m_actionId);
    for (const auto& b : m_buttonAxes) check(b.m_actionId);
    for (const auto& b : m_axisButtons) check(b.m_actionId);
}

namespace {
bool Pressed(const GamepadMapping::ButtonStates& buttons, GamepadButton b) {
    const auto i = static_cast<size_t>(b);
    return i < buttons.size() && buttons[i];
}
float Axis(const GamepadMapping::AxisValues& axes, GamepadAxis a) {
    const auto i = static_cast<size_t>(a);
    return i < axes.size() ? axes[i] : 0.0f;
}
}  // namespace

bool GamepadMapping::IsHeld(int32_t actionId, const ButtonStates& buttons, const AxisValues& axes) const {
    for (const auto& b : m_buttons)
        if (b.m_actionId == actionId && Pressed(buttons, b.m_button)) return true;
    for (const auto& b : m_axisButtons)
        if (b.m_actionId == actionId && Axis(axes, b.m_axis) > b.m_threshold) return true;
    return false;
}

float GamepadMapping::GetValue(int32_t actionId, const ButtonStates& buttons, const AxisValues& axes) const {
    float best = 0.0f;
    auto offer = [&best](float value) {
        if (std::fabs(value) > std::fabs(best)) best = value;
    };
    for (const auto& b : m_axes)
        if (b.m_actionId == actionId) offer(Axis(axes, b.m_axis) * b.m_scale);
    for (const auto& b : m_buttonAxes)
        if (b.m_actionId == actionId)
            offer((Pressed(buttons, b.m_positive) ? 1.0f : 0.0f) - (Pressed(buttons, b.m_negative) ? 1.0f : 0.0f));
    for (const auto& b : m_buttons)
        if (b.m_actionId == actionId && Pressed(buttons, b.m_button)) offer(1.0f);
    return best > 1.0f ? 1.0f : (best < -1.0f ? -1.0f : best);
}

}  // namespace engine
