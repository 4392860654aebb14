/*
 * Describes a ready-made outfit as pairs of a gear item and a variant, and works out from them
 * what is worn and which research the whole set needs. Both walks skip pairs without an item. The
 * title and description are stored as text names and looked up on request.
 */
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/frame/core/NamedTextSource.h"

VX_REGISTER_ASSET(CrewEquipmentCataloguePreset);

// Visited for the entries of the preset's item list, so these two names are keys inside each
// entry.
void CrewEquipmentCataloguePreset::PresetItemVariantPair::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_item", m_item);
    engine::Field(v, "m_variantIndex", m_variantIndex);
}

void CrewEquipmentCataloguePreset::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_presetItems", m_presetItems);
    engine::Field(v, "m_icon", m_icon);
    engine::Field(v, "m_namedTextTitle", m_namedTextTitle);
    engine::Field(v, "m_namedTextDescription", m_namedTextDescription);
    engine::Field(v, "m_sortHint", m_sortHint);
}

void CrewEquipmentCataloguePreset::AddToCatalogue() { CrewEquipmentCatalogue::Instance(); }

// Order is kept but gaps close up: three pairs with an empty middle one give two entries, so
// positions need not match the preset's own list. The variant index is passed on unchecked.
std::vector<CrewEquipmentCataloguePreset::WornItem> CrewEquipmentCataloguePreset::GetWornItems() const {
    std::vector<WornItem> worn;
    for (const PresetItemVariantPair& pair : m_presetItems)
        if (pair.m_item) worn.push_back({pair.m_item->GetIdentifierName(), pair.m_variantIndex});
    return worn;
}

// The most demanding item decides: requirements of 0, 3 and 2 give 3. A preset with no items gives
// 0.
int32_t CrewEquipmentCataloguePreset::GetResearchUnlock() const {
    int32_t highest = 0;
    for (const PresetItemVariantPair& pair : m_presetItems)
        if (pair.m_item) highest = std::max(highest, pair.m_item->GetResearchUnlock());
    return highest;
}

// The text is looked up on each call, not stored in the preset.
std::string CrewEquipmentCataloguePreset::GetNameTitle() const { return NamedTextSource::Text(m_namedTextTitle); }

std::string CrewEquipmentCataloguePreset::GetDescription() const {
    return NamedTextSource::Text(m_namedTextDescription);
}
