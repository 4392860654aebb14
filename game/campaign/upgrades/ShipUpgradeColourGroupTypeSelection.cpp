/*
 * Turns button clicks into settings stored on the current campaign's ship, then redraws the panel
 * from that ship. The selection methods write through Store under the current slot reference and
 * finish in RefreshView, which reads index, custom flag and colours back, tints the swatches and
 * has the screen refresh the ship's looks. Customise also opens the colour popup, whose change
 * event leads to the same redraw. Tab visibility runs separately: Update compares the screen's
 * aspect ratio with the last accepted one and switches tabs when it has moved enough. Start
 * connects the buttons, and OnDestroy disconnects them.
 */
#include "game/campaign/upgrades/ShipUpgradeColourGroupTypeSelection.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/content/FieldVisitor.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/campaign/upgrades/ShipUpgradeCameraReference.h"
#include "game/campaign/upgrades/ShipUpgradeCustomColourPopup.h"
#include "game/campaign/upgrades/ShipUpgradeScreenController.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(ShipUpgradeColourGroupTypeSelection);

namespace {

// Runs `setUp` once the popup shows: at once when the queue showed it straight away, else when its
// turn comes (its object wakes only then).
void WhenStarted(OstervaineCommon::UIPopUp& popup, std::function<void(OstervaineCommon::UIPopUp*)> setUp) {
    if (popup.GetGameObject().IsActiveInHierarchy()) return setUp(&popup);
    popup.OnPopupStart.Subscribe(std::move(setUp));
}
// Null while no campaign save is current; callers then skip both reading and writing.
ShipUpgradeData* Ship() {
    SaveData* save = campaign_context::CurrentSave();
    return save ? &save->GetShipUpgradeData() : nullptr;
}
// Zero without a catalogue, which the stepping methods treat like an empty list.
int32_t GroupCount() {
    auto* catalogue = ShipUpgradeEquippableCatalogue::Instance();
    return catalogue ? static_cast<int32_t>(catalogue->GetAllColours().size()) : 0;
}
// Swatch lists come from content and may be short or hold empty handles, so a missing swatch is
// skipped.
void Tint(const std::vector<engine::Handle<engine::Sprite>>& swatches, size_t i, const engine::Color& colour) {
    if (i < swatches.size())
        if (engine::Sprite* sprite = swatches[i].Get()) sprite->SetColor(colour);
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
void Highlight(const engine::Handle<TwoStateButton>& on, const engine::Handle<TwoStateButton>& off) {
    if (TwoStateButton* b = on.Get()) b->SetHighlighted(true);
    if (TwoStateButton* b = off.Get()) b->SetHighlighted(false);
}
}  // namespace

// Only the wiring is visited; the selection index, slot reference, tab state and subscriptions are
// runtime state and stay out.
void ShipUpgradeColourGroupTypeSelection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipUpgradeScreen", m_shipUpgradeScreen);
    engine::Field(v, "m_groupSelectionButton", m_groupSelectionButton);
    engine::Field(v, "m_customSelectionButton", m_customSelectionButton);
    engine::Field(v, "m_nextButton", m_nextButton);
    engine::Field(v, "m_prevButton", m_prevButton);
    engine::Field(v, "m_customiseButton", m_customiseButton);
    engine::Field(v, "m_colourSelectPopup", m_colourSelectPopup);
    engine::Field(v, "m_groupColours", m_groupColours);
    engine::Field(v, "m_customColours", m_customColours);
    engine::Field(v, "m_builtinColorsTabButton", m_builtinColorsTabButton);
    engine::Field(v, "m_customColorsTabButton", m_customColorsTabButton);
    engine::Field(v, "m_builtinColorsTab", m_builtinColorsTab);
    engine::Field(v, "m_customColorsTab", m_customColorsTab);
}

void ShipUpgradeColourGroupTypeSelection::Start() {
    // A button left unassigned is skipped, so a panel without, say, a customise button still
    // works. The callback captures a plain `this`, which is why each subscription is recorded for
    // OnDestroy to undo.
    auto connect = [this](UISelectable* button, void (ShipUpgradeColourGroupTypeSelection::*action)()) {
        if (button)
            m_subscriptions.emplace_back(button, button->OnClick.Subscribe([this, action] { (this->*action)(); }));
    };
    connect(m_groupSelectionButton.Get(), &ShipUpgradeColourGroupTypeSelection::SelectGroups);
    connect(m_customSelectionButton.Get(), &ShipUpgradeColourGroupTypeSelection::SelectCustom);
    connect(m_nextButton.Get(), &ShipUpgradeColourGroupTypeSelection::SelectNext);
    connect(m_prevButton.Get(), &ShipUpgradeColourGroupTypeSelection::SelectPrev);
    connect(m_customiseButton.Get(), &ShipUpgradeColourGroupTypeSelection::Customise);
    connect(m_builtinColorsTabButton.Get(), &ShipUpgradeColourGroupTypeSelection::ShowBuiltinColorsTab);
    connect(m_customColorsTabButton.Get(), &ShipUpgradeColourGroupTypeSelection::ShowCustomColorsTab);
    // Must be set before a tab is shown, because the Show methods read the stored ratio and not
    // the screen. 1280x1024 gives 1.25 and shows both tabs; 1920x1080 gives about 1.78 and starts
    // on the built-in tab.
    m_lastAspectRatio = Aspect();
    if (m_lastAspectRatio < c_bothTabsBelowAspect)
        ShowBothTabs();
    else
        ShowBuiltinColorsTab();
}

