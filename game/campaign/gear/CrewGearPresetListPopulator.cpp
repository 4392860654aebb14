/*
 * Builds the outfit rows from pooled objects and keeps track of which outfit is selected. Each
 * enable returns the old rows, takes new ones, marks those the member wears and then settles the
 * selection. A click on a row comes back through its OnSelectItem into SelectItem, which tells the
 * list's own listeners and moves the highlight. m_createdObjects and m_subscriptions run in
 * parallel: index i in both belongs to the same row, so they must grow and be cleared together.
 */
#include "game/campaign/gear/CrewGearPresetListPopulator.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/gear/CrewGearEquipping.h"
#include "game/campaign/gear/CrewGearPresetButton.h"
#include "game/campaign/gear/CrewGearScreenController.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(CrewGearPresetListPopulator);

void CrewGearPresetListPopulator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_verticalLayout", m_verticalLayout);
    engine::Field(v, "m_crewGearSelectionButton", m_crewGearSelectionButton);
    engine::Field(v, "m_crewGearSelectionButtonLocked", m_crewGearSelectionButtonLocked);
    engine::Field(v, "m_scrollActiveArea", m_scrollActiveArea);
    engine::Field(v, "m_gearScreenController", m_gearScreenController);
}

void CrewGearPresetListPopulator::Awake() {
    if (m_awoken) return;
    m_awoken = true;
    // These ids are the keys under which ShowPresets asks the pool for rows.
    m_orCrewGearSelectionButton = m_crewGearSelectionButton.GetInstanceID();
    m_orCrewGearSelectionButtonLocked = m_crewGearSelectionButtonLocked.GetInstanceID();
}

void CrewGearPresetListPopulator::OnEnable() {
    // The order matters: rows must exist before they can be marked, and marking may already change
    // the selection used below.
    ShowPresets();
    CrewGearScreenController* screen = m_gearScreenController.Get();
    if (CrewMemberData* member = screen ? screen->GetCrewMemberData() : nullptr) RefreshForCrewMember(*member, true);
    const std::vector<CrewGearPresetButton*> buttons = GetButtons();
    if (buttons.empty()) return;
    // If the member wears a listed outfit, it has been selected by now and is announced once more.
    // Otherwise the earlier selection returns, or the first row when there was none.
    SelectItem(m_currentlySelectedItem ? m_currentlySelectedItem : buttons.front()->GetPreset());
}

// Raises the event directly, because SelectItem(nullptr) would also clear m_currentlySelectedItem
// and the next OnEnable could not restore it.
void CrewGearPresetListPopulator::OnDisable() { OnSelectItem.Invoke(nullptr); }

void CrewGearPresetListPopulator::OnDestroy() {
    // Pooled buttons may outlive the list: they must not call back into it.
    for (size_t i = 0; i < m_createdObjects.size(); ++i)
        if (engine::GameObject* object = m_createdObjects[i].Get())
            if (auto* button = object->GetComponent<CrewGearPresetButton>())
                button->OnSelectItem.Unsubscribe(m_subscriptions[i]);
    m_createdObjects.clear();
    m_subscriptions.clear();
}

std::vector<CrewGearPresetButton*> CrewGearPresetListPopulator::GetButtons() const {
    std::vector<CrewGearPresetButton*> buttons;
    for (const auto& object : m_createdObjects)
        if (engine::GameObject* o = object.Get())
            if (auto* button = o->GetComponent<CrewGearPresetButton>()) buttons.push_back(button);
    return buttons;
}

void CrewGearPresetListPopulator::ReturnButtons() {
    PoolManager* pools = PoolManager::Instance();
    for (size_t i = 0; i < m_createdObjects.size(); ++i) {
        engine::GameObject* object = m_createdObjects[i].Get();
        if (!object) continue;
        // Unsubscribed before the return: the pool may hand the row out again, and an old handler
        // would then still call SelectItem here.
        if (auto* button = object->GetComponent<CrewGearPresetButton>())
            button->OnSelectItem.Unsubscribe(m_subscriptions[i]);
        if (pools) pools->ReturnToPool(object);
    }
    m_createdObjects.clear();
    m_subscriptions.clear();
    if (VerticalLayout* layout = m_verticalLayout.Get()) layout->ClearList(false);
}

void CrewGearPresetListPopulator::ShowPresets() {
    // This method can be called from outside before Awake has run, and the pool keys would then
    // still be 0. A repeated call does nothing.
    Awake();
    ReturnButtons();
    ScrollableArea* area = m_scrollActiveArea.Get();
    if (area) area->ResetForRepopulate();
    const SaveData* save = campaign_context::CurrentSave();
    const CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    PoolManager* pools = PoolManager::Instance();
    VerticalLayout* layout = m_verticalLayout.Get();
    if (save && catalogue && pools) {
        for (const crew_gear::ListedPreset& entry : crew_gear::ListPresets(*save, catalogue->GetAllPresets())) {
            const PoolTemplate& source = entry.locked ? m_crewGearSelectionButtonLocked : m_crewGearSelectionButton;
            // Template and key are chosen by the same flag, so locked and unlocked rows never mix
            // in one pool.
            const int32_t key = entry.locked ? m_orCrewGearSelectionButtonLocked : m_orCrewGearSelectionButton;
            engine::GameObject* object = source.IsSet() ? pools->GetFromPoolNoReparent(source, key) : nullptr;
            CrewGearPresetButton* button = object ? object->GetComponent<CrewGearPresetButton>() : nullptr;
            if (!button) continue;
            if (layout) layout->AddChild(*object);
            button->SetUp(entry.preset);
            // Nothing leaves the loop between this push and the one into m_createdObjects, which
            // keeps the two lists in step.
            m_subscriptions.push_back(
                button->OnSelectItem.Subscribe([this](CrewEquipmentCataloguePreset* preset) { SelectItem(preset); }));
            if (auto* scrolling = dynamic_cast<TwoStateButtonScrollableArea*>(button->m_button.Get()))
                scrolling->SetScrollArea(area);
            m_createdObjects.emplace_back(object);
        }
    }
    // Refreshed after the loop, when the rows the area has to cover are in place.
    if (area) area->RefreshBounds();
}

// GetButtons returns its own vector, so SelectItem can walk the rows again inside this loop. If
// the member fully wears several listed outfits, each is selected in turn and the last one stays.
void CrewGearPresetListPopulator::RefreshForCrewMember(CrewMemberData& member, bool selectEquipped) {
    for (CrewGearPresetButton* button : GetButtons()) {
        CrewEquipmentCataloguePreset* preset = button->GetPreset();
        if (!preset) continue;
        const bool equipped = crew_gear::IsFullyEquipped(*preset, member);
        button->SetEquipped(equipped);
        if (selectEquipped && equipped) SelectItem(preset);
    }
}

void CrewGearPresetListPopulator::SelectItem(CrewEquipmentCataloguePreset* preset) {
    // Listeners run before the field changes, so one that calls GetCurrentlySelectedItem here
    // still gets the previous outfit.
    OnSelectItem.Invoke(preset);
    m_currentlySelectedItem = preset;
    // The null test keeps a row without a preset from lighting up when nothing is selected.
    for (CrewGearPresetButton* button : GetButtons()) button->SetHighlighted(preset && button->GetPreset() == preset);
}
