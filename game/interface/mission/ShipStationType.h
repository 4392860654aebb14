// The ship's station types, as the interface's station panel events carry them. The ship interior
// owns their meaning; its station list names this type as its StationType.
#pragma once

#include <cstdint>

enum class ShipStationType : int32_t {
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
