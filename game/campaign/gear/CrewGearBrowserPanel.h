// The crew gear screen's gear panel: the category buttons, the selected category's item list and
// the selected item's details, and putting the item on the selected member or the whole crew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"

class CrewGearCategorySelectButton;
class CrewGearItemDetailsDisplay;
class CrewGearListPopulator;
class CrewGearScreenController;
class CrewMemberData;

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

    CrewEquipmentCatalogueItem* GetCurrentItem() const { return m_currentItem; }
    int32_t GetCurrentVariantIndex() const { return m_currentVariantIndex; }

    std::vector<engine::Handle<CrewGearCategorySelectButton>> m_categories;
    engine::Handle<CrewGearListPopulator> m_listPopulator;
    engine::Handle<CrewGearItemDetailsDisplay> m_itemDetailsDisplay;
    engine::Handle<CrewGearScreenController> m_gearScreenController;

private:
    CrewMemberData* Member() const;
    void RefreshIcons();
    void PostEquipSound(const CrewEquipmentCatalogueItem& item);

    int32_t m_currentVariantIndex = 0;
    CrewEquipmentCatalogueItem* m_currentItem = nullptr;
    bool m_subscribed = false;
};
