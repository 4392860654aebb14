// The registry of the ship's stations. So far only the station types and its place in the
// ship's parts registry; the stations register here later.
#pragma once

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

class ShipStations : public engine::Component {
public:
    // Types 0 to 9 have exactly one station on the ship; the others may have several or none.
    enum class StationType {
        Captain = 0,
        Security = 1,
        Comms = 2,
        Medical = 3,
        Engineering = 4,
        WeaponFront = 5,
        WeaponRear = 6,
        WeaponLeft = 7,
        WeaponRight = 8,
        CargoBay = 9,
        PassengerSeat = 10,
        EscapePod = 11,
        AwayTeam = 12,
        AwayTeamLocker = 13,
    };
    static constexpr int c_standaloneStationTypeCount = 10;
};

template <>
struct engine::EnumNames<ShipStations::StationType> {
    static constexpr std::array<const char*, 14> names{
        "Captain",     "Security",    "Comms",      "Medical",     "Engineering",   "WeaponFront", "WeaponRear",
        "WeaponLeft", "WeaponRight", "CargoBay",   "PassengerSeat", "EscapePod",   "AwayTeam",    "AwayTeamLocker"};
};
