// Beside the carried-item panel: which zoom level the ship camera shows. A new level moves the
// level animator's marker and brings the display into focus; it fades out of focus after a
// while without camera changes.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Animator;
}

class CameraZoomDisplay : public OstervaineCommon::Singleton<CameraZoomDisplay> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // The player moved the camera: the display comes into focus (again) and stays for the delay.
    void OnCameraFocus();
    // One frame of `dt` seconds with the ship camera at `zoomLevel` (-1: a camera without one).
    void Step(float dt, int32_t zoomLevel);

    bool IsInFocus() const { return m_timeSinceFocus < m_timeBeforeDefocus; }

    engine::Handle<engine::Animator> m_levelAnimator;
    engine::Handle<engine::Animator> m_focusAnimator;
    float m_timeBeforeDefocus = 2.0f;
    float m_timeSinceFocus = std::numeric_limits<float>::max();
    int32_t m_lastCameraZoomValue = std::numeric_limits<int32_t>::max();
};
