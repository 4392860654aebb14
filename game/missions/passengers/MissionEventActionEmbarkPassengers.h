// Passengers board the ship landed at their station: named ones first, random ones to make up the
// number. Every passenger the spawner lists appears outside at the spawn point and walks in
// through the external door to the passenger seats, each with its place in the line; the station
// is closed for landing afterwards. Also the seat switches mission scenes put on the ship.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class Template;
}
class CharacterAvatar;
class LandableStation;
class LandableStationSurrogate;
class RescuablePassengerGenerator;

class MissionEventActionEmbarkPassengers : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    int m_numPassengers = 0;
    engine::Handle<engine::Transform> m_spawnUnder;
    engine::Handle<LandableStation> m_station;
    // When set, its station stands in for `m_station`.
    engine::Handle<LandableStationSurrogate> m_stationSurrogateOptional;
    // Named passengers first, in order; random ones make up the rest of `m_numPassengers`.
    std::vector<engine::Handle<RescuablePassengerGenerator>> m_specifyPassengers;
};

// The same for one passenger of a given template, named by two texts.
class MissionEventActionEmbarkPassengerFromPrefab : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Template* m_passengerPrefab = nullptr;  // an asset: it lives for the whole run
    engine::Handle<engine::Transform> m_spawnUnder;
    std::string m_firstName;
    std::string m_secondName;
    engine::Handle<LandableStation> m_station;
    engine::Handle<LandableStationSurrogate> m_stationSurrogateOptional;
};

// Switch the ship's passenger seat on, when started and when enabled; nothing here switches it off.
class EnablePassengerSeat : public engine::Component {
public:
    void Start() override;
};

class SetPassengerSeatEnabled : public engine::Component {
public:
    void OnEnable() override;
};
