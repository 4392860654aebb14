/*
 * Turns a gear item or an outfit into flashes on the flash managers of the body parts. The
 * equipment type picks both the manager and the slot that remembers the running preview flash. The
 * public Preview and Purchase calls first go through ResetPreview, which sets endless flashes
 * fading and empties the slots, and then add the new flashes. A preview flash is kept in its slot
 * so that the next reset can end it, while a purchase flash is left to run by itself. The two type
 * switches must agree, since a type missing from either gets no preview.
 */
#include "game/crew/appearance/CharacterPreviewFlashes.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/frame/crewdata/CrewEquipmentSetUpBase.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/FlashManagerFlashSetting.h"

VX_REGISTER_COMPONENT(CharacterPreviewFlashes);

namespace {
using Type = CrewEquipmentCatalogueItem::CrewEquipmentType;
// GetCurrentFlash returns a reference, so a type without a slot needs an empty pointer that
// outlives the call.
const FlashManager::FlashPtr c_noFlash;
}  // namespace

// The current flash slots are not visited: they hold only what previews put there at run time.
void CharacterPreviewFlashes::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_headgear", m_headgear);
    engine::Field(v, "m_gloves", m_gloves);
    engine::Field(v, "m_body", m_body);
    engine::Field(v, "m_boots", m_boots);
    engine::Field(v, "m_holster", m_holster);
    engine::Field(v, "m_previewFlash", m_previewFlash);
    engine::Field(v, "m_purchaseFlash", m_purchaseFlash);
    engine::Field(v, "m_avatar", m_avatar);
}

// The integer is cast unchecked, so a value outside the five cases falls past the switch to null.
// PreviewItem and PurchaseItem test for that before use.
FlashManager* CharacterPreviewFlashes::GetFlashManagerFor(int32_t equipmentType) const {
    switch (static_cast<Type>(equipmentType)) {
        case Type::Clothing:
            return m_body.Get();
        case Type::Headgear:
            return m_headgear.Get();
        case Type::Boots:
            return m_boots.Get();
        case Type::Gloves:
            return m_gloves.Get();
        case Type::HolsterItem:
            return m_holster.Get();
    }
    return nullptr;
}

FlashManager::FlashPtr* CharacterPreviewFlashes::CurrentFlashSlot(int32_t equipmentType) {
    switch (static_cast<Type>(equipmentType)) {
        case Type::Clothing:
            return &m_currentFlashBody;
        case Type::Headgear:
            return &m_currentFlashHeadgear;
        case Type::Boots:
            return &m_currentFlashBoots;
        case Type::Gloves:
            return &m_currentFlashGloves;
        case Type::HolsterItem:
            return &m_currentFlashHolster;
    }
    return nullptr;
}

const FlashManager::FlashPtr& CharacterPreviewFlashes::GetCurrentFlash(int32_t equipmentType) const {
    // The cast lets this const getter share the switch with PreviewItem; the slot is only read
    // here.
    const FlashManager::FlashPtr* slot = const_cast<CharacterPreviewFlashes*>(this)->CurrentFlashSlot(equipmentType);
    return slot ? *slot : c_noFlash;
}

// Type, identifier and variant must all match, so a character wearing variant 1 of a helmet is not
// wearing variant 0. Without an avatar or a record nothing counts as worn.
bool CharacterPreviewFlashes::IsWearing(const CrewEquipmentCatalogueItem& item, int32_t variantIndex) const {
    const CharacterAvatar* avatar = m_avatar.Get();
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    if (record == nullptr) return false;
    for (const auto& pair : record->GetEquipment().GetAllPairs())
        if (pair.m_equipmentType == static_cast<int32_t>(item.GetCrewEquipmentType()) &&
            pair.m_identifier == item.GetIdentifierName() && pair.m_variantIndex == variantIndex)
            return true;
    return false;
}

void CharacterPreviewFlashes::PreviewItem(const CrewEquipmentCatalogueItem* item, int32_t variantIndex) {
    if (item == nullptr || m_previewFlash == nullptr || IsWearing(*item, variantIndex)) return;
    const int32_t type = static_cast<int32_t>(item->GetCrewEquipmentType());
    FlashManager* flashes = GetFlashManagerFor(type);
    FlashManager::FlashPtr* current = CurrentFlashSlot(type);
    if (flashes && current) *current = flashes->AddOrUpdateFlash(*m_previewFlash);
}

void CharacterPreviewFlashes::PurchaseItem(const CrewEquipmentCatalogueItem* item) {
    if (item == nullptr || m_purchaseFlash == nullptr) return;
    if (FlashManager* flashes = GetFlashManagerFor(static_cast<int32_t>(item->GetCrewEquipmentType())))
        flashes->AddOrUpdateFlash(*m_purchaseFlash);
}

void CharacterPreviewFlashes::Preview(const CrewEquipmentCatalogueItem& item, int32_t variantIndex) {
    // The reset must come first, or it would empty the slot PreviewItem has just filled. It also
    // means that previewing a worn item still ends the preview before it.
    ResetPreview();
    PreviewItem(&item, variantIndex);
}

void CharacterPreviewFlashes::Preview(const CrewEquipmentCataloguePreset& preset) {
    ResetPreview();
    for (const auto& pair : preset.GetAllPresetItems()) PreviewItem(pair.m_item, pair.m_variantIndex);
}

void CharacterPreviewFlashes::Purchase(const CrewEquipmentCatalogueItem& item) {
    ResetPreview();
    PurchaseItem(&item);
}

void CharacterPreviewFlashes::Purchase(const CrewEquipmentCataloguePreset& preset) {
    ResetPreview();
    for (const auto& pair : preset.GetAllPresetItems()) PurchaseItem(pair.m_item);
}

void CharacterPreviewFlashes::ResetFlash(const FlashManager::FlashPtr& flash) {
    // A duration of zero or less means endless. A flash with a positive duration ends by itself
    // and is left alone, so a second call doesn't restart the fade: the first has already set the
    // duration to 1.
    if (!flash || flash->m_duration > 0.0f) return;
    flash->m_duration = 1.0f;
    flash->m_timeRemaining = 1.0f;
    flash->m_fadeEffect = true;
}

void CharacterPreviewFlashes::ResetPreview() {
    for (FlashManager::FlashPtr* current : {&m_currentFlashHeadgear, &m_currentFlashGloves, &m_currentFlashBody,
                                            &m_currentFlashBoots, &m_currentFlashHolster}) {
        // The fade is set while the slot still points to the flash; afterwards the slot gives up
        // its share.
        ResetFlash(*current);
        current->reset();
    }
}
