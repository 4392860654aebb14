/*
 * Carries passengers to a station or home and derives each objective's state from the passengers'
 * health and whereabouts. The passengers live in one shared spawner list, which several of these
 * objectives read whole, whoever spawned them. Update checks refresh the death and arrival counts
 * or latch a result, and the state queries then read those, so a state is as fresh as the last
 * check. Spawning happens on enabling and is guarded by a flag, while landing at the target
 * station starts the disembarking. The away team variant waits for another objective and then
 * falls back on the rules for passengers going home.
 */
#include "game/missions/passengers/MissionObjectiveTransportPassenger.h"

#include <algorithm>
#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/instructions/CharacterInstructionDisembarkShip.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/AwayTeamRescueTally.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionObjectiveTransportPassenger);
VX_REGISTER_COMPONENT(MissionObjectiveTransportPassengerToBase);
VX_REGISTER_COMPONENT(MissionObjectiveTransportAwayTeamRescueToBase);
VX_REGISTER_COMPONENT(MissionObjectiveTransportPassengerSafely);

namespace {
using Passengers = PassengerSpawner::Passengers;
// Without a spawner a shared empty list is returned, so callers can loop or take the size without
// a null check.
const Passengers& AllPassengers() {
    static const Passengers none;
    const PassengerSpawner* spawner = PassengerSpawner::Instance();
    return spawner ? spawner->GetAllPassengers() : none;
}
void EnableSeat() {
    const ShipSystems* ship = MissionSceneParts::Ship();
    if (ShipStations* stations = ship ? ship->GetShipStations() : nullptr) stations->SetPassengerSeatEnabled(true);
}
ShipExternalDoor* Door() {
    const ShipSystems* ship = MissionSceneParts::Ship();
    return ship ? ship->GetCargoBayDoor() : nullptr;
}
// A destroyed passenger counts as dead: it can arrive nowhere.
bool IsDead(const engine::Handle<CharacterAvatar>& passenger) {
    const CharacterHealthState* health = passenger ? passenger->GetHealthState() : nullptr;
    return !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Dead;
}
bool IsAboard(const CharacterAvatar& passenger) {
    const CharacterMovementController* movement = passenger.GetMovementController();
    return movement && movement->IsOnBoardShip();
}
bool IsAtStation(const CharacterAvatar& passenger) {
    const CharacterMovementController* movement = passenger.GetMovementController();
    return movement &&
           movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::ExternalLandableStation;
}
// Measured against maximum health, unlike the bars that compare with a stored starting value: 30
// of 120 gives 0.25.
float HealthFraction(const CharacterAvatar& passenger) {
    const CharacterHealthState* health = passenger.GetHealthState();
    if (!health || health->GetMaxHealth() <= 0.0f) return 0.0f;
    return std::clamp(health->GetCurrentHealthTotal() / health->GetMaxHealth(), 0.0f, 1.0f);
}
// The null check matters: with no target station and no landing, two null pointers would otherwise
// compare equal and count as landed.
bool LandedAt(const LandableStation* station) {
    return station && ObjectiveQueries::LandedAt() == static_cast<const engine::Component*>(station);
}
const char* TextKey(bool plural) {
    return plural ? "mission_objective_keep_passengers_alive_plural" : "mission_objective_keep_passenger_alive";
}
}  // namespace

void MissionObjectiveTransportPassenger::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_numPassengersTMP", m_numPassengersTMP);
    engine::Field(v, "m_targetLandable", m_targetLandable);
    engine::Field(v, "m_rescueMinimum", m_rescueMinimum);
}

