// The free-look camera's mouse and keyboard: the mouse looks, W A S D move in the camera's
// frame, Q and E up and down in it, Space and left Control up and down in the world, the arrows
// step the field of view (down resets it), Shift boosts, Alt slows (and wins over Shift), R
// resets the position, N hides the interface and Tab follows the ship. It takes every mouse and
// button event, so nothing below moves while the camera flies.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class FreeLookCamera;

class UIInteractionFilterFreeLookCameraMouse : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override { return EventResponse::BlockEventPass; }

    engine::Handle<FreeLookCamera> m_freeLook;
};
