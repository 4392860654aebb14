/*
 * Turns the campaign save's crew into characters aboard the ship, gives them cards and shortcut
 * buttons, and seats them at their starting stations. A normal mission runs through Spawn and
 * SpawnCrew, which fill the crew list before the cards and the seating read it. Cards can later be
 * rebuilt for an away team without touching the characters. Passengers are made from the same
 * template but kept in a list of their own, so they never count as crew. Each frame both lists
 * have their health ticked, and crew deaths set off the music triggers.
 */
#include "game/control/spawner/CrewSpawner.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/crewcards/CrewMemberUISelectableScrollableArea.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionDataServices.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/hub/CharacterSelectable.h"
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"
#include "game/crew/hub/PassengerDefaultBehaviour.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameModeData.h"
#include "game/interface/filters/UIInteractionFilterButtonPressForUISelectable.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/NamedPointable.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(CrewSpawner);

namespace {

// Empty when the member has no record or no primary role; hint names and the log both cope with
// that.
std::string PrimaryRoleOf(const CharacterAvatar& member) {
    const CrewMemberData* data = member.GetCrewMemberData();
    const CrewMemberRoleData* role = data ? data->GetRolePrimary() : nullptr;
    return role ? role->GetRoleType() : std::string();
}

// Renames the object's hint-arrow target, when it carries one.
void NameHintTarget(engine::GameObject& object, const std::string& name) {
    // Stops at the first match, so a second pointable on the same object keeps its name.
    for (const auto& component : object.GetComponents())
        if (auto* pointable = dynamic_cast<NamedPointable*>(component.get())) {
            pointable->SetName(name);
            return;
        }
}

// The avatar's own selectable wins; the component on its object is the fallback, and the result is
// null when it has neither.
UISelectable* TouchTargetOf(CharacterAvatar& member) {
    if (UISelectable* selectable = member.GetSelectable()) return selectable;
    return member.GetGameObject().GetComponent<CharacterSelectable>();
}

}  // namespace

// Only the authored set-up is visited. Lists built while running, such as m_saveCrew and
// m_spawnedCrew, are left out because SpawnCrew fills them.
void CrewSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewmanPrefab", m_crewmanPrefab);
    engine::Field(v, "m_crewUIPanelPrefab", m_crewUIPanelPrefab);
    engine::Field(v, "m_crewUIPanelPrefabAwayTeam", m_crewUIPanelPrefabAwayTeam);
    engine::Field(v, "m_crewUISelectAllPrefab", m_crewUISelectAllPrefab);
    engine::Field(v, "m_crewUISelectGroupAPrefab", m_crewUISelectGroupAPrefab);
    engine::Field(v, "m_crewUISelectGroupBPrefab", m_crewUISelectGroupBPrefab);
    engine::Field(v, "m_crewUISelectGroupCPrefab", m_crewUISelectGroupCPrefab);
    engine::Field(v, "m_crewPanelVerticalLayout", m_crewPanelVerticalLayout);
    engine::Field(v, "m_crewPanelScrollArea", m_crewPanelScrollArea);
    engine::Field(v, "m_crewLost", m_crewLost);
    engine::Field(v, "m_crewLostMultiple", m_crewLostMultiple);
    engine::Field(v, "m_shortcutButtons", m_shortcutButtons);
    engine::Field(v, "m_hierarchyAwayTeam", m_hierarchyAwayTeam);
    engine::Field(v, "m_layoutGridAwayTeam", m_layoutGridAwayTeam);
    engine::Field(v, "m_layoutGridAwayTeamGroupSelect", m_layoutGridAwayTeamGroupSelect);
    engine::Field(v, "m_spawnPoints", m_spawnPoints);
}

