// On the gear screens: flashes the parts of a character's body that a gear item (or every item of
// an outfit) would change, and plays a flash on them when gear is bought. A new preview lets the
// previous preview's flashes fade out over a second instead of cutting them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

class CharacterAvatar;
class CrewEquipmentCatalogueItem;
class CrewEquipmentCataloguePreset;
class FlashManagerFlashSetting;

class CharacterPreviewFlashes : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Flashes the item's body part, unless the character already wears this item in this variant.
    void Preview(const CrewEquipmentCatalogueItem& item, int32_t variantIndex);
    void Preview(const CrewEquipmentCataloguePreset& preset);
    // A fresh purchase flash on the item's (every item's) body part; it is no current flash.
    void Purchase(const CrewEquipmentCatalogueItem& item);
    void Purchase(const CrewEquipmentCataloguePreset& preset);
    // Each current endless flash fades out over one second; the current flashes are forgotten.
    void ResetPreview();
    void ResetFlash(const FlashManager::FlashPtr& flash);

    // The body part's flash manager for a gear type (CrewEquipmentType), or none.
    FlashManager* GetFlashManagerFor(int32_t equipmentType) const;
    const FlashManager::FlashPtr& GetCurrentFlash(int32_t equipmentType) const;

    engine::Handle<FlashManager> m_headgear;
    engine::Handle<FlashManager> m_gloves;
    engine::Handle<FlashManager> m_body;
    engine::Handle<FlashManager> m_boots;
    engine::Handle<FlashManager> m_holster;
    // Assets: they live for the whole run.
    FlashManagerFlashSetting* m_previewFlash = nullptr;
    FlashManagerFlashSetting* m_purchaseFlash = nullptr;
    engine::Handle<CharacterAvatar> m_avatar;
    FlashManager::FlashPtr m_currentFlashHeadgear;
    FlashManager::FlashPtr m_currentFlashGloves;
    FlashManager::FlashPtr m_currentFlashBody;
    FlashManager::FlashPtr m_currentFlashBoots;
    FlashManager::FlashPtr m_currentFlashHolster;

private:
    FlashManager::FlashPtr* CurrentFlashSlot(int32_t equipmentType);
    void PreviewItem(const CrewEquipmentCatalogueItem* item, int32_t variantIndex);
    void PurchaseItem(const CrewEquipmentCatalogueItem* item);
    bool IsWearing(const CrewEquipmentCatalogueItem& item, int32_t variantIndex) const;
};
