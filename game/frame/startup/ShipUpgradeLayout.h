// The shape of a ship: its upgrade slots in display order, each with its default item (by
// identifier name) and default extra settings, the language keys of random ship names, and the
// groups a random livery is drawn from. Game modes and difficulty settings hold one each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

namespace engine {
class FieldVisitor;
}

class ShipUpgradeLayout : public ShipUpgradeLayoutBase {
public:
    struct ShipSlotLayout {
        std::string m_slotReferenceName;
        std::string m_defaultItemName;
        std::vector<std::string> m_randomItemNames;
        std::vector<std::string> m_defaultAdditionalKeys;  // heading, value, heading, value...
        bool m_defaultFlipSlot = false;

        void VisitFields(engine::FieldVisitor& v);
        // With random item names, one of them drawn anew on every call; else the default name.
        std::string GetDefaultItem() const;
    };

    struct RandomLiverySetGroup {
        std::vector<std::string> m_slotReferences;
        std::vector<std::string> m_randomItemsMustMatchNames;
        std::vector<std::string> m_randomItemsNonMatchingNames;

        void VisitFields(engine::FieldVisitor& v);
        // One item name per slot reference (empty where no name can be drawn).
        std::vector<std::string> GetItems() const;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<ShipSlotLayout>& GetSlots() const { return m_shipUpgradeSlots; }
    bool IsFlipSlot(const std::string& slotReference) const;
    // A language key: the name format with a random index below m_maxShipNames.
    std::string GetRandomShipName() const;
    // Between `min` and `max` groups drawn without sharing a slot, `maxSubItems` slots in all.
    std::vector<const RandomLiverySetGroup*> GetLiverySetGroups(int32_t min, int32_t max, int32_t maxSubItems,
                                                                bool text) const;

private:
    std::vector<ShipSlotLayout> m_shipUpgradeSlots;
    std::string m_playerShipNameFormat = "playership_default_name_{0}";
    int32_t m_maxShipNames = 16;
    std::vector<RandomLiverySetGroup> m_liverySetGroups;
    std::vector<RandomLiverySetGroup> m_liverySetGroupsText;
};
