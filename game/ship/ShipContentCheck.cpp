/*
 * Walks a built ship and collects one line of text per problem instead of stopping at the first.
 * Check tests the ship's own references, then passes one list through the room, station and area
 * checks and adds the lines of the rack and power checks. The area check has two halves: Route
 * follows the airlock tables between areas, and CheckPaths asks the navigation mesh for walks
 * between standing points inside one area. CheckShipTemplates feeds Check with the templates of
 * the ship folder, built one at a time.
 */
#include "game/ship/ShipContentCheck.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ship/interaction/CarryableItemContentCheck.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/reactor/ShipPowerContentCheck.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/doors/ShipTraversableAirlock.h"
#include "game/ship/stations/Station.h"
#include "game/ship/navigation/WalkCollider.h"

namespace {

// Gives the scene path, such as PlayerShip01/Rooms/Bridge, and accepts null so that a message can
// still be put together for a missing reference.
std::string NameOf(const engine::Component* c) { return c ? c->GetTransform().GetPath() : std::string("(none)"); }

void CheckRooms(const ShipRoomLookup& lookup, std::vector<std::string>& problems) {
    const std::array<std::pair<const char*, ShipRoomArea*>, 5> named{
        {{"m_bridge", lookup.GetBridge()},
         {"m_engineering", lookup.GetEngineering()},
         {"m_accessCorridors", lookup.GetAccessCorridors()},
         {"m_escapePodBay", lookup.GetEscapePodBay()},
         {"m_cargoBay", lookup.GetCargoBay()}}};
    // A set, so a room entered twice in m_allRooms is checked once. It is ordered by pointer, so
    // the order of the reported lines can change between runs.
    std::set<const ShipRoomArea*> listed;
    for (const auto& h : lookup.GetAllRooms()) {
        if (!h)
            problems.push_back("room lookup: an empty entry in m_allRooms");
        else
            listed.insert(h.Get());
    }
    for (const auto& [field, room] : named)
        if (!room || !listed.count(room))
            problems.push_back(std::string("room lookup: ") + field + " is not one of m_allRooms");

    for (const ShipRoomArea* room : listed) {
        const std::string name = NameOf(room);
        if (room->GetRoomColliders().empty()) problems.push_back(name + ": a room without a trigger volume");
        for (const auto& connection : room->GetConnectedRooms()) {
            const ShipRoomArea* other = connection.GetConnectedToRoom();
            // The tests below read the other room's own table, so an empty or unlisted target ends
            // the work on this connection here.
            if (!other || !listed.count(other)) {
                problems.push_back(name + ": a connection to a room the lookup does not list");
                continue;
            }
            if (connection.GetAllDoors().empty() ||
                std::any_of(connection.GetAllDoors().begin(), connection.GetAllDoors().end(),
                            [](const auto& d) { return !d; }))
                problems.push_back(name + ": the connection to " + NameOf(other) + " has no door or an empty one");
            // A connection is stored once in each room, so the far room must hold an entry that
            // leads back with an equal door list. If Bridge loses its entry for AccessCorridors,
            // that shows while AccessCorridors is visited, and the line names Bridge.
            const auto& back = other->GetConnectedRooms();
            auto reverse =
                std::find_if(back.begin(), back.end(), [&](const auto& c) { return c.GetConnectedToRoom() == room; });
            if (reverse == back.end())
                problems.push_back(NameOf(other) + ": does not list " + name + " back");
            else if (reverse->GetAllDoors() != connection.GetAllDoors())
                problems.push_back(NameOf(other) + ": the doors to " + name + " differ from that room's doors back");
        }
        for (const auto& door : room->GetExternalDoors()) {
            if (!door) {
                problems.push_back(name + ": an empty external door");
                continue;
            }
            if (door->GetRoom() != room) problems.push_back(NameOf(door.Get()) + ": m_room is not " + name);
            // Written as a negated comparison so that NaN is reported along with 0 and negative
            // times.
            if (!(door->m_totalShipDrainTime > 0.0f))
                problems.push_back(NameOf(door.Get()) + ": m_totalShipDrainTime must be above 0");
        }
    }
}

// The lookup may be null; that drops the test for standing in a room and keeps the others.
void CheckStations(const ShipSystems& ship, const ShipRoomLookup* lookup, std::vector<std::string>& problems) {
    std::vector<Station*> stations;
    ship.GetGameObject().GetComponentsInChildren(stations, true);
    std::array<int, ShipStations::c_standaloneStationTypeCount> counts{};
    for (const Station* station : stations) {
        const int type = static_cast<int>(station->GetStationType());
        // Types outside the standalone range are not counted, which also keeps the index inside
        // the array. Their area and positions are still checked.
        if (type >= 0 && type < ShipStations::c_standaloneStationTypeCount) ++counts[type];
        if (!station->GetContainerArea()) problems.push_back(NameOf(station) + ": no m_containerAreaOverride");
        if (station->GetAllInteractionStartPositions().empty())
            problems.push_back(NameOf(station) + ": no interaction positions");
        for (const auto& position : station->GetAllInteractionStartPositions()) {
            if (!position) {
                problems.push_back(NameOf(station) + ": an empty interaction position");
                continue;
            }
            if (lookup && !lookup->GetRoomContainingPosition(position->GetPosition()))
                problems.push_back(NameOf(position.Get()) + ": stands in no room");
        }
    }
    // Reports missing and repeated types alike. If the Comms station is retyped as Captain,
    // Captain counts 2 and Comms 0, which gives two lines.
    for (int type = 0; type < ShipStations::c_standaloneStationTypeCount; ++type)
        if (counts[type] != 1)
            problems.push_back(std::string("stations: ") + engine::EnumNames<ShipStations::StationType>::names[type] +
                               " appears " + std::to_string(counts[type]) + " times, not once");
}

// Follows the airlock tables from `from` toward `to`: each step must name an airlock that joins
// the current area to the next, and the walk must arrive without going round in circles.
bool Route(const NavMeshArea* from, const NavMeshArea* to, std::string& why) {
    // Each pass of the loop either returns or adds a new area here, so the walk must end. The
    // start is in the set from the beginning: a table that leads from A to B and back to A fails
    // at the second step.
    std::set<const NavMeshArea*> visited{from};
    for (const NavMeshArea* current = from; current != to;) {
        // Every step asks for the final target, not for the next neighbour, so each area on the
        // way needs its own entry for that target.
        const ShipTraversableAirlock* airlock = current->GetAirLockToArea(to);
        if (!airlock) {
            why = NameOf(current) + " names no airlock toward " + NameOf(to);
            return false;
        }
        // The table can name any airlock, so this makes sure that one of its sides is the current
        // area before the other side is asked for.
        if (airlock->GetInternalNavMeshArea() != current && airlock->GetExternalNavMeshArea() != current) {
            why = NameOf(current) + ": airlock " + NameOf(airlock) + " does not open onto it";
            return false;
        }
        // Starts null so that a lookup that sets no standing point is caught below, even when it
        // returns an area.
        engine::Transform* side = nullptr;
        const NavMeshArea* next = airlock->GetNavMeshArea(current, side);
        if (!next || !side) {
            why = NameOf(airlock) + ": the other side has no area or no standing point";
            return false;
        }
        if (!visited.insert(next).second) {
            why = "the route goes round in circles at " + NameOf(next);
            return false;
        }
        current = next;
    }
    return true;
}

// Declared ahead because CheckAreas calls it, while its body needs StandingPoint, which is defined
// in between.
void CheckPaths(const ShipSystems& ship, const std::vector<const NavMeshArea*>& areas,
                std::vector<std::string>& problems);

void CheckAreas(const ShipSystems& ship, std::vector<std::string>& problems) {
    std::vector<const NavMeshArea*> areas;
    // Drops nulls and repeats, because several airlocks and floors can share an area, and keeps
    // the order in which areas were first met.
    auto add = [&](const NavMeshArea* area) {
        if (area && std::find(areas.begin(), areas.end(), area) == areas.end()) areas.push_back(area);
    };
    if (!ship.m_defaultNavMeshArea) problems.push_back("ship: no m_defaultNavMeshArea");
    add(ship.m_defaultNavMeshArea.Get());
    add(ship.GetLeftEngineNavMesh());
    add(ship.GetRightEngineNavMesh());
    for (const auto& airlock : ship.GetAirlocks()) {
        if (!airlock) continue;
        add(airlock->GetInternalNavMeshArea());
        add(airlock->GetExternalNavMeshArea());
    }
    for (const auto& floor : ship.GetWalkColliders()) {
        if (!floor || !floor->GetNavMeshArea())
            problems.push_back("ship: a walk collider without its area");
        else
            add(floor->GetNavMeshArea());
    }
    // Both directions are tried because each area has its own table: three areas give six routes.
    for (const NavMeshArea* from : areas)
        for (const NavMeshArea* to : areas) {
            std::string why;
            if (from != to && !Route(from, to, why))
                problems.push_back("no route from " + NameOf(from) + " to " + NameOf(to) + ": " + why);
        }
    CheckPaths(ship, areas, problems);
}

// Every standing point of an area, in the ship's frame (the frame of its mesh), with a name.
struct StandingPoint {
    std::string name;
    engine::Vector3 position;
    float nearness;  // how close a walk must end to count as arrived
};

// Airlock sides are plain transforms without the m_nearnessThreshold of an interaction position,
// so they share this distance.
constexpr float c_airlockNearness = 0.75f;

// Gathers the start positions of the stations and racks in the area, plus the airlock sides that
// open onto it. Positions are turned from world space into the ship's frame because the mesh is
// queried in that frame; without this the results would be wrong as soon as the ship is moved or
// turned.
std::vector<StandingPoint> StandingPointsIn(const ShipSystems& ship, const NavMeshArea* area) {
    const engine::Transform& frame = ship.GetTransform();
    std::vector<StandingPoint> points;
    std::vector<Station*> stations;
    ship.GetGameObject().GetComponentsInChildren(stations, true);
    std::vector<const InteractiveItem*> items(stations.begin(), stations.end());
    for (const auto& rack : ship.GetAllRacks())
        if (rack) items.push_back(rack.Get());
    for (const InteractiveItem* item : items) {
        // A station without a container area matches no area and adds no points; CheckStations has
        // already reported it by then.
        if (item->GetContainerArea() != area) continue;
        for (const auto& position : item->GetAllInteractionStartPositions())
            if (position)
                points.push_back({NameOf(position.Get()), frame.InverseTransformPoint(position->GetPosition()),
                                  position->m_nearnessThreshold});
    }
    // The two sides are tested separately, so an airlock can add its inner point to one area and
    // its outer point to another.
    for (const auto& airlock : ship.GetAirlocks()) {
        if (!airlock) continue;
        if (airlock->GetInternalNavMeshArea() == area && airlock->GetInternalTransform())
            points.push_back({NameOf(airlock->GetInternalTransform()),
                              frame.InverseTransformPoint(airlock->GetInternalTransform()->GetPosition()),
                              c_airlockNearness});
        if (airlock->GetExternalNavMeshArea() == area && airlock->GetExternalTransform())
            points.push_back({NameOf(airlock->GetExternalTransform()),
                              frame.InverseTransformPoint(airlock->GetExternalTransform()->GetPosition()),
                              c_airlockNearness});
    }
    return points;
}

void CheckPaths(const ShipSystems& ship, const std::vector<const NavMeshArea*>& areas,
                std::vector<std::string>& problems) {
    for (const NavMeshArea* area : areas) {
        engine::NavMeshSurface* surface = area->GetNavMeshSurface();
        if (!surface || !surface->GetNavMesh()) {
            problems.push_back(NameOf(area) + ": no navigation mesh");
            continue;
        }
        const std::vector<StandingPoint> points = StandingPointsIn(ship, area);
        // Tries each pair once and in one direction: four points give six walks, and an area with
        // fewer than two points gives none.
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + 1; j < points.size(); ++j) {
                engine::NavMeshPath path;
                // The distances below are measured to the points as placed, not as snapped: at an
                // airlock side, a path end 0.5 away is within 0.75 and one 0.8 away is not. The
                // corner list is tested for emptiness first because front and back may not be
                // called on an empty one.
                surface->CalculatePath(points[i].position, points[j].position, engine::Navigation::kAllAreas, path);
                // The mesh snaps both ends; a walk that ends farther off than the point's nearness
                // never arrives.
                const bool arrives =
                    path.IsComplete() && !path.corners.empty() &&
                    engine::Vector3::Distance(path.corners.front(), points[i].position) <= points[i].nearness &&
                    engine::Vector3::Distance(path.corners.back(), points[j].position) <= points[j].nearness;
                if (!arrives)
                    problems.push_back(NameOf(area) + ": no complete path from " + points[i].name + " to " +
                                       points[j].name);
            }
    }
}

}  // namespace

