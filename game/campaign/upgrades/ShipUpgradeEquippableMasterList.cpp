/*
 * Binds the upgrade items and the livery colour groups to their keys in the master list asset; the
 * strings must match those in the content file.
 */
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"

VX_REGISTER_ASSET(ShipUpgradeEquippableMasterList);

void ShipUpgradeEquippableMasterList::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allUpgradeItems", m_allUpgradeItems);
    engine::Field(v, "m_colourGroupItems", m_colourGroupItems);
}
