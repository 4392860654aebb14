/*
 * Spawns the passengers of an away-level rescue and keeps score of them. Start turns the set-up
 * entries into spawned passengers, each tied to its release mechanism and remembered in
 * m_rescueTargets. RunUpdateCheck polls those targets while the team is away and updates the
 * counts, and the objective's state is worked out from the counts alone, plus whether the team has
 * been away and come back. The queries about pod rescues and new crew read the flags left by the
 * last poll.
 */
#include "game/awayteam/rescue/MissionObjectiveAwayTeamRescue.h"

#include <algorithm>
#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/rescue/AwayTeamMechanismRescueNPC.h"
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/passengers/RescuablePassengerGenerator.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(MissionObjectiveAwayTeamRescue);

void MissionObjectiveAwayTeamRescue::RescueSetup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_passengerData", m_passengerData);
    engine::Field(v, "m_spawnPoint", m_spawnPoint);
    engine::Field(v, "m_releaseMechanism", m_releaseMechanism);
    engine::Field(v, "m_canEscapeViaPod", m_canEscapeViaPod);
    engine::Field(v, "m_releaseDelay", m_releaseDelay);
}

// Only the set-up is visited. The targets, the counts and the away flag are built up during play.
void MissionObjectiveAwayTeamRescue::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_rescueSetup", m_rescueSetup);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_optionalCompletionReward", m_optionalCompletionReward);
}

// A missing m_passengerData is not reported, because such an entry gets a random passenger
// instead. Nothing replaces a missing spawn point or release mechanism.
void MissionObjectiveAwayTeamRescue::CheckContent(std::vector<std::string>& problems) const {
    for (const RescueSetup& setup : m_rescueSetup) {
        ObjectiveQueries::RequireSet(setup.m_spawnPoint.Get() != nullptr, "m_rescueSetup.m_spawnPoint", problems);
        ObjectiveQueries::RequireSet(setup.m_releaseMechanism.Get() != nullptr, "m_rescueSetup.m_releaseMechanism",
                                     problems);
    }
}

void MissionObjectiveAwayTeamRescue::Start() {
    // The entry's place in the list becomes the passenger's index.
    for (size_t i = 0; i < m_rescueSetup.size(); ++i) SpawnPassenger(m_rescueSetup[i], static_cast<int>(i));
}

// Finds a record, spawns the passenger, places it, and readies its behaviour before the mechanism
// learns of it. Without a spawner, a record or an avatar it stops early and adds no target.
void MissionObjectiveAwayTeamRescue::SpawnPassenger(const RescueSetup& setup, int index) {
    PassengerSpawner* spawner = PassengerSpawner::Instance();
    if (!spawner) return;
    std::unique_ptr<CrewMemberData> record;
    if (RescuablePassengerGenerator* generator = setup.m_passengerData.Get())
        if (const CrewMemberData* data = generator->GetCrewMemberData())
            record = std::make_unique<CrewMemberData>(*data);
    if (!record) {
        PassengerSpawner::Records drawn = spawner->GetRandomPassengerData(1);
        if (!drawn.empty()) record = std::move(drawn.front());
    }
    if (!record) {
        DebugLogWrapper::LogError("[AWAYTEAM] No passenger record for a rescue", this);
        return;
    }
    CharacterAvatar* avatar = spawner->SpawnAwayTeamPassenger(std::move(record));
    if (!avatar) return;
    // Without a spawn point or movement controller the passenger stays where the spawner put it.
    if (const engine::Transform* at = setup.m_spawnPoint.Get())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(at->GetPosition()), at->GetRotation());
    auto* behaviour = avatar->GetGameObject().GetComponent<AwayTeamRescuablePassengerDefaultBehaviour>();
    // A behaviour already on the avatar is kept as it is; one added here has no avatar yet and
    // must be given it.
    if (!behaviour) {
        behaviour = avatar->GetGameObject().AddComponent<AwayTeamRescuablePassengerDefaultBehaviour>();
        behaviour->m_avatar = avatar;
    }
    // Setup goes before RegisterBehaviour, so the mechanism is never handed a passenger without
    // its route and delay.
    behaviour->Setup(setup.m_canEscapeViaPod, setup.m_releaseDelay, index);
    if (AwayTeamMechanismRescueNPC* release = setup.m_releaseMechanism.Get()) release->RegisterBehaviour(behaviour);
    RescueTarget target;
    target.m_avatar = avatar;
    target.m_behaviour = behaviour;
    target.m_escapePodRescue = setup.m_canEscapeViaPod;
    // Asked from the avatar, since the local record was moved into the spawner and is null by now.
    target.m_record = avatar->GetCrewMemberData();
    m_rescueTargets.push_back(target);
}

