/*
 * Registers the holder, lists its settings for the field visitor and answers the layer mask
 * through the settings it points to.
 */
#include "game/frontend/camera/CameraLayerSettingsHolder.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "game/frontend/camera/LayerSettings.h"

VX_REGISTER_COMPONENT(CameraLayerSettingsHolder);

void CameraLayerSettingsHolder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_layerSettings", m_layerSettings);
    engine::Field(v, "m_changeOn", m_changeOn);
    engine::Field(v, "m_showUIOverlays", m_showUIOverlays);
    engine::Field(v, "m_showOutlines", m_showOutlines);
    engine::Field(v, "m_getShadowSettings", m_getShadowSettings);
}

int32_t CameraLayerSettingsHolder::GetLayerMask() const {
    // The fallback draws every layer, so a camera given no settings still shows the scene.
    return m_layerSettings ? m_layerSettings->GetLayerMask() : engine::LayerMask::kEverything;
}
