#include "game/control/CrewSpawner.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/ContextControl.h"
#include "game/control/PlayerShipSource.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/hub/PassengerDefaultBehaviour.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CrewSpawner);

void CrewSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewTemplate", m_crewTemplate);
    engine::Field(v, "m_spawnPoints", m_spawnPoints);
}

void CrewSpawner::Start() {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    if (m_crewTemplate == nullptr || !state || state->GetModeHint() != CurrentGameState::ModeHint::InMission) return;
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveData* save = access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
    if (save == nullptr) {
        DebugLogWrapper::LogError("[CREW SPAWNER] No campaign save: the mission has no crew", this);
        return;
    }
    std::vector<CrewMemberData*> records;
    for (const auto& record : save->GetAllCrew())
        if (record) records.push_back(record.get());
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* ship = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* systems = ship ? ship->GetShipSystems() : nullptr;
    SpawnCrew(records, systems ? systems->GetShipStations() : nullptr);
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
        const engine::Transform* point = i < m_spawnPoints.size() ? m_spawnPoints[i].Get() : nullptr;
        const engine::Transform& at = point ? *point : GetGameObject().GetTransform();
        copy->GetTransform().SetPosition(at.GetPosition());
        copy->GetTransform().SetRotation(at.GetRotation());
        avatar->SetUpFromMemberData(*records[i]);
        AddSpawnedCrew(avatar);
        ++spawned;
    }
    if (stations) SeatAtStartingStations(*stations);
    return spawned;
}

void CrewSpawner::Update() {
    for (const auto* list : {&m_spawnedCrew, &m_spawnedPassengers})
        for (const auto& avatar : *list)
            if (avatar)
                if (CharacterHealthState* health = avatar->GetHealthState()) health->DoHealthUpdate();
}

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
    auto* brain = copy->AddComponent<PassengerDefaultBehaviour>();
    brain->m_avatar = avatar;
    brain->m_animator = copy->GetComponentInChildren<engine::Animator>(true);
    m_passengerRecords.push_back(std::move(record));
    m_spawnedPassengers.emplace_back(avatar);
    return avatar;
}

void CrewSpawner::AddSpawnedCrew(CharacterAvatar* avatar) {
    if (avatar != nullptr && !IsCrewMember(avatar)) m_spawnedCrew.emplace_back(avatar);
}

bool CrewSpawner::IsCrewMember(const CharacterAvatar* avatar) const {
    if (avatar == nullptr) return false;
    for (const auto& crew : m_spawnedCrew)
        if (crew.Get() == avatar) return true;
    return false;
}

CharacterAvatar* CrewSpawner::GetCrewFor(const CrewMemberData* data) const {
    if (data == nullptr) return nullptr;
    for (const auto& crew : m_spawnedCrew)
        if (crew && crew->GetCrewMemberData() == data) return crew.Get();
    return nullptr;
}

void CrewSpawner::SeatAtStartingStations(const ShipStations& stations) {
    for (const auto& crew : m_spawnedCrew) {
        CrewMemberData* data = crew ? crew->GetCrewMemberData() : nullptr;
        CharacterInMissionController* controller = crew ? crew->GetInMissionController() : nullptr;
        if (data == nullptr || data->GetRolePrimary() == nullptr || controller == nullptr ||
            controller->GetCurrentStation())
            continue;
        for (const auto& handle : stations.GetStartingStations()) {
            Station* station = handle.Get();
            if (station == nullptr || station->GetReservedBy() != nullptr ||
                station->GetAssociatedRoleType() == nullptr)
                continue;
            if (station->GetAssociatedRoleType()->GetIdentifierName() != data->GetRolePrimary()->GetRoleType())
                continue;
            // A seated crew member sits where the station is, wherever it was spawned.
            crew->GetGameObject().GetTransform().SetPositionAndRotation(station->GetTransform().GetPosition(),
                                                                        station->GetTransform().GetRotation());
            controller->EnterStation(station, true, nullptr);
            break;
        }
    }
}
