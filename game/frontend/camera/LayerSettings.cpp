#include "game/frontend/camera/LayerSettings.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

// The engine's layer-name table is already "LayerSettings" in content.
VX_REGISTER_ASSET_NAMED(LayerSettings, "CameraLayerMask");

void LayerSettings::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_layerMask", m_layerMask); }
