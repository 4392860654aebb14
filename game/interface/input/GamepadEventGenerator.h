// Turns player 0's gamepad (through the gamepad-mapping layer's action ids) into the stack's
// highlight, button and axis events once per frame, late, with auto-repeat for held buttons and
// sticks, and reports the controller prompt family. It switches itself off when created; a scene
// that wants the controller road switches it on.
//
// The repeat timers run on unscaled time, so held inputs keep repeating while the game is paused
// or slowed (menus over a paused game are navigated that way).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "game/interface/interaction/UIInteractionStack.h"

class GamepadEventGenerator : public engine::Component {
public:
    using PressedButton = UIInteractionStack::PressedButton;
    using StandardAxis = UIInteractionStack::StandardAxis;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;

    // The button routine with one keyboard key standing in for the same button.
    void SendAzertyHackButtonFor(PressedButton button, int actionId, engine::KeyCode key);

private:
    struct DigitalState {
        bool down, held, up;
    };
    void SendButton(PressedButton button, DigitalState state);
    void SendButtonFor(PressedButton button, int actionId);
    void SendAxis(StandardAxis axis, engine::Vector2 value);
    // Advances a hold timer; true when an auto-repeat step falls due.
    bool AdvanceRepeat(float& holdTime, int32_t& repeats) const;

    float m_repeatTimeInitial = 0.3f;
    float m_repeatTimeDecrease = 0.1f;
    float m_repeatTimeMin = 0.1f;
    float m_thresholdForRepeat = 0.6f;
    float m_dotProductForChange = 0.9f;
    std::array<engine::Vector2, UIInteractionStack::kStandardAxisCount> m_axisValuePrevious{};
    std::array<float, UIInteractionStack::kStandardAxisCount> m_axisValueHoldTime{};
    std::array<int32_t, UIInteractionStack::kStandardAxisCount> m_axisValueNumRepeats{};
    std::array<float, UIInteractionStack::kPressedButtonCount> m_buttonHoldTime{};
    std::array<int32_t, UIInteractionStack::kPressedButtonCount> m_buttonValueNumRepeats{};
};
