/*
 * Lets the name of the activated camera's object decide whether the CameraBrain beside this
 * component updates on the fixed step. Start finds the brain and subscribes to its activation
 * event; OnDestroy takes the same subscription back.
 */
#include "game/frontend/camera/CameraRigUpdateMethodSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

VX_REGISTER_COMPONENT(CameraRigUpdateMethodSwitcher);

void CameraRigUpdateMethodSwitcher::Start() {
    m_cameraRigBrain = GetGameObject().GetComponent<engine::CameraBrain>();
    if (engine::CameraBrain* brain = m_cameraRigBrain.Get())
        brain->OnCameraActivated.Subscribe(this, &CameraRigUpdateMethodSwitcher::OnCameraActivated);
}

void CameraRigUpdateMethodSwitcher::OnDestroy() {
    if (engine::CameraBrain* brain = m_cameraRigBrain.Get())
        brain->OnCameraActivated.Unsubscribe(this, &CameraRigUpdateMethodSwitcher::OnCameraActivated);
}

void CameraRigUpdateMethodSwitcher::OnCameraActivated(engine::VirtualCamera* camera) {
    engine::CameraBrain* brain = m_cameraRigBrain.Get();
    if (!brain || !camera) return;
    const std::string& name = camera->GetGameObject().GetName();
    // Names are compared exactly, so a renamed interior object loses the fixed step; other names
    // write false, which ends the previous interior's setting.
    brain->SetUpdateOnFixedStep(name == c_interior01 || name == c_interior02);
}
