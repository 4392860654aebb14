#include "game/frontend/camera/CopyCameraLayerSettingsFromCurrentTarget.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/control/hub/ContextControl.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"

VX_REGISTER_COMPONENT(CopyCameraLayerSettingsFromCurrentTarget);

void CopyCameraLayerSettingsFromCurrentTarget::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetCamera", m_targetCamera);
    engine::Field(v, "m_cameraRigBrain", m_cameraRigBrain);
    engine::Field(v, "m_setContextControl", m_setContextControl);
}

void CopyCameraLayerSettingsFromCurrentTarget::OnEnable() {
    if (engine::CameraBrain* brain = m_cameraRigBrain.Get())
        brain->OnCameraActivated.Subscribe(this, &CopyCameraLayerSettingsFromCurrentTarget::OnCameraActivated);
}

void CopyCameraLayerSettingsFromCurrentTarget::OnDisable() {
    if (engine::CameraBrain* brain = m_cameraRigBrain.Get())
        brain->OnCameraActivated.Unsubscribe(this, &CopyCameraLayerSettingsFromCurrentTarget::OnCameraActivated);
}

void CopyCameraLayerSettingsFromCurrentTarget::OnCameraActivated(engine::VirtualCamera* camera) {
    if (!camera || camera == m_lastCam.Get()) return;
    const auto* holder = camera->GetGameObject().GetComponent<CameraLayerSettingsHolder>();
    if (!holder) return;
    if (holder->GetChangeOnSetting() == CameraLayerSettingsHolder::ChangeOn::BlendFinish) {
        m_waitingForBlendFinish = true;
        return;
    }
    Apply(*camera, *holder);
}

void CopyCameraLayerSettingsFromCurrentTarget::LateUpdate() {
    if (!m_waitingForBlendFinish) return;
    engine::CameraBrain* brain = m_cameraRigBrain.Get();
    if (!brain || brain->IsBlending()) return;
    engine::VirtualCamera* live = brain->GetActiveVirtualCamera();
    if (!live) return;
    const auto* holder = live->GetGameObject().GetComponent<CameraLayerSettingsHolder>();
    if (!holder) {
        m_waitingForBlendFinish = false;
        return;
    }
    Apply(*live, *holder);
}

void CopyCameraLayerSettingsFromCurrentTarget::Apply(engine::VirtualCamera& camera,
                                                     const CameraLayerSettingsHolder& holder) {
    if (engine::Camera* target = m_targetCamera.Get()) target->SetCullingMask(holder.GetLayerSettings());
    if (m_setContextControl) {
        if (ContextControl* hub = ContextControl::Instance()) {
            hub->SetShouldShowUIOverlays(holder.GetShowUIOverlays());
            hub->SetShouldShowOutlines(holder.GetShowOutlines());
        }
    }
    m_waitingForBlendFinish = false;
    m_lastCam = &camera;
}
