/*
 * Rebuilds the crew cards from the current save each time the list is enabled, using pooled
 * objects. A card's click, the back button hook and the gamepad's deselection all end in
 * SelectCrew, which tells the listeners and then moves the highlight. Objects, panels and
 * subscriptions are kept in parallel vectors, filled together in OnEnable and emptied together in
 * ReturnPanels.
 */
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/UIInteractionFilterSelectCrewGamepadBattlestation.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(BattleStationCrewSelectList);

void BattleStationCrewSelectList::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewPanelTemplate", m_crewPanelTemplate);
    engine::Field(v, "m_VerticalLayout", m_VerticalLayout);
    engine::Field(v, "m_backButtonHook", m_backButtonHook);
    engine::Field(v, "m_gamepadControls", m_gamepadControls);
    engine::Field(v, "m_scrollableArea", m_scrollableArea);
}

void BattleStationCrewSelectList::Awake() {
    // Repeating the subscriptions below would make one back press announce the deselection twice.
    if (m_awoken) return;
    m_awoken = true;
    m_poolKey = m_crewPanelTemplate.GetInstanceID();
    if (UIInteractionFilterHookToEvent* back = m_backButtonHook.Get())
        back->OnAction.Subscribe([this] { SelectCrew(nullptr); });
    // The subscription number is kept because the callback captures this list; OnDestroy uses it
    // to take the callback out.
    if (UIInteractionFilterSelectCrewGamepadBattlestation* pad = m_gamepadControls.Get())
        m_padDeselectSubscription = pad->OnDeselect.Subscribe([this] { SelectCrew(nullptr); });
}

void BattleStationCrewSelectList::OnEnable() {
    // Comes before the checks for a save and pools, so enabling without them leaves an empty list
    // rather than the old cards, and enabling twice does not double it.
    ReturnPanels();
    SaveData* save = campaign_context::CurrentSave();
    PoolManager* pools = PoolManager::Instance();
    if (save && pools && m_crewPanelTemplate.IsSet()) {
        VerticalLayout* layout = m_VerticalLayout.Get();
        int index = 0;
        for (const auto& member : save->GetAllCrew()) {
            // An empty crew slot uses up no number: for a crew of A, empty, B the cards get
            // indexes 0 and 1 and show 1 and 2.
            if (!member) continue;
            engine::GameObject* object = pools->GetFromPoolNoReparent(m_crewPanelTemplate, m_poolKey);
            BattleStationCrewPanel* panel = object ? object->GetComponent<BattleStationCrewPanel>() : nullptr;
            if (!panel) continue;
            if (layout) layout->AddChild(*object);
            panel->SetUp(index++, *member);
            // Pushed in step with m_allPanels, because ReturnPanels finds a panel's subscription
            // by the panel's position.
            m_panelSubscriptions.push_back(
                panel->OnCrewSelect.Subscribe([this](CrewMemberData* cmd) { SelectCrew(cmd); }));
            m_createdObjects.emplace_back(object);
            m_allPanels.emplace_back(panel);
            panel->SetScrollArea(m_scrollableArea.Get());
        }
    }
    // Runs once all the cards are in the layout, and for an empty list too, so that the scroll
    // range fits what is there now.
    if (ScrollableArea* area = m_scrollableArea.Get()) area->RefreshBounds();
}

void BattleStationCrewSelectList::OnDestroy() {
    if (UIInteractionFilterSelectCrewGamepadBattlestation* pad = m_gamepadControls.Get())
        pad->OnDeselect.Unsubscribe(m_padDeselectSubscription);
    m_createdObjects.clear();
    m_allPanels.clear();
    m_panelSubscriptions.clear();
}

void BattleStationCrewSelectList::ReturnPanels() {
    PoolManager* pools = PoolManager::Instance();
    // Unsubscribing has to come before the objects go back to the pool: a card handed out again
    // would otherwise still call this list when clicked. Cards destroyed in the meantime have
    // empty handles and are skipped.
    for (size_t i = 0; i < m_allPanels.size(); ++i)
        if (BattleStationCrewPanel* panel = m_allPanels[i].Get())
            panel->OnCrewSelect.Unsubscribe(m_panelSubscriptions[i]);
    for (const auto& object : m_createdObjects)
        if (engine::GameObject* o = object.Get(); o && pools) pools->ReturnToPool(o);
    m_createdObjects.clear();
    m_allPanels.clear();
    m_panelSubscriptions.clear();
    if (VerticalLayout* layout = m_VerticalLayout.Get()) layout->ClearList(false);
}

// Listeners run before the highlights change, so a handler that looks at the cards still sees the
// old selection. A null member turns off every highlight; the explicit null test keeps a cleared
// card, whose member is also null, from matching.
void BattleStationCrewSelectList::SelectCrew(CrewMemberData* cmd) {
    OnSelectCrewMember.Invoke(cmd);
    for (const auto& handle : m_allPanels)
        if (BattleStationCrewPanel* panel = handle.Get())
            panel->SetHighlighted(cmd != nullptr && panel->GetCrewMember() == cmd);
}

// Matches by address, so the caller must pass the save's own member object and not a copy of it.
void BattleStationCrewSelectList::RefreshPortraitAndName(const CrewMemberData& cmd) {
    for (const auto& handle : m_allPanels)
        if (BattleStationCrewPanel* panel = handle.Get(); panel && panel->GetCrewMember() == &cmd)
            panel->RefreshPanel();
}
