// Every ship upgrade item of the game, by identifier name, filled by the catalogue loaders.
#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

class ShipUpgradeEquippableCatalogueItem;

class ShipUpgradeEquippableCatalogue : public OstervaineCommon::Singleton<ShipUpgradeEquippableCatalogue> {
public:
    // A second item of one name is refused with an error: names are how saves refer to items.
    void Add(ShipUpgradeEquippableCatalogueItem* item);
    ShipUpgradeEquippableCatalogueItem* GetUpgradeByName(const std::string& name) const;
    size_t GetCount() const { return m_items.size(); }

private:
    std::map<std::string, engine::Handle<ShipUpgradeEquippableCatalogueItem>> m_items;
};
