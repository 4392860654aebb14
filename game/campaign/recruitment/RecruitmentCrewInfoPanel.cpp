/*
 * Fills the role diagram and the recruit summary, and carries a chosen recruit from its list into
 * the crew. SetSelected only stores the recruit and the mode; Refresh then draws slots, texts and
 * button from the current save. The button leads to RecruitCurrent, which either calls Recruit at
 * once or hands it to a popup as a callback, so the move may happen well after the click. Recruit
 * therefore looks both people up again, moves ownership between lists, and raises one event before
 * the move and one after it. Roles are matched by identifier string.
 */
#include "game/campaign/recruitment/RecruitmentCrewInfoPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/recruitment/ReplaceCrewmemberWithRecruitPopup.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupData.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardPopupHelper.h"

VX_REGISTER_COMPONENT(RecruitmentCrewRoleSlotInfo);
VX_REGISTER_COMPONENT(RecruitmentCrewInfoPanel);

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

ProcessedStringPtr Utf8Text(const std::string& text) { return ProcessedString::Make(engine::Utf16::FromUtf8(text)); }

// A member without a primary role yields an empty string, so callers can compare roles without a
// null check.
std::string PrimaryRole(const CrewMemberData& cmd) {
    const CrewMemberRoleData* role = cmd.GetRolePrimary();
    return role ? role->GetRoleType() : std::string();
}

// 1-based, as the panels show it.
int32_t PrimaryLevel(const CrewMemberData& cmd) {
    const CrewMemberRoleData* role = cmd.GetRolePrimary();
    CrewMemberServices* services = CrewMemberServices::Find();
    // A missing role or missing services count as level 0 and show as 1; a zero-based level of 4
    // shows as 5.
    return (role && services ? services->GetLevelZeroBased(role->GetXP()) : 0) + 1;
}

// Points into the mode's own list, so callers use it at once and do not keep it. It is null when
// there is no current mode, which both callers treat as no role being required.
const std::vector<CrewRoleTypeDataBase*>* RequiredRoles() {
    const GameMode* mode = campaign_context::CurrentMode();
    return mode ? &mode->GetRequiredRoles() : nullptr;
}
}  // namespace

void RecruitmentCrewRoleSlotInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roleToFill", m_roleToFill);
    engine::Field(v, "m_roleIndex", m_roleIndex);
    engine::Field(v, "m_emptyHieararchy", m_emptyHieararchy);
    engine::Field(v, "m_filledHierarchy", m_filledHierarchy);
    engine::Field(v, "m_selectedHierarchy", m_selectedHierarchy);
    engine::Field(v, "m_crewInfoPanel", m_crewInfoPanel);
}

// Finds the slot's holder by counting the members of its role in crew order, then shows one of the
// filled, waiting and empty looks. With m_roleIndex 1 and two members of the role, the first is
// counted as 0 and passed over and the second is the holder; with a single member the loop ends
// without one and the slot stays unfilled.
void RecruitmentCrewRoleSlotInfo::SetState(const CrewList& allCrew, const CrewMemberData* currentlySelected) {
    const std::string role = m_roleToFill ? m_roleToFill->GetIdentifierName() : std::string();
    CrewMemberData* holder = nullptr;
    int32_t seen = 0;
    for (const auto& member : allCrew) {
        if (!member || PrimaryRole(*member) != role) continue;
        if (seen++ == m_roleIndex) {
            holder = member.get();
            break;
        }
    }
    SetActive(m_filledHierarchy, holder != nullptr);
    if (holder) {
        SetActive(m_emptyHieararchy, false);
        SetActive(m_selectedHierarchy, false);
        if (TextSetter* name = m_crewInfoPanel.Get()) name->SetText(Utf8Text(holder->GetFullName()));
        return;
    }
    // The index plays no part here, so each unfilled slot of the selected recruit's role shows as
    // waiting.
    const bool waiting = currentlySelected && PrimaryRole(*currentlySelected) == role;
    SetActive(m_selectedHierarchy, waiting);
    SetActive(m_emptyHieararchy, !waiting);
}

void RecruitmentCrewInfoPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roleDescriptionArea", m_roleDescriptionArea);
    engine::Field(v, "m_selectedNameText", m_selectedNameText);
    engine::Field(v, "m_selectedLevelText", m_selectedLevelText);
    engine::Field(v, "m_singleCrewPopup", m_singleCrewPopup);
    engine::Field(v, "m_compareCrewPopup", m_compareCrewPopup);
    engine::Field(v, "m_compareCrewPopupThree", m_compareCrewPopupThree);
    engine::Field(v, "m_roleSlots", m_roleSlots);
    engine::Field(v, "m_roleSlotsIncreased", m_roleSlotsIncreased);
    engine::Field(v, "m_recruitSelected", m_recruitSelected);
    engine::Field(v, "m_recruitButton", m_recruitButton);
    engine::Field(v, "m_normalSizeCrewHierarchy", m_normalSizeCrewHierarchy);
    engine::Field(v, "m_increasedSizeCrewHierarchy", m_increasedSizeCrewHierarchy);
}

void RecruitmentCrewInfoPanel::Awake() {
    if (UISelectable* button = m_recruitButton.Get())
        m_recruitSubscription = button->OnClick.Subscribe([this] { RecruitCurrent(); });
}

void RecruitmentCrewInfoPanel::OnDestroy() {
    // The click handler holds a plain this, so it must be gone before the panel is. The handle
    // gives null if the button went first.
    if (UISelectable* button = m_recruitButton.Get()) button->OnClick.Unsubscribe(m_recruitSubscription);
}

// Starts from the full list and strikes out one entry per member, so a role needed twice is
// counted properly. With A, B, B required and one member of role B, the first B is struck and A, B
// remain. A member whose role is not in the list strikes nothing. Null entries are dropped at the
// start, so callers can follow the returned pointers unchecked.
std::vector<const CrewRoleTypeDataBase*> RecruitmentCrewInfoPanel::MissingRoles(const CrewList& crew) {
    std::vector<const CrewRoleTypeDataBase*> missing;
    const auto* required = RequiredRoles();
    if (required == nullptr) return missing;
    for (const CrewRoleTypeDataBase* role : *required)
        if (role) missing.push_back(role);
    for (const auto& member : crew) {
        if (!member) continue;
        const std::string role = PrimaryRole(*member);
        const auto at = std::find_if(missing.begin(), missing.end(),
                                     [&](const CrewRoleTypeDataBase* r) { return r->GetIdentifierName() == role; });
        if (at != missing.end()) missing.erase(at);
    }
    return missing;
}

bool RecruitmentCrewInfoPanel::IsRoleRequired(const std::string& roleIdentifier) {
    const auto* required = RequiredRoles();
    return required && std::any_of(required->begin(), required->end(), [&](const CrewRoleTypeDataBase* r) {
               return r && r->GetIdentifierName() == roleIdentifier;
           });
}

// Takes no ownership and redraws nothing, so Refresh has to follow for the change to show. The
// mode must fit the list the recruit lies in, because Recruit searches only the list that the mode
// names.
void RecruitmentCrewInfoPanel::SetSelected(CrewMemberData* recruit, Mode importMode) {
    m_selectedRecruit = recruit;
    m_importMode = importMode;
}

