// Checks of a player ship's reactor, powered systems, shields and repair points that loading alone
// cannot make: values the rules divide by or count with. Part of the ship content check.
#pragma once

#include <string>
#include <vector>

class ShipSystems;

class ShipPowerContentCheck {
public:
    // One line per problem; empty when sound.
    static std::vector<std::string> Check(const ShipSystems& ship);
};
