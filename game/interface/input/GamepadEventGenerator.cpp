/*
 * Polls player 0's mapped actions once per frame and sends them to the interaction stack as button
 * and axis events. LateUpdate walks the action tables; buttons go through SendButton and sticks
 * through SendAxis, and both use AdvanceRepeat to decide when a held input counts as a new step.
 * Hold times and repeat counts are kept per button and per axis, indexed by the enum value, and
 * start again at a new press or a clear turn. Button events are sent only for buttons in use,
 * while axis events go out every frame, even at rest.
 */
#include "game/interface/input/GamepadEventGenerator.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2Int.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"

VX_REGISTER_COMPONENT(GamepadEventGenerator);

using ButtonPressType = UIInteractionStack::ButtonPressType;

namespace {

// Action ids of the gamepad-mapping layer.
struct ButtonAction {
    UIInteractionStack::PressedButton button;
    int actionId;
};
constexpr std::array<ButtonAction, 10> kFaceButtons{{
    {UIInteractionStack::PressedButton::StartButton, 0},
    {UIInteractionStack::PressedButton::SelectButton, 27},
    {UIInteractionStack::PressedButton::ConfirmButton, 1},
    {UIInteractionStack::PressedButton::BackButton, 2},
    {UIInteractionStack::PressedButton::SideActionButton, 15},
    {UIInteractionStack::PressedButton::TopActionButton, 16},
    {UIInteractionStack::PressedButton::LeftBumper, 7},
    {UIInteractionStack::PressedButton::RightBumper, 8},
    {UIInteractionStack::PressedButton::LeftTriggerDigital, 17},
    {UIInteractionStack::PressedButton::RightTriggerDigital, 18},
}};
struct AxisActions {
    UIInteractionStack::StandardAxis axis;
    // Action ids, not values: GetAxis2D reads the pair as one vector.
    int x, y;
};
constexpr std::array<AxisActions, 4> kAxes{{
    {UIInteractionStack::StandardAxis::LeftStick, 3, 4},
    {UIInteractionStack::StandardAxis::RightStick, 11, 12},
    {UIInteractionStack::StandardAxis::LeftStickAnalogOnly, 13, 14},
    {UIInteractionStack::StandardAxis::LeftStickDigitalOnly, 5, 6},
}};
constexpr std::array<ButtonAction, 2> kStickClicks{{
    {UIInteractionStack::PressedButton::ClickLeftStick, 25},
    {UIInteractionStack::PressedButton::ClickRightStick, 26},
}};

// A unit vector, or zero for a vector too short to have a direction.
engine::Vector2 DirectionOf(engine::Vector2 v) {
    const float length = v.Magnitude();
    return v.SqrMagnitude() == 0.0f || length <= 0.00001f ? engine::Vector2() : v / length;
}

}  // namespace

void GamepadEventGenerator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_repeatTimeInitial", m_repeatTimeInitial);
    engine::Field(v, "m_repeatTimeDecrease", m_repeatTimeDecrease);
    engine::Field(v, "m_repeatTimeMin", m_repeatTimeMin);
    engine::Field(v, "m_thresholdForRepeat", m_thresholdForRepeat);
    engine::Field(v, "m_dotProductForChange", m_dotProductForChange);
}

void GamepadEventGenerator::Awake() { SetEnabled(false); }

void GamepadEventGenerator::LateUpdate() {
    UIInteractionStack* stack = UIInteractionStack::Instance();
    // Without a stack the frame is skipped whole, so the prompt family is not updated either.
    if (!stack) return;
    // The highlight pass goes out before this frame's button and axis events.
    stack->SendControllerHighlightStart();
    for (const ButtonAction& b : kFaceButtons) SendButtonFor(b.button, b.actionId);
    const engine::GamepadState& pad = engine::Input::GetPlayer0();
    for (const AxisActions& a : kAxes) SendAxis(a.axis, pad.GetAxis2D(a.x, a.y));
    for (const ButtonAction& b : kStickClicks) SendButtonFor(b.button, b.actionId);
    // Until a controller has been active the family keeps its last value. A DualShock 4 selects
    // PS4; other types, Xbox included, select STEAM.
    if (pad.hasLastActiveController)
        ControlPromptDisplayHelpers::SetLastControllerType(
            pad.IsLastActiveController(engine::ControllerType::DualShock4)
                ? ControlPromptDisplayHelpers::ControllerMapSpriteType::PS4
                : ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM);
}

