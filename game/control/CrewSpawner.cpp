#include "game/control/CrewSpawner.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterHealthState.h"
#include "game/crew/CharacterInMissionController.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/startup/GameModeData.h"
#include "game/ship/ShipStations.h"
#include "game/ship/Station.h"

VX_REGISTER_COMPONENT(CrewSpawner);

void CrewSpawner::Update() {
    for (const auto& avatar : m_spawnedCrew)
        if (avatar)
            if (CharacterHealthState* health = avatar->GetHealthState()) health->DoHealthUpdate();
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
            controller->EnterStation(station, true, nullptr);
            break;
        }
    }
}
