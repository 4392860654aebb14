// Every gear item the game has, one list per slot, and every preset, in authored order: the order
// of every list the gear catalogue answers.
#pragma once

#include <vector>

#include "engine/content/Asset.h"

class CrewEquipmentCatalogueItem;
class CrewEquipmentCataloguePreset;

class CrewEquipmentMasterList : public engine::Asset {
public:
    using Items = std::vector<CrewEquipmentCatalogueItem*>;

    void VisitFields(engine::FieldVisitor& v) override;

    const Items& Clothings() const { return m_clothingItems; }
    const Items& Headgears() const { return m_headgearItems; }
    const Items& Boots() const { return m_bootsItems; }
    const Items& Gloves() const { return m_glovesItems; }
    const Items& Holsters() const { return m_holsterItems; }
    const std::vector<CrewEquipmentCataloguePreset*>& Presets() const { return m_presets; }

private:
    Items m_clothingItems;
    Items m_headgearItems;
    Items m_bootsItems;
    Items m_glovesItems;
    Items m_holsterItems;
    std::vector<CrewEquipmentCataloguePreset*> m_presets;
};