// The wait shrinks with each repeat down to a floor. With the defaults it is 0.3 s, then 0.2 s,
// then 0.1 s from there on, so repeats fall due about 0.3, 0.5, 0.6 and 0.7 s after the press.
bool GamepadEventGenerator::AdvanceRepeat(float& holdTime, int32_t& repeats) const {
    const float interval =
        std::max(m_repeatTimeInitial - m_repeatTimeDecrease * static_cast<float>(repeats), m_repeatTimeMin);
    holdTime += static_cast<float>(engine::Time::UnscaledDeltaTime());
    if (holdTime <= interval) return false;
    ++repeats;
    // Keeping the overshoot stops frame lengths from slowing the rhythm. At most one repeat is
    // reported per call, so a long frame does not produce a burst.
    holdTime -= interval;
    return true;
}

void GamepadEventGenerator::SendButtonFor(PressedButton button, int actionId) {
    const engine::GamepadState& pad = engine::Input::GetPlayer0();
    SendButton(button, {pad.GetButtonDown(actionId), pad.GetButton(actionId), pad.GetButtonUp(actionId)});
}

// Pad and key are merged before the event is chosen and share the button's timers. Letting go of
// one while the other stays down still counts as held, and pressing the second while the first is
// held sends a new PressDown and restarts the repeats.
void GamepadEventGenerator::SendAzertyHackButtonFor(PressedButton button, int actionId, engine::KeyCode key) {
    const engine::GamepadState& pad = engine::Input::GetPlayer0();
    SendButton(button, {pad.GetButtonDown(actionId) || engine::Input::GetKeyDown(key),
                        pad.GetButton(actionId) || engine::Input::GetKey(key),
                        pad.GetButtonUp(actionId) || engine::Input::GetKeyUp(key)});
}

void GamepadEventGenerator::SendButton(PressedButton button, DigitalState state) {
    // Most buttons are untouched most frames: nothing to send, so the stack is not even looked up.
    if (!state.down && !state.held && !state.up) return;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    const auto b = static_cast<size_t>(button);
    UIInteractionStack::ButtonInputEvent event;
    event.m_buttonPressed = button;
    // The order of these tests matters: down wins over held, as both are normally true in the
    // frame of the press, and held wins over up. A press counts as the first repeat, so a listener
    // that acts on m_repeat also reacts at once.
    if (state.down) {
        event.m_actionType = ButtonPressType::PressDown;
        event.m_repeat = true;
        m_buttonHoldTime[b] = 0.0f;
        m_buttonValueNumRepeats[b] = 0;
    } else if (state.held) {
        event.m_actionType = ButtonPressType::Held;
        event.m_repeat = AdvanceRepeat(m_buttonHoldTime[b], m_buttonValueNumRepeats[b]);
    } else if (state.up) {
        event.m_actionType = ButtonPressType::Release;
        m_buttonHoldTime[b] = 0.0f;
        m_buttonValueNumRepeats[b] = 0;
    } else {
        return;
    }
    stack->SendButtonEvent(event);
}

void GamepadEventGenerator::SendAxis(StandardAxis axis, engine::Vector2 value) {
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    const auto a = static_cast<size_t>(axis);
    // Read before the end of the method overwrites it; the turn and change tests below compare
    // this frame with the last one.
    const engine::Vector2 previous = m_axisValuePrevious[a];
    UIInteractionStack::AxisInputEvent event;
    event.m_axis = axis;
    event.m_axisValue = value;
    if (value.Magnitude() > m_thresholdForRepeat) {
        const engine::Vector2 d = DirectionOf(value);
        const engine::Vector2 pd = DirectionOf(previous);
        // The default limit of 0.9 allows a turn of about 25 degrees between two frames. Only
        // neighbouring frames are compared, so a slow sweep keeps repeating while a jump from
        // right to up, with a dot product of 0, starts over.
        if (engine::Vector2::Dot(d, pd) > m_dotProductForChange && previous.Magnitude() > m_thresholdForRepeat) {
            event.m_axisValueRepeat = AdvanceRepeat(m_axisValueHoldTime[a], m_axisValueNumRepeats[a]);
        } else {
            // Just pushed, or turned to a new direction.
            event.m_axisValueRepeat = true;
            m_axisValueHoldTime[a] = 0.0f;
            m_axisValueNumRepeats[a] = 0;
        }
        // Rounding the unit vector gives eight directions. A component counts once it exceeds 0.5,
        // so (0.92, 0.39) becomes (1, 0) and (0.707, 0.707) becomes (1, 1).
        event.m_axisValueDigital = engine::Vector2Int::RoundHalfEven(d);
        if (!(event.m_axisValueDigital == engine::Vector2Int::RoundHalfEven(pd)))
            event.m_axisValueDigitalIfChanged = event.m_axisValueDigital;
    } else {
        // Falling back inside the threshold ends the hold, so the next push waits the full initial
        // time again.
        m_axisValueHoldTime[a] = 0.0f;
        m_axisValueNumRepeats[a] = 0;
    }
    // Stored on both paths, so a stick coming back from rest is seen as newly pushed.
    m_axisValuePrevious[a] = value;
    stack->SendAxisEvent(event);
}
