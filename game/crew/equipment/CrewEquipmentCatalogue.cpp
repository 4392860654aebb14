/*
 * Answers gear and preset queries by walking the master list's own lists from front to back.
 * Lookups by name build on the two list getters, so without a master list they find nothing
 * instead of failing. Results point into the master list's data; nothing is copied or indexed
 * here.
 */
#include "game/crew/equipment/CrewEquipmentCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"

VX_REGISTER_COMPONENT(CrewEquipmentCatalogue);

namespace {
// The getters return references, so their empty answers need objects that outlive the call.
const CrewEquipmentCatalogue::Items c_noItems;
const std::vector<CrewEquipmentCataloguePreset*> c_noPresets;
}  // namespace

void CrewEquipmentCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

void CrewEquipmentCatalogue::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_masterList", m_masterList); }

const CrewEquipmentCatalogue::Items& CrewEquipmentCatalogue::GetAllOfType(CrewEquipmentType type,
                                                                          bool filterVariants) const {
    if (!m_masterList) return c_noItems;
    switch (type) {
        case CrewEquipmentType::Clothing:
            return m_masterList->Clothings();
        case CrewEquipmentType::Headgear:
            return m_masterList->Headgears();
        case CrewEquipmentType::Boots:
            return m_masterList->Boots();
        case CrewEquipmentType::Gloves:
            return m_masterList->Gloves();
        case CrewEquipmentType::HolsterItem:
            return m_masterList->Holsters();
    }
    // The switch has no default, so a value outside the enum, such as one cast from a bad integer,
    // ends up here with the empty list.
    return c_noItems;
}

CrewEquipmentCatalogueItem* CrewEquipmentCatalogue::GetByNameAndType(CrewEquipmentType type,
                                                                     const std::string& itemName) const {
    // Empty entries are skipped, and the first of two items with the same name wins.
    for (CrewEquipmentCatalogueItem* item : GetAllOfType(type))
        if (item && item->GetIdentifierName() == itemName) return item;
    return nullptr;
}

CrewEquipmentCatalogueItem* CrewEquipmentCatalogue::GetByName(const std::string& itemName) const {
    // The order decides between slots: a name used by both a clothing item and a pair of boots
    // gives the clothing.
    for (CrewEquipmentType type : {CrewEquipmentType::Clothing, CrewEquipmentType::Headgear, CrewEquipmentType::Boots,
                                   CrewEquipmentType::Gloves, CrewEquipmentType::HolsterItem})
        if (CrewEquipmentCatalogueItem* item = GetByNameAndType(type, itemName)) return item;
    return nullptr;
}

const std::vector<CrewEquipmentCataloguePreset*>& CrewEquipmentCatalogue::GetAllPresets() const {
    return m_masterList ? m_masterList->Presets() : c_noPresets;
}

// Names are compared exactly; as with items, empty entries are passed over and the first match is
// returned.
CrewEquipmentCataloguePreset* CrewEquipmentCatalogue::GetPresetByName(const std::string& presetName) const {
    for (CrewEquipmentCataloguePreset* preset : GetAllPresets())
        if (preset && preset->GetIdentifierName() == presetName) return preset;
    return nullptr;
}
