// The gear panel's outfit list: the unlocked outfits by sort hint and at most one locked outfit,
// each marked when the selected member wears all of it, with the selected outfit highlighted.
// It is rebuilt every time it shows; the selection stays while the list lives.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class GameObject;
}
class CrewEquipmentCataloguePreset;
class CrewGearPresetButton;
class CrewGearScreenController;
class CrewMemberData;
class ScrollableArea;
class VerticalLayout;

class CrewGearPresetListPopulator : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowPresets();
    void RefreshForCrewMember(CrewMemberData& member, bool selectEquipped);
    void SelectItem(CrewEquipmentCataloguePreset* preset);
    CrewEquipmentCataloguePreset* GetCurrentlySelectedItem() const { return m_currentlySelectedItem; }
    std::vector<CrewGearPresetButton*> GetButtons() const;

    // nullptr when the list goes away.
    engine::Event<CrewEquipmentCataloguePreset*> OnSelectItem;

    engine::Handle<VerticalLayout> m_verticalLayout;
    PoolTemplate m_crewGearSelectionButton;
    PoolTemplate m_crewGearSelectionButtonLocked;
    engine::Handle<ScrollableArea> m_scrollActiveArea;
    engine::Handle<CrewGearScreenController> m_gearScreenController;

private:
    void ReturnButtons();

    int32_t m_orCrewGearSelectionButton = 0;
    int32_t m_orCrewGearSelectionButtonLocked = 0;
    std::vector<engine::Handle<engine::GameObject>> m_createdObjects;
    std::vector<engine::SubscriptionId> m_subscriptions;
    CrewEquipmentCataloguePreset* m_currentlySelectedItem = nullptr;
    bool m_awoken = false;
};