// A missing reference adds a line but does not end the check, so the later steps must cope with
// nulls that were reported here.
std::vector<std::string> ShipContentCheck::Check(const ShipSystems& ship) {
    std::vector<std::string> problems;
    if (!ship.GetShipRoomLookup()) problems.push_back("ship: no m_roomLookup");
    if (!ship.GetShipStations()) problems.push_back("ship: no m_stations");
    if (!ship.GetCargoBayDoor()) problems.push_back("ship: no m_externalDoor");
    // One line covers both engines, whichever of them is missing.
    if (!ship.GetLeftEngine() || !ship.GetRightEngine())
        problems.push_back("ship: m_enginesHealth needs the left and right engine");
    if (!ship.GetLeftEngineNavMesh() || !ship.GetRightEngineNavMesh())
        problems.push_back("ship: no walkable area outside an engine");
    if (ship.GetAirlocks().empty()) problems.push_back("ship: no airlocks");
    if (ship.GetWalkColliders().empty()) problems.push_back("ship: no walk colliders");
    for (const auto& rack : ship.GetAllRacks()) {
        // CheckRack takes a reference, so an empty entry has to be skipped after it is reported.
        if (!rack) {
            problems.push_back("ship: an empty entry in m_allRacks");
            continue;
        }
        for (std::string& p : CarryableItemContentCheck::CheckRack(*rack)) problems.push_back(std::move(p));
    }
    // Without a lookup there are no rooms to compare, and the line about m_roomLookup stands alone
    // for them.
    if (const ShipRoomLookup* lookup = ship.GetShipRoomLookup()) CheckRooms(*lookup, problems);
    CheckStations(ship, ship.GetShipRoomLookup(), problems);
    CheckAreas(ship, problems);
    for (std::string& p : ShipPowerContentCheck::Check(ship)) problems.push_back(std::move(p));
    return problems;
}

