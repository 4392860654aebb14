/*
 * Ties a gear item's members to the names they have in its data, and holds the few getters that
 * need more than a plain read: bounds-checked picks from the variant lists and the rounded speed
 * percentage. An index out of range gives null or an empty name, so callers can pass an index
 * without checking it first.
 */
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItemModelType.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemDetails.h"

VX_REGISTER_ASSET(CrewEquipmentCatalogueItem);

namespace {
// The sign is tested before the cast, since -1 would otherwise become a huge unsigned number. In a
// list of three, 0 to 2 give an entry, while -1 and 3 give null.
template <class T>
T* At(const std::vector<T*>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

// The quoted names are the keys for the item's data, so renaming one means changing the data too.
// A member not visited here keeps its default from the header.
void CrewEquipmentCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_equipmentType", m_equipmentType);
    engine::Field(v, "m_isNoneItem", m_isNoneItem);
    engine::Field(v, "m_isDefaultItem", m_isDefaultItem);
    engine::Field(v, "m_namedTextTitle", m_namedTextTitle);
    engine::Field(v, "m_namedTextDescription", m_namedTextDescription);
    engine::Field(v, "m_markIndex", m_markIndex);
    engine::Field(v, "m_sortHint", m_sortHint);
    engine::Field(v, "m_armorValue", m_armorValue);
    engine::Field(v, "m_radiationResistanceValue", m_radiationResistanceValue);
    engine::Field(v, "m_vacuumResistanceValue", m_vacuumResistanceValue);
    engine::Field(v, "m_speedBoostValue", m_speedBoostValue);
    engine::Field(v, "m_icon", m_icon);
    engine::Field(v, "m_iconMultiple", m_iconMultiple);
    engine::Field(v, "m_price", m_price);
    engine::Field(v, "m_texture", m_texture);
    engine::Field(v, "m_textureMultiple", m_textureMultiple);
    engine::Field(v, "m_swapBodyMesh", m_swapBodyMesh);
    engine::Field(v, "m_swapBodyMeshes", m_swapBodyMeshes);
    engine::Field(v, "m_hideHairMesh", m_hideHairMesh);
    engine::Field(v, "m_hideBigHairMesh", m_hideBigHairMesh);
    engine::Field(v, "m_mesh", m_mesh);
    engine::Field(v, "m_providesGravity", m_providesGravity);
    engine::Field(v, "m_repairSpeedBoost", m_repairSpeedBoost);
    engine::Field(v, "m_onboardCombatBoost", m_onboardCombatBoost);
    engine::Field(v, "m_gunneryAccuracyBoost", m_gunneryAccuracyBoost);
    engine::Field(v, "m_propertySpriteNames", m_propertySpriteNames);
    engine::Field(v, "m_researchUnlockRequirement", m_researchUnlockRequirement);
    engine::Field(v, "m_holsterItemDetails", m_holsterItemDetails);
    engine::Field(v, "m_canNotStoreExtras", m_canNotStoreExtras);
    engine::Field(v, "m_secondMaterialHeadgear", m_secondMaterialHeadgear);
    engine::Field(v, "m_onlyForModelType", m_onlyForModelType);
}

// Called only for its effect; the returned catalogue is not used and the item does not add itself.
void CrewEquipmentCatalogueItem::AddToCatalogue() { CrewEquipmentCatalogue::Instance(); }

// A boost of 0.125 gives 12.5 and rounds to 12, while 0.375 gives 37.5 and rounds to 38.
int32_t CrewEquipmentCatalogueItem::GetSpeedBoostPercent() const {
    const float percent = m_speedBoostValue * 100.0f;
    return engine::Mathf::RoundToIntHalfEven(percent);
}

engine::Texture* CrewEquipmentCatalogueItem::GetTextureVariant(int32_t index) const {
    return At(m_textureMultiple, index);
}

// Bounded by the icon list's own length, while the number of variants is counted from the
// textures. With four textures and two icons, variant 3 has a texture but a null icon.
engine::Texture* CrewEquipmentCatalogueItem::GetIconVariant(int32_t index) const { return At(m_iconMultiple, index); }

// Returns a reference, so the empty answer is a static that outlives the call. The flag for
// swapping the body mesh is not looked at here; callers have to ask for it separately.
const std::string& CrewEquipmentCatalogueItem::GetOverriddenMesh(int32_t modelTypeIndex) const {
    static const std::string none;
    if (modelTypeIndex < 0 || static_cast<size_t>(modelTypeIndex) >= m_swapBodyMeshes.size()) return none;
    return m_swapBodyMeshes[static_cast<size_t>(modelTypeIndex)];
}