void MissionObjectiveTransportPassenger::OnEnable() {
    MissionObjectiveBase::OnEnable();
    EnableSeat();
    // Enabled again later, it keeps the passengers it already has.
    if (PassengerSpawner* spawner = PassengerSpawner::Instance(); spawner && !m_spawned) {
        m_spawned = true;
        // New passengers are expected at the end of the list, so the old size is the index of the
        // first new one: with 2 already there, it is entry 2. If the list did not grow, m_first
        // stays unset and the health bar reads 0.
        const size_t before = spawner->GetAllPassengers().size();
        spawner->SpawnPassengers(spawner->GetRandomPassengerData(m_numPassengersTMP), true);
        if (spawner->GetAllPassengers().size() > before) {
            m_first = spawner->GetAllPassengers()[before];
            if (const CharacterHealthState* health = m_first ? m_first->GetHealthState() : nullptr)
                m_firstStartingHealth = health->GetMaxHealth();
        }
    }
    if (LandableStation* station = m_targetLandable.Get()) station->SetLandable(true);
}

// The breach block of a landing still under way is withdrawn with the objective.
void MissionObjectiveTransportPassenger::OnDisable() {
    EndLanding();
    MissionObjectiveBase::OnDisable();
}

// Counts afresh on each check, so nothing is counted twice over time. Death is tested first: a
// passenger who died at the station counts as dead and not as arrived.
void MissionObjectiveTransportPassenger::Recount() {
    m_numberDead = 0;
    m_numberAtStation = 0;
    for (const auto& passenger : AllPassengers()) {
        if (IsDead(passenger))
            ++m_numberDead;
        else if (IsAtStation(*passenger))
            ++m_numberAtStation;
    }
}

// Runs once per landing, as the flag set here keeps RunUpdateCheck from queueing the instructions
// again on its next pass. The cargo bay door's breach block stays on until EndLanding.
void MissionObjectiveTransportPassenger::SendOff() {
    m_disembarking = true;
    if (ShipExternalDoor* door = Door()) door->SetBreachBlocked(true);
    for (const auto& handle : AllPassengers()) {
        CharacterAvatar* passenger = handle.Get();
        // The dead and those already off the ship are passed over; only living passengers aboard
        // get the instruction to leave.
        if (!passenger || IsDead(handle) || !IsAboard(*passenger)) continue;
        // A seated passenger is taken off the station before the walk out is queued.
        if (CharacterInMissionController* controller = passenger->GetInMissionController())
            if (Station* seat = passenger->GetCurrentStation()) controller->LeaveStation(seat, true, false);
        if (InstructionRunner* runner = passenger->GetInstructionRunner())
            runner->QueueAction(std::make_shared<CharacterInstructionDisembarkShip>(passenger, nullptr), false);
    }
}

void MissionObjectiveTransportPassenger::EndLanding() {
    // Lifts the breach block only if SendOff set it, so calling this on each pass away from the
    // station, or on disabling, does not touch the door otherwise.
    if (!m_disembarking) return;
    m_disembarking = false;
    if (ShipExternalDoor* door = Door()) door->SetBreachBlocked(false);
}

// The counts are refreshed before the landing is handled. Taking off again ends the landing, so a
// later one sends off whoever is still aboard.
void MissionObjectiveTransportPassenger::RunUpdateCheck() {
    Recount();
    const bool landed = LandedAt(m_targetLandable.Get());
    if (landed && !m_disembarking)
        SendOff();
    else if (!landed)
        EndLanding();
}

