// The registry of the player ship's stations: one reference per standalone station, the
// passenger seats and escape pods, the stations the crew start at, and two lists built at start.
// It refers to the stations; it owns only its lists.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "game/interface/mission/ShipStationType.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

class CrewMemberData;
class Station;
namespace engine {
class GameObject;
}

class ShipStations : public engine::Component {
public:
    // Types 0 to 9 have exactly one station on the ship; the others may have several or none.
    using StationType = ShipStationType;
    static constexpr int c_standaloneStationTypeCount = 10;
    using StationList = std::vector<engine::Handle<Station>>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void RegisterEscapePod(Station* pod);
    // The first primary station for the crew member's primary role that nobody is seated at.
    Station* TryFindVacantStationForCrewMember(const CrewMemberData& cmd, bool checkNoActiveContracts) const;
    Station* GetStandaloneStation(StationType st) const;
    void SetPassengerSeatEnabled(bool enabled);

    const StationList& GetAllPrimaryStations() const { return m_allPrimaryStations; }
    const StationList& GetAllStationsExceptPassenger() const { return m_allStationsExceptPassenger; }
    const StationList& GetStartingStations() const { return m_startingStations; }
    const StationList& GetPassengerSeatStations() const { return m_passengerStations; }
    const StationList& GetEscapePodStations() const { return m_escapePods; }
    Station* GetPilotStation() const;
    Station* GetSecurityStation() const;
    Station* GetCommsStation() const;
    Station* GetMedicalBayStation() const;
    Station* GetEngineerStation() const;
    Station* GetTractorBeamStation() const;
    Station* GetFrontWeaponStation() const;
    Station* GetRearWeaponStation() const;
    Station* GetLeftWeaponStation() const;
    Station* GetRightWeaponStation() const;

    StationList m_startingStations;
    engine::Handle<Station> m_pilotStation;
    engine::Handle<Station> m_defenceStation;
    engine::Handle<Station> m_commsStation;
    engine::Handle<Station> m_medicalStation;
    engine::Handle<Station> m_engineerStation;
    engine::Handle<Station> m_tractorBeamStation;
    engine::Handle<Station> m_frontWeaponStation;
    engine::Handle<Station> m_rearWeaponStation;
    engine::Handle<Station> m_leftWeaponStation;
    engine::Handle<Station> m_rightWeaponStation;
    engine::Handle<engine::GameObject> m_passengerSeatHierarchy;
    StationList m_passengerStations;
    StationList m_escapePods;
    StationList m_allPrimaryStations;
    StationList m_allStationsExceptPassenger;

private:
    bool m_listsBuilt = false;
};

template <>
struct engine::EnumNames<ShipStations::StationType> {
    static constexpr std::array<const char*, 14> names{
        "Captain",    "Security",    "Comms",    "Medical",       "Engineering", "WeaponFront", "WeaponRear",
        "WeaponLeft", "WeaponRight", "CargoBay", "PassengerSeat", "EscapePod",   "AwayTeam",    "AwayTeamLocker"};
};
