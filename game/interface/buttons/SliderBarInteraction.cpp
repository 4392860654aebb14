/*
 * Drives a SliderBar from controller events: stick events become SetValue calls, and a full press
 * and release of confirm or back becomes PressUp, which takes this filter off the stack again.
 */
#include "game/interface/buttons/SliderBarInteraction.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/buttons/SliderBar.h"

VX_REGISTER_COMPONENT(SliderBarInteraction);

using StandardAxis = UIInteractionStack::StandardAxis;
using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void SliderBarInteraction::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_slider", m_slider);
}

UIInteractionFilter::EventResponse SliderBarInteraction::SendAxisEvent(AxisInputEvent& event) {
    SliderBar* slider = m_slider.Get();
    // Axis events are blocked even when the slider is gone, as they are for directions the slider
    // does not use.
    if (!slider) return EventResponse::BlockEventPass;
    const float horizontal = event.m_axisValue.x;
    if (event.m_axis == StandardAxis::LeftStickAnalogOnly && std::abs(horizontal) > 0.85f) {
        // Speed follows the deflection and unscaled time. With a move amount of 0.1, a fully
        // tilted stick adds 1 * 3 * 0.1 = 0.3 per second, whatever the frame rate; SetValue stops
        // it at the ends.
        slider->SetValue(slider->GetValue() + horizontal * static_cast<float>(engine::Time::UnscaledDeltaTime()) *
                                                  3.0f * slider->GetThumbMoveAmount());
    } else if (event.m_axis == StandardAxis::LeftStickDigitalOnly && std::abs(horizontal) > 0.85f &&
               event.m_axisValueRepeat) {
        // One whole step for each repeat event: a digital x of -1 with a move amount of 0.1 lowers
        // the value by 0.1.
        slider->SetValue(slider->GetValue() +
                         slider->GetThumbMoveAmount() * static_cast<float>(event.m_axisValueDigital.x));
    }
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse SliderBarInteraction::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != PressedButton::ConfirmButton && event.m_buttonPressed != PressedButton::BackButton)
        return EventResponse::PassEventThrough;
    if (event.m_actionType == ButtonPressType::PressDown) {
        // Remembers that the press began while this filter was listening. The release of the
        // confirm press that grabbed the slider has no such press here, so it does not let go at
        // once.
        m_down = true;
    } else if (event.m_actionType == ButtonPressType::Release && m_down) {
        m_down = false;
        if (SliderBar* slider = m_slider.Get()) slider->PressUp();
    }
    return EventResponse::BlockEventPass;
}
