#!/usr/bin/env python3
"""Writes the away-team levels and the stations they belong to, from the room tables below:
each level's template (content/templates/awayteam/levels/<Level>.json: its tiles, rooms with their
trigger volumes, the one return room, the starting places, the pack mule's spawn and the rescue
places), its walking floor (content/navigation/AwayTeam_<Level>.json) and its landable station
(content/templates/awayteam/stations/<Station>.json). The tiles' models come from modelgen
(models/awayteam/). A level lies at the world origin once the mission has built it, so its floors
are written in world units; the mission scene's away navigation mesh reads the level's floor.
Run it again after changing the tables; the JSON is what the game reads. With --check it writes
nothing and fails when a committed file differs from what it would write (ctest runs that).
Usage: away_team_levels.py [--check] [content folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

TILE = 4.0  # a floor or wall tile's side
ROOM_HEIGHT = 3.0
DOORWAY = 2.0  # the gap a doorway tile leaves in its wall
FLOOR_MODEL = "models/awayteam/OutpostFloor.gltf"
WALL_MODEL = "models/awayteam/OutpostWall.gltf"
DOORWAY_MODEL = "models/awayteam/OutpostDoorway.gltf"
STATION_MODEL = "models/SpaceStation.gltf"
STATION_MODEL_OFFSET = [0.0, -14.0, -45.0]

# Levels: name: rooms, doorways, starting places, pack-mule spawn, rescue places.
# A room: (name, centre x, centre z, tiles along x, tiles along z, return room). Rooms sit on the
# tile grid and touch; a doorway (room, room) opens the middle tile of their shared wall. Places
# are (x, z) on the floor; the starting places face +z, into the level.
LEVELS = {
    "Outpost01": {
        "rooms": [("Dock", 0.0, 0.0, 2, 2, True), ("Hall", 0.0, 10.0, 2, 3, False),
                  ("Store", 8.0, 12.0, 2, 2, False)],
        "doorways": [("Dock", "Hall"), ("Hall", "Store")],
        "starts": [(-1.5, -1.0), (0.0, -1.0), (1.5, -1.0)],
        "mule": (0.0, -3.0),
        "rescue": [(2.5, 2.5)],
    },
}
# Landable stations that let an away team out: name: the levels a mission may link to it.
STATIONS = {"OutpostStation": ["Outpost01"]}


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def level_path(name):
    return "templates/awayteam/levels/%s.json" % name


def navigation_path(name):
    return "navigation/AwayTeam_%s.json" % name


def station_path(name):
    return "templates/awayteam/stations/%s.json" % name


def bounds(room):
    _, x, z, nx, nz, _ = room
    return x - nx * TILE / 2, x + nx * TILE / 2, z - nz * TILE / 2, z + nz * TILE / 2


def shared_wall(a, b):
    """The doorway between two touching rooms: (axis the wall runs along, its fixed coordinate,
    the doorway's centre along the wall)."""
    ax0, ax1, az0, az1 = bounds(a)
    bx0, bx1, bz0, bz1 = bounds(b)
    if az1 == bz0 or bz1 == az0:
        lo, hi = max(ax0, bx0), min(ax1, bx1)
        if hi <= lo:
            raise SystemExit("%s and %s share no wall" % (a[0], b[0]))
        return "x", az1 if az1 == bz0 else az0, snap((lo + hi) / 2, lo)
    if ax1 == bx0 or bx1 == ax0:
        lo, hi = max(az0, bz0), min(az1, bz1)
        if hi <= lo:
            raise SystemExit("%s and %s share no wall" % (a[0], b[0]))
        return "z", ax1 if ax1 == bx0 else ax0, snap((lo + hi) / 2, lo)
    raise SystemExit("%s and %s do not touch" % (a[0], b[0]))


def snap(centre, lo):
    """The centre of the tile the doorway opens: the tile of the shared stretch nearest its middle."""
    return lo + (int((centre - lo) // TILE) + 0.5) * TILE


def tile(name, model, position, yaw=0.0):
    node = {"name": name, "position": [position[0], 0.0, position[1]],
            "components": [{"type": "ModelPlacement", "fields": {"m_model": model}}]}
    if yaw:
        node["rotation"] = [0.0, yaw, 0.0]
    return node


def room_tiles(room, openings, placed):
    """A room's floor tiles and its wall tiles; a wall tile at an opening is a doorway tile, and a
    wall shared with a room met earlier is left to that room."""
    name, _, _, nx, nz, _ = room
    x0, x1, z0, z1 = bounds(room)
    tiles = []
    for i in range(nx):
        for k in range(nz):
            tiles.append(tile("%sFloor%d_%d" % (name, i, k), FLOOR_MODEL,
                              (x0 + (i + 0.5) * TILE, z0 + (k + 0.5) * TILE)))
    walls = []
    for i in range(nx):
        x = x0 + (i + 0.5) * TILE
        walls += [("x", z0, x, 0.0), ("x", z1, x, 180.0)]
    for k in range(nz):
        z = z0 + (k + 0.5) * TILE
        walls += [("z", x0, z, 90.0), ("z", x1, z, -90.0)]
    for n, (axis, fixed, along, yaw) in enumerate(walls):
        key = (axis, fixed, along)
        if key in placed:
            continue
        placed.add(key)
        at = (along, fixed) if axis == "x" else (fixed, along)
        tiles.append(tile("%sWall%d" % (name, n), DOORWAY_MODEL if key in openings else WALL_MODEL, at, yaw))
    return tiles


def level(name, spec):
    rooms = {r[0]: r for r in spec["rooms"]}
    if sum(1 for r in spec["rooms"] if r[5]) != 1:
        raise SystemExit("%s: one return room is needed" % name)
    if len(spec["starts"]) < 3:
        raise SystemExit("%s: three starting places are needed" % name)
    openings = {shared_wall(rooms[a], rooms[b]) for a, b in spec["doorways"]}
    tiles, placed = [], set()
    for room in spec["rooms"]:
        tiles += room_tiles(room, openings, placed)
    room_nodes = []
    for room in spec["rooms"]:
        rname, x, z, nx, nz, is_return = room
        room_nodes.append({"name": rname, "position": [x, ROOM_HEIGHT / 2, z], "components": [
            {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [nx * TILE, ROOM_HEIGHT, nz * TILE],
                                               "m_isTrigger": True}},
            {"type": "AwayTeamRoomArea", "fields": {"m_isReturnToShipArea": is_return}}]})
    starts = [{"name": "Start%d" % i, "position": [x, 0.0, z]} for i, (x, z) in enumerate(spec["starts"])]
    rescues = [{"name": "Rescue%d" % i, "position": [x, 0.0, z]} for i, (x, z) in enumerate(spec["rescue"])]
    mule = {"name": "PackMuleSpawn", "position": [spec["mule"][0], 0.0, spec["mule"][1]]}
    return {"root": {"name": name, "active": False, "components": [{"type": "AwayTeamLevel", "fields": {
        "m_packMuleSpawnPoint": {"object": "PackMuleSpawn"},
        "m_startingPositions": [{"object": "StartingPositions/" + s["name"]} for s in starts],
        "m_rescuePositions": [{"object": "RescuePositions/" + r["name"]} for r in rescues],
        "m_unoptimisedHierarchy": {"object": "Tiles"}}}],
        "children": [{"name": "Tiles", "children": tiles}, {"name": "Rooms", "children": room_nodes},
                     {"name": "StartingPositions", "children": starts},
                     {"name": "RescuePositions", "children": rescues}, mule]}}


def floor(name, spec):
    """The walking floor: one quad per room and per doorway, at floor height."""
    rooms = {r[0]: r for r in spec["rooms"]}
    quads = [bounds(r) for r in spec["rooms"]]
    for a, b in spec["doorways"]:
        axis, fixed, along = shared_wall(rooms[a], rooms[b])
        half = DOORWAY / 2
        # A doorway reaches half a metre into each room so the two floors join across the wall.
        if axis == "x":
            quads.append((along - half, along + half, fixed - 0.5, fixed + 0.5))
        else:
            quads.append((fixed - 0.5, fixed + 0.5, along - half, along + half))
    vertices, triangles = [], []
    for x0, x1, z0, z1 in quads:
        base = len(vertices)
        vertices += [[x0, 0.0, z0], [x0, 0.0, z1], [x1, 0.0, z1], [x1, 0.0, z0]]
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return {"type": "NavMeshGeometry", "fields": {
        "m_settings": {"m_agentRadius": 0.3, "m_agentHeight": 1.8, "m_agentClimb": 0.3, "m_cellSize": 0.1,
                       "m_cellHeight": 0.1},
        "m_vertices": vertices, "m_triangles": triangles, "m_cutVolumes": []}}


def rig(name, clips):
    return {"name": name, "components": [
        {"type": "ClipPlayer", "fields": {"m_clips": clips}},
        {"type": "PlayerShipTrackingAnimation", "fields": {
            "m_animationClips": clips,
            "m_animation": {"object": name, "component": "ClipPlayer"},
            "m_shipTrackingNode": {"object": name + "/ShipTrackingNode"},
            "m_nodeToMoveToShipPosition": {"object": name}}}],
        "children": [{"name": "ShipTrackingNode"}]}


def station(name):
    """A station the ship lands at to send a team in: landable while a mission's objective asks
    for it, its beacon taggable then, the take-off and the orbit after it."""
    take_off, landing = "animation/clips/TakeOff.json", "animation/clips/Landing.json"
    beacon = {"object": "Landing", "component": "TaggableItem"}
    return {"root": {"name": name, "components": [
        {"type": "LandableStation", "fields": {
            "m_landingAnimation": {"object": "LandingRig", "component": "PlayerShipTrackingAnimation"},
            "m_takeOffNavigation": {"object": "TakeOff", "component": "NavigationObjectTakeOff"},
            "m_getStandardOrbitNavigation": {"object": "", "component": "NavigationObjectOrbit"},
            "m_allowAwayTeam": True}},
        {"type": "NavigationObjectOrbit", "fields": {"m_minOrbit": 200.0, "m_maxOrbit": 300.0, "m_strictY": True}}],
        "children": [
            rig("TakeOffRig", [take_off]),
            rig("LandingRig", [take_off, landing]),
            {"name": "TakeOff", "components": [{"type": "NavigationObjectTakeOff", "fields": {
                "m_takeOffRig": {"object": "TakeOffRig", "component": "PlayerShipTrackingAnimation"}}}]},
            {"name": "Landing", "components": [
                {"type": "LandingNavigationObject", "fields": {
                    "m_landingPositions": [{"object": "LandingSpot"}],
                    "m_alignments": [[0, 0, 1], [0, 0, -1]],
                    "m_station": {"object": "", "component": "LandableStation"},
                    "m_orbitSize": 320.0,
                    "m_taggableItem": beacon}},
                {"type": "TaggableItem", "fields": {
                    "m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                    "m_initiallyTaggable": False,
                    "m_isNavigationTaggable": True,
                    "m_tagTime": 0.4}},
                {"type": "TaggableItemNamedText", "fields": {"m_taggableItem": beacon,
                                                             "m_namedText": "awayteam_station_beacon_name"}}]},
            {"name": "LandingSpot"},
            {"name": "Model", "position": STATION_MODEL_OFFSET,
             "components": [{"type": "ModelPlacement", "fields": {"m_model": STATION_MODEL}}]}]}}


def outputs():
    files = {}
    for name, spec in LEVELS.items():
        files[level_path(name)] = dump(level(name, spec))
        files[navigation_path(name)] = dump(floor(name, spec))
    for name, levels in STATIONS.items():
        for lname in levels:
            if lname not in LEVELS:
                raise SystemExit("%s: no level %s" % (name, lname))
        files[station_path(name)] = dump(station(name))
    return files


if __name__ == "__main__":
    sys.exit(generated_files.run(outputs(), "tools/awayteam/away_team_levels.py", "change the tables and run it again"))
