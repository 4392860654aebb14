/*
 * Registers the master list as an asset and exposes its five slot lists and the preset list as
 * separate fields. Each list holds pointers, so the item and preset types are included in full
 * here.
 */
#include "game/crew/equipment/CrewEquipmentMasterList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"

VX_REGISTER_ASSET(CrewEquipmentMasterList);

void CrewEquipmentMasterList::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_clothingItems", m_clothingItems);
    engine::Field(v, "m_headgearItems", m_headgearItems);
    engine::Field(v, "m_bootsItems", m_bootsItems);
    engine::Field(v, "m_glovesItems", m_glovesItems);
    engine::Field(v, "m_holsterItems", m_holsterItems);
    engine::Field(v, "m_presets", m_presets);
}