// Does nothing, without a log, when there is no template or the game is not in a mission; a
// missing save is logged as an error. The ship may be null: the crew then spawns with no parent,
// nav mesh area or seats.
void CrewSpawner::Spawn(PlayerShipSource* ship) {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    if (m_crewmanPrefab == nullptr || !state || state->GetModeHint() != CurrentGameState::ModeHint::InMission) return;
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveData* save = access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
    if (save == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No campaign save: the mission has no crew", this);
        return;
    }
    std::vector<CrewMemberData*> records;
    // The save keeps ownership. These raw pointers are stored on in m_saveCrew, so the records
    // must outlive their use there.
    for (const auto& record : save->GetAllCrew()) records.push_back(record.get());
    SpawnCrew(records, ship ? ship->GetShipSystems() : nullptr);
}

// Takes an index into the save's crew, not into m_spawnedCrew; the two differ as soon as someone
// is barred. Null records and indices past the end are refused, so callers may dereference the
// record after a true answer. The mission's list is consulted only when the mission restricts its
// crew.
bool CrewSpawner::IsAllowed(size_t saveIndex) const {
    if (saveIndex >= m_saveCrew.size() || m_saveCrew[saveIndex] == nullptr) return false;
    const MissionDataServices& mission = MissionDataServices::Get();
    return !mission.IsCrewRestricted() || mission.AllowCrewMember(static_cast<int>(saveIndex));
}

void CrewSpawner::LogSpawnedCrew() const {
    std::string line = "[CREW SPAWNER] Crew aboard:";
    // Becomes a comma after the first member written, so skipped members leave no stray separator:
    // "Crew aboard: First (no role), Second (no role)".
    const char* separator = " ";
    for (const auto& member : m_spawnedCrew) {
        CrewMemberData* record = member ? member->GetCrewMemberData() : nullptr;
        if (!record) continue;
        const std::string role = PrimaryRoleOf(*member);
        line += separator + record->GetFullName() + " (" + (role.empty() ? std::string("no role") : role) + ")";
        separator = ", ";
    }
    DebugLogWrapper::Log(line, this);
}

// Creates one character per allowed record and returns how many were made. The cards and the
// seating come after the loop because both walk the finished m_spawnedCrew.
size_t CrewSpawner::SpawnCrew(const std::vector<CrewMemberData*>& saveCrew, ShipSystems* ship) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_crewmanPrefab == nullptr || content == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No crew template to spawn the crew from", this);
        return 0;
    }
    // Must be set before the loop, since IsAllowed checks its index against this list.
    m_saveCrew = saveCrew;
    size_t spawned = 0;
    for (size_t i = 0; i < saveCrew.size(); ++i) {
        if (!IsAllowed(i)) continue;
        engine::GameObject* copy =
            content->Instantiate(*m_crewmanPrefab, ship ? &ship->GetGameObject() : nullptr, GetGameObject().GetScene());
        CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
        if (avatar == nullptr) {
            DebugLogWrapper::LogError("[CREW SPAWNER] The crew template makes no character", this);
            if (copy) engine::Runtime::Current().DestroyImmediate(copy);
            // All members share one template, so if it makes no character once, trying the rest is
            // pointless. Those already spawned stay and still get cards and seats.
            break;
        }
        avatar->SetUpFromMemberData(*saveCrew[i]);
        if (CharacterMovementController* movement = avatar->GetMovementController(); movement && ship)
            movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
        AddSpawnedCrew(avatar);
        engine::Transform& at = copy->GetTransform();
        // Points are handed out by the number spawned, not by save index, so a barred member
        // leaves no gap: with records 0, 1 and 2 and record 1 barred, record 2 takes point 1.
        // Members beyond the last point, or whose point is empty, start at the parent's origin.
        if (const engine::Transform* point = spawned < m_spawnPoints.size() ? m_spawnPoints[spawned].Get() : nullptr)
            at.SetPositionAndRotation(point->GetPosition(), point->GetRotation());
        else
            at.SetLocalPosition({0, 0, 0});
        // Has to follow SetUpFromMemberData, because the role in the name is read from the
        // member's record.
        NameHintTarget(*copy, "CrewMember_" + PrimaryRoleOf(*avatar));
        ++spawned;
    }
    LogSpawnedCrew();
    SpawnPanelsNormal();
    if (const ShipStations* stations = ship ? ship->GetShipStations() : nullptr) SeatAtStartingStations(*stations);
    return spawned;
}

