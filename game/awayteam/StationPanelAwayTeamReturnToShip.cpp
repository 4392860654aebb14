/*
 * Shows one of three looks for the away team's state and handles the click that takes the team
 * home, either at once or after a question asked while the game is paused. The look is worked out
 * again every frame, and the click judges the state afresh. m_pausing marks an open question and
 * keeps the adding and removing of the time modifier in balance. Resume is the one way out of the
 * pause, whether by an answer, a popup that could not be shown or the panel's end.
 */
#include "game/awayteam/StationPanelAwayTeamReturnToShip.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/screens/StandardPopupHelper.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(StationPanelAwayTeamReturnToShip);

namespace {
// Without a catalogue the popup still gets a text, the one for missing entries.
ProcessedStringPtr Text(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}
// No objective manager counts as not complete, so the player is asked rather than taken home at
// once.
bool ObjectivesComplete() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives && objectives->IsCompleteExcludingReturnToBase();
}
// Called every frame, so it touches the object only when its state has to change.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object && object->GetActiveSelf() != shown) object->SetActive(shown);
}
}  // namespace

void StationPanelAwayTeamReturnToShip::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_returnToShipButton", m_returnToShipButton);
    engine::Field(v, "m_returnToShipAbandonButton", m_returnToShipAbandonButton);
    engine::Field(v, "m_normalMode", m_normalMode);
    engine::Field(v, "m_objectivesCompleteMode", m_objectivesCompleteMode);
    engine::Field(v, "m_abandonMode", m_abandonMode);
}

void StationPanelAwayTeamReturnToShip::Start() {
    // All buttons share one handler: what a click does depends on the team's state at that moment,
    // not on which button was pressed.
    for (const auto& button : m_returnToShipButton)
        if (UISelectable* b = button.Get()) b->OnClick.Subscribe(this, &StationPanelAwayTeamReturnToShip::ReturnToShip);
    if (UISelectable* abandon = m_returnToShipAbandonButton.Get())
        abandon->OnClick.Subscribe(this, &StationPanelAwayTeamReturnToShip::ReturnToShip);
    RefreshMode();
}

void StationPanelAwayTeamReturnToShip::Update() { RefreshMode(); }

// A panel taken down while its question is open must not leave the game paused.
void StationPanelAwayTeamReturnToShip::OnDestroy() {
    Resume();
    StationPanel::OnDestroy();
}

// The three conditions exclude each other and cover every case, so exactly one look is on. Without
// a manager that is the abandon look.
void StationPanelAwayTeamReturnToShip::RefreshMode() {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const bool canReturn = manager && manager->CanReturnFromAwayTeam();
    const bool complete = canReturn && ObjectivesComplete();
    Show(m_normalMode, canReturn && !complete);
    Show(m_objectivesCompleteMode, complete);
    Show(m_abandonMode, !canReturn);
}

void StationPanelAwayTeamReturnToShip::ReturnToShip() {
    AwayTeamManager* manager = AwayTeamManager::Instance();
    // While a question is open a further click is ignored; it would otherwise ask a second time.
    if (!manager || !AwayTeamManager::IsAwayTeamMode() || m_pausing) return;
    const bool canReturn = manager->CanReturnFromAwayTeam();
    if (canReturn && ObjectivesComplete()) {
        manager->ReturnToShip();
        return;
    }
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    if (!popups) {
        DebugLogWrapper::LogError("[AWAYTEAM] No popup helper to ask about the return");
        return;
    }
    // Paused only once a popup helper is known to exist, so the early return above leaves nothing
    // to undo.
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance()) time->AddTimeModifier(m_pause);
    m_pausing = true;
    const std::string title = canReturn ? "awayteam_panel_return_to_ship" : "awayteam_panel_abandon";
    const std::string message = canReturn ? "awayteam_popup_really_return" : "awayteam_popup_really_return_abandon";
    const std::string confirm = canReturn ? "ui_general_ok" : "awayteam_panel_abandon";
    // The popup can outlive the panel (the switcher may take it down): answers reach it by handle.
    engine::Handle<StationPanelAwayTeamReturnToShip> self(this);
    auto onYes = [self] {
        // The pause ends before the return starts. The return does not depend on the panel still
        // being there, but the manager and away mode are looked up again, as either may have gone
        // while the question was open.
        if (StationPanelAwayTeamReturnToShip* panel = self.Get()) panel->Resume();
        if (AwayTeamManager* team = AwayTeamManager::Instance(); team && AwayTeamManager::IsAwayTeamMode())
            team->ReturnToShip();
    };
    auto onNo = [self] {
        if (StationPanelAwayTeamReturnToShip* panel = self.Get()) panel->Resume();
    };
    // If no popup came up, no answer will ever arrive to lift the pause, so it is lifted here.
    if (!popups->ShowStandardPopup(Text(title), Text(message), Text(confirm), Text("ui_general_cancel"), onYes, onNo,
                                   true))
        Resume();
}

void StationPanelAwayTeamReturnToShip::Resume() {
    // Makes repeated calls harmless: OnDestroy calls this whether or not a question is open.
    if (!m_pausing) return;
    m_pausing = false;
    if (GameSpeedTimeManager* time = GameSpeedTimeManager::Instance()) time->RemoveTimeModifier(m_pause);
}
