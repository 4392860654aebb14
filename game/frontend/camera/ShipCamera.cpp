#include "game/frontend/camera/ShipCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipCamera);

void ShipCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_zoomLevelValue", m_zoomLevelValue);
    engine::Field(v, "m_returnToEnabled", m_returnToEnabled);
}
