#include "game/control/panels/StationPanelSwitcher.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/CarryableItemPanel.h"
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

void StationPanelSwitcher::SetCurrentStationPanel(const std::string& reference, CharacterAvatar* character) {
    if (reference == m_currentStationPanelName && m_forCharacterAvatar.Get() == character) return;
    m_currentStationPanelName = reference;
    m_forCharacterAvatar = character;
    if (engine::GameObject* shown = m_currentStationPanel.Get()) shown->SetActive(false);
    m_currentStationPanel = nullptr;
    m_isStationPanelShowing = false;
    if (reference.empty()) return;
    for (const auto& panel : m_allStationPanels) {
        if (!panel || panel->GetName() != reference) continue;
        panel->SetActive(true);
        m_currentStationPanel = panel;
        m_isStationPanelShowing = true;
        if (CarryableItemPanel* carried = character ? panel->GetComponent<CarryableItemPanel>() : nullptr) {
            const CharacterInMissionController* controller = character->GetInMissionController();
            carried->SetUp(character, controller ? controller->GetCarriedItem() : nullptr);
        }
        return;
    }
}
