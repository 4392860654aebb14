// Sits on a real camera and shows through it the live virtual camera (the enabled one of highest
// priority, the latest enabled among equals): late in each frame it copies that camera's pose and
// lens. When the live camera changes it tells its listeners and blends from the view it showed,
// easing in and out over the new camera's blend time (real time, so a paused game still blends).
// A change between orthographic and perspective lenses cuts, as the two cannot be mixed.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class Camera;

class CameraBrain : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // Picks the live camera and places the real one now (also done late in every frame).
    void ManualUpdate(float unscaledDeltaSeconds);

    // Late in each frame (the default), or on each fixed step instead, for views that must keep
    // pace with physics-driven motion.
    void SetUpdateOnFixedStep(bool fixed) { m_updateOnFixedStep = fixed; }
    bool IsUpdatingOnFixedStep() const { return m_updateOnFixedStep; }

    VirtualCamera* GetActiveVirtualCamera() const { return m_live.Get(); }
    bool IsBlending() const { return m_blendSeconds > 0.0f && m_blendTime < m_blendSeconds; }
    // 0 at the start of a blend, 1 once it has finished (or with no blend).
    float GetBlendProgress() const;
    // Ends a running blend: the next placement shows the live camera as it is.
    void CutBlend() { m_blendTime = m_blendSeconds; }

    // The new live camera, the frame it takes over (before the real camera moves).
    Event<VirtualCamera*> OnCameraActivated;

    Handle<Camera> m_camera;
    float m_defaultBlendSeconds = 0.5f;
    // Picks among the virtual cameras of this channel only.
    int32_t m_channel = 0;

private:
    VirtualCamera* PickLive() const;

    Handle<VirtualCamera> m_live;
    // The active cameras of the last pick, kept so a frame's pick allocates nothing.
    mutable std::vector<VirtualCamera*> m_candidates;
    Vector3 m_fromPosition;
    Quaternion m_fromRotation;
    CameraLens m_fromLens;
    float m_blendSeconds = 0.0f;
    float m_blendTime = 0.0f;
    bool m_updateOnFixedStep = false;
};

}  // namespace engine