// Outside away mode it returns at once, so counts and rescued flags keep the values of the last
// poll made while the team was away.
void MissionObjectiveAwayTeamRescue::RunUpdateCheck() {
    if (!AwayTeamManager::IsAwayTeamMode()) return;
    m_hasBeenAwayTeam = true;
    int32_t rescued = 0;
    int32_t dead = 0;
    for (RescueTarget& target : m_rescueTargets) {
        const AwayTeamRescuablePassengerDefaultBehaviour* behaviour = target.m_behaviour.Get();
        target.m_rescued =
            behaviour && behaviour->GetState() == AwayTeamRescuablePassengerDefaultBehaviour::RescuedState::Rescued;
        // Tested before health, so one target cannot add to both counts in the same pass.
        if (target.m_rescued) {
            ++rescued;
            continue;
        }
        const CharacterAvatar* avatar = target.m_avatar.Get();
        const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
        // A passenger not marked rescued whose avatar or health state is missing counts as dead.
        if (!health || health->GetCurrentState() == CharacterHealthState::CharacterState::Dead) ++dead;
    }
    // Each pass counts afresh from zero, and the larger value is kept: a recount of 1 after a 2
    // leaves 2.
    m_numRescued = std::max(m_numRescued, rescued);
    m_numDead = std::max(m_numDead, dead);
}

// Counts are held against the number of set-up entries. With 3 entries, 2 rescued and 1 dead match
// neither total, so it stays in progress until the team is back, then fails. The complete test
// comes first, so a full rescue survives the return.
MissionObjectiveState MissionObjectiveAwayTeamRescue::GetCurrentObjectiveStateInternal() const {
    const auto all = static_cast<int32_t>(m_rescueSetup.size());
    if (m_numRescued == all) return MissionObjectiveState::Complete;
    if (m_numDead == all) return MissionObjectiveState::Failed;
    // The flag keeps the objective from failing before the away part of the mission has begun.
    if (m_hasBeenAwayTeam && !AwayTeamManager::IsAwayTeamMode()) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

ProcessedStringPtr MissionObjectiveAwayTeamRescue::GetText() const {
    // Looked up on the first call and kept in a mutable member, so this const method can fill it.
    if (!m_cachedTextTitle) m_cachedTextTitle = ObjectiveQueries::Text(m_objectiveText);
    return m_cachedTextTitle;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveAwayTeamRescue::GetOptionalObjectiveCompletion(
    bool isLandedAtBase) const {
    if (m_isOptional && isLandedAtBase) return m_optionalCompletionReward;
    return std::nullopt;
}

// Gives the first match in set-up order: rescued, allowed to use a pod, and UltraRare or
// Legendary. A Legendary who took the ship route is passed over for an UltraRare who left by pod.
// Rare does not qualify, and the landing argument is ignored.
CrewMemberData* MissionObjectiveAwayTeamRescue::GetRescuedCrew(bool) const {
    for (const RescueTarget& target : m_rescueTargets) {
        if (!target.m_rescued || !target.m_escapePodRescue) continue;
        CrewMemberData* record = target.m_record;
        if (record && (record->GetRarity() == CrewMemberData::Rarity::UltraRare ||
                       record->GetRarity() == CrewMemberData::Rarity::Legendary))
            return record;
    }
    return nullptr;
}

// m_escapePodRescue holds the set-up's permission, not the route seen; the escape picks its route
// by the same setting.
int32_t MissionObjectiveAwayTeamRescue::GetNumRescuedByEscapePod() const {
    return static_cast<int32_t>(
        std::count_if(m_rescueTargets.begin(), m_rescueTargets.end(),
                      [](const RescueTarget& t) { return t.m_rescued && t.m_escapePodRescue; }));
}

AreaData* MissionObjectiveAwayTeamRescue::GetAssociatedArea() const { return ObjectiveQueries::CurrentArea(); }