MissionObjectiveState MissionObjectiveTransportPassenger::GetCurrentObjectiveStateInternal() const {
    // Arrival is tested before losses, so enough passengers at the station complete the objective
    // whatever befell the rest. With 3 carried and a minimum of 2, one death leaves 3 - 1 = 2 and
    // the objective open; a second leaves 1 and fails it.
    if (m_numberAtStation >= m_rescueMinimum) return MissionObjectiveState::Complete;
    if (m_numPassengersTMP - m_numberDead < m_rescueMinimum) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

MissionObjectiveInProgressDisplayType MissionObjectiveTransportPassenger::GetDisplayType() const {
    return m_numPassengersTMP == 1 ? MissionObjectiveInProgressDisplayType::HealthBar
                                   : MissionObjectiveInProgressDisplayType::ObjectCount;
}

float MissionObjectiveTransportPassenger::GetHealthBar() const {
    const CharacterAvatar* first = m_first.Get();
    const CharacterHealthState* health = first ? first->GetHealthState() : nullptr;
    if (!health || m_firstStartingHealth <= 0.0f) return 0.0f;
    // The full mark is the first passenger's maximum health, taken at spawning, and not the health
    // it had then.
    return std::clamp(health->GetCurrentHealthTotal() / m_firstStartingHealth, 0.0f, 1.0f);
}

ProcessedStringPtr MissionObjectiveTransportPassenger::GetText() const {
    // The wording follows the number that must arrive, not the number carried: 3 passengers with a
    // minimum of 1 get the singular text.
    return ObjectiveQueries::Text(TextKey(m_rescueMinimum >= 2));
}

void MissionObjectiveTransportPassenger::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_targetLandable, "m_targetLandable", problems);
    if (m_numPassengersTMP < 1) problems.push_back("m_numPassengersTMP: at least one passenger to carry");
    if (m_rescueMinimum > m_numPassengersTMP)
        problems.push_back("m_rescueMinimum: more than the passengers carried, it can never be done");
}

void MissionObjectiveTransportPassengerToBase::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_rescueMinimum", m_rescueMinimum);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_optionalCompletion", m_optionalCompletion);
}

// Spawns nobody: it only opens the seat and judges the passengers that are in the spawner's list.
void MissionObjectiveTransportPassengerToBase::OnEnable() {
    MissionObjectiveBase::OnEnable();
    EnableSeat();
}

// Only the deaths are stored. State and progress subtract them from the list's current size, so a
// death shows there after the next check.
void MissionObjectiveTransportPassengerToBase::RunUpdateCheck() {
    m_numberDead = 0;
    for (const auto& passenger : AllPassengers())
        if (IsDead(passenger)) ++m_numberDead;
}

namespace {
bool LandedAtMissionEnd() {
    const auto* station = dynamic_cast<const LandableStation*>(ObjectiveQueries::LandedAt());
    return station && station->IsMissionEnd();
}
// Here death is read live and not from the stored count, so the decision at landing rests on who
// is alive and aboard at that moment.
int32_t AliveAboard() {
    int32_t count = 0;
    for (const auto& passenger : AllPassengers())
        if (!IsDead(passenger) && IsAboard(*passenger)) ++count;
    return count;
}
}  // namespace

MissionObjectiveState MissionObjectiveTransportPassengerToBase::GetCurrentObjectiveStateInternal() const {
    // Too few alive fails the objective anywhere, even in flight. With 3 passengers, 1 dead and a
    // minimum of 2, it stays open; landing at a mission end with only 1 of the 2 survivors aboard
    // fails it, with both aboard it completes. A landing at any other station decides nothing.
    const int32_t alive = static_cast<int32_t>(AllPassengers().size()) - m_numberDead;
    if (alive < Minimum()) return MissionObjectiveState::Failed;
    if (!ObjectiveQueries::LandedAt()) return MissionObjectiveState::InProgress;
    if (LandedAtMissionEnd())
        return AliveAboard() < Minimum() ? MissionObjectiveState::Failed : MissionObjectiveState::Complete;
    return MissionObjectiveState::InProgress;
}

int32_t MissionObjectiveTransportPassengerToBase::GetProgressValue() const {
    return static_cast<int32_t>(AllPassengers().size()) - m_numberDead;
}

MissionObjectiveInProgressDisplayType MissionObjectiveTransportPassengerToBase::GetDisplayType() const {
    // The minimum is looked at first, so a need for two or more shows a count even if only one
    // passenger is listed. A health bar needs exactly one passenger, since it can stand for no
    // more.
    if (Minimum() >= 2) return MissionObjectiveInProgressDisplayType::ObjectCount;
    if (AllPassengers().size() == 1) return MissionObjectiveInProgressDisplayType::HealthBar;
    return MissionObjectiveInProgressDisplayType::Blank;
}

