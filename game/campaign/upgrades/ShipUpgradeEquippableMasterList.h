// Every ship upgrade item and every livery colour group of the game, in authored order. The
// upgrade screen sorts the item list in place; a colour group's index here is what ships save.
#pragma once

#include <vector>

#include "engine/content/Asset.h"

class ShipUpgradeEquippableCatalogueItem;
class ShipUpgradeLiveryBaseTextureColourGroup;

class ShipUpgradeEquippableMasterList : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<ShipUpgradeEquippableCatalogueItem*>& UpgradeItems() { return m_allUpgradeItems; }
    const std::vector<ShipUpgradeEquippableCatalogueItem*>& UpgradeItems() const { return m_allUpgradeItems; }
    const std::vector<ShipUpgradeLiveryBaseTextureColourGroup*>& ColourGroupItems() const { return m_colourGroupItems; }

    std::vector<ShipUpgradeEquippableCatalogueItem*> m_allUpgradeItems;
    std::vector<ShipUpgradeLiveryBaseTextureColourGroup*> m_colourGroupItems;
};