// Stations are served in their listed order, and each takes the first unseated member whose
// primary role matches. With two members of one role and three stations for it, the first two
// stations are filled and the third stays empty. Members left over remain where they spawned.
void CrewSpawner::SeatAtStartingStations(const ShipStations& stations) {
    std::vector<CharacterAvatar*> unseated;
    for (const auto& member : m_spawnedCrew)
        if (member) unseated.push_back(member.Get());
    for (const auto& handle : stations.GetStartingStations()) {
        Station* station = handle.Get();
        const CrewRoleTypeDataBase* role = station ? station->GetAssociatedRoleType() : nullptr;
        if (role == nullptr) continue;
        const auto found = std::find_if(unseated.begin(), unseated.end(), [&](const CharacterAvatar* member) {
            return PrimaryRoleOf(*member) == role->GetIdentifierName();
        });
        if (found == unseated.end()) continue;
        // The pointer is copied out before the erase, which invalidates the iterator. Removing the
        // member keeps a later station from claiming the same person.
        CharacterAvatar* member = *found;
        unseated.erase(found);
        CharacterMovementController* movement = member->GetMovementController();
        // The station's start position is in world space and the movement controller works in nav
        // mesh space, hence the conversion. Warping first puts the member at the station before
        // the order to use it is given.
        if (const InteractionPosition* start = station->GetInteractionStartPosition(); start && movement)
            movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(start->GetPosition()),
                                     start->GetTransform(), false);
        if (const InteractiveItem::InteractionOption* option = station->GetInteraction(member))
            if (CharacterInMissionController* controller = member->GetInMissionController())
                controller->GiveInteractionOrder(station->CreateContract(member, *option));
        if (movement) movement->SetInitialRoom(station->m_roomOverride.Get());
    }
}

// Passing null unlinks the slot's button. Slots beyond the authored buttons are ignored, so a crew
// larger than the button row is fine.
void CrewSpawner::LinkShortcut(size_t slot, UISelectable* selectable) {
    if (slot >= m_shortcutButtons.size()) return;
    if (UIInteractionFilterButtonPressForUISelectable* button = m_shortcutButtons[slot].Get())
        button->SetUISelectable(selectable);
}

// Builds one card, ties it to its member and records it in m_spawnedDisplays, which is how Clear
// later finds it to destroy it. On failure the half-made copy is destroyed and null returned, so
// no stray object stays in the layout.
CrewMemberDisplayUIPanel* CrewSpawner::MakeCard(engine::Template& prefab, int number, CharacterAvatar& member,
                                                engine::Transform* parent) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    engine::GameObject* copy =
        content ? content->Instantiate(prefab, parent ? &parent->GetGameObject() : nullptr, GetGameObject().GetScene())
                : nullptr;
    CrewMemberDisplayUIPanel* card = copy ? copy->GetComponent<CrewMemberDisplayUIPanel>() : nullptr;
    if (card == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] The crew card template makes no card", this);
        if (copy) engine::Runtime::Current().DestroyImmediate(copy);
        return nullptr;
    }
    card->Setup(number, &member);
    // Hovering the card or the member's figure highlights both.
    if (auto* pressable = dynamic_cast<CrewMemberUISelectable*>(card->GetSelectButton())) {
        // Only cards of the scrolling kind need the scroll area; other selectables skip this and
        // still get the highlight link.
        if (auto* inList = dynamic_cast<CrewMemberUISelectableScrollableArea*>(pressable))
            inList->SetScrollArea(m_crewPanelScrollArea.Get());
        if (auto* figure = member.GetGameObject().GetComponent<CharacterSelectable>()) {
            // The link is made in both directions, because each side has to know the other to pass
            // its highlight on.
            pressable->SetMatchingSelectable(figure);
            figure->AddMatchingUISelectable(*pressable);
        }
    }
    m_spawnedDisplays.emplace_back(card);
    NameHintTarget(*copy, "Panel_" + PrimaryRoleOf(member));
    return card;
}