void RecruitmentCrewInfoPanel::Refresh() {
    SaveData* save = campaign_context::CurrentSave();
    static const CrewList c_noCrew;
    const CrewList& crew = save ? save->GetAllCrew() : c_noCrew;
    // Both diagrams get their states whatever the crew size is, so changing between them is only a
    // matter of which hierarchy is active.
    for (const auto* slots : {&m_roleSlots, &m_roleSlotsIncreased})
        for (const auto& slot : *slots)
            if (RecruitmentCrewRoleSlotInfo* s = slot.Get()) s->SetState(crew, m_selectedRecruit);
    const bool increased = save && save->GetCurrentCrewSize() == SaveData::CrewSize::Increased;
    SetActive(m_increasedSizeCrewHierarchy, increased);
    SetActive(m_normalSizeCrewHierarchy, !increased);
    SetActive(m_recruitSelected, m_selectedRecruit != nullptr);
    const std::string role = m_selectedRecruit ? PrimaryRole(*m_selectedRecruit) : std::string();
    // A recruit the current crew size has no place for cannot be taken on (a member dismissed by
    // a smaller crew waits among the rescued).
    if (UISelectable* button = m_recruitButton.Get())
        button->SetInteractionEnabled(m_selectedRecruit != nullptr && IsRoleRequired(role));
    // With nobody selected, the description, name and level texts are left as they were; the
    // m_recruitSelected object has already been switched off.
    if (m_selectedRecruit == nullptr) return;
    CrewMemberServices* services = CrewMemberServices::Find();
    // The services hand out the base type and the description belongs to CrewRoleTypeData, hence
    // the cast. A role that is unknown or of another type ends up with an empty description key.
    const auto* roleData = dynamic_cast<const CrewRoleTypeData*>(services ? services->GetCrewRole(role) : nullptr);
    if (TextSetter* text = m_roleDescriptionArea.Get())
        text->SetText(campaign_context::Text(roleData ? roleData->GetNamedTextDescription() : std::string()));
    if (TextSetter* text = m_selectedNameText.Get()) text->SetText(Utf8Text(m_selectedRecruit->GetFullName()));
    if (TextSetter* text = m_selectedLevelText.Get()) {
        m_levelNumberB.SetValue(PrimaryLevel(*m_selectedRecruit));
        text->SetText(campaign_context::Text("recruitment_level", {m_levelNumberB.GetProcessed()}));
    }
}

// Decides between a direct recruitment, a refusal message and a popup. An open place wins over a
// replacement: with two places for a role and one of them held, the role is still among the
// missing, so the recruit joins and nobody is asked to go.
void RecruitmentCrewInfoPanel::RecruitCurrent() {
    CrewMemberData* recruit = m_selectedRecruit;
    SaveData* save = campaign_context::CurrentSave();
    if (recruit == nullptr || save == nullptr) return;
    const std::string role = PrimaryRole(*recruit);
    const auto missing = MissingRoles(save->GetAllCrew());
    if (std::any_of(missing.begin(), missing.end(),
                    [&](const CrewRoleTypeDataBase* r) { return r->GetIdentifierName() == role; })) {
        Recruit(recruit, nullptr);
        return;
    }
    // These pointers are borrowed from the save's crew. They are carried into the popup's
    // callbacks, which is why Recruit checks the chosen member again.
    std::vector<CrewMemberData*> conflicting;
    for (const auto& member : save->GetAllCrew())
        if (member && PrimaryRole(*member) == role) conflicting.push_back(member.get());
    if (conflicting.empty()) {
        // Neither missing nor held: no one to replace, so say why instead of an empty choice.
        if (StandardPopupHelper* popups = StandardPopupHelper::Instance())
            popups->ShowStandardPopupOKOnly(campaign_context::Text(c_noPlaceTitleKey),
                                            campaign_context::Text(c_noPlaceBodyKey),
                                            campaign_context::Text("ui_general_ok"), nullptr);
        return;
    }
    engine::Template* popupTemplate = conflicting.size() == 1   ? m_singleCrewPopup
                                      : conflicting.size() == 2 ? m_compareCrewPopup
                                                                : m_compareCrewPopupThree;
    auto* manager = OstervaineCommon::UIPopupManager::Instance();
    if (popupTemplate == nullptr || manager == nullptr) {
        DebugLogWrapper::LogError("[RECRUITMENT] No popup to choose the member the recruit replaces", this);
        return;
    }
    CrewMemberServices* services = CrewMemberServices::Find();
    const CrewRoleTypeDataBase* roleType = services ? services->GetCrewRole(role) : nullptr;
    // The two level texts are used only by the question with a single holder: A is the holder's
    // level, B the recruit's.
    m_levelNumberA.SetValue(PrimaryLevel(*conflicting[0]));
    m_levelNumberB.SetValue(PrimaryLevel(*recruit));
    const ProcessedStringPtr levelA = m_levelNumberA.GetProcessed();
    const ProcessedStringPtr levelB = m_levelNumberB.GetProcessed();
    auto data = std::make_shared<OstervaineCommon::UIPopupData>();
    // The popup may outlast the panel, so its callback holds a handle in place of this and does
    // nothing once the panel is gone.
    engine::Handle<RecruitmentCrewInfoPanel> self(this);
    auto submit = [self, recruit](CrewMemberData* replaced) {
        if (RecruitmentCrewInfoPanel* panel = self.Get()) panel->Recruit(recruit, replaced);
    };
    // Runs when the popup starts, after this function may have returned, so it captures copies of
    // the conflicting members, the level texts and the submit callback. Capturing by reference
    // would leave it with dead locals.
    data->PopupStartCallback = [=](OstervaineCommon::UIPopUp* popup) {
        auto* question = popup ? popup->GetGameObject().GetComponent<ReplaceCrewmemberWithRecruitPopup>() : nullptr;
        if (question == nullptr) return;
        if (conflicting.size() == 1 && roleType)
            question->Setup(*recruit, *conflicting[0], levelA, levelB, *roleType, submit);
        else if (conflicting.size() == 2)
            question->Setup(*recruit, *conflicting[0], *conflicting[1], submit);
        else
            question->Setup(*recruit, *conflicting[0], *conflicting[1], *conflicting[2], submit);
    };
    manager->DisplayPopup(*popupTemplate, data);
}

