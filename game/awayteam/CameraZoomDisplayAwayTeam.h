// Beside the carried-item panel in away play: which framing the away camera shows (the selected
// members, the whole team, the revealed level). A new framing moves the level animator's marker and
// brings the display into focus; it fades out of focus after a while without changes.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

class CameraZoomDisplayAwayTeam : public engine::Component {
public:
    static constexpr int32_t c_noFraming = -1;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // The player moved the camera: the display comes into focus (again) and stays for the delay.
    void OnCameraFocus();
    // One frame of `dt` seconds with the away camera on framing `mode` (c_noFraming: no camera).
    void Step(float dt, int32_t mode);

    bool IsInFocus() const { return m_timeSinceFocus < m_timeBeforeDefocus; }

    engine::Handle<engine::Animator> m_levelAnimator;
    engine::Handle<engine::Animator> m_focusAnimator;
    float m_timeBeforeDefocus = 2.0f;
    float m_timeSinceFocus = std::numeric_limits<float>::max();
    // The framing shown last: 0 the selected members, 1 the whole team, 2 the level.
    int32_t m_lastCameraMode = 0;
};