// Each line of Check gets the template's path in front, so a ship without airlocks reads as the
// path followed by "ship: no airlocks".
std::vector<std::string> ShipContentCheck::CheckShipTemplates(engine::ContentLibrary& content) {
    std::vector<std::string> problems;
    engine::Runtime runtime;
    runtime.SetContent(&content);
    for (engine::Asset* asset : content.LoadAllAssets(c_shipTemplateFolder, typeid(engine::Template))) {
        auto* shipTemplate = dynamic_cast<engine::Template*>(asset);
        const std::string path = asset->GetContentPath();
        // An asset that is not a template and a template that fails to build both leave the copy
        // null. They share one message, and there is nothing to destroy before going on.
        engine::GameObject* copy = shipTemplate ? content.Instantiate(*shipTemplate) : nullptr;
        if (!copy) {
            problems.push_back(path + ": the ship cannot be built");
            continue;
        }
        copy->SetActive(true);
        if (const ShipSystems* ship = copy->GetComponent<ShipSystems>()) {
            for (const std::string& p : Check(*ship)) problems.push_back(path + ": " + p);
        } else {
            problems.push_back(path + ": the root carries no ShipSystems");
        }
        // Destroyed at once rather than at the end of a frame, so that this ship is gone before
        // the next template is built.
        runtime.DestroyImmediate(copy);
    }
    return problems;
}
