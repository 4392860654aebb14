/*
 * Runs the gear screen around one selected crew member. Picking someone in the crew list leads to
 * SelectCrewMember, which sends the previous member walking, brings the new one to the focus
 * position, switches the panels and the camera focus, and then raises OnCrewMemberChange. The
 * Refresh methods redraw portrait, list entry and avatar from the member's data after gear has
 * changed. Avatars belong to the spawner and are looked up anew each time, so a member without one
 * is handled by skipping that step.
 */
#include "game/campaign/gear/CrewGearScreenController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/base/BattleStationCrewMovementArea.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(CrewGearScreenController);

namespace {
// Null when there is no spawner, no link for the member or no spawned avatar; callers must check.
CharacterAvatar* AvatarOf(const CrewMemberData& member) {
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    BattleStationCrewSpawner::BattleStationCrewLink* link = spawner ? spawner->GetCrewLinkFor(member) : nullptr;
    return link ? link->m_spawnedAvatar.Get() : nullptr;
}
}  // namespace

void CrewGearScreenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewSelectList", m_crewSelectList);
    engine::Field(v, "m_crewSelectPanelActivate", m_crewSelectPanelActivate);
    engine::Field(v, "m_crewmemberInfoPanel", m_crewmemberInfoPanel);
    engine::Field(v, "m_gearSelectPanelActivate", m_gearSelectPanelActivate);
    engine::Field(v, "m_movementArea", m_movementArea);
    engine::Field(v, "m_navigationController", m_navigationController);
}

void CrewGearScreenController::Awake() {
    ShowPanels(false);
    if (m_subscribed) return;
    m_subscribed = true;
    if (BattleStationCrewSelectList* list = m_crewSelectList.Get())
        list->OnSelectCrewMember.Subscribe([this](CrewMemberData* cmd) { SelectCrewMember(cmd); });
}

void CrewGearScreenController::OnEnable() {
    SelectCrewMember(nullptr);
    // Needed besides the call above, which returns early when no member was selected and then
    // leaves the panels alone.
    ShowPanels(false);
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    // Needs both the spawner and the area: the crew is placed at the starting positions and walks
    // on from there.
    if (const BattleStationCrewMovementArea* area = m_movementArea.Get(); spawner && area)
        spawner->WarpAndWalk(area->GetStartingPositions(), area->GetWalkPositions());
}

void CrewGearScreenController::OnDisable() {
    if (m_currentCrewMember)
        if (CharacterAvatar* avatar = AvatarOf(*m_currentCrewMember)) avatar->SetUpFromMemberData(*m_currentCrewMember);
    SelectCrewMember(nullptr);
    // Comes after the deselection, which sends the selected member to the walk positions, so idle
    // navigation is the last order given.
    if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->DoIdleNavigation();
}

void CrewGearScreenController::ShowPanels(bool shown) {
    if (engine::GameObject* member = m_crewSelectPanelActivate.Get()) member->SetActive(shown);
    if (engine::GameObject* gear = m_gearSelectPanelActivate.Get()) gear->SetActive(shown);
}

void CrewGearScreenController::SelectCrewMember(CrewMemberData* cmd) {
    // Selecting the same member again changes nothing and raises no event; use RefreshCrewGear to
    // redraw.
    if (cmd == m_currentCrewMember) return;
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    const BattleStationCrewMovementArea* area = m_movementArea.Get();
    // The previous member is dealt with while m_currentCrewMember still names them.
    if (CrewMemberData* previous = m_currentCrewMember) {
        if (spawner && area) spawner->WalkSingle(*previous, area->GetWalkPositions());
        // Whatever was tried on comes off again.
        if (CharacterAvatar* avatar = AvatarOf(*previous)) avatar->SetUpFromMemberData(*previous);
    }
    // Set before the panels are activated, so that anything enabled with them that asks this
    // screen for its member gets the new one.
    m_currentCrewMember = cmd;
    BattleStationNavigation* navigation = m_navigationController.Get();
    if (cmd) {
        if (spawner && area) spawner->WalkSingle(*cmd, area->GetFocusPosition());
        ShowPanels(true);
        if (BattleStationCrewInfoPanel* info = m_crewmemberInfoPanel.Get())
            info->SetDisplayedCrewMemberDefault(cmd, AvatarOf(*cmd));
        if (navigation) navigation->SetFocusOnCharacter(true);
    } else {
        ShowPanels(false);
        if (navigation) navigation->SetFocusOnCharacter(false);
    }
    // Raised last, when member, panels and focus agree. It also fires on deselection, so listeners
    // must expect no member.
    OnCrewMemberChange.Invoke();
}

// The portrait is renewed first, since the list entry is redrawn from it.
void CrewGearScreenController::RefreshMember(CrewMemberData& member) {
    member.RefreshPortrait();
    if (BattleStationCrewSelectList* list = m_crewSelectList.Get()) list->RefreshPortraitAndName(member);
    if (CharacterAvatar* avatar = AvatarOf(member)) avatar->SetUpFromMemberData(member);
}

// For a change to the selected member's gear only; without a selection there is nothing to redraw.
void CrewGearScreenController::RefreshCrewGear() {
    if (!m_currentCrewMember) return;
    if (BattleStationCrewInfoPanel* info = m_crewmemberInfoPanel.Get())
        info->SetDisplayedCrewMemberDefault(m_currentCrewMember, AvatarOf(*m_currentCrewMember));
    RefreshMember(*m_currentCrewMember);
}

void CrewGearScreenController::RefreshAllCrewGear() {
    // The info panel needs a selected member, but the crew below is refreshed without one too.
    if (BattleStationCrewInfoPanel* info = m_crewmemberInfoPanel.Get(); info && m_currentCrewMember)
        info->SetDisplayedCrewMemberDefault(m_currentCrewMember, AvatarOf(*m_currentCrewMember));
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    if (!spawner) return;
    // Only members with a spawned avatar are refreshed here; links lacking a member or an avatar
    // are passed over.
    for (const auto& link : spawner->GetAllCrew())
        if (link.m_forCrewMember && link.m_spawnedAvatar) RefreshMember(*link.m_forCrewMember);
}
