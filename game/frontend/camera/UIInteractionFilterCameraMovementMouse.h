// Camera pan from a right-button drag (the left one in the alternative mouse scheme) and from a
// single-finger drag. The drag is only taken from the filters below once it has covered more
// than 20 pixels, so a plain click still reaches the crew member under the pointer; a finger
// that first landed on a button or a crew member does not move the camera. W/S (or up/down) zoom
// and Z toggles inside and outside, without taking those keys from anyone else.
#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "game/interface/filters/UIInteractionFilter.h"

class CameraController;
class CameraControls;

class UIInteractionFilterCameraMovementMouse : public UIInteractionFilter {
public:
    static constexpr float c_takeAfterPixels = 20.0f;
    static constexpr float c_keyZoomStep = 0.1f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void SendMouseBlank() override;
    MouseVisibility IsMouseVisible() override;
    bool CurrentlyMovingMouse() const;

    // One frame of the single-touch drag: the touch's phase, its movement, whether something
    // touchable took it.
    void HandleTouch(int touchCount, engine::TouchPhase phase, engine::Vector2 delta, bool touchTaken);

    bool IsDown() const { return m_isDown; }
    float GetMouseDelta() const { return m_mouseDelta; }

    engine::Handle<CameraController> m_cameraController;
    bool m_flipMouseOnAlt = false;
    engine::Handle<CameraControls> m_cameraControls;

private:
    void OnTouchDrag(float x, float y);
    void Stop();
    float TouchFactor() const;

    bool m_isDown = false;
    // The drag under way was begun by a finger rather than the mouse button.
    bool m_touchDragging = false;
    float m_mouseDelta = 0.0f;
};
