/*
 * Registers the camera reference component and exposes its one field, the name, to the field
 * visitor.
 */
#include "game/campaign/upgrades/ShipUpgradeCameraReference.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipUpgradeCameraReference);

void ShipUpgradeCameraReference::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_upgradeReference", m_upgradeReference);
}
