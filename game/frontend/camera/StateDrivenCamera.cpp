/*
 * Picks a virtual camera from two integer parameters of an animator and keeps it enabled in place
 * of the others in its instruction list. Apply does the work: it looks the camera up, switches
 * only when the choice changed, then handles a requested cut through the camera brain. Owns and
 * IsBlending let callers ask whether a camera, or the blend under way, belongs to this list.
 */
#include "game/frontend/camera/StateDrivenCamera.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

VX_REGISTER_COMPONENT(StateDrivenCamera);

void StateDrivenCamera::Instruction::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_locationIndex", m_locationIndex);
    engine::Field(v, "m_subCameraIndex", m_subCameraIndex);
    engine::Field(v, "m_camera", m_camera);
}

void StateDrivenCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_brain", m_brain);
    engine::Field(v, "m_locationParameter", m_locationParameter);
    engine::Field(v, "m_subCameraParameter", m_subCameraParameter);
    engine::Field(v, "m_cutTrigger", m_cutTrigger);
    engine::Field(v, "m_instructions", m_instructions);
}

// An exact match wins wherever it stands in the list; otherwise the first camera set for that
// location is used. With entries (2, 0) and (2, 1), asking for (2, 5) gives the camera of (2, 0),
// and a location with no entry gives null.
engine::VirtualCamera* StateDrivenCamera::Find(int32_t location, int32_t sub) const {
    engine::VirtualCamera* fallback = nullptr;
    for (const Instruction& instruction : m_instructions) {
        if (instruction.m_locationIndex != location) continue;
        if (instruction.m_subCameraIndex == sub) return instruction.m_camera.Get();
        if (fallback == nullptr) fallback = instruction.m_camera.Get();
    }
    return fallback;
}

void StateDrivenCamera::Apply() {
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) return;
    engine::VirtualCamera* live =
        Find(animator->GetInteger(m_locationParameter), animator->GetInteger(m_subCameraParameter));
    if (live != m_liveChild.Get()) {
        // Disable first, so the new one is enabled last and wins among equal priorities.
        for (const Instruction& instruction : m_instructions)
            if (engine::VirtualCamera* camera = instruction.m_camera.Get(); camera && camera != live)
                camera->SetEnabled(false);
        if (live) live->SetEnabled(true);
        m_liveChild = live;
    }
    if (animator->GetBool(m_cutTrigger)) {
        // The trigger is cleared even without a brain, so one request does not cut again on the
        // next call.
        animator->ResetTrigger(m_cutTrigger);
        if (engine::CameraBrain* brain = m_brain.Get()) {
            brain->ManualUpdate(0.0f);  // the new camera is live before the blend is cut
            brain->CutBlend();
        }
    }
}

bool StateDrivenCamera::Owns(const engine::VirtualCamera* camera) const {
    for (const Instruction& instruction : m_instructions)
        if (camera && instruction.m_camera.Get() == camera) return true;
    return false;
}

bool StateDrivenCamera::IsBlending() const {
    const engine::CameraBrain* brain = m_brain.Get();
    // The brain may be blending to a camera outside this list, so its active camera must be one of
    // ours.
    return brain && brain->IsBlending() && Owns(brain->GetActiveVirtualCamera());
}