// Walks two lists at once: i runs over the save's crew, while n runs over m_spawnedCrew and
// advances only for allowed records. With four records and the second barred, the cards read 1, 3
// and 4 and shortcut slot 1 is unlinked. This pairing holds only while IsAllowed answers as it did
// in SpawnCrew; otherwise cards would go to the wrong members.
void CrewSpawner::SpawnPanelsNormal() {
    Clear();
    size_t n = 0;
    for (size_t i = 0; i < m_saveCrew.size(); ++i) {
        // The second test covers a spawn loop that stopped early: records with no character get no
        // card, and their shortcut is unlinked.
        if (!IsAllowed(i) || n >= m_spawnedCrew.size()) {
            LinkShortcut(i, nullptr);
            continue;
        }
        // n moves on even when the handle is empty, so one missing character does not shift the
        // cards of those after it.
        CharacterAvatar* member = m_spawnedCrew[n++].Get();
        if (member == nullptr) continue;
        // The card's number keeps the save's numbering.
        if (m_crewUIPanelPrefab)
            if (CrewMemberDisplayUIPanel* card =
                    MakeCard(*m_crewUIPanelPrefab, static_cast<int>(i) + 1, *member, nullptr))
                if (VerticalLayout* layout = m_crewPanelVerticalLayout.Get()) layout->AddChild(card->GetGameObject());
        // The card's own touch target is the crew member's.
        LinkShortcut(i, TouchTargetOf(*member));
    }
    // Left until all cards are in the layout, so the bounds cover the full list.
    if (ScrollableArea* scroll = m_crewPanelScrollArea.Get()) scroll->RefreshBounds();
}

// Replaces the current cards with the away team's and adds the group selectors. Here numbers and
// shortcuts follow the place in the team, not the save: the save's fifth member, taken first, gets
// card 1 and slot 0. An empty place is skipped but keeps its number.
void CrewSpawner::SpawnPanelsAwayTeam() {
    Clear();
    const std::vector<CharacterAvatar*> team = MissionAwayTeamServices::Get().GetCrewToTake();
    for (size_t i = 0; i < team.size(); ++i) {
        CharacterAvatar* member = team[i];
        if (member == nullptr) continue;
        if (m_crewUIPanelPrefabAwayTeam)
            MakeCard(*m_crewUIPanelPrefabAwayTeam, static_cast<int>(i) + 1, *member, m_hierarchyAwayTeam.Get());
        LinkShortcut(i, TouchTargetOf(*member));
        // Set for the whole team before the last loop asks each member which groups it is part of.
        member->SetSelectGroupIndex(static_cast<int32_t>(i));
    }
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // This table, the button handles and the groups below run in parallel: entry s is the same
    // selector in all three, so they must be reordered or extended together, along with the loops'
    // count of 4.
    const std::pair<engine::Template*, const char*> selectors[] = {{m_crewUISelectAllPrefab, "CrewMember_ALL"},
                                                                   {m_crewUISelectGroupAPrefab, "CrewMember_A"},
                                                                   {m_crewUISelectGroupBPrefab, "CrewMember_B"},
                                                                   {m_crewUISelectGroupCPrefab, "CrewMember_C"}};
    engine::Handle<UISelectable>* buttons[] = {&m_selectAllSelectable, &m_selectGroupASelectable,
                                               &m_selectGroupBSelectable, &m_selectGroupCSelectable};
    LayoutGrid* grid = m_layoutGridAwayTeamGroupSelect.Get();
    for (size_t s = 0; s < 4; ++s) {
        *buttons[s] = nullptr;
        // The handle has already been emptied, so a selector without a template reads as null and
        // does not keep an earlier button.
        if (selectors[s].first == nullptr || content == nullptr) continue;
        engine::GameObject* copy = content->Instantiate(*selectors[s].first, grid ? &grid->GetGameObject() : nullptr,
                                                        GetGameObject().GetScene());
        if (copy == nullptr) continue;
        NameHintTarget(*copy, selectors[s].second);
        *buttons[s] = copy->GetComponentInChildren<UISelectable>(true);
        // Recorded even if no selectable was found in the copy, so that Clear destroys the object
        // either way.
        m_spawnedMultiDisplays.emplace_back(copy);
    }
    // Hovering a selector lights up the members of its group.
    const SelectGroupType groups[] = {SelectGroupType::All, SelectGroupType::Group01, SelectGroupType::Group12,
                                      SelectGroupType::Group02};
    // Runs after all selectors exist, since it links each member's figure to the buttons of its
    // groups. A member can be in several groups and so be linked to several buttons.
    for (CharacterAvatar* member : team) {
        auto* figure = member ? member->GetGameObject().GetComponent<CharacterSelectable>() : nullptr;
        if (!figure) continue;
        for (size_t s = 0; s < 4; ++s)
            if (UISelectable* button = buttons[s]->Get(); button && member->IsPartOfSelectGroup(groups[s]))
                figure->AddMatchingUISelectable(*button);
    }
    // The cards and selectors are parented to the grids by now, so a single pass places them all.
    if (LayoutGrid* cards = m_layoutGridAwayTeam.Get()) cards->RepositionChildren();
    if (grid) grid->RepositionChildren();
}

