// Camera input from the gamepad: the right stick pans (stopping the frame it is let go), the
// accelerometer tilts, and the side action button is the zoom button: held, the left stick zooms
// step by step; tapped (let go within 1.5 s without zooming) it toggles inside and outside. While
// it is held the other buttons are kept from the interface below, except Start.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class CameraController;

class UIInteractionFilterCameraMovementGamepad : public UIInteractionFilter {
public:
    static constexpr float c_tapSeconds = 1.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendHighlightPass() override;
    void SendHighlightBlock() override { m_zoomIsDown = false; }
    void OnEnterInputStack() override { m_zoomIsDown = false; }
    void OnLeaveInputStack() override { m_zoomIsDown = false; }

    // Adds real time to a held zoom button's hold (done each frame).
    void AddHoldTime(float seconds) { m_zoomDownTime += seconds; }
    // The end of a controller frame: no stick this frame stops the pan.
    void EndFrame();
    bool IsZoomDown() const { return m_zoomIsDown; }

    engine::Handle<CameraController> m_cameraController;
    float m_cameraStickMultiplier = 8.0f;
    bool m_doCameraZoomDisplay = true;

private:
    bool m_receivedAxisInputThisFrame = false;
    bool m_stickPanning = false;
    bool m_zoomIsDown = false;
    bool m_scrolledWhileZoomDown = false;
    float m_zoomDownTime = 0.0f;
};
