// The saved gear of a crew member as the frame keeps it: one entry per equipment slot with the
// gear item's identifier name and a colour variant, and the operations the crew record calls. The
// crew subsystem's CrewEquipmentSetUp derives from it and resolves the entries against its gear
// catalogue; a plain instance of this base (made when no crew catalogues are loaded) keeps the
// saved entries and does nothing else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/persistence/SaveFieldVisitor.h"

class CrewEquipmentSetUpBase {
public:
    struct EquipmentPair {
        int32_t m_equipmentType = 0;  // the slot, a CrewEquipmentCatalogueItem::CrewEquipmentType
        std::string m_identifier;
        int32_t m_variantIndex = 0;

        void VisitSaveFields(SaveFieldVisitor& v);
    };

    // What one worn item adds to its wearer's values.
    struct WornGearValues {
        int32_t armorValue = 0;
        int32_t radiationResistanceValue = 0;
        int32_t vacuumResistanceValue = 0;
        float speedBoostValue = 0.0f;
    };

    CrewEquipmentSetUpBase() = default;
    virtual ~CrewEquipmentSetUpBase() = default;

    // Every entry, none of the caches.
    virtual std::unique_ptr<CrewEquipmentSetUpBase> Clone() const;
    // A default item on every slot.
    virtual void SetDefault();
    // Puts the named item, with the variant, on its slot; false when no item has that name.
    virtual bool SetItem(const std::string& identifier, int32_t variantIndex);
    // The items worn now, one per entry, in entry order.
    virtual std::vector<WornGearValues> GetWornGearValues();

    const std::vector<EquipmentPair>& GetAllPairs() const { return m_allItems; }

    void VisitSaveFields(SaveFieldVisitor& v);

    // Copies of the saved fields only; records are copied through Clone.
    CrewEquipmentSetUpBase(const CrewEquipmentSetUpBase& copy) = default;
    CrewEquipmentSetUpBase& operator=(const CrewEquipmentSetUpBase& copy) = default;

protected:
    std::vector<EquipmentPair> m_allItems;
};
