// Holding Start skips: the hold fills a radial sprite and, once held for the full time, the skip
// triggers and stays triggered. Letting go earlier empties it. Start never reaches filters below.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class RadialFillSprite;

class CreditsSkip : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;

    // One frame's end (the update's step, reachable for tests).
    void Advance();
    // A held Start for that many seconds (what a Held event adds).
    void AddHeld(float seconds);
    bool ShouldSkip() const { return m_shouldSkip; }
    float GetTimer() const { return m_timer; }

    engine::Handle<RadialFillSprite> m_radialSprite;
    float m_maxTime = 4.0f;

private:
    bool m_downThisFrame = false;
    float m_timer = 0.0f;
    bool m_shouldSkip = false;
};
