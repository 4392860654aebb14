/*
 * Gives a ship view its basic behaviour: zoom input becomes a request event for its listeners, and
 * activation switches the whole object.
 */
#include "game/frontend/camera/ShipCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"

VX_REGISTER_COMPONENT(ShipCamera);
VX_REGISTER_COMPONENT(ShipCameraExteriorLanded);
VX_REGISTER_COMPONENT(ShipCameraInteriorOverview);

void ShipCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_cameraLayerSettings", m_cameraLayerSettings);
    engine::Field(v, "m_zoomLevelValue", m_zoomLevelValue);
    engine::Field(v, "m_returnToEnabled", m_returnToEnabled);
}

// The base camera has no zoom range, so any nonzero input asks for the next view at once; zero
// asks for nothing.
void ShipCamera::OnZoomInput(float delta) {
    if (delta > 0.0f) OnShiftCameraLevelIn.Invoke();
    if (delta < 0.0f) OnShiftCameraLevelOut.Invoke();
}

void ShipCamera::SetCameraActive(bool active, bool inheritPosition) {
    // Inheriting comes before activation, so the camera already has its view when it goes live.
    if (active && inheritPosition) InheritPosition();
    GetGameObject().SetActive(active);
}
