// The binding table of the gamepad-mapping layer: which physical controls of player 0's
// controller make up each of the game's integer action ids. Design data
// ("settings/gamepad.json"); a backend reports physical controls to the InputFrameBuilder, which
// turns them into actions through this table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"

namespace engine {

enum class GamepadButton : int32_t {
    South = 0,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

// Sticks are -1..1 with y up; triggers 0..1.
enum class GamepadAxis : int32_t { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

template <>
struct EnumNames<GamepadButton> {
    static constexpr std::array<const char*, 15> names{
        "South",      "East",         "West",          "North",  "Back",     "Guide",    "Start",    "LeftStick",
        "RightStick", "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
};
template <>
struct EnumNames<GamepadAxis> {
    static constexpr std::array<const char*, 6> names{"LeftX",  "LeftY",       "RightX",
                                                      "RightY", "TriggerLeft", "TriggerRight"};
};

class GamepadMapping final : public Asset {
public:
    // The action is held while the button is.
    struct ButtonBinding {
        int32_t m_actionId = 0;
        GamepadButton m_button = GamepadButton::South;
        void VisitFields(FieldVisitor& v);
    };
    // The action's value follows the axis (times m_scale).
    struct AxisBinding {
        int32_t m_actionId = 0;
        GamepadAxis m_axis = GamepadAxis::LeftX;
        float m_scale = 1.0f;
        void VisitFields(FieldVisitor& v);
    };
    // Two buttons make an axis: -1 while the negative one is held, 1 for the positive one.
    struct ButtonAxisBinding {
        int32_t m_actionId = 0;
        GamepadButton m_negative = GamepadButton::DPadLeft;
        GamepadButton m_positive = GamepadButton::DPadRight;
        void VisitFields(FieldVisitor& v);
    };
    // The action is held while the axis is beyond the threshold (a trigger used as a button).
    struct AxisButtonBinding {
        int32_t m_actionId = 0;
        GamepadAxis m_axis = GamepadAxis::TriggerLeft;
        float m_threshold = 0.5f;
        void VisitFields(FieldVisitor& v);
    };

    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;

    std::vector<ButtonBinding> m_buttons;
    std::vector<AxisBinding> m_axes;
    std::vector<ButtonAxisBinding> m_buttonAxes;
    std::vector<AxisButtonBinding> m_axisButtons;

    using ButtonStates = std::array<bool, static_cast<size_t>(GamepadButton::Count)>;
    using AxisValues = std::array<float, static_cast<size_t>(GamepadAxis::Count)>;

    // Whether the physical controls hold the action, and its value: the bound value of the
    // largest magnitude, clamped to -1..1.
    bool IsHeld(int32_t actionId, const ButtonStates& buttons, const AxisValues& axes) const;
    float GetValue(int32_t actionId, const ButtonStates& buttons, const AxisValues& axes) const;
    // Whether a controller at rest (no button down, every axis at 0) holds any action: only a
    // trigger bound with a negative threshold does. Otherwise every action of a resting
    // controller is released with the value 0, and the frame builder need not ask.
    bool HoldsAnythingAtRest() const;

private:
    // Each action's bindings, grouped by kind in the order the queries read them; built when the
    // mapping loads, and again when a query finds a binding list replaced (code-built mappings).
    // Code that edits a binding in place after a query calls OnLoaded() again.
    enum class Kind : uint8_t { Axis, ButtonAxis, Button, AxisButton };
    struct Entry {
        Kind kind;
        uint32_t index;
    };
    struct Fingerprint {
        const void* data[4] = {};
        size_t size[4] = {};
        bool operator==(const Fingerprint&) const = default;
    };
    Fingerprint CurrentFingerprint() const;
    void BuildIndex() const;
    bool IndexFor(int32_t actionId) const;  // false for an id outside the table

    static constexpr int kIndexedActions = 64;
    mutable std::vector<Entry> m_entries;
    mutable std::array<uint32_t, kIndexedActions + 1> m_firstEntry{};
    mutable Fingerprint m_indexedFor;
    mutable bool m_indexed = false;
};

}  // namespace engine
