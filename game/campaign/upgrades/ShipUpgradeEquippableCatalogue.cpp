#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"

#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(ShipUpgradeEquippableCatalogue);

void ShipUpgradeEquippableCatalogue::Add(ShipUpgradeEquippableCatalogueItem* item) {
    if (!item) return;
    auto [it, added] = m_items.try_emplace(item->GetIdentifierName(), item);
    if (added || it->second.Get() == item) return;
    if (!it->second)
        it->second = item;  // the earlier item of that name is gone
    else
        DebugLogWrapper::LogError("Ship upgrade " + item->GetIdentifierName() + " is in the catalogue twice", this);
}

ShipUpgradeEquippableCatalogueItem* ShipUpgradeEquippableCatalogue::GetUpgradeByName(const std::string& name) const {
    auto it = m_items.find(name);
    return it == m_items.end() ? nullptr : it->second.Get();
}
