#include "engine/input/GamepadMapping.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The per-action index must follow binding lists that code replaces after the first query.
TEST(GamepadMappingTest, ReplacedBindingListsAreIndexedAgain) {
    GamepadMapping mapping;
    GamepadMapping::ButtonStates buttons{};
    GamepadMapping::AxisValues axes{};
    buttons[static_cast<size_t>(GamepadButton::South)] = true;
    mapping.m_buttons = {{1, GamepadButton::South}};
    EXPECT_TRUE(mapping.IsHeld(1, buttons, axes));
    EXPECT_FALSE(mapping.IsHeld(2, buttons, axes));

    mapping.m_buttons = {{2, GamepadButton::South}, {3, GamepadButton::North}};
    EXPECT_FALSE(mapping.IsHeld(1, buttons, axes));
    EXPECT_TRUE(mapping.IsHeld(2, buttons, axes));
    EXPECT_FALSE(mapping.IsHeld(3, buttons, axes));
}

// With several bindings on one action, the value of the largest magnitude wins, the first of
// equal ones: axes, then button pairs, then buttons.
TEST(GamepadMappingTest, ValueTakesTheLargestBindingInReadingOrder) {
    GamepadMapping mapping;
    mapping.m_buttons = {{4, GamepadButton::East}};
    mapping.m_axes = {{4, GamepadAxis::LeftX, 2.0f}};
    mapping.m_buttonAxes = {{4, GamepadButton::DPadLeft, GamepadButton::DPadRight}};
    mapping.m_axisButtons = {{4, GamepadAxis::TriggerLeft, 0.5f}};
    GamepadMapping::ButtonStates buttons{};
    GamepadMapping::AxisValues axes{};
    EXPECT_FALSE(mapping.IsHeld(4, buttons, axes));
    EXPECT_EQ(mapping.GetValue(4, buttons, axes), 0.0f);

    axes[static_cast<size_t>(GamepadAxis::LeftX)] = -0.25f;
    EXPECT_EQ(mapping.GetValue(4, buttons, axes), -0.5f);
    buttons[static_cast<size_t>(GamepadButton::DPadRight)] = true;
    EXPECT_EQ(mapping.GetValue(4, buttons, axes), 1.0f);
    axes[static_cast<size_t>(GamepadAxis::LeftX)] = -0.5f;
    EXPECT_EQ(mapping.GetValue(4, buttons, axes), -1.0f) << "the axis comes first among equals";
    axes[static_cast<size_t>(GamepadAxis::LeftX)] = -2.0f;
    EXPECT_EQ(mapping.GetValue(4, buttons, axes), -1.0f) << "clamped";
    EXPECT_FALSE(mapping.IsHeld(4, buttons, axes));
    axes[static_cast<size_t>(GamepadAxis::TriggerLeft)] = 0.75f;
    EXPECT_TRUE(mapping.IsHeld(4, buttons, axes));
    EXPECT_FALSE(mapping.IsHeld(64, buttons, axes)) << "outside the table";
}

}  // namespace
}  // namespace engine
