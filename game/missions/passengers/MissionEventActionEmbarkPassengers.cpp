/*
 * Brings passengers aboard at a station, either a group or a single one from a template. Both
 * actions follow the same order: confirm the ship is landed at their station, switch the seat on,
 * have the spawner create the passengers, send them in with WalkIn and close the station for
 * landing. The helpers for the seat, the landing check and the walk are shared, and the two small
 * components at the end use the seat helper alone.
 */
#include "game/missions/passengers/MissionEventActionEmbarkPassengers.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionEmbarkShip.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/passengers/RescuablePassengerGenerator.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionEventActionEmbarkPassengers);
VX_REGISTER_COMPONENT(MissionEventActionEmbarkPassengerFromPrefab);
VX_REGISTER_COMPONENT(EnablePassengerSeat);
VX_REGISTER_COMPONENT(SetPassengerSeatEnabled);

namespace {
void EnableSeat() {
    const ShipSystems* ship = MissionSceneParts::Ship();
    // With no ship in the scene, or a ship without stations, this quietly does nothing.
    if (ShipStations* stations = ship ? ship->GetShipStations() : nullptr) stations->SetPassengerSeatEnabled(true);
}
bool LandedAt(const LandableStation* station) {
    // The null check matters: in flight LandedAt() may be null as well, and two nulls would
    // compare as landed.
    return station && ObjectiveQueries::LandedAt() == static_cast<const engine::Component*>(station);
}
// Put outside at the spawn point and sent in through the door, `index` its place in the line.
void WalkIn(CharacterAvatar& passenger, engine::Transform* under, int index) {
    // Without a spawn point the passenger stays where the spawner put them and is still sent in.
    // With one, position and rotation are reset after parenting, so they stand exactly on it.
    if (under) {
        passenger.GetTransform().SetParent(under, false);
        passenger.GetTransform().SetLocalPosition({0, 0, 0});
        passenger.GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    }
    // A passenger without an instruction runner is placed but gets no order to walk.
    if (InstructionRunner* runner = passenger.GetInstructionRunner())
        runner->QueueAction(std::make_shared<CharacterInstructionEmbarkShip>(&passenger, index), false);
}
}  // namespace

void MissionEventActionEmbarkPassengers::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_numPassengers", m_numPassengers);
    engine::Field(v, "m_spawnUnder", m_spawnUnder);
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogateOptional", m_stationSurrogateOptional);
    engine::Field(v, "m_specifyPassengers", m_specifyPassengers);
}

void MissionEventActionEmbarkPassengers::PerformAction() {
    LandableStation* station = LandableStationSurrogate::Resolve(m_station.Get(), m_stationSurrogateOptional.Get());
    PassengerSpawner* spawner = PassengerSpawner::Instance();
    // Both conditions are tested before the first side effect, so a refused call leaves seat,
    // spawner and station untouched.
    if (!LandedAt(station) || !spawner) return;
    // Switched on before anyone is spawned, so the seat is ready when the first passenger is sent
    // to it.
    EnableSeat();
    PassengerSpawner::Records records;
    // Each record is copied because the spawner takes ownership of what it is given, while the
    // generator keeps its own. A generator that is gone or has no record adds nothing, and a
    // random passenger can fill the place.
    for (const auto& generator : m_specifyPassengers)
        if (RescuablePassengerGenerator* g = generator.Get())
            if (const CrewMemberData* record = g->GetCrewMemberData())
                records.push_back(std::make_unique<CrewMemberData>(*record));
    // With `m_numPassengers` 4 and two named records, 2 random ones are added. With five named
    // records the result is -1, none are added and all five board: the number is a minimum and
    // does not cut the named list short.
    const int missing = m_numPassengers - static_cast<int>(records.size());
    if (missing > 0)
        for (auto& random : spawner->GetRandomPassengerData(missing)) records.push_back(std::move(random));
    spawner->SpawnPassengers(std::move(records), false);
    int index = 0;
    // The index advances for live passengers alone, so the line has no gaps: a list of live,
    // destroyed, live gives places 0 and 1.
    for (const auto& handle : spawner->GetAllPassengers())
        if (CharacterAvatar* passenger = handle.Get()) WalkIn(*passenger, m_spawnUnder.Get(), index++);
    // Closed whether or not anybody was spawned, once the landing check has passed.
    station->SetLandable(false);
}

void MissionEventActionEmbarkPassengers::CheckContent(std::vector<std::string>& problems) const {
    // A station or a surrogate will do; the report uses `m_station` for both.
    ObjectiveQueries::RequireSet(m_station || m_stationSurrogateOptional, "m_station", problems);
}

void EnablePassengerSeat::Start() { EnableSeat(); }

void SetPassengerSeatEnabled::OnEnable() { EnableSeat(); }

void MissionEventActionEmbarkPassengerFromPrefab::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_passengerPrefab", m_passengerPrefab);
    engine::Field(v, "m_spawnUnder", m_spawnUnder);
    engine::Field(v, "m_firstName", m_firstName);
    engine::Field(v, "m_secondName", m_secondName);
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogateOptional", m_stationSurrogateOptional);
}

void MissionEventActionEmbarkPassengerFromPrefab::PerformAction() {
    LandableStation* station = LandableStationSurrogate::Resolve(m_station.Get(), m_stationSurrogateOptional.Get());
    PassengerSpawner* spawner = PassengerSpawner::Instance();
    if (!LandedAt(station) || !spawner) return;
    EnableSeat();
    // Sends in just the passenger it spawned, at the head of the line, unlike the group action,
    // which walks in the spawner's whole list. If nothing is spawned, the station is closed all
    // the same.
    if (CharacterAvatar* passenger = spawner->SpawnPassengerPrefab(m_passengerPrefab, m_firstName, m_secondName))
        WalkIn(*passenger, m_spawnUnder.Get(), 0);
    station->SetLandable(false);
}

void MissionEventActionEmbarkPassengerFromPrefab::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_station || m_stationSurrogateOptional, "m_station", problems);
    // The template is required on top of the station, since this action has no random passenger to
    // fall back on.
    ObjectiveQueries::RequireSet(m_passengerPrefab != nullptr, "m_passengerPrefab", problems);
}
