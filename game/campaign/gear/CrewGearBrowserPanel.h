// The crew gear screen's gear panel: the category buttons, the selected category's item list and
// the selected item's details, and putting the item on the selected member or the whole crew.
// Beside the categories, the outfits: their list and the selected outfit's details in place of
// the items, and putting a whole outfit on the member or the crew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"

class CrewEquipmentCataloguePreset;
class CrewGearCategorySelectButton;
class CrewGearItemDetailsDisplay;
class CrewGearListPopulator;
class CrewGearPresetDetailsDisplay;
class CrewGearPresetListPopulator;
class CrewGearScreenController;
class CrewMemberData;
class TwoStateButton;
namespace engine {
class GameObject;
}

class CrewGearBrowserPanel : public engine::Component {
public:
    using CrewEquipmentType = CrewEquipmentCatalogueItem::CrewEquipmentType;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    void SelectGearType(CrewEquipmentType type, const std::string& titleLanguageText);
    void OnItemIsSelected(CrewEquipmentCatalogueItem* item, int32_t variantIndex);
    void RefreshCurrent(bool selectEquipped);
    void OnEquip();
    void OnEquipAll();
    // The outfits in place of a category's items.
    void SelectPresets();
    void OnPresetIsSelected(CrewEquipmentCataloguePreset* preset);
    void OnEquipPreset();
    void OnEquipPresetAll();
    bool IsShowingPresets() const { return m_showingPresets; }
    CrewEquipmentCataloguePreset* GetCurrentPreset() const { return m_currentPreset; }

    CrewEquipmentCatalogueItem* GetCurrentItem() const { return m_currentItem; }
    int32_t GetCurrentVariantIndex() const { return m_currentVariantIndex; }

    std::vector<engine::Handle<CrewGearCategorySelectButton>> m_categories;
    engine::Handle<CrewGearListPopulator> m_listPopulator;
    engine::Handle<CrewGearItemDetailsDisplay> m_itemDetailsDisplay;
    engine::Handle<CrewGearScreenController> m_gearScreenController;
    engine::Handle<TwoStateButton> m_presetsButton;
    engine::Handle<engine::GameObject> m_itemsHierarchy;
    engine::Handle<engine::GameObject> m_presetsHierarchy;
    engine::Handle<CrewGearPresetListPopulator> m_presetListPopulator;
    engine::Handle<CrewGearPresetDetailsDisplay> m_presetDetailsDisplay;

private:
    CrewMemberData* Member() const;
    void RefreshIcons();
    // The equip sound and the controller's purchase stamp.
    void PostEquipSound(const CrewEquipmentCatalogueItem& item);
    static void KickPurchaseRumble();
    void ShowPresetsPart(bool presets);
    void AfterPresetEquipped(bool all);

    int32_t m_currentVariantIndex = 0;
    CrewEquipmentCatalogueItem* m_currentItem = nullptr;
    CrewEquipmentCataloguePreset* m_currentPreset = nullptr;
    bool m_showingPresets = false;
    bool m_subscribed = false;
};
