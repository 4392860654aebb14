/*
 * Applies one of two authored fields of view each time the component is enabled; if the option
 * changes while it stays enabled, the view follows only when Apply is called.
 */
#include "game/frontend/camera/SetCameraFovForUiSize.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"

VX_REGISTER_COMPONENT(SetCameraFovForUiSize);

void SetCameraFovForUiSize::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_fovLargeUi", m_fovLargeUi);
    engine::Field(v, "m_fovSmallUi", m_fovSmallUi);
}

void SetCameraFovForUiSize::OnEnable() {
    const SystemData* options = SaveTypeAccess::CurrentSystemData();
    // Without system data the large-interface value is used, 50 by default.
    Apply(options && options->GetSmallUI());
}

void SetCameraFovForUiSize::Apply(bool smallUi) {
    if (engine::Camera* camera = m_camera.Get()) camera->SetFieldOfView(smallUi ? m_fovSmallUi : m_fovLargeUi);
}
