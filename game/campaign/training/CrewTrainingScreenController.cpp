/*
 * Runs the crew training screen around one selected member. A pick in the crew list, or a null
 * selection when the screen opens, goes through SelectCrewMember, which moves the crew figures,
 * fills the skill panel and updates the button. The two buttons open popups whose answers arrive
 * later, so those callbacks hold a handle to the screen and compare the member they were opened
 * for with the one now selected. A role change ends in RefreshMember, which brings the panel, list
 * and button up to date.
 */
#include "game/campaign/training/CrewTrainingScreenController.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/training/CrewSkillInfoPanel.h"
#include "game/campaign/training/EditSecondaryRolePopup.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupData.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardPopupHelper.h"

VX_REGISTER_COMPONENT(CrewTrainingScreenController);

void CrewTrainingScreenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skillInfoPanel", m_skillInfoPanel);
    engine::Field(v, "m_crewSelectList", m_crewSelectList);
    engine::Field(v, "m_mainHierarchy", m_mainHierarchy);
    engine::Field(v, "m_movementArea", m_movementArea);
    engine::Field(v, "m_navigationController", m_navigationController);
    engine::Field(v, "m_removeSecondarySkillButton", m_removeSecondarySkillButton);
    engine::Field(v, "m_selectSecondarySkillButton", m_selectSecondarySkillButton);
    engine::Field(v, "m_changeSkillPopup", m_changeSkillPopup);
    engine::Field(v, "m_removeSkillTitle", m_removeSkillTitle);
    engine::Field(v, "m_removeSkillMessage", m_removeSkillMessage);
    engine::Field(v, "m_removeSkillConfirm", m_removeSkillConfirm);
    engine::Field(v, "m_removeSkillCancel", m_removeSkillCancel);
}

void CrewTrainingScreenController::Awake() {
    if (engine::GameObject* main = m_mainHierarchy.Get()) main->SetActive(false);
    // Subscribing twice would overwrite the kept subscriptions, and OnDestroy could then no longer
    // remove the first ones.
    if (m_subscribed) return;
    m_subscribed = true;
    if (BattleStationCrewSelectList* list = m_crewSelectList.Get())
        m_listSubscription = list->OnSelectCrewMember.Subscribe([this](CrewMemberData* cmd) { SelectCrewMember(cmd); });
    if (UISelectable* remove = m_removeSecondarySkillButton.Get())
        m_removeSubscription = remove->OnClick.Subscribe([this] { DeleteSecondarySkillPopup(); });
    if (UISelectable* select = m_selectSecondarySkillButton.Get())
        m_selectSubscription = select->OnClick.Subscribe([this] { ShowChangeSecondarySkillPopup(); });
}

// The subscribed callbacks hold a plain pointer to this screen, so they have to be removed before
// it goes away.
void CrewTrainingScreenController::OnDestroy() {
    if (BattleStationCrewSelectList* list = m_crewSelectList.Get())
        list->OnSelectCrewMember.Unsubscribe(m_listSubscription);
    if (UISelectable* remove = m_removeSecondarySkillButton.Get()) remove->OnClick.Unsubscribe(m_removeSubscription);
    if (UISelectable* select = m_selectSecondarySkillButton.Get()) select->OnClick.Unsubscribe(m_selectSubscription);
}

// Places the crew in this screen's area first, then clears the selection left from the last visit;
// a member still selected is sent back to the walk positions by that second step.
void CrewTrainingScreenController::OnEnable() {
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    if (const BattleStationCrewMovementArea* area = m_movementArea.Get(); spawner && area)
        spawner->WarpAndWalk(area->GetStartingPositions(), area->GetWalkPositions());
    SelectCrewMember(nullptr);
}

// Hands the crew back to their idle movement. The selection stays until the screen is enabled
// again.
void CrewTrainingScreenController::OnDisable() {
    if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->DoIdleNavigation();
}

