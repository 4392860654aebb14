// What the task objectives ask of the running mission: the area the ship is in, the running
// mission's target area, the station the ship is landed at and the language's texts. Each answers
// none (or the missing text) outside a mission scene, so an objective never needs to check first.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Component;
struct Vector3;
}  // namespace engine
class AreaData;

namespace ObjectiveQueries {

AreaData* CurrentArea();
// The same area, also when one of them is a copy of the other's asset.
bool SameArea(const AreaData* a, const AreaData* b);
bool ShipIsIn(const AreaData* area);
AreaData* MissionTargetArea();
// The station the player ship is landed at, none in flight.
const engine::Component* LandedAt();
bool PlayerShipPosition(engine::Vector3& out);
ProcessedStringPtr Text(const std::string& key);
ProcessedStringPtr Text(const std::string& key, const std::vector<ProcessedStringPtr>& substitutions);
// The area's short inline name, as a ready text.
ProcessedStringPtr AreaShortName(const AreaData* area);
// A content problem line for an editor field that names nothing.
void RequireSet(bool set, const char* field, std::vector<std::string>& problems);

}  // namespace ObjectiveQueries
