/*
 * Exposes four livery colours to the field visitor and, when asked to join the catalogue, checks
 * that a catalogue instance already exists.
 */
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(ShipUpgradeLiveryBaseTextureColourGroup);

void ShipUpgradeLiveryBaseTextureColourGroup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_color1", m_color1);
    engine::Field(v, "m_color2", m_color2);
    engine::Field(v, "m_color3", m_color3);
    engine::Field(v, "m_defaultTextColor", m_defaultTextColor);
}

void ShipUpgradeLiveryBaseTextureColourGroup::AddToCatalogue() {
    // A missing catalogue is logged with the group's name and the call returns as usual, so the
    // caller gets no signal.
    if (!ShipUpgradeEquippableCatalogue::Instance())
        DebugLogWrapper::LogError("No ship upgrade catalogue for " + GetIdentifierName());
}
