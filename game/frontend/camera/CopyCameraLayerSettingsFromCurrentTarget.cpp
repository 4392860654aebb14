/*
 * Carries the settings held beside a virtual camera over to the real camera, the shadow quality
 * and, if asked, the ContextControl. The brain's activation event leads either straight to Apply
 * or to a wait flag that LateUpdate resolves once blending is over. Both routes end in Apply,
 * which also records the camera, so a repeated activation of it is ignored.
 */
#include "game/frontend/camera/CopyCameraLayerSettingsFromCurrentTarget.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ShadowQuality.h"
#include "engine/render/VirtualCamera.h"
#include "game/control/hub/ContextControl.h"

VX_REGISTER_COMPONENT(CopyCameraLayerSettingsFromCurrentTarget);

void CopyCameraLayerSettingsFromCurrentTarget::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetCamera", m_targetCamera);
    engine::Field(v, "m_cameraRigBrain", m_cameraRigBrain);
    engine::Field(v, "m_setContextControl", m_setContextControl);
    engine::Field(v, "m_doShadowChanges", m_doShadowChanges);
    engine::Field(v, "m_pcShadowSettings", m_pcShadowSettings);
    engine::Field(v, "m_pcLowShadowSettings", m_pcLowShadowSettings);
    engine::Field(v, "m_switchShadowSettings", m_switchShadowSettings);
    engine::Field(v, "m_xboxShadowSettings", m_xboxShadowSettings);
    engine::Field(v, "m_ps4ShadowSettings", m_ps4ShadowSettings);
    engine::Field(v, "m_androidShadowSettings", m_androidShadowSettings);
    engine::Field(v, "m_iOSShadowSettings", m_iOSShadowSettings);
    engine::Field(v, "m_setDefaultOnEnable", m_setDefaultOnEnable);
}

void CopyCameraLayerSettingsFromCurrentTarget::ShadowSetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_forShadowSetting", m_forShadowSetting);
    engine::Field(v, "m_wildCard", m_wildCard);
    engine::Field(v, "m_shadowSettings", m_shadowSettings);
}

// The search stops at the first hit, so row order matters: a wild card hides the rows after it. A
// row with shadows off clears the enabled flag and leaves the cascades, distance and other values
// as the previous view set them.
void CopyCameraLayerSettingsFromCurrentTarget::SetShadows(CameraLayerSettingsHolder::ShadowSettings setting) {
    const ShadowSetting* row = nullptr;
    for (const ShadowSetting& candidate : GetPlatformShadowTable())
        if (candidate.m_wildCard || candidate.m_forShadowSetting == setting) {
            row = &candidate;
            break;
        }
    engine::ShadowQuality* quality = engine::ShadowQuality::Current();
    if (!row || !quality) return;
    const ShadowSettings& s = row->m_shadowSettings;
    if (!s.m_enableShadows) {
        quality->enabled = false;
        return;
    }
    quality->enabled = true;
    quality->soft = true;
    quality->cascadeCount = s.m_numCascades;
    quality->twoCascadeSplit = s.m_shadow2Split;
    quality->resolution = s.m_shadowResolution;
    quality->fourCascadeSplit = s.m_shadow4Split;
    quality->distance = s.m_distances;
}

void CopyCameraLayerSettingsFromCurrentTarget::OnEnable() {
    // Gives the shadows a starting state before the first activation arrives; this needs a table
    // row that matches Default or a wild card.
    if (m_setDefaultOnEnable) SetShadows(CameraLayerSettingsHolder::ShadowSettings::Default);
    if (engine::CameraBrain* brain = m_cameraRigBrain.Get())
        brain->OnCameraActivated.Subscribe(this, &CopyCameraLayerSettingsFromCurrentTarget::OnCameraActivated);
}

void CopyCameraLayerSettingsFromCurrentTarget::OnDisable() {
    if (engine::CameraBrain* brain = m_cameraRigBrain.Get())
        brain->OnCameraActivated.Unsubscribe(this, &CopyCameraLayerSettingsFromCurrentTarget::OnCameraActivated);
}

// A camera still waiting for its blend is not yet m_lastCam. Going back from it to the last
// applied camera returns here with the wait still set, and LateUpdate then applies whichever
// camera is live.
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
    // The live camera is asked for now instead of being remembered from the activation, because
    // another one may have taken over during the blend.
    engine::VirtualCamera* live = brain->GetActiveVirtualCamera();
    if (!live) return;
    const auto* holder = live->GetGameObject().GetComponent<CameraLayerSettingsHolder>();
    // The live camera brings no settings, so the wait is dropped and the layers stay as they are;
    // otherwise this lookup would repeat each frame.
    if (!holder) {
        m_waitingForBlendFinish = false;
        return;
    }
    Apply(*live, *holder);
}

void CopyCameraLayerSettingsFromCurrentTarget::Apply(engine::VirtualCamera& camera,
                                                     const CameraLayerSettingsHolder& holder) {
    if (engine::Camera* target = m_targetCamera.Get()) target->SetCullingMask(holder.GetLayerMask());
    if (m_setContextControl) {
        if (ContextControl* hub = ContextControl::Instance()) {
            hub->SetShouldShowUIOverlays(holder.GetShowUIOverlays());
            hub->SetShouldShowOutlines(holder.GetShowOutlines());
        }
    }
    SetShadows(holder.GetShadowSettings());
    // Also cancels a wait left by an earlier camera when an instant one is applied in the middle
    // of its blend.
    m_waitingForBlendFinish = false;
    m_lastCam = &camera;
}
