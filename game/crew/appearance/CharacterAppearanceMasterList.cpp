/*
 * Loads one typed item list per kind and offers the same items again as base-class lists indexed
 * by kind. Loading fills the typed lists and marks the plain ones stale; the next GetItems call
 * with a real kind builds all of them together.
 */
#include "game/crew/appearance/CharacterAppearanceMasterList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"

VX_REGISTER_ASSET(CharacterAppearanceMasterList);

void CharacterAppearanceMasterList::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skinColorItems", m_skinColorItems);
    engine::Field(v, "m_eyeVariantItems", m_eyeVariantItems);
    engine::Field(v, "m_mouthVariantItems", m_mouthVariantItems);
    engine::Field(v, "m_hairColorItems", m_hairColorItems);
    engine::Field(v, "m_hairModelItems", m_hairModelItems);
    engine::Field(v, "m_baseModelItems", m_baseModelItems);
    engine::Field(v, "m_facialHairItems", m_facialHairItems);
    // The visitor may have replaced the typed lists, so plain lists built earlier no longer count.
    m_itemListsBuilt = false;
}

void CharacterAppearanceMasterList::BuildItemLists() const {
    using Type = CharacterAppearanceCatalogueItem::CharacterAppearanceType;
    // Starts from empty lists, so a rebuild does not append the items twice, and gives `fill` a
    // slot for each kind to index.
    m_itemLists.assign(CharacterAppearanceCatalogueItem::c_appearanceTypeCount, Items{});
    auto fill = [this](Type type, const auto& typed) {
        Items& items = m_itemLists[static_cast<size_t>(type)];
        // Dropping null entries closes the gaps, so positions can differ from the authored list:
        // {A, null, B} becomes {A, B}.
        for (auto* item : typed)
            if (item) items.push_back(item);
    };
    fill(Type::SkinColour, m_skinColorItems);
    fill(Type::EyeVariant, m_eyeVariantItems);
    fill(Type::MouthVariant, m_mouthVariantItems);
    fill(Type::HairColour, m_hairColorItems);
    fill(Type::HairModelType, m_hairModelItems);
    fill(Type::BaseModelType, m_baseModelItems);
    fill(Type::FacialHair, m_facialHairItems);
    m_itemListsBuilt = true;
}

const CharacterAppearanceMasterList::Items& CharacterAppearanceMasterList::GetItems(
    CharacterAppearanceCatalogueItem::CharacterAppearanceType type) const {
    static const Items none;
    const auto index = static_cast<int32_t>(type);
    // The kind may be cast from any integer, so both ends are checked before it becomes an index.
    if (index < 0 || index >= CharacterAppearanceCatalogueItem::c_appearanceTypeCount) return none;
    if (!m_itemListsBuilt) BuildItemLists();
    return m_itemLists[static_cast<size_t>(index)];
}
