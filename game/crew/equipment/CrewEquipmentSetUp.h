// The gear one crew member wears: one entry per slot with the item's identifier and a colour
// variant, saved inside the crew member record, resolved against the gear catalogue on first use.
// Saved identifiers are outside data: an entry naming no item of its slot is given one of the
// slot's default items (logged), which the next save writes; an entry whose slot does not exist is
// dropped (logged).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/frame/crewdata/CrewEquipmentSetUpBase.h"

class CrewEquipmentSetUp : public CrewEquipmentSetUpBase {
public:
    using CrewEquipmentType = CrewEquipmentCatalogueItem::CrewEquipmentType;

    CrewEquipmentSetUp() = default;
    // New entries with the same slots, identifiers and variants.
    CrewEquipmentSetUp(const CrewEquipmentSetUp& copy);
    CrewEquipmentSetUp& operator=(const CrewEquipmentSetUp&) = delete;

    // The gear of a crew record made by the crew subsystem; nullptr for any other.
    static CrewEquipmentSetUp* From(CrewEquipmentSetUpBase& equipment);

    std::unique_ptr<CrewEquipmentSetUpBase> Clone() const override;
    // Boots, clothing, gloves, headgear and holster item, in that order.
    void SetDefault() override;
    bool SetItem(const std::string& identifier, int32_t variantIndex) override;
    std::vector<WornGearValues> GetWornGearValues() override;

    // The slot's first entry takes the item, or a new entry is appended.
    void SetItem(CrewEquipmentCatalogueItem* item, int32_t variantIndex);
    // A uniformly chosen default item of the slot, variant 0; nothing when the slot has none.
    void SetDefault(CrewEquipmentType type);
    CrewEquipmentCatalogueItem* GetItem(CrewEquipmentType type);
    const std::vector<CrewEquipmentCatalogueItem*>& GetAllItems();
    // 0 when the record has no entry for the slot.
    int32_t GetVariantIndex(CrewEquipmentType type) const;

private:
    static CrewEquipmentCatalogueItem* ChooseDefault(CrewEquipmentType type);
    void UpdateCache();

    std::vector<CrewEquipmentCatalogueItem*> m_cacheList;
    std::map<CrewEquipmentType, CrewEquipmentCatalogueItem*> m_cacheDictionary;
    bool m_isCached = false;
};
