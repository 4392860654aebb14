/*
 * Keeps the ship's stations findable by role, by type or as whole lists. The named handles are
 * filled through VisitFields, and Start gathers those that are set into the primary list and the
 * wider list without passenger seats. Escape pods add themselves to the wider list and may do so
 * before or after Start. The search by role reads the primary list and finds nothing until Start
 * has run, while the lookups by type read the named handles directly.
 */
#include "game/ship/stations/ShipStations.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(ShipStations);

// The strings are the names the fields are visited under, so renaming one also means changing the
// data that uses it. The escape pods and the two combined lists are left out because they are
// filled at run time.
void ShipStations::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingStations", m_startingStations);
    engine::Field(v, "m_pilotStation", m_pilotStation);
    engine::Field(v, "m_defenceStation", m_defenceStation);
    engine::Field(v, "m_commsStation", m_commsStation);
    engine::Field(v, "m_medicalStation", m_medicalStation);
    engine::Field(v, "m_engineerStation", m_engineerStation);
    engine::Field(v, "m_tractorBeamStation", m_tractorBeamStation);
    engine::Field(v, "m_frontWeaponStation", m_frontWeaponStation);
    engine::Field(v, "m_rearWeaponStation", m_rearWeaponStation);
    engine::Field(v, "m_leftWeaponStation", m_leftWeaponStation);
    engine::Field(v, "m_rightWeaponStation", m_rightWeaponStation);
    engine::Field(v, "m_passengerSeatHierarchy", m_passengerSeatHierarchy);
    engine::Field(v, "m_passengerStations", m_passengerStations);
}

void ShipStations::Start() {
    // The lists are appended to, so a second run would enter each station twice. The flag lets a
    // caller run Start by hand without that happening.
    if (m_listsBuilt) return;
    m_listsBuilt = true;
    if (m_passengerSeatHierarchy) m_passengerSeatHierarchy->SetActive(false);
    // The order matters: the search by role returns the first match, so among free weapon stations
    // sharing a role the front one is offered first, then left, right and rear. Handles that are
    // not set are skipped, so the list can hold fewer than ten.
    for (const auto& station :
         {m_commsStation, m_defenceStation, m_engineerStation, m_frontWeaponStation, m_leftWeaponStation,
          m_rightWeaponStation, m_rearWeaponStation, m_pilotStation, m_tractorBeamStation, m_medicalStation}) {
        if (station) m_allPrimaryStations.push_back(station);
    }
    // Inserted at the end and not assigned, so that pods registered before Start stay in the list.
    m_allStationsExceptPassenger.insert(m_allStationsExceptPassenger.end(), m_allPrimaryStations.begin(),
                                        m_allPrimaryStations.end());
}

// A null pod is ignored. There is no check for duplicates, so a pod must register once.
void ShipStations::RegisterEscapePod(Station* pod) {
    if (pod == nullptr) return;
    m_escapePods.emplace_back(pod);
    m_allStationsExceptPassenger.emplace_back(pod);
}

Station* ShipStations::TryFindVacantStationForCrewMember(const CrewMemberData& cmd, bool checkNoActiveContracts) const {
    const CrewMemberRoleData* role = cmd.GetRolePrimary();
    if (role == nullptr) return nullptr;
    for (const auto& handle : m_allPrimaryStations) {
        Station* station = handle.Get();
        // GetOccupiedBy answers for a fully seated character, so a station whose user is still
        // sitting down passes this test.
        if (station == nullptr || station->GetOccupiedBy() != nullptr || station->GetAssociatedRoleType() == nullptr)
            continue;
        if (station->GetAssociatedRoleType()->GetIdentifierName() != role->GetRoleType()) continue;
        // With the flag set, a station that has a contract in progress is passed over and the
        // search goes on to the next one with the same role.
        if (checkNoActiveContracts && station->GetNumCurrentContracts() != 0) continue;
        return station;
    }
    return nullptr;
}

// Null has two meanings here: a standalone type whose handle is not set returns it silently, while
// a type outside the ten cases also logs an error.
Station* ShipStations::GetStandaloneStation(StationType st) const {
    switch (st) {
        case StationType::Captain:
            return m_pilotStation.Get();
        case StationType::Security:
            return m_defenceStation.Get();
        case StationType::Comms:
            return m_commsStation.Get();
        case StationType::Medical:
            return m_medicalStation.Get();
        case StationType::Engineering:
            return m_engineerStation.Get();
        case StationType::WeaponFront:
            return m_frontWeaponStation.Get();
        case StationType::WeaponRear:
            return m_rearWeaponStation.Get();
        case StationType::WeaponLeft:
            return m_leftWeaponStation.Get();
        case StationType::WeaponRight:
            return m_rightWeaponStation.Get();
        case StationType::CargoBay:
            return m_tractorBeamStation.Get();
        default:
            break;
    }
    auto index = static_cast<size_t>(st);
    const auto& names = engine::EnumNames<StationType>::names;
    // The name table is indexed by the enum value, with the number itself as fallback beyond its
    // 14 entries: 11 is logged as "EscapePod", 20 as "20".
    std::string name = index < names.size() ? names[index] : std::to_string(static_cast<int>(st));
    DebugLogWrapper::LogError(
        "[ShipStations] " + name +
            " is not a standalone station type, iterate through all instances of this station instead.",
        this);
    return nullptr;
}

void ShipStations::SetPassengerSeatEnabled(bool enabled) {
    if (m_passengerSeatHierarchy) m_passengerSeatHierarchy->SetActive(enabled);
}

Station* ShipStations::GetPilotStation() const { return m_pilotStation.Get(); }
Station* ShipStations::GetSecurityStation() const { return m_defenceStation.Get(); }
Station* ShipStations::GetCommsStation() const { return m_commsStation.Get(); }
Station* ShipStations::GetMedicalBayStation() const { return m_medicalStation.Get(); }
Station* ShipStations::GetEngineerStation() const { return m_engineerStation.Get(); }
Station* ShipStations::GetTractorBeamStation() const { return m_tractorBeamStation.Get(); }
Station* ShipStations::GetFrontWeaponStation() const { return m_frontWeaponStation.Get(); }
Station* ShipStations::GetRearWeaponStation() const { return m_rearWeaponStation.Get(); }
Station* ShipStations::GetLeftWeaponStation() const { return m_leftWeaponStation.Get(); }
Station* ShipStations::GetRightWeaponStation() const { return m_rightWeaponStation.Get(); }
