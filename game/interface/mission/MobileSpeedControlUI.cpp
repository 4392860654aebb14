/*
 * Connects the on-screen speed, settings and tagging buttons to the running mission. Clicks look
 * up the mission's controls at that moment and do nothing when there are none. Separately, Update
 * reads the mission state and switches between each usable button and its disabled twin. The click
 * handlers do not touch the buttons' visibility; a change shows up at the next Update.
 */
#include "game/interface/mission/MobileSpeedControlUI.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/mission/MissionGameSpeedControls.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/screens/PauseMenuPages.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(MobileSpeedControlUI);

namespace {
// Affects just the given button, and calls SetActive only on a real change, since Update comes
// through here each time. An unset button is skipped.
void ShowOnly(const engine::Handle<TwoStateButton>& button, bool active) {
    if (TwoStateButton* b = button.Get(); b && b->GetGameObject().GetActiveSelf() != active)
        b->GetGameObject().SetActive(active);
}
}  // namespace

void MobileSpeedControlUI::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slowTimeButton", m_slowTimeButton);
    engine::Field(v, "m_fastForwardButton", m_fastForwardButton);
    engine::Field(v, "m_fastForwardButtonDisabled", m_fastForwardButtonDisabled);
    engine::Field(v, "m_settingsButton", m_settingsButton);
    engine::Field(v, "m_pauseMenuPopup", m_pauseMenuPopup);
    engine::Field(v, "m_taggingModeButton", m_taggingModeButton);
    engine::Field(v, "m_taggingModeButtonDisabled", m_taggingModeButtonDisabled);
}

// Only stores the buttons; the click handlers are attached in Awake, so this has to run before it.
void MobileSpeedControlUI::SetButtons(TwoStateButton* slowTime, TwoStateButton* fastForward,
                                      TwoStateButton* fastForwardDisabled, TwoStateButton* settings,
                                      TwoStateButton* taggingMode, TwoStateButton* taggingModeDisabled) {
    m_slowTimeButton = slowTime;
    m_fastForwardButton = fastForward;
    m_fastForwardButtonDisabled = fastForwardDisabled;
    m_settingsButton = settings;
    m_taggingModeButton = taggingMode;
    m_taggingModeButtonDisabled = taggingModeDisabled;
}

void MobileSpeedControlUI::Awake() { Subscribe(true); }

void MobileSpeedControlUI::OnDestroy() { Subscribe(false); }

// Attaches or detaches the same four pairs through one list, so the two directions cannot drift
// apart. The disabled twins are not wired: they are there to be seen, not to act.
void MobileSpeedControlUI::Subscribe(bool on) {
    const auto wire = [this, on](const engine::Handle<TwoStateButton>& button, void (MobileSpeedControlUI::*fn)()) {
        TwoStateButton* b = button.Get();
        if (!b) return;
        if (on)
            b->OnClick.Subscribe(this, fn);
        else
            b->OnClick.Unsubscribe(this, fn);
    };
    wire(m_slowTimeButton, &MobileSpeedControlUI::OnSlowTimeClick);
    wire(m_fastForwardButton, &MobileSpeedControlUI::OnFastForwardClick);
    wire(m_settingsButton, &MobileSpeedControlUI::ShowOptions);
    wire(m_taggingModeButton, &MobileSpeedControlUI::OnTaggingModeClick);
}

void MobileSpeedControlUI::OnSlowTimeClick() {
    if (MissionGameSpeedControls* speed = MissionGameSpeedControls::Find()) speed->SlowHeld();
}

void MobileSpeedControlUI::OnFastForwardClick() {
    if (MissionGameSpeedControls* speed = MissionGameSpeedControls::Find()) speed->FastForwardPressed();
}

void MobileSpeedControlUI::OnTaggingModeClick() {
    if (MissionInputState* hub = MissionInputState::Find()) hub->ToggleTaggingMode();
}

void MobileSpeedControlUI::ShowOptions() {
    // Without a popup the click does nothing. The callback selects the options page on the menu
    // being shown.
    if (m_pauseMenuPopup)
        PauseMenuPages::Show(*m_pauseMenuPopup,
                             [](PauseMenuPages& menu) { menu.SetPage(PauseMenuPages::Page::Options); });
}

void MobileSpeedControlUI::Update() {
    const MissionInputState* hub = MissionInputState::Find();
    // Outside a mission the buttons keep the state they last had.
    if (!hub) return;
    // One block request or cinematic mode is enough: with 1 request the usable button goes off and
    // its twin on.
    const bool fastForwardAvailable = hub->GetGameControlBlockRequests() == 0 && !hub->IsInCinematicMode();
    ShowOnly(m_fastForwardButton, fastForwardAvailable);
    ShowOnly(m_fastForwardButtonDisabled, !fastForwardAvailable);
    if (hub->IsInTaggingMode()) {
        // In tagging mode both twins are hidden, whatever the lock count.
        ShowOnly(m_taggingModeButton, false);
        ShowOnly(m_taggingModeButtonDisabled, false);
    } else {
        // Locks are counted, so with two requests the button returns only after both are released.
        const bool locked = hub->GetLockTaggingRequests() > 0;
        ShowOnly(m_taggingModeButton, !locked);
        ShowOnly(m_taggingModeButtonDisabled, locked);
    }
}
