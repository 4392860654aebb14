// The mouse wheel zooms the camera; the wheel stays free for anything below that scrolls too.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class CameraController;

class UIInteractionFilterCameraMovementMouseScroll : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;

    engine::Handle<CameraController> m_cameraController;
};
