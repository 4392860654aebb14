// Every ship upgrade item of the game by identifier name, and the livery colour groups, from the
// master list; lives for the whole run. The name map is built on the first lookup and kept (the
// master list does not change while the game runs). Answers the ship record's questions too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/frame/core/Singleton.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"

class ShipUpgradeEquippableCatalogueItem;
class ShipUpgradeEquippableMasterList;
class ShipUpgradeLiveryBaseTextureColourGroup;

class ShipUpgradeEquippableCatalogue : public OstervaineCommon::Singleton<ShipUpgradeEquippableCatalogue>,
                                       public ShipUpgradeDataCatalogue {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // nullptr for a name no item has. A second item of one name is refused with an error when
    // the map is built: names are how saves refer to items.
    ShipUpgradeEquippableCatalogueItem* GetUpgradeByName(const std::string& referenceName);
    // The master list's live item list (the upgrade screen sorts it in place).
    std::vector<ShipUpgradeEquippableCatalogueItem*>& GetAllItems();
    const std::vector<ShipUpgradeLiveryBaseTextureColourGroup*>& GetAllColours() const;

    ShipUpgradeEquippableMasterList* GetMasterList() const { return m_masterList; }
    void SetMasterList(ShipUpgradeEquippableMasterList* masterList);

    ShipUpgradeItemBase* FindUpgrade(const std::string& identifierName) override;
    int32_t GetColourGroupCount() override;
    engine::Color GetColourGroupDefaultTextColor(int32_t index) override;

private:
    ShipUpgradeEquippableMasterList* m_masterList = nullptr;
    std::map<std::string, ShipUpgradeEquippableCatalogueItem*> m_lookupUpgradeItems;
};
