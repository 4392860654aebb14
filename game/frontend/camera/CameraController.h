// The common target of the camera input filters: pan, tilt, zoom and the inside/outside toggle,
// which the ship's and the away team's cameras answer in their own ways (the base ignores them).
// It also turns a two-finger pinch into zoom steps, one step per threshold distance the fingers
// spread or close, the threshold coming from the display's dpi so a pinch feels the same size on
// every screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

class CameraController : public engine::Component {
public:
    static constexpr float c_fallbackDpi = 300.0f;
    static constexpr float c_maxPinchStep = 0.1f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    virtual void ToggleInternalExternal() {}
    virtual void SetCameraInputAxis(engine::Vector2 motion) {}
    virtual void SetAccelerometerInputAxis(engine::Vector2 motion) {}
    // Positive zooms in, negative out.
    virtual void SetZoom(float delta) {}
    // Reads the touches, the loading indicator and the popups.
    void HandlePinchZoom();
    // One frame of a pinch: the number of touches, the first two, whether a popup or loading
    // blocks it.
    void HandlePinch(int touchCount, engine::Vector2 first, engine::Vector2 second, bool blocked);

    void ComputePinchThreshold(float dpi);
    float GetPinchThreshold() const { return m_pinchThreshold; }

    float m_pinchSensitivity = 0.5f;
    float m_pinchThreshold = 0.0f;
    // 0 while no pinch is under way.
    float m_basePinchDist = 0.0f;
};
