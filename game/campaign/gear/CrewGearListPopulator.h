// The item list of one gear category on the gear panel: the unlocked items, at most two locked
// ones, each marked worn, affordable or not for the selected member, with the selection and the
// colour buttons of the selected item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class GameObject;
}
class CrewGearItemButton;
class CrewGearScreenController;
class CrewMemberData;
class LayoutGrid;
class ScrollableArea;
class TextSetter;
class UIInteractionFilterStandardControllerAutopressDualFilter;
class UISelectable;

class CrewGearListPopulator : public engine::Component {
public:
    using CrewEquipmentType = CrewEquipmentCatalogueItem::CrewEquipmentType;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void ShowEquipmentOfType(CrewEquipmentType type, const std::string& titleLanguageText);
    void RefreshForCrewMember(CrewMemberData& member, bool selectEquipped);
    void SelectItem(CrewEquipmentCatalogueItem* item, int32_t variantIndex);
    void CycleItemVariant();
    std::vector<CrewGearItemButton*> GetButtons() const;

    engine::Event<CrewEquipmentCatalogueItem*, int32_t> OnSelectItem;

    engine::Handle<LayoutGrid> m_layoutGrid;
    PoolTemplate m_crewGearSelectionButton;
    PoolTemplate m_crewGearSelectionButtonLocked;
    engine::Handle<ScrollableArea> m_scrollActiveArea;
    engine::Handle<CrewGearScreenController> m_gearScreenController;
    engine::Handle<TextSetter> m_categoryTitleText;
    std::vector<engine::Handle<UISelectable>> m_cycleItemVariantButtons;
    // The gear panel's pad navigation: the categories, then this list, whose items show on arrival.
    engine::Handle<UIInteractionFilterStandardControllerAutopressDualFilter> m_dualFilterAutopress;

private:
    void ReturnButtons();

    int32_t m_orCrewGearSelectionButton = 0;
    int32_t m_orCrewGearSelectionButtonLocked = 0;
    std::vector<engine::Handle<engine::GameObject>> m_createdObjects;
    std::vector<engine::SubscriptionId> m_subscriptions;
    bool m_awoken = false;
    bool m_started = false;
};
