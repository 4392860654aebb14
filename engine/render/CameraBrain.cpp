/*
 * Drives a real camera from whichever virtual camera wins on its channel. Each update goes through
 * ManualUpdate: PickLive chooses the winner, a change of winner records the view shown so far and
 * starts a blend or a cut, and then pose and lens are written to the real camera. The blend counts
 * as running while m_blendTime is below m_blendSeconds, so setting both to zero means a cut.
 */
#include "engine/render/CameraBrain.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneSlot.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace engine {

VX_REGISTER_COMPONENT_ORDER(CameraBrain, "CameraBrain", ExecutionOrder::LateLate);

void CameraBrain::VisitFields(FieldVisitor& v) {
    Field(v, "m_camera", m_camera);
    Field(v, "m_defaultBlendSeconds", m_defaultBlendSeconds);
    Field(v, "m_channel", m_channel);
}

void CameraBrain::LateUpdate() {
    if (!m_updateOnFixedStep) ManualUpdate(static_cast<float>(Time::UnscaledDeltaTime()));
}

void CameraBrain::FixedUpdate() {
    if (m_updateOnFixedStep) ManualUpdate(static_cast<float>(Time::FixedDeltaTime()));
}

// The listing is filtered again by IsActiveAndEnabled, and priorities are read afresh, so a change
// to either counts at the next update. A higher priority wins; on a tie the higher activation
// stamp does.
VirtualCamera* CameraBrain::PickLive() const {
    m_candidates.clear();
    SceneSlot<VirtualCamera>::FindAllActive(m_candidates);
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : m_candidates) {
        if (!camera->IsActiveAndEnabled() || camera->m_channel != m_channel) continue;
        if (!best || camera->GetPriority() > best->GetPriority() ||
            (camera->GetPriority() == best->GetPriority() && camera->GetActivationStamp() > best->GetActivationStamp()))
            best = camera;
    }
    return best;
}

float CameraBrain::GetBlendProgress() const {
    if (!IsBlending()) return 1.0f;
    // IsBlending has already made sure that m_blendSeconds is above zero.
    return Mathf::Clamp01(m_blendTime / m_blendSeconds);
}

void CameraBrain::ManualUpdate(float unscaledDeltaSeconds) {
    Camera* camera = m_camera.Get();
    if (!camera) return;
    VirtualCamera* live = PickLive();
    if (live != m_live.Get()) {
        // Read before m_live is overwritten. With no previous camera, or one since destroyed,
        // there is nothing to blend from and the new one cuts in.
        const bool hadOne = m_live.Get() != nullptr;
        m_live = live;
        m_blendSeconds = 0.0f;
        m_blendTime = 0.0f;
        if (live && hadOne && live->m_lens.orthographic == camera->IsOrthographic()) {
            const Transform& t = camera->GetTransform();
            // Taken from the real camera, not from the previous virtual one, so a switch in the
            // middle of a blend goes on from the view on screen without a jump.
            m_fromPosition = t.GetPosition();
            m_fromRotation = t.GetRotation();
            m_fromLens = {camera->IsOrthographic(), camera->GetOrthographicSize(), camera->GetFieldOfView(),
                          camera->GetNearClipPlane(), camera->GetFarClipPlane()};
            // A negative time on the virtual camera means the brain's default; zero is a real
            // value and cuts.
            m_blendSeconds = live->m_blendInSeconds >= 0.0f ? live->m_blendInSeconds : m_defaultBlendSeconds;
        }
        if (live) OnCameraActivated.Invoke(live);
        // A listener may have switched cameras again; the next frame picks that up.
        live = m_live.Get();
    } else if (IsBlending()) {
        // Time does not advance in the update that switches, so a blend's first placement has
        // weight 0 and holds the old view.
        m_blendTime += unscaledDeltaSeconds;
    }
    // With no live camera the real one stays where it was last placed.
    if (!live) return;

    const float w = IsBlending() ? Mathf::SmoothStep(0.0f, 1.0f, GetBlendProgress()) : 1.0f;
    const CameraLens& to = live->m_lens;
    Transform& t = camera->GetTransform();
    // The target pose is read on each update, so a live camera that moves during the blend is
    // still reached at its end.
    t.SetPosition(Vector3::LerpUnclamped(m_fromPosition, live->GetPosition(), w));
    t.SetRotation(w >= 1.0f ? live->GetRotation() : Quaternion::Slerp(m_fromRotation, live->GetRotation(), w));
    camera->SetOrthographic(to.orthographic);
    camera->SetOrthographicSize(Mathf::Lerp(m_fromLens.orthographicSize, to.orthographicSize, w));
    camera->SetFieldOfView(Mathf::Lerp(m_fromLens.fieldOfView, to.fieldOfView, w));
    camera->SetNearClipPlane(Mathf::Lerp(m_fromLens.nearClipPlane, to.nearClipPlane, w));
    camera->SetFarClipPlane(Mathf::Lerp(m_fromLens.farClipPlane, to.farClipPlane, w));
}

}  // namespace engine
