// The game's own checks of a player ship's scene data, beyond what loading checks: the registry
// wired, rooms joined both ways through real doors, each standalone station present once with a
// standing point inside a room, each rack with its slots and standing point, a route through the
// airlock tables from every walkable area to every other, and on each area's navigation mesh a
// complete path between every two standing points (stations, racks, airlock sides) in it. Run by
// --check-content over every template in "templates/ship".
#pragma once

#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
}
class ShipSystems;

class ShipContentCheck {
public:
    static constexpr const char* c_shipTemplateFolder = "templates/ship";

    // One line per problem, each naming what is wrong; empty when the ship is sound.
    static std::vector<std::string> Check(const ShipSystems& ship);
    // Builds each ship template in a scratch runtime and checks it; lines start with its path.
    static std::vector<std::string> CheckShipTemplates(engine::ContentLibrary& content);
};