// Null means that nobody is selected: the main hierarchy is hidden, the focus is released and the
// button is disabled. Missing spawner, area or navigation only drops the movement that needs it.
void CrewTrainingScreenController::SelectCrewMember(CrewMemberData* cmd) {
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    const BattleStationCrewMovementArea* area = m_movementArea.Get();
    // Also when picked again: it comes forward afresh from the line.
    if (CrewMemberData* previous = m_currentCrewMember; previous && spawner && area)
        spawner->WalkSingle(*previous, area->GetWalkPositions());
    // Changed only after the previous member has been sent back, since that step reads the old
    // value.
    m_currentCrewMember = cmd;
    BattleStationNavigation* navigation = m_navigationController.Get();
    if (engine::GameObject* main = m_mainHierarchy.Get()) main->SetActive(cmd != nullptr);
    if (cmd) {
        if (CrewSkillInfoPanel* panel = m_skillInfoPanel.Get()) panel->SetCrewMember(cmd);
        if (navigation) navigation->SetFocusOnCharacter(true);
        // Comes after the walk back above, so when the same member is picked twice the order to
        // step forward is the last one given.
        if (spawner && area) spawner->WalkSingle(*cmd, area->GetFocusPosition());
    } else if (navigation) {
        navigation->SetFocusOnCharacter(false);
    }
    RefreshButtons();
}

void CrewTrainingScreenController::RefreshButtons() {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // Without a selected member or a role catalogue this is false, so the select button is
    // disabled as well.
    const bool unlocked = m_currentCrewMember && roles && roles->IsSecondarySkillUnlocked(*m_currentCrewMember);
    if (UISelectable* select = m_selectSecondarySkillButton.Get()) select->SetInteractionEnabled(unlocked);
}

// A changed second role can show in the skill panel, the list entry and the button, so all three
// are refreshed together. With nobody selected the list entry is skipped.
void CrewTrainingScreenController::RefreshMember() {
    if (CrewSkillInfoPanel* panel = m_skillInfoPanel.Get()) panel->Refresh();
    if (BattleStationCrewSelectList* list = m_crewSelectList.Get(); list && m_currentCrewMember)
        list->RefreshPortraitAndName(*m_currentCrewMember);
    RefreshButtons();
}

void CrewTrainingScreenController::DeleteSecondarySkillPopup() {
    StandardPopupHelper* popups = StandardPopupHelper::Instance();
    if (!popups || !m_currentCrewMember) return;
    // The answer may come after the screen has been destroyed; the handle then gives null, where a
    // captured plain pointer would dangle.
    engine::Handle<CrewTrainingScreenController> self(this);
    CrewMemberData* member = m_currentCrewMember;
    popups->ShowStandardPopup(
        campaign_context::Text(m_removeSkillTitle), campaign_context::Text(m_removeSkillMessage),
        campaign_context::Text(m_removeSkillConfirm), campaign_context::Text(m_removeSkillCancel),
        [self, member] {
            CrewTrainingScreenController* screen = self.Get();
            // The member the question was about, still the one shown (the list may have moved on).
            if (!screen || screen->m_currentCrewMember != member) return;
            // Null stands for no second role. The refresh that follows lets the skill panel's
            // badge ask for one again if the member may still take it.
            member->SetRoleSecondary(nullptr);
            screen->RefreshMember();
        },
        [] {}, false);
}

// Needs the popup manager, the popup to show and a selected member; if one is missing, the press
// does nothing.
void CrewTrainingScreenController::ShowChangeSecondarySkillPopup() {
    OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
    if (!popups || !m_changeSkillPopup || !m_currentCrewMember) return;
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // The button is disabled below the unlock level; a scripted press must not get past that.
    if (!roles || !roles->IsSecondarySkillUnlocked(*m_currentCrewMember)) {
        DebugLogWrapper::LogWarning("[TRAINING] The member cannot take a second role yet", this);
        return;
    }
    engine::Handle<CrewTrainingScreenController> self(this);
    CrewMemberData* member = m_currentCrewMember;
    auto data = std::make_shared<OstervaineCommon::UIPopupData>();
    // The popup's own object is known only once it starts, so the editor component on it is looked
    // up and given its member in this callback.
    data->PopupStartCallback = [self, member](OstervaineCommon::UIPopUp* popup) {
        auto* edit = popup ? popup->GetGameObject().GetComponent<EditSecondaryRolePopup>() : nullptr;
        // The member the popup was asked for, still the one shown.
        CrewTrainingScreenController* screen = self.Get();
        if (!edit || !screen || screen->m_currentCrewMember != member) return;
        // The editor reports back through the handle as well, so a screen closed in the meantime
        // is simply not refreshed.
        edit->Setup(*member, [self] {
            if (CrewTrainingScreenController* screen = self.Get()) screen->RefreshMember();
        });
    };
    // Comes last because the start callback has to be in the data before the popup can start.
    popups->DisplayPopup(*m_changeSkillPopup, data);
}
