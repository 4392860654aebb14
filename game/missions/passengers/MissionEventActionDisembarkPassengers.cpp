/*
 * Sends the passengers off the landed ship and waits for them by counting. PerformAction counts
 * those able to walk, raises the scene hold and queues a disembark instruction with a callback for
 * each passenger. The callbacks arrive in OnPassengerDone, which counts down and, at zero,
 * completes the linked objective, releases the hold and has the spawner remove the passengers. The
 * count and the hold are separate state: OnDisable ends the hold but leaves the count running.
 */
#include "game/missions/passengers/MissionEventActionDisembarkPassengers.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/instructions/CharacterInstructionDisembarkShip.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/MissionObjectiveTransportPassenger.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"

VX_REGISTER_COMPONENT(MissionEventActionDisembarkPassengers);

namespace {
// Decides who is waited for: aboard and in Normal health. A passenger lacking a movement
// controller or a health state is not counted.
bool AbleAboard(const CharacterAvatar& passenger) {
    const CharacterMovementController* movement = passenger.GetMovementController();
    const CharacterHealthState* health = passenger.GetHealthState();
    return movement && movement->IsOnBoardShip() && health &&
           health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}
}  // namespace

void MissionEventActionDisembarkPassengers::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_moveTo", m_moveTo);
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogateOptional", m_stationSurrogateOptional);
    engine::Field(v, "m_objectiveLinked", m_objectiveLinked);
}

void MissionEventActionDisembarkPassengers::CheckContent(std::vector<std::string>& problems) const {
    // One of the two station references is enough; with neither, the problem is named after
    // `m_station`.
    ObjectiveQueries::RequireSet(m_station || m_stationSurrogateOptional, "m_station", problems);
}

void MissionEventActionDisembarkPassengers::PerformAction() {
    const LandableStation* station =
        LandableStationSurrogate::Resolve(m_station.Get(), m_stationSurrogateOptional.Get());
    // In flight or at a different station the action ends here, before anything is counted or
    // held.
    if (!station || ObjectiveQueries::LandedAt() != static_cast<const engine::Component*>(station)) return;
    PassengerSpawner* spawner = PassengerSpawner::Instance();
    if (!spawner) return;
    // Counting is finished before the first instruction is queued, so a callback that came at once
    // could not bring the number to zero too soon.
    for (const auto& handle : spawner->GetAllPassengers())
        if (const CharacterAvatar* passenger = handle.Get(); passenger && AbleAboard(*passenger))
            ++m_numPassengersDisembarking;
    // With nobody able to walk off there is nothing to wait for, so the hold is not raised and no
    // instruction is queued.
    if (m_numPassengersDisembarking == 0) return;
    m_hold.Hold();
    // The callback may come after this action is gone: it asks through a handle.
    engine::Handle<MissionEventActionDisembarkPassengers> self(this);
    for (const auto& handle : spawner->GetAllPassengers()) {
        CharacterAvatar* passenger = handle.Get();
        if (!passenger) continue;
        // A seated passenger is taken off the seat before the walk is queued, so the seat is not
        // left occupied by someone on the way out.
        if (CharacterInMissionController* controller = passenger->GetInMissionController())
            if (Station* seat = passenger->GetCurrentStation()) controller->LeaveStation(seat, false, false);
        if (InstructionRunner* runner = passenger->GetInstructionRunner())
            runner->QueueAction(std::make_shared<CharacterInstructionDisembarkShip>(
                                    passenger,
                                    [self] {
                                        if (MissionEventActionDisembarkPassengers* action = self.Get())
                                            action->OnPassengerDone();
                                    }),
                                false);
    }
}

void MissionEventActionDisembarkPassengers::OnPassengerDone() {
    // Instructions also go to passengers who were not counted, so more callbacks can come than the
    // number allows for; those arriving at zero stop here.
    if (m_numPassengersDisembarking <= 0) return;
    // With three counted, the first two calls leave 2 and 1 and return; the third reaches 0 and
    // goes on.
    if (--m_numPassengersDisembarking > 0) return;
    // The passengers are off even when a cut-off hold was given back early.
    if (MissionObjectiveTransportPassengerSafely* objective = m_objectiveLinked.Get()) objective->SetComplete();
    // If OnDisable already ended the hold, the objective has still been completed above, but the
    // passengers are not despawned from here.
    if (!m_hold.IsHolding()) return;
    m_hold.Release();
    // Clears the spawner's whole list, including passengers who were never counted.
    if (PassengerSpawner* spawner = PassengerSpawner::Instance()) spawner->DespawnAllPassengers();
}

// Deactivated while passengers are still walking off, the hold would outlast the mission's
// interest in it: controls, interface, camera and door are given back here.
void MissionEventActionDisembarkPassengers::OnDisable() { m_hold.Release(); }
