// The controller filter of a SliderBar, on the controller stack while the slider is pressed with
// the controller: the left stick moves the value (analogue by speed, digital by steps), the
// confirm or back button lets the slider go, and it holds the controller highlight meanwhile.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class SliderBar;

class SliderBarInteraction : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override { return EventResponse::BlockEventPass; }

    void SetSlider(SliderBar* slider) { m_slider = slider; }

private:
    engine::Handle<SliderBar> m_slider;
    bool m_down = false;
};
