// The free-look camera's gamepad: the right stick looks, the left stick moves in the camera's
// frame, Confirm and Back move up and down in it and the digital triggers up and down in the
// world; Top action follows the ship, Side action hides the interface and the left bumper resets
// the position (on the press only). It takes every axis and button event.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class FreeLookCamera;

class UIInteractionFilterFreeLookCameraGamepad : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;

    engine::Handle<FreeLookCamera> m_freeLook;
};
