/*
 * Keeps at most one panel object shown, chosen by name, and sets it up for a crew member.
 * SetCurrentStationPanel hides the old panel, looks up the new one, activates it and hands it the
 * member's station or carried item; the query methods read the state it leaves behind.
 */
#include "game/control/panels/StationPanelSwitcher.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/CarryableItemPanel.h"
#include "game/control/panels/StationPanel.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"

VX_REGISTER_COMPONENT(StationPanelSwitcher);

void StationPanelSwitcher::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allStationPanels", m_allStationPanels);
}

void StationPanelSwitcher::Awake() {
    for (const auto& panel : m_allStationPanels)
        if (panel) panel->SetActive(false);
}

void StationPanelSwitcher::SetCurrentStationPanel(std::string_view reference, CharacterAvatar* character) {
    // The name is compared as requested, not as found, so a name without a panel is searched once
    // and not again every frame.
    if (reference == m_currentStationPanelName && m_forCharacterAvatar.Get() == character) return;
    m_currentStationPanelName = reference;
    m_forCharacterAvatar = character;
    // A new crew member under the same name also passes through here: the same object goes off,
    // then on, and is set up afresh.
    if (engine::GameObject* shown = m_currentStationPanel.Get()) shown->SetActive(false);
    m_currentStationPanel = nullptr;
    m_currentStationPanelScript = nullptr;
    m_isStationPanelShowing = false;
    if (reference.empty()) return;
    engine::GameObject* panel = FindStationPanel(m_currentStationPanelName);
    if (!panel) return;
    // Activated before SetUp, so the panel is already switched on when it receives its crew
    // member.
    panel->SetActive(true);
    m_currentStationPanel = panel;
    m_isStationPanelShowing = true;
    StationPanel* script = panel->GetComponent<StationPanel>();
    m_currentStationPanelScript = script;
    // With no crew member the panel stays visible but keeps whatever its last set-up gave it.
    if (!character) return;
    const CharacterInMissionController* controller = character->GetInMissionController();
    // A member without a mission controller still gets a set-up, with a null station, so panels
    // must cope with having none.
    if (script) script->SetUp(character, controller ? controller->GetCurrentStation() : nullptr);
    if (CarryableItemPanel* carried = panel->GetComponent<CarryableItemPanel>())
        carried->SetUp(character, controller ? controller->GetCarriedItem() : nullptr);
}

engine::GameObject* StationPanelSwitcher::FindStationPanel(const std::string& name) const {
    for (const auto& panel : m_allStationPanels)
        if (panel && panel->GetName() == name) return panel.Get();
    return nullptr;
}

StationPanel* StationPanelSwitcher::GetCurrentStationPanelScript() const { return m_currentStationPanelScript.Get(); }

bool StationPanelSwitcher::IsStationPanelExpanded() const {
    if (!m_isStationPanelShowing) return false;
    const StationPanel* script = m_currentStationPanelScript.Get();
    return !script || script->IsExpanded();
}

StationPanel* StationPanelSwitcher::GetExpandedStationPanel() const {
    StationPanel* script = m_currentStationPanelScript.Get();
    return m_isStationPanelShowing && script && script->IsExpanded() ? script : nullptr;
}