// Removes cards and selectors of either layout, so both panel builders call it first and can
// replace each other's work. The characters in m_spawnedCrew are left alone.
void CrewSpawner::Clear() {
    for (const auto& card : m_spawnedDisplays) {
        // A card may already have been destroyed elsewhere; its handle is then empty and only
        // needs dropping from the list.
        if (!card) continue;
        // The card's link to the figure is cut while the card still exists, before its object is
        // destroyed.
        if (auto* pressable = dynamic_cast<CrewMemberUISelectable*>(card->GetSelectButton()))
            pressable->SetMatchingSelectable(nullptr);
        engine::Runtime::Current().DestroyImmediate(&card->GetGameObject());
    }
    for (const auto& selector : m_spawnedMultiDisplays)
        if (selector) engine::Runtime::Current().DestroyImmediate(selector.Get());
    m_spawnedDisplays.clear();
    m_spawnedMultiDisplays.clear();
    // Scroll area and layout are reset only after the cards are gone, ready for the next set to be
    // added.
    if (ScrollableArea* scroll = m_crewPanelScrollArea.Get()) scroll->ResetForRepopulate();
    if (VerticalLayout* layout = m_crewPanelVerticalLayout.Get()) layout->ClearList(false);
}

// A character switched off with its surroundings (the crew aboard while the ship is off during an
// away excursion) is out of play: its rooms have let it go, so ticking it would suffocate it.
static void TickHealthInPlay(CharacterAvatar& avatar, CharacterHealthState& health) {
    if (avatar.GetGameObject().IsActiveInHierarchy()) health.DoHealthUpdate();
}

// The dead are counted afresh each frame instead of on an event, so the flags below are what stop
// a trigger from repeating while the count stays the same.
void CrewSpawner::Update() {
    int dead = 0;
    for (const auto& avatar : m_spawnedCrew) {
        CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
        if (!health) continue;
        TickHealthInPlay(*avatar, *health);
        // Outside the in-play check: a dead member who is switched off is still counted.
        if (health->GetCurrentState() == CharacterHealthState::CharacterState::Dead) ++dead;
    }
    // Passengers get the same health tick but are not counted, so their deaths never raise the
    // crew-loss music.
    for (const auto& avatar : m_spawnedPassengers)
        if (CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr)
            TickHealthInPlay(*avatar, *health);
    // Each music trigger fires at most once a mission.
    if (dead == 1 && !m_crewLostTriggered) {
        // Reached only when a frame sees exactly one dead. If two die within the same frame the
        // count goes from 0 to 2, and only the multiple-loss trigger below fires. The flag is set
        // even when no trigger name is authored.
        m_crewLostTriggered = true;
        if (!m_crewLost.empty()) MissionMusicServices::Get().SetMusicTrigger(m_crewLost, true);
    } else if (dead >= 2 && !m_crewLostMultipleTriggered) {
        m_crewLostMultipleTriggered = true;
        if (!m_crewLostMultiple.empty()) MissionMusicServices::Get().SetMusicTrigger(m_crewLostMultiple, true);
    }
}