// Moves the recruit into the crew, first taking out the replaced member if there is one; null for
// replaced means a free place is filled. The checks come before the first change, so a refused
// recruitment leaves the save as it was.
void RecruitmentCrewInfoPanel::Recruit(CrewMemberData* recruit, const CrewMemberData* replaced) {
    SaveData* save = campaign_context::CurrentSave();
    if (save == nullptr || recruit == nullptr) return;
    // The recruit must still be where this mode takes it from (the screen may have moved on).
    CrewList* source = m_importMode == Mode::Recruit   ? &save->GetCurrentRecruits()
                       : m_importMode == Mode::Rescued ? &save->GetRescuedList()
                                                       : m_importList;
    // The search compares addresses and does not look inside the recruit, so a pointer kept by an
    // old popup is not followed until it has been found in the list.
    const auto owned =
        source ? std::find_if(source->begin(), source->end(), [&](const auto& c) { return c.get() == recruit; })
               : CrewList::iterator();
    // The null test has to come first: without a source, the iterator belongs to no container and
    // must not be compared.
    if (source == nullptr || owned == source->end()) {
        DebugLogWrapper::LogError("[RECRUITMENT] The recruit is no longer on offer", this);
        return;
    }
    if (replaced) {
        const CrewList& crew = save->GetAllCrew();
        if (std::none_of(crew.begin(), crew.end(), [&](const auto& c) { return c.get() == replaced; })) {
            DebugLogWrapper::LogError("[RECRUITMENT] The member to replace is no longer in the crew", this);
            return;
        }
        // Taken out before the recruit is added, so the crew does not hold both at once.
        m_replacedMembers.push_back(save->RemoveCrewMember(replaced));
    }
    // Listeners get the recruit while its source list still owns it, which lets them equip it
    // before it joins. They must not alter that list, because the iterator found above is used
    // again below.
    PreRecruitCrewMember.Invoke(recruit);
    std::unique_ptr<CrewMemberData> taken;
    if (m_importMode == Mode::Rescued) {
        taken = save->RemoveFromRescuedList(recruit);
    } else {
        // Ownership is moved out before the erase; erasing first would destroy the member.
        taken = std::move(*owned);
        source->erase(owned);
    }
    // Moving the pointer leaves the member at the same address, and the calls below rely on that
    // when they go on using recruit.
    save->AddCrewMember(std::move(taken));
    DoModeUpdate(*recruit);
    // Cleared before the event, so a listener that asks for the selection or calls Refresh finds
    // nobody selected.
    m_selectedRecruit = nullptr;
    OnRecruitCrewMember.Invoke(recruit);
}

// Only the Import mode leaves a mark in the save; for the other two modes this does nothing.
void RecruitmentCrewInfoPanel::DoModeUpdate(CrewMemberData& recruit) {
    SaveData* save = campaign_context::CurrentSave();
    if (save && m_importMode == Mode::Import) save->SetCrewMemberImported(recruit);
}
