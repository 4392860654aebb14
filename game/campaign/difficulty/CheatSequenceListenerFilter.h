// Listens on the controller stack for the ten-step sequence that reveals the campaign's cheat
// options: directions on the digital axis and button releases, each within three seconds of the
// one before. The buttons of the sequence are consumed while it waits for them; axis events
// never are. Once complete it consumes nothing until a time-out starts it over.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"

class CheatSequenceListenerFilter : public UIInteractionFilter {
public:
    struct CheatSequenceHit {
        bool m_direction = false;
        engine::Vector2 m_directionFace;
        UIInteractionStack::PressedButton m_pressedButton = UIInteractionStack::PressedButton::ConfirmButton;
    };
    static constexpr int32_t c_steps = 10;
    static constexpr float c_stepTimeout = 3.0f;
    // Up, up, down, down, left, right, left, right, the back button, the confirm button.
    static const std::array<CheatSequenceHit, c_steps>& Sequence();

    void Update() override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    // One frame of the time-out.
    void Step(float deltaTime);

    bool HasBeenPressed() const { return m_pressed; }
    void Reset() { m_pressed = false; }
    int32_t GetCurrentIndex() const { return m_currentIndex; }

private:
    void Advance();

    int32_t m_currentIndex = 0;
    float m_timeout = 0.0f;
    bool m_pressed = false;
};