void ShipUpgradeColourGroupTypeSelection::OnDestroy() {
    // Buttons are kept by handle, so one that was destroyed before the panel is passed over.
    for (auto& [button, id] : m_subscriptions)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(id);
    m_subscriptions.clear();
}

float ShipUpgradeColourGroupTypeSelection::Aspect() const {
    const int height = engine::Screen::GetHeight();
    return height > 0 ? static_cast<float>(engine::Screen::GetWidth()) / height : 16.0f / 9.0f;
}

void ShipUpgradeColourGroupTypeSelection::Update() { FollowAspectRatio(Aspect()); }

void ShipUpgradeColourGroupTypeSelection::FollowAspectRatio(float aspect) {
    // The comparison is with the last accepted ratio, not the last frame's, so slow resizing still
    // adds up: from 1.780, 1.775 is ignored, but 1.765 differs by 0.015 and is taken.
    if (std::fabs(aspect - m_lastAspectRatio) <= 0.01f) return;
    m_lastAspectRatio = aspect;
    UpdateTabVisibility();
}

void ShipUpgradeColourGroupTypeSelection::UpdateTabVisibility() {
    if (m_lastAspectRatio < c_bothTabsBelowAspect)
        ShowBothTabs();
    else if (m_isBuiltinTabActive)
        ShowBuiltinColorsTab();
    else
        ShowCustomColorsTab();
}

void ShipUpgradeColourGroupTypeSelection::ShowBothTabs() {
    SetActive(m_builtinColorsTab, true);
    SetActive(m_customColorsTab, true);
    m_isBuiltinTabActive = false;
}

void ShipUpgradeColourGroupTypeSelection::ShowBuiltinColorsTab() {
    // The highlight moves even when both tabs are on screen, or when this tab is already the
    // active one.
    Highlight(m_builtinColorsTabButton, m_customColorsTabButton);
    if (m_lastAspectRatio < c_bothTabsBelowAspect) {
        // On a narrow screen the click must not hide the other tab, so both are switched on again.
        ShowBothTabs();
    } else if (!m_isBuiltinTabActive) {
        SetActive(m_builtinColorsTab, true);
        SetActive(m_customColorsTab, false);
        m_isBuiltinTabActive = true;
    }
}

void ShipUpgradeColourGroupTypeSelection::ShowCustomColorsTab() {
    Highlight(m_customColorsTabButton, m_builtinColorsTabButton);
    if (m_lastAspectRatio < c_bothTabsBelowAspect) {
        ShowBothTabs();
    } else if (m_isBuiltinTabActive) {
        SetActive(m_builtinColorsTab, false);
        SetActive(m_customColorsTab, true);
        m_isBuiltinTabActive = false;
    }
}

// Later reads and writes of the panel go to this slot, so it is set before the view is read from
// the ship.
void ShipUpgradeColourGroupTypeSelection::SetUp(const std::string& slotReference) {
    m_currentSlotReference = slotReference;
    RefreshView();
}

// Does nothing without a ship; the RefreshView that callers run next returns early in that case
// too.
void ShipUpgradeColourGroupTypeSelection::Store(const std::string& heading, const std::string& value) {
    if (ShipUpgradeData* ship = Ship()) ship->SetExtraInfo(m_currentSlotReference, heading, value);
}

// Only the flag changes: the stored group index and the three custom colours are left alone, so
// switching back and forth loses neither choice.
void ShipUpgradeColourGroupTypeSelection::SelectGroups() {
    Store(c_customHeading, "false");
    RefreshView();
}

void ShipUpgradeColourGroupTypeSelection::SelectCustom() {
    Store(c_customHeading, "true");
    RefreshView();
}

void ShipUpgradeColourGroupTypeSelection::SelectNext() {
    const int32_t count = GroupCount();
    // With 5 groups, index 2 goes to 3 and index 4 wraps to 0. An empty list gives 0.
    ForceToSelection(count > 0 && m_currentSelectionIndex + 1 < count ? m_currentSelectionIndex + 1 : 0);
}

