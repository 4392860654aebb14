// The home base's scrolling list of the campaign's crew, one crew panel each in crew-list order,
// rebuilt every time it is shown. Selecting a panel (or backing out) is announced; the screens
// that use the list react to it.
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
class BattleStationCrewPanel;
class CrewMemberData;
class ScrollableArea;
class UIInteractionFilterHookToEvent;
class UIInteractionFilterSelectCrewGamepadBattlestation;
class VerticalLayout;

class BattleStationCrewSelectList : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // nullptr deselects.
    void SelectCrew(CrewMemberData* cmd);
    void RefreshPortraitAndName(const CrewMemberData& cmd);
    const std::vector<engine::Handle<BattleStationCrewPanel>>& GetAllPanels() const { return m_allPanels; }

    // nullptr for a deselection.
    engine::Event<CrewMemberData*> OnSelectCrewMember;

    PoolTemplate m_crewPanelTemplate;
    engine::Handle<VerticalLayout> m_VerticalLayout;
    engine::Handle<UIInteractionFilterHookToEvent> m_backButtonHook;
    engine::Handle<UIInteractionFilterSelectCrewGamepadBattlestation> m_gamepadControls;
    engine::Handle<ScrollableArea> m_scrollableArea;

private:
    void ReturnPanels();

    int32_t m_poolKey = 0;
    std::vector<engine::Handle<engine::GameObject>> m_createdObjects;
    std::vector<engine::Handle<BattleStationCrewPanel>> m_allPanels;
    std::vector<engine::SubscriptionId> m_panelSubscriptions;
    engine::SubscriptionId m_padDeselectSubscription = 0;
    bool m_awoken = false;
};
