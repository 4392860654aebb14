// The shape of a ship: its upgrade slots in display order, each with its category, default item
// (by identifier name, or drawn from random names), default extra settings and title, the
// language keys of random ship names, and the groups a random livery is drawn from. Game modes
// and difficulty tiers hold one each; further ones are laid over a ship (starting equipment, a
// non-player cruiser's looks). Items resolve through the upgrade catalogue on every use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/startup/GameModeData.h"

namespace engine {
class FieldVisitor;
}

class ShipUpgradeLayout : public ShipUpgradeLayoutBase {
public:
    using ShipUpgradeCategoryType = ShipUpgradeItemBase::ShipUpgradeCategoryType;

    struct ShipSlotLayout {
        std::string m_slotReferenceName;
        ShipUpgradeCategoryType m_category = ShipUpgradeCategoryType::HullPlating;
        std::string m_defaultItemName;
        std::vector<std::string> m_randomItemNames;
        std::vector<std::string> m_defaultAdditionalKeys;  // heading, value, heading, value...
        std::string m_namedText;                           // language key of the slot's title
        std::vector<std::string> m_substitutions;          // language keys filling its placeholders
        bool m_defaultFlipSlot = false;

        void VisitFields(engine::FieldVisitor& v);
        // With random item names, one of them drawn anew on every call; else the default name.
        std::string GetDefaultItemName() const;
        // The catalogue's item of GetDefaultItemName; nullptr when the catalogue does not know it.
        ShipUpgradeItemBase* GetDefaultItem() const;
        // The title with the texts of the substitution keys in its placeholders.
        std::string GetFullString() const;
    };

    struct RandomLiverySetGroup {
        std::vector<std::string> m_slotReferences;
        std::vector<std::string> m_randomItemsMustMatchNames;
        std::vector<std::string> m_randomItemsNonMatchingNames;

        void VisitFields(engine::FieldVisitor& v);
        // One item name per slot reference (empty where no name can be drawn).
        std::vector<std::string> GetItemNames() const;
        // The same draw resolved through the catalogue (nullptr where it knows no item).
        std::vector<ShipUpgradeItemBase*> GetItems() const;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<ShipSlotLayout>& GetSlots() const { return m_shipUpgradeSlots; }
    std::vector<ShipSlotLayout> GetAllSlots() const { return m_shipUpgradeSlots; }
    bool IsFlipSlot(const std::string& slotReference) const;
    // A language key: the name format with a random index below m_maxShipNames.
    std::string GetRandomShipName() const;
    int32_t GetMaxShipNames() const { return m_maxShipNames; }
    const std::string& GetPlayerShipNameFormat() const { return m_playerShipNameFormat; }
    // Between `min` and `max` groups drawn without sharing a slot, `maxSubItems` slots in all.
    std::vector<const RandomLiverySetGroup*> GetLiverySetGroups(int32_t min, int32_t max, int32_t maxSubItems,
                                                                bool text) const;
    const std::vector<RandomLiverySetGroup>& GetArtGroups() const { return m_liverySetGroups; }
    const std::vector<RandomLiverySetGroup>& GetTextGroups() const { return m_liverySetGroupsText; }

private:
    std::vector<ShipSlotLayout> m_shipUpgradeSlots;
    std::string m_playerShipNameFormat = "playership_default_name_{0}";
    int32_t m_maxShipNames = 16;
    std::vector<RandomLiverySetGroup> m_liverySetGroups;
    std::vector<RandomLiverySetGroup> m_liverySetGroupsText;
};