float MissionObjectiveTransportPassengerToBase::GetHealthBar() const {
    const Passengers& passengers = AllPassengers();
    if (passengers.size() != 1) return 0.0f;
    const CharacterAvatar* only = passengers.front().Get();
    // A lone passenger who is dead or off the ship shows an empty bar, though health may remain in
    // the latter case.
    if (!only || IsDead(passengers.front()) || !IsAboard(*only)) return 0.0f;
    return HealthFraction(*only);
}

ProcessedStringPtr MissionObjectiveTransportPassengerToBase::GetText() const {
    // Singular or plural is settled by the number of passengers at the first call and kept from
    // then on, even if the list grows.
    if (!m_cachedText) m_cachedText = ObjectiveQueries::Text(TextKey(AllPassengers().size() >= 2));
    return m_cachedText;
}

// Returns at most one record: the first in list order who is alive, aboard and of one of the two
// rarities named below. Passengers of other rarities are passed over, and the objective's own
// state is not asked.
CrewMemberData* MissionObjectiveTransportPassengerToBase::GetRescuedCrew(bool isLandedAtBase) const {
    if (!isLandedAtBase) return nullptr;
    for (const auto& passenger : AllPassengers()) {
        if (IsDead(passenger) || !IsAboard(*passenger)) continue;
        CrewMemberData* record = passenger->GetCrewMemberData();
        if (record && (record->GetRarity() == CrewMemberData::Rarity::UltraRare ||
                       record->GetRarity() == CrewMemberData::Rarity::Legendary))
            return record;
    }
    return nullptr;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveTransportPassengerToBase::GetOptionalObjectiveCompletion(
    bool isLandedAtBase) const {
    // The reward needs all three: an optional objective, a landing at base and a complete state.
    if (m_isOptional && isLandedAtBase && GetCurrentObjectiveState() == MissionObjectiveState::Complete)
        return m_optionalCompletion;
    return std::nullopt;
}

void MissionObjectiveTransportPassengerSafely::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_passengerAppearence", m_passengerAppearence);
    engine::Field(v, "m_objectivesToRemoveOnFailure", m_objectivesToRemoveOnFailure);
}

void MissionObjectiveTransportPassengerSafely::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_targetArea != nullptr, "m_targetArea", problems);
    ObjectiveQueries::RequireSet(m_passengerAppearence != nullptr, "m_passengerAppearence", problems);
}

void MissionObjectiveTransportPassengerSafely::OnEnable() {
    MissionObjectiveBase::OnEnable();
    EnableSeat();
    // Enabled again later, it keeps its passenger.
    PassengerSpawner* spawner = PassengerSpawner::Instance();
    // The flag is set only once spawner, role and look are all there, so an enabling that comes
    // too early leaves a later one free to try again.
    if (m_passengerSpawned || !spawner || !spawner->GetRoleType() || !m_passengerAppearence) return;
    m_passengerSpawned = true;
    m_passenger = spawner->SpawnPassenger(
        std::make_unique<CrewMemberData>(*spawner->GetRoleType(), *m_passengerAppearence), true);
}

// Completion freezes everything, including the cached health. Failure is latched as well: once
// set, the listed objectives are no longer switched from here.
void MissionObjectiveTransportPassengerSafely::RunUpdateCheck() {
    if (m_complete) return;
    const CharacterAvatar* passenger = m_passenger.Get();
    const CharacterHealthState* health = passenger ? passenger->GetHealthState() : nullptr;
    if (health && health->GetMaxHealth() > 0.0f)
        m_cachedHealth = std::clamp(health->GetCurrentHealthTotal() / health->GetMaxHealth(), 0.0f, 1.0f);
    if (m_failed) return;
    // A passenger never spawned (no spawner, role or look) is not lost: the objective waits.
    if (m_passengerSpawned &&
        (!passenger || (health && health->GetCurrentState() == CharacterHealthState::CharacterState::Dead))) {
        m_failed = true;
        m_cachedHealth = 0.0f;
        SetListedEnabled(false);
        return;
    }
    const CharacterMovementController* movement = passenger ? passenger->GetMovementController() : nullptr;
    // The listed objectives follow the passenger: they are on only while it is aboard and in the
    // Normal state, and go off when it steps out or is in any other state, to return once both
    // hold again.
    SetListedEnabled(movement && movement->IsOnBoardShip() && health &&
                     health->GetCurrentState() == CharacterHealthState::CharacterState::Normal);
}

