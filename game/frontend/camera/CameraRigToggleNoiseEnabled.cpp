/*
 * Keeps the gain of a virtual camera's noise in line with the player's shake option. Start finds
 * the noise and applies the option once; Update then polls it and writes only on a change.
 */
#include "game/frontend/camera/CameraRigToggleNoiseEnabled.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraRigBodies.h"
#include "engine/render/VirtualCamera.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(CameraRigToggleNoiseEnabled);

namespace {
// Without system data (a bare test scene) the option's default holds: shake on.
bool ShakeAllowed() {
    const SystemData* options = SaveTypeAccess::CurrentSystemData();
    return !options || options->AllowCameraShake();
}
}  // namespace

void CameraRigToggleNoiseEnabled::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_camera", m_camera); }

void CameraRigToggleNoiseEnabled::Start() {
    // With no camera or no noise on its object, the handle stays empty and Apply only records the
    // state.
    if (engine::VirtualCamera* camera = m_camera.Get())
        m_noise = camera->GetGameObject().GetComponent<engine::CameraNoise>();
    // Applied unconditionally, since Update would skip a state that already matches m_noiseOn.
    Apply(ShakeAllowed());
}

void CameraRigToggleNoiseEnabled::Update() {
    const bool on = ShakeAllowed();
    if (on != m_noiseOn) Apply(on);
}

void CameraRigToggleNoiseEnabled::Apply(bool on) {
    m_noiseOn = on;
    if (engine::CameraNoise* noise = m_noise.Get()) noise->m_amplitudeGain = on ? 1.0f : 0.0f;
}