// Takes over the record and returns the character, or null after logging an error if the template,
// content library or record is missing. The passenger has no parent, nav mesh area or position
// yet; the caller places it.
CharacterAvatar* CrewSpawner::SpawnPassenger(std::unique_ptr<CrewMemberData> record) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_crewmanPrefab == nullptr || content == nullptr || !record) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No crew template or record to spawn a passenger from", this);
        return nullptr;
    }
    engine::GameObject* copy = content->Instantiate(*m_crewmanPrefab, nullptr, GetGameObject().GetScene());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    if (avatar == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] The crew template makes no character", this);
        return nullptr;
    }
    avatar->SetUpFromMemberData(*record);
    // A passenger takes no orders: the crew's idle brain of the shared template stays off.
    if (auto* crewBrain = copy->GetComponent<CrewmemberDefaultBehaviour>()) crewBrain->SetEnabled(false);
    // The shared template is set up for crew, so this behaviour is added at run time and its
    // references are filled in by hand.
    auto* brain = copy->AddComponent<PassengerDefaultBehaviour>();
    brain->m_avatar = avatar;
    brain->m_animator = copy->GetComponentInChildren<engine::Animator>(true);
    // The avatar was set up from a reference to this record, so the spawner keeps it alive. Moving
    // the unique_ptr, or growing the vector, does not change the record's address.
    m_passengerRecords.push_back(std::move(record));
    // Kept apart from m_spawnedCrew, so IsCrewMember and GetCrewFor do not find passengers.
    m_spawnedPassengers.emplace_back(avatar);
    return avatar;
}

// Null and members already listed are ignored. A duplicate would put the walk in SpawnPanelsNormal
// out of step and count one death twice.
void CrewSpawner::AddSpawnedCrew(CharacterAvatar* avatar) {
    if (avatar != nullptr && !IsCrewMember(avatar)) m_spawnedCrew.emplace_back(avatar);
}

bool CrewSpawner::IsCrewMember(const CharacterAvatar* avatar) const {
    if (avatar == nullptr) return false;
    for (const auto& crew : m_spawnedCrew)
        if (crew.Get() == avatar) return true;
    return false;
}

// Matches by the record's address, not its contents: a copy of a member's record finds nobody.
CharacterAvatar* CrewSpawner::GetCrewFor(const CrewMemberData* data) const {
    if (data == nullptr) return nullptr;
    for (const auto& crew : m_spawnedCrew)
        if (crew && crew->GetCrewMemberData() == data) return crew.Get();
    return nullptr;
}

// Roles are compared by name, as in the seating. The result keeps the spawn order and is empty
// when nobody matches.
std::vector<CharacterAvatar*> CrewSpawner::GetAllCrewMembersForPrimaryRole(const CrewRoleTypeDataBase& role) const {
    std::vector<CharacterAvatar*> members;
    for (const auto& crew : m_spawnedCrew)
        if (crew && PrimaryRoleOf(*crew) == role.GetIdentifierName()) members.push_back(crew.Get());
    return members;
}

// Null until SpawnPanelsAwayTeam has made the selectors, and for a selector with no template.
UISelectable* CrewSpawner::GetSelectableForMulti(SelectGroupType group) const {
    switch (group) {
        case SelectGroupType::Group01:
            return m_selectGroupASelectable.Get();
        case SelectGroupType::Group12:
            return m_selectGroupBSelectable.Get();
        case SelectGroupType::Group02:
            return m_selectGroupCSelectable.Get();
        // All lands here, as does any group without a button of its own.
        default:
            return m_selectAllSelectable.Get();
    }
}