void ShipUpgradeColourGroupTypeSelection::SelectPrev() {
    const int32_t count = GroupCount();
    // With 5 groups, index 0 wraps to 4 and index 3 goes to 2. With no groups, count - 1 is -1 and
    // is raised to 0, so a negative index is not stored.
    ForceToSelection(m_currentSelectionIndex - 1 < 0 ? std::max(count - 1, 0) : m_currentSelectionIndex - 1);
}

// Picking a group also leaves custom mode. The index is stored as decimal text without a range
// check here; RefreshView then replaces m_currentSelectionIndex with the wrapped value read back
// from the ship.
void ShipUpgradeColourGroupTypeSelection::ForceToSelection(int32_t index) {
    Store(c_customHeading, "false");
    m_currentSelectionIndex = index;
    Store(ShipUpgradeData::c_colourSelectionHeading, std::to_string(index));
    RefreshView();
}

void ShipUpgradeColourGroupTypeSelection::Customise() {
    // Comes before the early returns below, so the ship changes to custom colours even if no popup
    // can be shown.
    SelectCustom();
    OstervaineCommon::UIPopupManager* manager = OstervaineCommon::UIPopupManager::Instance();
    // m_colourPopup is filled in once a popup has been set up; while it refers to a live one, a
    // further click opens no second popup.
    if (!manager || !m_colourSelectPopup || m_colourPopup) return;
    OstervaineCommon::UIPopUp* popup = manager->DisplayPopup(*m_colourSelectPopup);
    if (!popup) return;
    // The popup may outlive the hub: its events hold the panel by handle.
    engine::Handle<ShipUpgradeColourGroupTypeSelection> self(this);
    WhenStarted(*popup, [self](OstervaineCommon::UIPopUp* shown) {
        ShipUpgradeColourGroupTypeSelection* panel = self.Get();
        auto* colours = shown->GetGameObject().GetComponentInChildren<ShipUpgradeCustomColourPopup>(true);
        // The popup's turn may come after the panel is gone, and then there is no slot to set it
        // up for.
        if (!panel || !colours) return;
        panel->m_colourPopup = colours;
        ShipUpgradeScreenController* screen = panel->m_shipUpgradeScreen.Get();
        static const std::map<std::string, engine::Handle<ShipUpgradeCameraReference>> c_noCameras;
        // `false` makes the popup look up its own m_cameraReference instead of the slot's camera,
        // and so also switch that camera off when it is destroyed. Without a screen the lookup is
        // empty and the popup runs with no camera.
        colours->SetUp(panel->m_currentSlotReference, screen ? screen->GetUpgradeCameraLookup() : c_noCameras, false);
        // Each colour change in the popup has already been written to the ship by the time this
        // fires, so the panel only has to read it again.
        colours->OnColoursChanged.Subscribe([self] {
            if (ShipUpgradeColourGroupTypeSelection* p = self.Get()) p->OnColoursChange();
        });
    });
}

void ShipUpgradeColourGroupTypeSelection::RefreshView() {
    ShipUpgradeData* ship = Ship();
    auto* catalogue = ShipUpgradeEquippableCatalogue::Instance();
    // Without a ship or catalogue the panel keeps what it last showed.
    if (!ship || !catalogue) return;
    const auto& groups = catalogue->GetAllColours();
    const int32_t count = static_cast<int32_t>(groups.size());
    // Wrapped into the list whatever the save holds: an edited save may carry a negative index.
    m_currentSelectionIndex = ship->GetColourSelection(count);
    // Only the exact text "true" means custom; a setting that was never stored counts as a
    // built-in group.
    const bool custom = ship->GetExtraInfo(m_currentSlotReference, c_customHeading).value_or("") == "true";
    if (custom)
        Highlight(m_customSelectionButton, m_groupSelectionButton);
    else
        Highlight(m_groupSelectionButton, m_customSelectionButton);
    // The count check guards the indexing when the catalogue has no groups, and a group entry may
    // itself be empty. In both cases the group swatches keep their old tint.
    if (count > 0 && groups[m_currentSelectionIndex]) {
        const ShipUpgradeLiveryBaseTextureColourGroup& group = *groups[m_currentSelectionIndex];
        Tint(m_groupColours, 0, group.GetColor1());
        Tint(m_groupColours, 1, group.GetColor2());
        Tint(m_groupColours, 2, group.GetColor3());
    }
    // Both sets of swatches are tinted whichever mode is chosen, so each tab shows its own
    // colours. Index 0 reads "Color1", the same headings that the colour popup writes.
    for (size_t i = 0; i < 3; ++i)
        Tint(m_customColours, i, ship->GetColour(m_currentSlotReference, "Color" + std::to_string(i + 1)));
    if (ShipUpgradeScreenController* screen = m_shipUpgradeScreen.Get()) screen->RefreshShipLooks();
}
