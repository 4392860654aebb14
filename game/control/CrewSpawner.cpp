/*
 * Turns the campaign save's crew records into characters in the mission scene, gives each a card
 * and a seat that fits its role, and ticks their health every frame. Start collects the records
 * and the ship's stations and hands them to SpawnCrew, which fills m_spawnedCrew; the cards, the
 * seating and the lookups then work from that list. Passengers take a separate path into their own
 * list and share only the template and the health tick. The lists hold handles that can become
 * empty, so the loops test each entry before using it.
 */
#include "game/control/CrewSpawner.h"

#include "game/ship/navigation/PositionConverter.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/ContextControl.h"
#include "game/control/CrewMemberDisplayUIPanel.h"
#include "game/control/PlayerShipSource.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"
#include "game/crew/hub/PassengerDefaultBehaviour.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CrewSpawner);

// Only the references set up in content are visited; the lists of spawned characters and cards are
// filled at run time.
void CrewSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewTemplate", m_crewTemplate);
    engine::Field(v, "m_spawnPoints", m_spawnPoints);
    engine::Field(v, "m_crewUIPanelPrefab", m_crewUIPanelPrefab);
}

// Without a template or outside a mission this returns silently, as there is nothing to spawn. A
// mission without a campaign save is logged as an error.
void CrewSpawner::Start() {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    if (m_crewTemplate == nullptr || !state || state->GetModeHint() != CurrentGameState::ModeHint::InMission) return;
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveData* save = access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
    if (save == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No campaign save: the mission has no crew", this);
        return;
    }
    // These pointers are borrowed and the save keeps ownership. Null entries are dropped here, so
    // a record's place in this list, not in the save, picks its spawn point.
    std::vector<CrewMemberData*> records;
    for (const auto& record : save->GetAllCrew())
        if (record) records.push_back(record.get());
    // Any missing link in this chain gives null stations: the crew is still spawned, but nobody is
    // seated.
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* ship = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* systems = ship ? ship->GetShipSystems() : nullptr;
    SpawnCrew(records, systems ? systems->GetShipStations() : nullptr);
}

void CrewSpawner::LogSpawnedCrew(const std::vector<CrewMemberData*>& records) const {
    std::string line = "[CREW SPAWNER] Crew aboard:";
    // The separator becomes a comma only after a name has been written, so a skipped null record
    // leaves no stray comma.
    const char* separator = " ";
    for (CrewMemberData* record : records) {
        if (!record) continue;
        const CrewMemberRoleData* role = record->GetRolePrimary();
        line += separator + record->GetFullName() + " (" + (role ? role->GetRoleType() : std::string("no role")) + ")";
        separator = ", ";
    }
    DebugLogWrapper::Log(line, this);
}

size_t CrewSpawner::SpawnCrew(const std::vector<CrewMemberData*>& records, const ShipStations* stations) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_crewTemplate == nullptr || content == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No crew template to spawn the crew from", this);
        return 0;
    }
    size_t spawned = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i] == nullptr) continue;
        engine::GameObject* copy = content->Instantiate(*m_crewTemplate, nullptr, GetGameObject().GetScene());
        CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
        if (avatar == nullptr) {
            DebugLogWrapper::LogError("[CREW SPAWNER] The crew template makes no character", this);
            return spawned;
        }
        // The index counts null records too: with records A, null, B, the character for B stands
        // at point 2, not point 1. An empty handle falls back to the spawner's own place, just
        // like an index past the end.
        const engine::Transform* point = i < m_spawnPoints.size() ? m_spawnPoints[i].Get() : nullptr;
        const engine::Transform& at = point ? *point : GetGameObject().GetTransform();
        // The copy has no parent yet, so it takes the spawn point's pose as it is; it is attached
        // to the hull only afterwards.
        copy->GetTransform().SetPosition(at.GetPosition());
        copy->GetTransform().SetRotation(at.GetRotation());
        // The crew ride with the ship as it flies.
        if (engine::Transform* hull = PositionConverter::GetCurrentShip()) copy->GetTransform().SetParent(hull, true);
        // The record goes in before the character joins the crew list, because GetCrewFor and the
        // seating read it from there.
        avatar->SetUpFromMemberData(*records[i]);
        AddSpawnedCrew(avatar);
        ++spawned;
    }
    LogSpawnedCrew(records);
    // Cards and seats cover the whole of m_spawnedCrew, not just this call's characters. On a
    // second call the earlier crew get new cards, while those already seated keep their seats.
    SpawnPanelsNormal();
    if (stations) SeatAtStartingStations(*stations);
    return spawned;
}

void CrewSpawner::Clear() {
    for (const auto& card : m_spawnedDisplays)
        if (card) engine::Runtime::Current().DestroyImmediate(&card->GetGameObject());
    // Destroying the cards leaves their handles in the list, so it is emptied as well.
    m_spawnedDisplays.clear();
}