void MissionObjectiveTransportPassengerSafely::SetListedEnabled(bool enabled) {
    // Only objectives whose setting differs are touched, so running this on each check does not
    // enable or disable them over and over. Handles that lead nowhere are skipped.
    for (const auto& handle : m_objectivesToRemoveOnFailure)
        if (MissionObjectiveBase* objective = handle.Get(); objective && objective->IsEnabled() != enabled)
            objective->SetEnabled(enabled);
}

void MissionObjectiveTransportPassengerSafely::SetComplete() {
    // The first result stands: a lost passenger cannot be completed afterwards, and a second call
    // does nothing. As RunUpdateCheck stops once complete, the two flags are not both set.
    if (m_failed || m_complete) return;
    m_complete = true;
    // Told between the manager's passes: the way home is offered now, so the mission is never left
    // without a target until the next pass.
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) objectives->CheckReturnToBaseObjective();
}

MissionObjectiveState MissionObjectiveTransportPassengerSafely::GetCurrentObjectiveStateInternal() const {
    if (m_complete) return MissionObjectiveState::Complete;
    return m_failed ? MissionObjectiveState::Failed : MissionObjectiveState::InProgress;
}

ProcessedStringPtr MissionObjectiveTransportPassengerSafely::GetText() const {
    if (!m_cachedText) m_cachedText = ObjectiveQueries::Text(c_textKey);
    return m_cachedText;
}

void MissionObjectiveTransportAwayTeamRescueToBase::VisitFields(engine::FieldVisitor& v) {
    // Goes straight to the common base and leaves out the passenger objective's own fields for
    // target area and minimum, as this class works both out itself.
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_awayTeamObjective", m_awayTeamObjective);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_optionalCompletion", m_optionalCompletion);
}

void MissionObjectiveTransportAwayTeamRescueToBase::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_awayTeamObjective, "m_awayTeamObjective", problems);
}

AreaData* MissionObjectiveTransportAwayTeamRescueToBase::GetAssociatedArea() const {
    const MissionManager* missions = MissionManager::Instance();
    const MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
    return mission ? mission->GetStartArea() : nullptr;
}

// Those rescued by one of the level's own escape pods never come aboard: counting them, a level
// with a pod could never be brought home.
int32_t MissionObjectiveTransportAwayTeamRescueToBase::Minimum() const {
    const MissionObjectiveBase* rescue = m_awayTeamObjective.Get();
    if (!rescue) return 0;
    const auto* tally = dynamic_cast<const AwayTeamRescueTally*>(rescue);
    // If the away objective's maximum is 5 and 2 were rescued by pod, 3 must come home. An away
    // objective that keeps no such tally has nothing subtracted, and an unset one asks for nobody.
    return rescue->GetProgressMaxValue() - (tally ? tally->GetNumRescuedByEscapePod() : 0);
}

// The away objective decides first: without it, or once it has failed, this one fails, and while
// it is in progress so is this one, even if the ship has landed at a mission end. Only after that
// do the passenger rules on deaths and landing apply.
MissionObjectiveState MissionObjectiveTransportAwayTeamRescueToBase::GetCurrentObjectiveStateInternal() const {
    const MissionObjectiveBase* rescue = m_awayTeamObjective.Get();
    if (!rescue) return MissionObjectiveState::Failed;
    const MissionObjectiveState away = rescue->GetCurrentObjectiveState();
    if (away == MissionObjectiveState::Failed) return MissionObjectiveState::Failed;
    if (away == MissionObjectiveState::InProgress) return MissionObjectiveState::InProgress;
    return MissionObjectiveTransportPassengerToBase::GetCurrentObjectiveStateInternal();
}
