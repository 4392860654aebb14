/*
 * Tracks the sequence as an index into a fixed table. The button and axis handlers compare input
 * with the current step and call Advance on a match, while Update runs the time-out that sets the
 * index back to 0. Completion is kept apart in m_pressed, which stays set after the time-out until
 * Reset.
 */
#include "game/campaign/difficulty/CheatSequenceListenerFilter.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CheatSequenceListenerFilter);

namespace {
using Button = UIInteractionStack::PressedButton;
CheatSequenceListenerFilter::CheatSequenceHit Direction(float x, float y) {
    // The button is only a filler, since direction steps are never compared with one.
    return {true, {x, y}, Button::ConfirmButton};
}
CheatSequenceListenerFilter::CheatSequenceHit Press(Button button) { return {false, {}, button}; }
}  // namespace

const std::array<CheatSequenceListenerFilter::CheatSequenceHit, CheatSequenceListenerFilter::c_steps>&
CheatSequenceListenerFilter::Sequence() {
    static const std::array<CheatSequenceHit, c_steps> c_sequence = {
        Direction(0, 1), Direction(0, 1),  Direction(0, -1), Direction(0, -1),          Direction(-1, 0),
        Direction(1, 0), Direction(-1, 0), Direction(1, 0),  Press(Button::BackButton), Press(Button::ConfirmButton)};
    return c_sequence;
}

void CheatSequenceListenerFilter::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void CheatSequenceListenerFilter::Step(float deltaTime) {
    m_timeout -= deltaTime;
    // This also frees an index that stands at c_steps after completion, so the sequence can be
    // entered again.
    if (m_timeout < 0.0f) m_currentIndex = 0;
}

void CheatSequenceListenerFilter::Advance() {
    ++m_currentIndex;
    m_timeout = c_stepTimeout;
    if (m_currentIndex == c_steps) m_pressed = true;
}

UIInteractionFilter::EventResponse CheatSequenceListenerFilter::SendButtonEvent(ButtonInputEvent& event) {
    if (m_currentIndex < 0 || m_currentIndex >= c_steps) return EventResponse::PassEventThrough;
    const CheatSequenceHit& hit = Sequence()[m_currentIndex];
    // A wrong button passes through and costs no progress.
    if (hit.m_direction || event.m_buttonPressed != hit.m_pressedButton) return EventResponse::PassEventThrough;
    // The press is blocked too, but only the release advances, so one push counts once.
    if (event.m_actionType == UIInteractionStack::ButtonPressType::Release) Advance();
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse CheatSequenceListenerFilter::SendAxisEvent(AxisInputEvent& event) {
    if (m_currentIndex < 0 || m_currentIndex >= c_steps) return EventResponse::PassEventThrough;
    const engine::Vector2 value(static_cast<float>(event.m_axisValueDigitalIfChanged.x),
                                static_cast<float>(event.m_axisValueDigitalIfChanged.y));
    if (value.x == 0.0f && value.y == 0.0f) return EventResponse::PassEventThrough;
    const CheatSequenceHit& hit = Sequence()[m_currentIndex];
    // The dot product measures agreement: up against up gives 1 and passes, left against up gives
    // 0 and is ignored without a restart.
    if (hit.m_direction && hit.m_directionFace.x * value.x + hit.m_directionFace.y * value.y > 0.8f) Advance();
    return EventResponse::PassEventThrough;
}