void CrewSpawner::SpawnPanelsNormal() {
    // The old cards go first, even when there is no card template, so a rebuild never leaves two
    // cards for one crew member.
    Clear();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_crewUIPanelPrefab == nullptr || content == nullptr) return;
    // Counts living crew only, so the numbers have no gaps: a list of A, a destroyed member and B
    // gives cards 1 and 2.
    int number = 0;
    for (const auto& avatar : m_spawnedCrew) {
        if (!avatar) continue;
        ++number;
        engine::GameObject* copy = content->Instantiate(*m_crewUIPanelPrefab, nullptr, GetGameObject().GetScene());
        CrewMemberDisplayUIPanel* card = copy ? copy->GetComponent<CrewMemberDisplayUIPanel>() : nullptr;
        // All cards come from the same template, so one failure ends the loop. The useless copy is
        // destroyed and the cards already made stay.
        if (card == nullptr) {
            DebugLogWrapper::LogError("[CREW SPAWNER] The crew card template makes no card", this);
            if (copy) engine::Runtime::Current().DestroyImmediate(copy);
            return;
        }
        card->Setup(number, avatar.Get());
        m_spawnedDisplays.emplace_back(card);
    }
}

// A character in neither list gets no health tick from here.
void CrewSpawner::Update() {
    for (const auto* list : {&m_spawnedCrew, &m_spawnedPassengers})
        for (const auto& avatar : *list)
            if (avatar)
                if (CharacterHealthState* health = avatar->GetHealthState()) health->DoHealthUpdate();
}

// Ownership of the record passes in with the call, so it is freed on return if spawning fails.
// Unlike the crew, a passenger is given no spawn point, hull parent, card or seat here.
CharacterAvatar* CrewSpawner::SpawnPassenger(std::unique_ptr<CrewMemberData> record) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_crewTemplate == nullptr || content == nullptr || !record) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No crew template or record to spawn a passenger from", this);
        return nullptr;
    }
    engine::GameObject* copy = content->Instantiate(*m_crewTemplate, nullptr, GetGameObject().GetScene());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    if (avatar == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] The crew template makes no character", this);
        return nullptr;
    }
    avatar->SetUpFromMemberData(*record);
    // A passenger takes no orders: the crew's idle brain of the shared template stays off.
    if (auto* crewBrain = copy->GetComponent<CrewmemberDefaultBehaviour>()) crewBrain->SetEnabled(false);
    // This brain is added at run time rather than by the template, so its references must be wired
    // by hand.
    auto* brain = copy->AddComponent<PassengerDefaultBehaviour>();
    brain->m_avatar = avatar;
    brain->m_animator = copy->GetComponentInChildren<engine::Animator>(true);
    // Moving the unique_ptr does not move the record itself, so its address is the same as when
    // the character was set up from it.
    m_passengerRecords.push_back(std::move(record));
    m_spawnedPassengers.emplace_back(avatar);
    return avatar;
}

void CrewSpawner::AddSpawnedCrew(CharacterAvatar* avatar) {
    // Duplicates are refused, since a character listed twice would have its health ticked twice a
    // frame and get two cards.
    if (avatar != nullptr && !IsCrewMember(avatar)) m_spawnedCrew.emplace_back(avatar);
}

bool CrewSpawner::IsCrewMember(const CharacterAvatar* avatar) const {
    // Without this test, null would match the handle of a destroyed crew member.
    if (avatar == nullptr) return false;
    for (const auto& crew : m_spawnedCrew)
        if (crew.Get() == avatar) return true;
    return false;
}

// Matches by the record's address, not its contents, so a copy of a record finds nobody.
CharacterAvatar* CrewSpawner::GetCrewFor(const CrewMemberData* data) const {
    if (data == nullptr) return nullptr;
    for (const auto& crew : m_spawnedCrew)
        if (crew && crew->GetCrewMemberData() == data) return crew.Get();
    return nullptr;
}

// Earlier crew members choose first: with two captains and one captain's station, the first in the
// list sits and the second stays standing.
void CrewSpawner::SeatAtStartingStations(const ShipStations& stations) {
    for (const auto& crew : m_spawnedCrew) {
        CrewMemberData* data = crew ? crew->GetCrewMemberData() : nullptr;
        CharacterInMissionController* controller = crew ? crew->GetInMissionController() : nullptr;
        // Anyone already at a station is left there, so calling this again moves nobody.
        if (data == nullptr || data->GetRolePrimary() == nullptr || controller == nullptr ||
            controller->GetCurrentStation())
            continue;
        for (const auto& handle : stations.GetStartingStations()) {
            Station* station = handle.Get();
            if (station == nullptr || station->GetReservedBy() != nullptr ||
                station->GetAssociatedRoleType() == nullptr)
                continue;
            // Roles are matched by identifier text, such as CrewRole_Captain on both sides.
            if (station->GetAssociatedRoleType()->GetIdentifierName() != data->GetRolePrimary()->GetRoleType())
                continue;
            // A seated crew member sits where the station is, wherever it was spawned.
            crew->GetGameObject().GetTransform().SetPositionAndRotation(station->GetTransform().GetPosition(),
                                                                        station->GetTransform().GetRotation());
            controller->EnterStation(station, true, nullptr);
            // One seat each: without this the loop would go on and could enter a second station
            // with the same role.
            break;
        }
    }
}
