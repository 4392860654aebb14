// Where the game finds gear: the items of a slot, an item by slot and name or by name alone, and
// the presets. Lives for the whole run.
#pragma once

#include <string>
#include <vector>

#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/frame/core/Singleton.h"

class CrewEquipmentCataloguePreset;
class CrewEquipmentMasterList;

class CrewEquipmentCatalogue : public OstervaineCommon::Singleton<CrewEquipmentCatalogue> {
public:
    using CrewEquipmentType = CrewEquipmentCatalogueItem::CrewEquipmentType;
    using Items = std::vector<CrewEquipmentCatalogueItem*>;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The master list's items of the slot (the flag changes nothing); empty for a slot that does
    // not exist.
    const Items& GetAllOfType(CrewEquipmentType type, bool filterVariants = false) const;
    CrewEquipmentCatalogueItem* GetByNameAndType(CrewEquipmentType type, const std::string& itemName) const;
    // Searched over clothing, headgear, boots, gloves and holster items, in that order.
    CrewEquipmentCatalogueItem* GetByName(const std::string& itemName) const;
    const std::vector<CrewEquipmentCataloguePreset*>& GetAllPresets() const;
    CrewEquipmentCataloguePreset* GetPresetByName(const std::string& presetName) const;
    // Gear comes through the master list: these store nothing.
    void AddItem(CrewEquipmentCatalogueItem* item) {}
    void AddItem(CrewEquipmentCataloguePreset* preset) {}

    CrewEquipmentMasterList* GetMasterList() const { return m_masterList; }
    void SetMasterList(CrewEquipmentMasterList* masterList) { m_masterList = masterList; }

private:
    CrewEquipmentMasterList* m_masterList = nullptr;
};
