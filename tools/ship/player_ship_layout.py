#!/usr/bin/env python3
"""Writes the player ship's interior template (content/templates/ship/PlayerShip01.json) and the
floor geometry of its navigation meshes (content/navigation/PlayerShip01_<Area>.json).

The layout lives here as a few tables (rooms, doors, stations, airlocks) so that rooms, their
trigger volumes, the walk floors, the named colliders of the grid bake and every reference
between them stay consistent. Ship-local metres: y up, +z towards the bow, +x to starboard.
Run it again after changing a table; the JSON is what the game reads. With --check it writes
nothing and fails when a committed file differs from what it would write (ctest runs that).
Usage: player_ship_layout.py [--check] [content folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

import damage_brushes
import player_ship_fittings
import player_ship_flight
import player_ship_hull
import player_ship_looks
import player_ship_systems

ROOM_HEIGHT = 3.0
FLOOR_THICKNESS = 0.25
WALL_GAP = 0.2  # floors stop short of the walls, so rooms join only through their doors
WALL_THICKNESS = 0.2
SHIP_LAYER = 11  # "ShipInternalColliders"
# "ShipExterior": the hull and what shows only outside it; the interior view leaves the layer out,
# so the hull never hides the crew.
EXTERIOR_LAYER = 17
# The livery material the hull's plating shares with the dock's ship (tools/base/home_base_dock.py).
LIVERY_MATERIAL = "materials/ship/ShipLivery.json"
# The scorch mask's side in texels: about 7 cm of the 35 m hull each.
DAMAGE_MASK_SIZE = 512

# name: (x min, x max, z min, z max, corridor)
ROOMS = {
    "Bridge": (-4.0, 4.0, 8.0, 14.0, False),
    "AccessCorridors": (-1.5, 1.5, -10.0, 8.0, True),
    "MedicalBay": (1.5, 7.5, 2.0, 8.0, False),
    "EscapePodBay": (-7.5, -1.5, 2.0, 8.0, False),
    "CargoBay": (1.5, 9.5, -8.0, 1.0, False),
    "Engineering": (-6.0, 6.0, -16.0, -10.0, False),
}
# Visiting order of per-room passes.
ROOM_ORDER = ["Bridge", "AccessCorridors", "MedicalBay", "EscapePodBay", "CargoBay", "Engineering"]

# name: (room a, room b, centre x, centre z, axis of the wall it sits in: "x" wall runs along x)
DOORS = {
    "Door_BridgeCorridor": ("Bridge", "AccessCorridors", 0.0, 8.0, "x"),
    "Door_MedicalBay": ("AccessCorridors", "MedicalBay", 1.5, 5.0, "z"),
    "Door_EscapePodBay": ("AccessCorridors", "EscapePodBay", -1.5, 5.0, "z"),
    "Door_CargoBay": ("AccessCorridors", "CargoBay", 1.5, -3.5, "z"),
    "Door_Engineering": ("AccessCorridors", "Engineering", 0.0, -10.0, "x"),
}
DOOR_WIDTH = 1.5

# The outside walkable areas on top of each engine: (x min, x max, z min, z max, floor height).
ENGINES = {
    "LeftEngineOutside": (-14.0, -10.0, -18.0, -8.0, 0.5),
    "RightEngineOutside": (10.0, 14.0, -18.0, -8.0, 0.5),
}
# Boarder targets: name: (system object, its health component, room, point, name key, is the reactor)
BOARDER_TARGETS = {
    "Oxygen": ("OxygenSystem", "ShipSystemHealth", "MedicalBay", (3.0, 0.0, 3.0), "SYSTEM_NAME_OXYGEN", False),
    "Gravity": ("GravityGeneratorHealth", "ShipSystemHealth", "EscapePodBay", (-4.5, 0.0, 3.0), "SYSTEM_NAME_GRAVITY",
                False),
    "ShieldGenerator": ("ShieldGenerator", "ShipSystemHealth", "Engineering", (3.0, 0.0, -11.5),
                        "SYSTEM_NAME_SHIELDS", False),
    "Reactor": ("Reactor", "ShipSystemHealthReactor", "Engineering", (-3.0, 0.0, -12.0), "SYSTEM_NAME_REACTOR", True),
}
BOMB_SITE_SIDE = 0.8  # a bomb site sits this far along x from its system's point
BOMB_BOT_ROOMS = ["Bridge", "CargoBay"]
BOMB_TEMPLATE_PATH = "templates/boarders/AndroidBomb.json"
# Engine boarding points: inset from each engine floor's aft edge, approached from the offset
# astern of it; boarders claim a point once this close to the ship.
BOARDING_INSET = 1.0
BOARDING_OFFSET = (0.0, 0.0, -4.0)
BOARDING_CLOSE_TO_SHIP = 40.0
# name: (outside area, internal standing point, external standing point)
AIRLOCKS = {
    "LeftAirlock": ("LeftEngineOutside", (-5.2, 0.0, -13.0), (-11.0, 0.5, -13.0)),
    "RightAirlock": ("RightEngineOutside", (5.2, 0.0, -13.0), (11.0, 0.5, -13.0)),
}

# The ten standalone stations: type: (room, standing point x, z, facing yaw in degrees).
STATIONS = {
    "Captain": ("Bridge", 0.0, 12.6, 0.0),
    "Comms": ("Bridge", -2.8, 11.8, -45.0),
    "Security": ("Bridge", 2.8, 11.8, 45.0),
    "WeaponFront": ("Bridge", 0.0, 9.8, 180.0),
    "Engineering": ("Engineering", 0.0, -14.6, 180.0),
    "WeaponRear": ("Engineering", 3.6, -14.6, 180.0),
    "Medical": ("MedicalBay", 5.6, 5.0, 90.0),
    "CargoBay": ("CargoBay", 5.0, -1.0, 0.0),
    "WeaponRight": ("CargoBay", 8.2, -6.2, 90.0),
    "WeaponLeft": ("EscapePodBay", -6.2, 3.6, -90.0),
    # The escape pods share one outer hatch in the hull.
    "EscapePod0": ("EscapePodBay", -6.2, 6.2, -90.0),
    "EscapePod1": ("EscapePodBay", -4.2, 2.8, 180.0),
}
ESCAPE_PODS = ["EscapePod0", "EscapePod1"]
POD_COUNTDOWN = 5.0  # seconds from the order to the launch
POD_PUSH_AWAY_SPEED = 2.0  # m/s off the ship, beside the ship's own speed
POD_VELOCITY_DAMP = 0.1  # share of its drift a pod loses each second
POD_SEAT_HEIGHT = 0.8
POD_RADIUS = 0.7
POD_TINT = (0.95, 0.6, 0.2, 1)

# The grid covers the interior; square (0, 0) sits at the start corner. Its squares are baked
# into TACTICAL_GRID_PATH by "gridbake".
TACTICAL_GRID_PATH = "grids/PlayerShip01_TacticalGrid.json"
FIRE_TEMPLATE_PATH = "templates/fire/OnBoardFirePiece.json"
TACTICAL_GRID = {
    "m_gridSpaceSize": 0.8,
    "m_gridStartPositionShipLocal": [-7.2, 0.0, -15.6],
    "m_gridEndPositionShipLocal": [9.6, 0.0, 14.0],
    "m_fireDistance": 4,
    "m_coverDistance": 6,
    "m_airlockWaitingSpaceX": 2,
    "m_airlockWaitingSpaceZ": 3,
    "m_bakedGrid": TACTICAL_GRID_PATH,
}

# The crew role that belongs at a station; the crew start seated at these.
STATION_ROLES = {
    "Captain": "crew/roles/CrewRole_Captain.json",
    "Comms": "crew/roles/CrewRole_Comms.json",
    "Security": "crew/roles/CrewRole_SecurityOfficer.json",
    "Engineering": "crew/roles/CrewRole_Engineer.json",
}
STATION_FIELDS = {
    "Captain": "m_pilotStation", "Security": "m_defenceStation", "Comms": "m_commsStation",
    "Medical": "m_medicalStation", "Engineering": "m_engineerStation", "CargoBay": "m_tractorBeamStation",
    "WeaponFront": "m_frontWeaponStation", "WeaponRear": "m_rearWeaponStation",
    "WeaponLeft": "m_leftWeaponStation", "WeaponRight": "m_rightWeaponStation",
}

# The stations with their own components (the others are plain stations for now).
WEAPON_STATIONS = ["WeaponFront", "WeaponRear", "WeaponLeft", "WeaponRight"]
# Stations a key press sends the selected crew member to (the interaction stack's button numbers):
# H, or the pad's top action button while the order cursor is out, for the medical bay.
STATION_HOTKEYS = {"Medical": [20, 2]}
STATION_COMPONENTS = dict({"Captain": "PilotStation", "Security": "DefenseStation", "Engineering": "EngineerStation",
                           "Comms": "CommsStation", "Medical": "MedicalBayStation", "CargoBay": "TractorBeamStation",
                           **{pod: "EscapePodStation" for pod in ESCAPE_PODS}},
                          **{kind: "WeaponStation" for kind in WEAPON_STATIONS})
# The sprite a crew card shows for a member at each kind of station.
STATION_ICONS = dict({"Captain": "Icon_Station_Pilot", "Security": "Icon_Station_Defence",
                      "Engineering": "Icon_Station_Engineer", "Comms": "Icon_Station_Comms",
                      "Medical": "Icon_Station_MedBay", "CargoBay": "Icon_Station_TractorBeam",
                      **{pod: "Icon_Station_EscapePod" for pod in ESCAPE_PODS}},
                     **{kind: "Icon_Station_Weapon" for kind in WEAPON_STATIONS})
# A turret's travel in degrees (yaw either way, pitch down and up) and the share of time the best
# gunner still aims badly.
TURRET_YAW_LIMIT = 90.0
TURRET_PITCH_LIMITS = (-30.0, 45.0)
TURRET_BAD_AIM_AT_BEST = 0.05
TURRET_MUZZLE = (0.0, 2.6, 1.6)  # station-local, on the hull above the console
SKILLS = "crew/skills/"
# Friendly ships and the player team's other damage receivers block a turret's fire.
FRIENDLY_FIRE_MASK = 1 << 13  # "PlayerTeamDamageReceiver"
# On board each side's receivers have a layer of their own ("PlayerTeamOnBoardDamageReceiver":
# crew, passengers, the ship's systems; "EnemyTeamOnBoardDamageReceiver": boarders), so that a
# team's splash never reaches its own side; the player's damage never reaches the player's hull.
ONBOARD_ENEMY_TEAM_LAYER = 16
# In space the enemy ships are on a layer of their own ("EnemyTeamDamageReceiver"), which the
# enemies' damage never reaches; the player's damage never reaches the player's own exterior.
ENEMY_TEAM_LAYER = 18
DAMAGE_LAYERS = {
    "m_damageLayersAll": -1,
    "m_damageLayersEnemySource": ~((1 << ONBOARD_ENEMY_TEAM_LAYER) | (1 << ENEMY_TEAM_LAYER)),
    "m_damageLayersPlayerSource": ~((1 << player_ship_systems.ONBOARD_PLAYER_TEAM_LAYER) | FRIENDLY_FIRE_MASK |
                                    (1 << EXTERIOR_LAYER)),
}


def station_fields(kind, base):
    """The references and tuning of a station component beyond the base station's."""
    reactor = ref("Systems/Reactor", "ShipReactor")
    flight = ref("Flight", "PlayerShipMotionControl")
    if kind == "Captain":
        return {"m_stationUIPanelReference": "StationPanel_Pilot", "m_canBeDisabledByHack": True,
                "m_motionController": flight,
                "m_navigationSystem": ref("Flight", "ShipNavigationSystem"),
                "m_aggressiveCombat": SKILLS + "Skill_Pilot_AggressiveCombat.json",
                "m_defensiveCombat": SKILLS + "Skill_Pilot_DefensiveCombat.json",
                "m_shipStations": ref("Stations", "ShipStations")}
    if kind == "Security":
        return {"m_stationUIPanelReference": "StationPanel_Defence",
                "m_canBeDisabledByHack": True, "m_shipMotionControl": flight, "m_reactor": reactor,
                "m_shipSystems": ref("", "ShipSystems"),
                "m_shields": [ref("Systems/Shield%d" % i, "ShipShieldDamageable")
                              for i in range(player_ship_systems.SHIELD_SECTIONS)],
                "m_shieldGeneratorHealth": ref("Systems/ShieldGenerator", "ShipSystemHealth"),
                "m_shieldRecharger": ref("Systems/ShieldRecharger", "ShipShieldRechargeReactorPower")}
    if kind in ESCAPE_PODS:
        return {"m_stationUIPanelReference": "StationPanel_EscapePod", "m_animator": ref(base, "Animator"), "m_countdownTime": POD_COUNTDOWN,
                "m_podRigidbody": ref(base + "/Pod", "RigidBody"),
                "m_podTractorBeamable": ref(base + "/Pod", "TractorBeamGrabbableObject"),
                "m_pushAwayVelocity": POD_PUSH_AWAY_SPEED, "m_velocityDamp": POD_VELOCITY_DAMP,
                "m_attachTransform": ref(base + "/Pod/Attach"),
                "m_podHatch": ref(base + "/Hatch", "EscapePodHatch"), "m_shipMotionControl": flight}
    if kind == "CargoBay":
        return {"m_stationUIPanelReference": "StationPanel_TractorBeam",
                "m_tractorBeam": ref("Systems/TractorBeam", "TractorBeam")}
    if kind == "Engineering":
        return {"m_stationUIPanelReference": "StationPanel_Engineer", "m_canBeDisabledByHack": True,
                "m_reactor": reactor,
                "m_boost2": SKILLS + "Skill_Engineer_Boost2.json", "m_boost3": SKILLS + "Skill_Engineer_Boost3.json"}
    if kind == "Comms":
        return {"m_stationUIPanelReference": "StationPanel_Comms",
                "m_canBeDisabledByHack": True, "m_hackSpeedSkill": SKILLS + "Skill_Grade_HackSpeed.json",
                "m_numToSpawn": 3, "m_friendlyFighterSpawnDistance": 150.0}
    if kind == "Medical":
        return {"m_stationUIPanelReference": "StationPanel_MedBay",
                "m_systemReference": ref("Systems/UpgradeSlots/MedBay", "ShipUpgradeSystemReference")}
    if kind in WEAPON_STATIONS:
        return {"m_stationUIPanelReference": "StationPanel_Weapon", "m_canBeDisabledByHack": True,
                "m_shipTurret": ref(base, "ShipTurretWeapon"),
                "m_autoSwitchSkill": SKILLS + "Skill_Weapons_AutoSwitch.json",
                "m_aimingSkill": SKILLS + "Skill_Grade_Aiming.json",
                "m_maxRotationX": TURRET_YAW_LIMIT, "m_minRotationX": -TURRET_YAW_LIMIT,
                "m_minRotationY": TURRET_PITCH_LIMITS[0], "m_maxRotationY": TURRET_PITCH_LIMITS[1],
                "m_rotationNodeY": ref(base + "/TurretYaw"), "m_rotationNodeX": ref(base + "/TurretYaw/TurretPitch"),
                "m_currentAimingDirectionNode": ref(base + "/TurretYaw/TurretPitch/Muzzle"),
                "m_reactor": reactor, "m_shipMotionControl": flight,
                "m_badAimTimeMaxSkill": TURRET_BAD_AIM_AT_BEST, "m_fireSpawnNode": ref(base + "/FireSpawn"),
                "m_friendlyFireLayer": FRIENDLY_FIRE_MASK,
                "m_powerProvider": ref(base, "ShipTurretPowerProviderReactor"),
                "m_targetFinder": ref(base, "TargetFinderPlayerTurret"),
                **player_ship_systems.weapon_pod_station_fields(ref, kind)}
    return {}


# Every gun starts with the starting cannon, fired from its muzzle as the player's team, drawing on
# the weapons' reactor power.
STARTING_WEAPON = "weapons/PlayerStartingCannon.json"
DAMAGE_TEAM_PLAYER = 1


def turret_components(base):
    # The finders choose in turn, one each frame of four.
    index = sorted(WEAPON_STATIONS).index(base.split("/")[-1])
    return [{"type": "TargetFinderPlayerTurret", "fields": {
                "m_currentDirectionForward": ref(base + "/TurretYaw/TurretPitch/Muzzle"),
                "m_basicAimForwardNode": ref(base), "m_index": index}},
            {"type": "ShipTurretWeapon", "fields": {
                "m_weaponDefinition": STARTING_WEAPON, "m_damageTeam": DAMAGE_TEAM_PLAYER,
                "m_fromTarget": ref("", "PlayerShipTargetIdentifier"), "m_audioVoice": ref(base),
                "m_powerProvider": ref(base, "ShipTurretPowerProviderReactor"),
                "m_firingTransforms": [ref(base + "/TurretYaw/TurretPitch/Muzzle")]}},
            {"type": "ShipTurretPowerProviderReactor", "fields": {
                "m_reactorSetting": ref("Systems/Power/WeaponPower", "ReactorDrivenSystem")}}]


def station_children(kind, base):
    """The turret's yaw and pitch nodes with the muzzle, and where an overdriven gun starts a fire;
    a pod's inner hatch."""
    if kind in ESCAPE_PODS:
        # The pod body leaves the ship on its own, with its occupant attached: it drifts, and the
        # beam grabs it, only once the eject animation is over. Its marker, named after the one
        # inside, shows only while the beam could take it: never while the pod sits in its bay.
        pod_path = base + "/Pod"
        pod = obj("Pod", (0, POD_SEAT_HEIGHT, 0), [
            {"type": "RigidBody", "fields": {"m_isKinematic": True, "m_useGravity": False}},
            # A trigger gives the body its place in the simulation and touches nothing aboard.
            {"type": "SphereCollider", "fields": {"m_radius": POD_RADIUS, "m_isTrigger": True}},
            {"type": "TractorBeamGrabbableObject", "fields": {
                "m_objectName": "escapepod_panel_title", "m_startGrabbable": False}},
            {"type": "TaggableItem", "fields": {
                "m_taggableUIItemPrefab": "templates/overlays/TagMarkerEscapePod.json",
                "m_initiallyTaggable": False, "m_isNavigationTaggable": True, "m_tagTime": 0.4}},
            {"type": "TaggableItemNamedText", "fields": {
                "m_taggableItem": ref(pod_path, "TaggableItem"), "m_namedText": "escapepod_panel_title"}},
            {"type": "TractorBeamTaggableItem", "fields": {
                "m_taggableItem": ref(pod_path, "TaggableItem"),
                "m_tractorBeamItem": ref(pod_path, "TractorBeamGrabbableObject")}}], [
            obj("Attach", (0, -POD_SEAT_HEIGHT, 0)),
            model("Shell", "models/Crate.gltf", (0, 0, 0), scale=(0.9, 1.1, 0.9), tint=POD_TINT),
        ])
        return [obj("Hatch", components=[{"type": "EscapePodHatch", "fields": {
            "m_externalHatch": ref("EscapePodExternalHatch", "EscapePodExternalHatch")}}]), pod]
    if kind not in WEAPON_STATIONS:
        return []
    pitch = [obj("Muzzle")] + player_ship_systems.weapon_pod_mounts(obj, kind)
    return [obj("TurretYaw", TURRET_MUZZLE, children=[obj("TurretPitch", children=pitch)]),
            obj("FireSpawn", (0, 0, 0.5))]


# Equipment racks against a wall: (room, x, z, yaw turning the rack's front (+z) into the room).
RACKS = [("CargoBay", 3.0, -7.2, 0.0), ("EscapePodBay", -3.0, 7.2, 180.0)]
# In the rack's own space: the slots side by side at hand height, where the crew member stands to
# use it, and the height of its touch target (which moves aside over a lone item, by m_moveBy).
RACK_SLOTS = [(-0.375, 1.0, 0.1), (0.375, 1.0, 0.1)]
RACK_STANDING_POINT = (0.0, 0.0, 0.9)
# The gear each rack's upgrade slot stocks it with at the start of a mission.
RACK_GEAR = [["templates/gear/PhaseRifle.json", "templates/gear/MedicalKit.json"],
             ["templates/gear/FireExtinguisher.json", "templates/gear/SpaceSuit.json"]]
RACK_TOUCH_HEIGHT = 0.9
CARGO_DOOR = ("CargoBay", 9.5, -3.5)  # the external door in the cargo bay's starboard hull
# Where a docked ship's boarders come aboard: from the docking tube outside the cargo-bay door
# (off the walkable floor) onto the bay's floor, facing in.
BOARDER_DOCK_START = (10.5, 0.0, -3.5)
BOARDER_DOCK_END = (7.5, 0.0, -3.5)
BOARDER_DOCK_YAW = -90.0
# Tractor-beam points, ship-local: outside the cargo-bay door, the bay's resting points, the eject point.
TRACTOR_EXTERNAL = (13.0, 0.0, -3.5)
TRACTOR_MAIN_REST = (6.0, 0.0, -3.5)
TRACTOR_SMALL_RESTS = [(6.0, 0.0, -6.5), (6.0, 0.0, -0.5), (4.0, 0.0, -6.5)]
TRACTOR_EJECT = (30.0, 0.0, -3.5)
# The beam's emitter, high on the bay's side of the cargo-bay door: the beam is drawn from here.
TRACTOR_EMITTER = (9.0, 2.5, -3.5)
TRACTOR_BEAM_TINT = (0.4, 1.6, 1.9, 1)
CARGO_DOOR_WIDTH = 3.0

# Looks: floor tints per room (seen from above they tell the rooms apart).
ROOM_TINTS = {
    "Bridge": (0.35, 0.55, 0.95, 1),
    "AccessCorridors": (0.75, 0.75, 0.75, 1),
    "MedicalBay": (0.45, 0.9, 0.5, 1),
    "EscapePodBay": (0.95, 0.85, 0.35, 1),
    "CargoBay": (0.8, 0.55, 0.35, 1),
    "Engineering": (0.9, 0.4, 0.35, 1),
}
FLOOR_BRIGHTNESS = 1.15  # the floor model's own grey is dark
ENGINE_TINT = (0.3, 0.3, 0.45, 1)
CARGO_DOOR_TINT = (1.0, 0.25, 0.2, 1)
AIRLOCK_TINT = (0.3, 0.95, 0.95, 1)
DOOR_TINT = (1.9, 1.4, 0.4, 1)
CONSOLE_TINT = (1.2, 1.3, 1.5, 1)


# The room lights: one configuration asset per situation a room can be in.
LIGHTING = "ship/lighting/RoomLighting_"
ROOM_LIGHTING_CONFIGS = {
    "m_defaultLighting": "Default", "m_stealthLighting": "Stealth", "m_standardAlert": "StandardAlert",
    "m_lowOxygenAlert": "LowOxygen", "m_lowOxygenFatalAlert": "LowOxygenFatal",
    "m_subCriticalAlert": "SubCritical", "m_subCriticalWithLowOxygenAlert": "SubCriticalLowOxygen",
    "m_criticalAlert": "Critical",
}
# Purge groups: name and rooms; the defence panel addresses them by index.
PURGE_GROUPS = [("CargoBay", ["CargoBay"]), ("MedicalBay", ["MedicalBay"]), ("EscapePodBay", ["EscapePodBay"])]


def room_lighting_fields(name):
    fields = {field: LIGHTING + config + ".json" for field, config in ROOM_LIGHTING_CONFIGS.items()}
    fields.update({"m_shipRoomAtmosphere": ref("Rooms/" + name, "ShipRoomAtmosphere"),
                   "m_reactor": ref("Systems/Reactor", "ShipReactor"),
                   "m_relatedRoom": ref("Rooms/" + name, "ShipRoomArea"),
                   "m_motionController": ref("Flight", "PlayerShipMotionControl")})
    return fields


def ref(path, component=None):
    r = {"object": path}
    if component:
        r["component"] = component
    return r


def box(centre, size, trigger=False):
    fields = {"m_center": list(centre), "m_size": list(size)}
    if trigger:
        fields["m_isTrigger"] = True
    return {"type": "BoxCollider", "fields": fields}


def obj(name, position=(0, 0, 0), components=None, children=None, layer=None, rotation=None):
    o = {"name": name}
    if any(position):
        o["position"] = list(position)
    if rotation:
        o["rotation"] = list(rotation)
    if layer is not None:
        o["layer"] = layer
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def rect_centre(x0, x1, z0, z1):
    return ((x0 + x1) / 2, (z0 + z1) / 2)


def floor_box(name, x0, x1, z0, z1, top=0.0):
    cx, cz = rect_centre(x0, x1, z0, z1)
    return obj(name, (cx, top - FLOOR_THICKNESS / 2, cz),
               [box((0, 0, 0), (x1 - x0, FLOOR_THICKNESS, z1 - z0))], layer=SHIP_LAYER)


def door_span(door):
    a, b, x, z, axis = DOORS[door]
    half = DOOR_WIDTH / 2
    if axis == "x":
        return (x - half, x + half, z - WALL_GAP - 0.05, z + WALL_GAP + 0.05)
    return (x - WALL_GAP - 0.05, x + WALL_GAP + 0.05, z - half, z + half)


def model(name, path, position, yaw=0.0, scale=(1, 1, 1), tint=(1, 1, 1, 1)):
    o = obj(name, position, [{"type": "ModelPlacement", "fields": {"m_model": path, "m_tint": list(tint)}}],
            rotation=(0, yaw, 0) if yaw else None)
    if scale != (1, 1, 1):
        o["scale"] = list(scale)
    return o


# The engines' exhausts at the back of the nacelles: (x, y, z). The flames start at a low idle; the
# motion model then sets their burn from the ship's speed.
EXHAUSTS = {"LeftExhaust": (-12.0, -1.35, -19.3), "RightExhaust": (12.0, -1.35, -19.3)}
EXHAUST_IDLE = 0.35


# Reaction-control thrusters: (name, position, puff direction as a rotation about up, yaw sign). Each
# puffs while the ship turns its way: a nose thruster pushes the nose, a tail one the tail, so the
# left nose and right tail fire together for a turn to the right (positive yaw), and the other two
# for a turn to the left.
RCS_THRUSTERS = [
    ("RCSNoseLeft", (-3.5, 0.0, 17.0), -90, 1.0),
    ("RCSNoseRight", (3.5, 0.0, 17.0), 90, -1.0),
    ("RCSTailLeft", (-15.0, 0.0, -12.0), -90, -1.0),
    ("RCSTailRight", (15.0, 0.0, -12.0), 90, 1.0),
]


def rcs_thruster(name, position, yaw, sign):
    path = "Exterior/%s" % name
    puff = {"type": "ParticleSystem", "fields": {
        "m_playOnAwake": False, "m_looping": True, "m_duration": 1.0, "m_rateOverTime": 0.0,
        "m_emissionEnabled": False, "m_startLifetime": [0.25, 0.5], "m_startSpeed": [8.0, 12.0],
        "m_startSize": [1.2, 2.0], "m_startColor": [0.9, 0.95, 1.0, 0.9], "m_endColor": [0.75, 0.85, 1.0, 0.0],
        "m_endSizeFactor": 3.0, "m_maxParticles": 40, "m_shape": "Cone", "m_shapeAngle": 12,
        "m_simulationSpace": "Local"}}
    emitter = {"type": "RCSEffectEmitter", "fields": {
        "m_angularEmit": True, "m_angularMultiplier": [0.0, sign, 0.0], "m_shipMotion": ref("", "GenericShipMotionController"),
        "m_particleSystems": [ref(path, "ParticleSystem")], "m_audioVoice": ref(path), "m_maxRate": 30,
        "m_angularThreshold": 5.0, "m_minimumTimeOn": 0.3}}
    return obj(name, position, [puff, {"type": "ParticleSystemRenderer"}, emitter], layer=EXTERIOR_LAYER,
               rotation=(0, yaw, 0))


def exterior():
    """The ship seen from outside: the hull model, the two exhausts with flame and trail, and the
    reaction-control thrusters."""
    hull = model("Hull", "models/PlayerShipHull.gltf", (0, 0, 0))
    hull["layer"] = EXTERIOR_LAYER
    # The plating draws the holder's one copy of the livery material, which the livery component
    # dresses from the campaign's ship record when the ship starts.
    hull["components"].append({"type": "MaterialFromSharedHolder", "fields": {
        "m_sharedMaterialHolder": ref("Exterior", "SharedMaterialHolder")}})
    parts = [hull]
    for name, position in EXHAUSTS.items():
        flame = model("Flame", "models/ExhaustFlame.gltf", (0, 0, 0))
        flame["layer"] = EXTERIOR_LAYER
        parts.append(obj(name, position, [
            {"type": "EffectEngineExhaustController", "fields": {
                "m_targetAmount": EXHAUST_IDLE, "m_flame": ref("Exterior/%s/Flame" % name),
                "m_flameLength": 7.0, "m_flameWidthMin": 0.8, "m_flameWidthMax": 1.2}},
            {"type": "TrailRenderer", "fields": {
                "m_time": 1.5, "m_minVertexDistance": 0.5, "m_startWidth": 2.0, "m_endWidth": 0.0,
                "m_startColor": [1.0, 0.6, 0.3, 0.6], "m_endColor": [1.0, 0.4, 0.2, 0.0]}}],
            children=[flame], layer=EXTERIOR_LAYER))
    parts += [rcs_thruster(*thruster) for thruster in RCS_THRUSTERS]
    # The hull sections' hits scorch the plating: one mask over the livery's texture space, which
    # the livery's shared copy reads.
    livery = [{"type": "SharedMaterialHolder"},
              {"type": "SetShipLiveryTexture", "fields": {
                  "m_sharedMaterialHolder": ref("Exterior", "SharedMaterialHolder"),
                  "m_materialsToUpdate": [LIVERY_MATERIAL]}},
              {"type": "DamageableMeshSharedMask", "fields": {
                  "m_textureSize": [DAMAGE_MASK_SIZE, DAMAGE_MASK_SIZE],
                  "m_sharedMaterialHolder": ref("Exterior", "SharedMaterialHolder"),
                  "m_materialsToSetUp": [LIVERY_MATERIAL], "m_shaderPropertyNamePerMaterial": ["_DamageMask"],
                  "m_damageBrushes": damage_brushes.paths()}}]
    return obj("Exterior", (0, 0, 0), livery, children=parts, layer=EXTERIOR_LAYER)


def wall_gaps():
    """Openings in the walls: (axis of the wall, wall coordinate, centre along it, width)."""
    gaps = [(axis, z if axis == "x" else x, x if axis == "x" else z, DOOR_WIDTH)
            for (_, _, x, z, axis) in DOORS.values()]
    gaps.append(("z", CARGO_DOOR[1], CARGO_DOOR[2], CARGO_DOOR_WIDTH))
    for _, (_, inner, _) in AIRLOCKS.items():
        x = ROOMS["Engineering"][0] if inner[0] < 0 else ROOMS["Engineering"][1]
        gaps.append(("z", x, inner[2], DOOR_WIDTH))
    return gaps


def wall_segments(axis, at, lo, hi):
    cuts = sorted((c - w / 2, c + w / 2) for a, coord, c, w in wall_gaps() if a == axis and abs(coord - at) < 1e-6
                  and lo < c < hi)
    segments, start = [], lo
    for a, b in cuts:
        if a > start:
            segments.append((start, a))
        start = max(start, b)
    if hi > start:
        segments.append((start, hi))
    return segments


def visuals():
    out = []
    for name in ROOM_ORDER:
        x0, x1, z0, z1, _ = ROOMS[name]
        cx, cz = rect_centre(x0, x1, z0, z1)
        tint = tuple(c * FLOOR_BRIGHTNESS for c in ROOM_TINTS[name][:3]) + (1,)
        out.append(model("Floor_" + name, "models/FloorTile.gltf", (cx, 0, cz), 0, ((x1 - x0) / 2, 1, (z1 - z0) / 2),
                         tint))
        for z in (z0, z1):
            for i, (a, b) in enumerate(wall_segments("x", z, x0, x1)):
                out.append(model("Wall_%s_z%g_%d" % (name, z, i), "models/Wall.gltf", ((a + b) / 2, 0, z), 0,
                                 ((b - a) / 2, 1, 1)))
        for x in (x0, x1):
            for i, (a, b) in enumerate(wall_segments("z", x, z0, z1)):
                out.append(model("Wall_%s_x%g_%d" % (name, x, i), "models/Wall.gltf", (x, 0, (a + b) / 2), 90,
                                 ((b - a) / 2, 1, 1)))
    for area, (x0, x1, z0, z1, y) in ENGINES.items():
        cx, cz = rect_centre(x0, x1, z0, z1)
        out.append(model("Floor_" + area, "models/FloorTile.gltf", (cx, y, cz), 0, ((x1 - x0) / 2, 1, (z1 - z0) / 2),
                         ENGINE_TINT))
    for door, (_, _, x, z, axis) in DOORS.items():
        out.append(model(door, "models/Door.gltf", (x, 0, z), 0 if axis == "x" else 90, (0.8, 1, 1), DOOR_TINT))
    out.append(model("CargoBayDoor", "models/Door.gltf", (CARGO_DOOR[1], 0, CARGO_DOOR[2]), 90, (1.6, 1, 1.5),
                     CARGO_DOOR_TINT))
    for lock, (_, inner, _) in AIRLOCKS.items():
        x = ROOMS["Engineering"][0] if inner[0] < 0 else ROOMS["Engineering"][1]
        out.append(model(lock, "models/Door.gltf", (x, 0, inner[2]), 90, (0.8, 1, 1.5), AIRLOCK_TINT))
    for i, (room, x, z, yaw) in enumerate(RACKS):
        out.append(model("Rack%d" % i, "models/Crate.gltf", (x, 0, z)))
    return out


NAV_SETTINGS = {"m_agentRadius": 0.3, "m_agentHeight": 1.8, "m_agentClimb": 0.3, "m_cellSize": 0.1,
                "m_cellHeight": 0.1}
DOOR_OBSTACLE = "templates/doors/DoorObstacle.json"


def nav_geometry_path(area):
    return "navigation/PlayerShip01_%s.json" % area


def floor_rects(area):
    """The walkable rectangles of an area: (x0, x1, z0, z1, height)."""
    if area == "Interior":
        rects = [(x0 + WALL_GAP, x1 - WALL_GAP, z0 + WALL_GAP, z1 - WALL_GAP, 0.0)
                 for (x0, x1, z0, z1, _) in (ROOMS[n] for n in ROOM_ORDER)]
        return rects + [door_span(d) + (0.0,) for d in DOORS]
    x0, x1, z0, z1, y = ENGINES[area]
    return [(x0, x1, z0, z1, y)]


def nav_geometry(area):
    vertices, triangles = [], []
    for x0, x1, z0, z1, y in floor_rects(area):
        base = len(vertices)
        vertices += [[x0, y, z0], [x0, y, z1], [x1, y, z1], [x1, y, z0]]
        # (v1-v0)x(v2-v0) points up for these windings.
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    cuts = []
    if area == "Interior":
        for door in DOORS:
            x0, x1, z0, z1 = door_span(door)
            cuts.append({"m_center": [(x0 + x1) / 2, 0.0, (z0 + z1) / 2], "m_size": [x1 - x0, 2.0, z1 - z0]})
    return {"type": "NavMeshGeometry", "fields": {"m_settings": NAV_SETTINGS, "m_vertices": vertices,
                                                  "m_triangles": triangles, "m_cutVolumes": cuts}}


def build():
    children = []

    # Walkable areas and their airlock connection tables. Each area names the airlock to take
    # first toward every other area; the engines reach each other through the interior.
    interior = "NavAreas/Interior"
    connections = {
        "Interior": [{"m_toNavMeshArea": ref("NavAreas/" + area, "NavMeshArea"),
                      "m_airlockToArea": ref("Airlocks/" + lock, "ShipTraversableAirlock")}
                     for lock, (area, _, _) in AIRLOCKS.items()],
    }
    for lock, (area, _, _) in AIRLOCKS.items():
        connections[area] = [{"m_toNavMeshArea": ref(interior, "NavMeshArea"),
                              "m_airlockToArea": ref("Airlocks/" + lock, "ShipTraversableAirlock")}]
        for other_lock, (other, _, _) in AIRLOCKS.items():
            if other != area:
                connections[area].append({"m_toNavMeshArea": ref("NavAreas/" + other, "NavMeshArea"),
                                          "m_airlockToArea": ref("Airlocks/" + lock, "ShipTraversableAirlock")})
    nav_areas = [obj("Interior", components=[
        {"type": "NavMeshArea", "fields": {"m_airlockConnections": connections["Interior"]}},
        {"type": "NavMeshSurface", "fields": {"m_geometry": nav_geometry_path("Interior")}}])]
    for area in ENGINES:
        nav_areas.append(obj(area, components=[
            {"type": "NavMeshArea", "fields": {"m_airlockConnections": connections[area], "m_isExternal": True}},
            {"type": "NavMeshSurface", "fields": {"m_geometry": nav_geometry_path(area)}}]))
    children.append(obj("NavAreas", children=nav_areas))

    # Walk floors: the touchable deck of each area, over the whole area.
    walk = [obj("InteriorFloor", (0, -0.01, -1.0), [
        box((0, 0, 0), (20.0, 0.02, 31.0)),
        # The interior deck also takes taps that miss the ship: they deselect.
        {"type": "WalkCollider", "fields": {"m_navMeshArea": ref(interior, "NavMeshArea"),
                                            "m_interactionEnabled": True, "m_bclickOutsideTarget": True}}])]
    for area, (x0, x1, z0, z1, y) in ENGINES.items():
        cx, cz = rect_centre(x0, x1, z0, z1)
        walk.append(obj(area + "Floor", (cx, y - 0.01, cz), [
            box((0, 0, 0), (x1 - x0, 0.02, z1 - z0)),
            {"type": "WalkCollider", "fields": {"m_navMeshArea": ref("NavAreas/" + area, "NavMeshArea"),
                                                "m_interactionEnabled": True}}]))
    children.append(obj("WalkFloors", children=walk))

    # Rooms: trigger volume, air, light, reference point, connections and external doors.
    rooms = []
    for name in ROOM_ORDER:
        x0, x1, z0, z1, corridor = ROOMS[name]
        cx, cz = rect_centre(x0, x1, z0, z1)
        conns = []
        for door, (a, b, _, _, _) in DOORS.items():
            if name in (a, b):
                other = b if name == a else a
                conns.append({"m_doors": [ref("Doors/" + door, "ShipOpenableDoor")],
                              "m_toRoom": ref("Rooms/" + other, "ShipRoomArea")})
        fields = {
            "m_lighting": ref("Rooms/" + name, "ShipRoomLighting"),
            "m_atmosphere": ref("Rooms/" + name, "ShipRoomAtmosphere"),
            "m_connections": conns,
            "m_externalDoors": [ref("CargoBayDoor", "ShipExternalDoor")] if name == CARGO_DOOR[0] else [],
            "m_roomPosition": ref("Rooms/" + name + "/RoomPosition"),
            "m_isCorridor": corridor,
        }
        rooms.append(obj(name, (cx, ROOM_HEIGHT / 2, cz), [
            box((0, 0, 0), (x1 - x0, ROOM_HEIGHT, z1 - z0), trigger=True),
            {"type": "ShipRoomArea", "fields": fields},
            {"type": "ShipRoomLighting", "fields": room_lighting_fields(name)},
            {"type": "ShipRoomAtmosphere"},
        ], [obj("RoomPosition", (0, -ROOM_HEIGHT / 2, 0))]))
    children.append(obj("Rooms", children=rooms))
    children.append(obj("RoomLookup", components=[{"type": "ShipRoomLookup", "fields": {
        "m_bridge": ref("Rooms/Bridge", "ShipRoomArea"),
        "m_engineering": ref("Rooms/Engineering", "ShipRoomArea"),
        "m_accessCorridors": ref("Rooms/AccessCorridors", "ShipRoomArea"),
        "m_escapePodBay": ref("Rooms/EscapePodBay", "ShipRoomArea"),
        "m_cargoBay": ref("Rooms/CargoBay", "ShipRoomArea"),
        "m_allRooms": [ref("Rooms/" + n, "ShipRoomArea") for n in ROOM_ORDER],
    }}]))

    # Internal doors: the trigger volume characters open them with, and the door's own collider
    # for the grid bake.
    doors = []
    for door, (a, b, x, z, axis) in DOORS.items():
        # Turned so that the door's width runs along its local x.
        doors.append(obj(door, (x, ROOM_HEIGHT / 2, z), [box((0, 0, 0), (DOOR_WIDTH, ROOM_HEIGHT, 2.0), trigger=True),
                          {"type": "ShipOpenableDoor", "fields": {"m_obstaclePrefab": DOOR_OBSTACLE}}],
                         [obj("DoorLeaf", components=[box((0, 0, 0), (DOOR_WIDTH, ROOM_HEIGHT, 0.1))], layer=SHIP_LAYER)],
                         rotation=(0, 0 if axis == "x" else 90, 0)))
    children.append(obj("Doors", children=doors))

    room, x, z = CARGO_DOOR
    children.append(obj("CargoBayDoor", (x, ROOM_HEIGHT / 2, z), [
        box((0, 0, 0), (1.5, ROOM_HEIGHT, 3.0), trigger=True),
        {"type": "ShipExternalDoor", "fields": {
            "m_room": ref("Rooms/" + room, "ShipRoomArea"),
            "m_totalShipDrainTime": 20.0,
            "m_physicsBlocker": ref("CargoBayDoor/ExternalDoorPhysicsBlocker", "BoxCollider"),
            "m_breachPoint": ref("CargoBayDoor/BreachPoint")}}],
        [obj("ExternalDoorPhysicsBlocker", components=[box((0, 0, 0), (0.2, ROOM_HEIGHT, 3.0))], layer=SHIP_LAYER),
         obj("BreachPoint", (0.5, 0, 0))]))

    # Airlocks from engineering to the outside of each engine.
    airlocks = []
    for lock, (area, inner, outer) in AIRLOCKS.items():
        base = "Airlocks/" + lock
        airlocks.append(obj(lock, inner, [
            {"type": "ShipTraversableAirlock", "fields": {
                "m_interactionStartPositions": [ref(base + "/InteractionPosition", "InteractionPosition")],
                "m_containerAreaOverride": ref(interior, "NavMeshArea"),
                "m_navMeshAreaInternal": ref(interior, "NavMeshArea"),
                "m_navMeshAreaExternal": ref("NavAreas/" + area, "NavMeshArea"),
                "m_internalPosition": ref(base + "/InternalPosition"),
                "m_externalPosition": ref(base + "/ExternalPosition")}}], [
            obj("InteractionPosition", components=[{"type": "InteractionPosition"}]),
            obj("InternalPosition"),
            obj("ExternalPosition", tuple(o - i for o, i in zip(outer, inner))),
        ]))
    children.append(obj("Airlocks", children=airlocks))

    # Stations: where the crew member stands, and the panel it works at; a tap on the panel orders
    # the selected crew member to the station.
    stations = []
    for kind, (room, x, z, yaw) in STATIONS.items():
        base = "Stations/" + kind
        component = STATION_COMPONENTS.get(kind, "Station")
        fields = {
            "m_stationType": "EscapePod" if kind in ESCAPE_PODS else kind,
            "m_enterStationTrigger": "EnterStation",
            "m_exitStationTrigger": "ExitStation",
            "m_associatedRoleType": STATION_ROLES.get(kind),
            "m_stationIcon": STATION_ICONS.get(kind, ""),
            "m_interactionStartPositions": [ref(base + "/InteractionPosition", "InteractionPosition")],
            "m_containerAreaOverride": ref(interior, "NavMeshArea"),
            "m_selectableItem": ref(base + "/Panel", "InteractiveItemUISelectable")}
        fields.update(station_fields(kind, base))
        components = [{"type": component, "fields": fields}]
        if kind in ESCAPE_PODS:
            components.append({"type": "Animator", "fields": {"m_stateMachine": "animation/EscapePodAnimation.json"}})
        if kind in WEAPON_STATIONS:
            components += turret_components(base) + player_ship_systems.weapon_pod_selection(ref, kind)
        stations.append(obj(kind, (x, 0, z), components, [
            obj("InteractionPosition", components=[{"type": "InteractionPosition"}]),
            obj("Panel", (0, 0.6, 0.8), [box((0, 0, 0), (1.2, 1.2, 0.6)), {
                "type": "InteractiveItemUISelectable",
                "fields": {"m_expectedCollider": ref(base + "/Panel", "BoxCollider"),
                           **({"m_hotkeyButtons": STATION_HOTKEYS[kind]} if kind in STATION_HOTKEYS else {})}}],
                layer=SHIP_LAYER),
            model("Console", "models/StationConsole.gltf", (0, 0, 0.8), 180, tint=CONSOLE_TINT),
        ] + station_children(kind, base), rotation=(0, yaw, 0)))
    registry = {field: ref("Stations/" + kind, STATION_COMPONENTS.get(kind, "Station"))
                for kind, field in STATION_FIELDS.items()}
    registry["m_startingStations"] = [ref("Stations/" + kind, STATION_COMPONENTS.get(kind, "Station"))
                                      for kind in STATION_ROLES]
    seats, seat_fields = player_ship_fittings.passenger_seats(ref, obj, model)
    registry.update(seat_fields)
    children.append(obj("Stations", components=[{"type": "ShipStations", "fields": registry}],
                        children=stations + [seats]))
    children.append(obj("EscapePodExternalHatch", (-7.5, 0, 6.4), [{"type": "EscapePodExternalHatch"}]))

    racks = []
    for i, (room, x, z, yaw) in enumerate(RACKS):
        base = "Racks/Rack%d" % i
        slots = [obj("Slot%d" % n, position) for n, position in enumerate(RACK_SLOTS)]
        racks.append(obj("Rack%d" % i, (x, 0, z), [
            {"type": "EquipmentRack", "fields": {
                "m_interactionStartPositions": [ref(base + "/InteractionPosition", "InteractionPosition")],
                "m_containerAreaOverride": ref(interior, "NavMeshArea"),
                "m_equipmentPositions": [ref("%s/Slot%d" % (base, n)) for n in range(len(RACK_SLOTS))],
                "m_namedPointable": ref(base, "HintArrowNamedPointable"),
                "m_yOffset": RACK_TOUCH_HEIGHT,
                "m_touchTarget": ref(base + "/TouchTarget")}},
            {"type": "ShipUpgradeSystemReference", "fields": {"m_partTemplates": RACK_GEAR[i]}},
            {"type": "HintArrowNamedPointable"}], slots + [
            obj("InteractionPosition", RACK_STANDING_POINT, [{"type": "InteractionPosition"}]),
            obj("TouchTarget", (0, RACK_TOUCH_HEIGHT, 0))], rotation=(0, yaw, 0) if yaw else None))
    children.append(obj("Racks", children=racks))
    children.append(obj("BoarderDock", children=[
        obj("Start", BOARDER_DOCK_START, rotation=(0, BOARDER_DOCK_YAW, 0)),
        obj("End", BOARDER_DOCK_END, rotation=(0, BOARDER_DOCK_YAW, 0))]))

    # Collision geometry in the grid bake's names: floors (also the walkable input of each area's
    # navigation mesh), ceilings, and door strips joining floors across the wall gaps.
    interior_geometry = []
    for name in ROOM_ORDER:
        x0, x1, z0, z1, _ = ROOMS[name]
        interior_geometry.append(floor_box("Floor_" + name, x0 + WALL_GAP, x1 - WALL_GAP, z0 + WALL_GAP, z1 - WALL_GAP))
        cx, cz = rect_centre(x0, x1, z0, z1)
        interior_geometry.append(obj("Ceiling_" + name, (cx, ROOM_HEIGHT + FLOOR_THICKNESS / 2, cz),
                                     [box((0, 0, 0), (x1 - x0, FLOOR_THICKNESS, z1 - z0))], layer=SHIP_LAYER))
    for door in DOORS:
        interior_geometry.append(floor_box("Floor_" + door, *door_span(door)))
    # Walls, with gaps at the doors, so the grid bake finds where characters cannot stand and
    # what hides one square from another. Rooms side by side both bring the wall they share.
    for name in ROOM_ORDER:
        x0, x1, z0, z1, _ = ROOMS[name]
        for z in (z0, z1):
            for i, (a, b) in enumerate(wall_segments("x", z, x0, x1)):
                interior_geometry.append(obj("Wall_%s_z%g_%d" % (name, z, i), ((a + b) / 2, ROOM_HEIGHT / 2, z),
                                             [box((0, 0, 0), (b - a, ROOM_HEIGHT, WALL_THICKNESS))], layer=SHIP_LAYER))
        for x in (x0, x1):
            for i, (a, b) in enumerate(wall_segments("z", x, z0, z1)):
                interior_geometry.append(obj("Wall_%s_x%g_%d" % (name, x, i), (x, ROOM_HEIGHT / 2, (a + b) / 2),
                                             [box((0, 0, 0), (WALL_THICKNESS, ROOM_HEIGHT, b - a))], layer=SHIP_LAYER))
    geometry = [obj("Interior", children=interior_geometry)]
    for area, (x0, x1, z0, z1, y) in ENGINES.items():
        geometry.append(obj(area, children=[floor_box("Floor_" + area, x0, x1, z0, z1, y)]))
    children.append(obj("ShipInternalColliders", children=geometry))

    systems = [
        ("Reactor", "ShipReactor"), ("GravityGenerator", "ShipGravityGenerator"),
        ("EnvironmentalControls", "ShipEnvironmentalControlSystem"), ("PurgeSystem", "ShipPurgeAtmosphereSystem"),
        ("TractorBeam", "TractorBeam"), ("FireManager", "OnBoardFireManager"), ("CCTV", "ShipCCTVCameras"),
        ("OxygenSystem", "ShipSystemHealth"), ("LeftEngineHealth", "ShipSystemHealth"),
        ("RightEngineHealth", "ShipSystemHealth"), ("ShieldRecharger", "ShipShieldRechargeReactorPower"),
        ("EngineBoarding", "EngineBoardingConfig"), ("Alarm", "ShipAlarm"), ("EMP", "EMPController"),
        ("ReactorExplode", "PlayerShipReactorExplode"), ("DamageUtils", "DamageUtils"),
    ]
    shields = ["Shield%d" % i for i in range(4)]
    conduits = player_ship_fittings.conduit_names()
    # The air and the gravity read their own system's health (and the gravity its power).
    system_fields = {
        "EnvironmentalControls": {"m_systemHealth": ref("Systems/OxygenSystem", "ShipSystemHealth")},
        "PurgeSystem": {"m_purgeCountdown": 5.0, "m_purgeDrainTime": 8.0,
                        "m_purgeConfigs": [{"m_purgeConfigName": group,
                                            "m_rooms": [ref("Rooms/" + r, "ShipRoomArea") for r in rooms]}
                                           for group, rooms in PURGE_GROUPS],
                        "m_shipMotionControl": ref("Flight", "PlayerShipMotionControl"),
                        "m_slotBooking": ref("Flight", "ShipAlignmentSlotBooking"),
                        "m_reactorHealth": ref("Systems/Reactor", "ShipSystemHealthReactor")},
        "Alarm": {"m_allRooms": [ref("Rooms/" + n, "ShipRoomArea") for n in ROOM_ORDER],
                  "m_warningAlarm": {"m_alarmStart": "ALARM_WARNING_START", "m_alarmStop": "ALARM_WARNING_STOP"},
                  "m_breachAlarm": {"m_alarmStart": "ALARM_BREACH_START", "m_alarmStop": "ALARM_BREACH_STOP"}},
        "EMP": {"m_ship": ref("", "ShipSystems")},
        # Objects come in through the cargo-bay door (starboard, +x) and rest in the bay.
        "TractorBeam": {"m_pullTowardsMainTransform": ref("TractorBeamPoints/External"),
                        "m_pullTowardsFinalTransform": ref("TractorBeamPoints/MainRest"),
                        "m_pullTowardsSmallTransforms": [ref("TractorBeamPoints/SmallRest%d" % i)
                                                         for i in range(len(TRACTOR_SMALL_RESTS))],
                        "m_internalDoor": ref("Doors/Door_CargoBay", "ShipOpenableDoor"),
                        "m_cargoBayDoor": ref("CargoBayDoor", "ShipExternalDoor"),
                        "m_shipHierarchyTransform": ref(""),
                        "m_ejectPos": ref("TractorBeamPoints/Eject"),
                        "m_cargoBayRoom": ref("Rooms/CargoBay", "ShipRoomArea")},
        "ReactorExplode": {},
        "CCTV": player_ship_fittings.cctv_fields(ref),
        "DamageUtils": DAMAGE_LAYERS,
        "GravityGenerator": {"m_shipSystemHealth": ref("Systems/GravityGeneratorHealth", "ShipSystemHealth"),
                             "m_reactorPowerRouting": ref("Systems/Power/GravityPower", "ReactorDrivenSystem")},
        # Fires burn on the tactical grid's squares, each a copy of the fire template from its pool.
        "FireManager": {"m_onBoardGrid": ref("TacticalGrid", "OnBoardCombatShipTacticalGrid"),
                        "m_fireFX": {"m_template": FIRE_TEMPLATE_PATH}},
    }
    # The main resting point faces back out of the door, so an object arriving from outside is in front of it.
    children.append(obj("TractorBeamPoints", children=[
        obj("External", TRACTOR_EXTERNAL), obj("MainRest", TRACTOR_MAIN_REST, rotation=(0, -90, 0)),
        obj("Eject", TRACTOR_EJECT)] + [obj("SmallRest%d" % i, p) for i, p in enumerate(TRACTOR_SMALL_RESTS)]))
    children.append(obj("Systems", children=[obj(n, components=[dict({"type": t}, **(
                                                 {"fields": system_fields[n]} if n in system_fields else {}))])
                                             for n, t in systems if n not in player_ship_systems.REPLACED]
                        + player_ship_fittings.conduit_objects(ref, obj, model)
                        + player_ship_systems.system_objects(ref, obj)))
    cctv = next(o for o in children[-1]["children"] if o["name"] == "CCTV")
    cctv["children"] = player_ship_fittings.cctv_cameras(obj, ROOMS)
    # The beam's display is stretched along +z from the emitter; its mesh (a wall panel turned and
    # squeezed) spans z 0..1, 0.15 m thick.
    beam = next(o for o in children[-1]["children"] if o["name"] == "TractorBeam")
    beam["position"] = list(TRACTOR_EMITTER)
    beam_mesh = model("BeamMesh", "models/Wall.gltf", (0, -0.075, 0.5), 90, (0.5, 0.06, 0.75), TRACTOR_BEAM_TINT)
    beam["children"] = [obj("BeamDisplay", components=[{"type": "SimpleBeamDisplay", "fields": {
        "m_showHieararchy": ref("Systems/TractorBeam/BeamDisplay/BeamMesh")}}], children=[beam_mesh])]
    beam["components"][0]["fields"]["m_tractorBeamDisplay"] = ref("Systems/TractorBeam/BeamDisplay", "SimpleBeamDisplay")
    # Boarders arriving by jetpack come in from astern to a point on each engine's outside floor.
    boarding = next(o for o in children[-1]["children"] if o["name"] == "EngineBoarding")
    boarding["children"] = [obj("BoardingPoint_" + area, (rect_centre(x0, x1, z0, z1)[0], y, z0 + BOARDING_INSET))
                            for area, (x0, x1, z0, z1, y) in ENGINES.items()]
    boarding["components"][0]["fields"] = {
        "m_closeToShipDistance": BOARDING_CLOSE_TO_SHIP,
        "m_engineConfigs": [{"m_offset": list(BOARDING_OFFSET), "m_closeToOffset": 1.0,
                             "m_boardingPosition": ref("Systems/EngineBoarding/BoardingPoint_" + area),
                             "m_navMeshArea": ref("NavAreas/" + area, "NavMeshArea")} for area in ENGINES],
    }
    # What boarders go for aboard: the interior systems (at their repair points), a bomb site beside
    # each, and bomb-bot sites in the larger rooms.
    targets = []
    for name, (system, component, room, at, key, is_reactor) in BOARDER_TARGETS.items():
        targets.append(obj("Target_" + name, at, components=[{"type": "OnBoardSystemTarget", "fields": {
            "m_systemHealth": ref("Systems/" + system, component), "m_relatedRoom": ref("Rooms/" + room, "ShipRoomArea"),
            "m_isReactor": is_reactor, "m_systemName": key}}]))
        targets.append(obj("BombSite_" + name, (at[0] + BOMB_SITE_SIDE, at[1], at[2]), components=[
            {"type": "OnBoardBombTarget", "fields": {
                "m_systemHealthOptional": ref("Systems/" + system, component),
                "m_navMeshArea": ref(interior, "NavMeshArea"), "m_systemName": key,
                "m_validBombPrefabs": [{"m_template": BOMB_TEMPLATE_PATH}]}}]))
    for room in BOMB_BOT_ROOMS:
        x0, x1, z0, z1, _ = ROOMS[room]
        cx, cz = rect_centre(x0, x1, z0, z1)
        targets.append(obj("BombBotSite_" + room, (cx, 0.0, cz), components=[
            {"type": "OnBoardBombBotTarget", "fields": {"m_navMeshArea": ref(interior, "NavMeshArea")}}]))
    targets += player_ship_fittings.conduit_targets(ref, obj)
    children[-1]["children"].append(obj("BoarderTargets", children=targets))
    # The tactical grid: its squares are baked from the colliders above by the gridbake tool.
    children.append(obj("TacticalGrid", components=[{"type": "OnBoardCombatShipTacticalGrid", "fields": TACTICAL_GRID}]))
    children.append(player_ship_flight.flight_object(ref, obj))
    children.append(obj("Visuals", children=visuals()))
    children.append(exterior())
    children.append(obj("LooseItems"))
    away = [obj("EmbarkStart%d" % i, (-3.0 + 2 * i, 0, -6.0)) for i in range(4)]
    away += [obj("EmbarkEnd%d" % i, (5.0, 0, -6.0 + 1.5 * i)) for i in range(4)]
    away.append(obj("DisembarkEnd", (9.0, 0, -3.5)))
    children.append(obj("AwayTeam", children=away))

    ship_fields = {
        "m_walkColliders": [ref("WalkFloors/InteriorFloor", "WalkCollider")]
                           + [ref("WalkFloors/%sFloor" % a, "WalkCollider") for a in ENGINES],
        "m_stations": ref("Stations", "ShipStations"),
        "m_defaultNavMeshArea": ref(interior, "NavMeshArea"),
        "m_leftEngineNavMeshArea": ref("NavAreas/LeftEngineOutside", "NavMeshArea"),
        "m_rightEngineNavMeshArea": ref("NavAreas/RightEngineOutside", "NavMeshArea"),
        "m_environmentControls": ref("Systems/EnvironmentalControls", "ShipEnvironmentalControlSystem"),
        "m_purgeSystem": ref("Systems/PurgeSystem", "ShipPurgeAtmosphereSystem"),
        "m_gravityGenerator": ref("Systems/GravityGenerator", "ShipGravityGenerator"),
        "m_looseItemsTransform": ref("LooseItems"),
        "m_roomLookup": ref("RoomLookup", "ShipRoomLookup"),
        "m_tractorBeam": ref("Systems/TractorBeam", "TractorBeam"),
        "m_reactor": ref("Systems/Reactor", "ShipReactor"),
        "m_shipNavigation": ref("Flight", "ShipNavigationSystem"),
        "m_playerShipMotion": ref("Flight", "PlayerShipMotionControl"),
        "m_alignmentBooking": ref("Flight", "ShipAlignmentSlotBooking"),
        "m_customWaypointManager": ref("Flight", "CustomWaypointManager"),
        "m_airlocks": [ref("Airlocks/" + a, "ShipTraversableAirlock") for a in AIRLOCKS],
        "m_allShields": [ref("Systems/" + s, "ShipShieldDamageable") for s in shields],
        "m_fireManager": ref("Systems/FireManager", "OnBoardFireManager"),
        "m_allBeamDisableSystems": player_ship_systems.beam_disableable_refs(ref),
        "m_externalDoor": ref("CargoBayDoor", "ShipExternalDoor"),
        "m_allRacks": [ref("Racks/Rack%d" % i, "EquipmentRack") for i in range(len(RACKS))],
        "m_cctvController": ref("Systems/CCTV", "ShipCCTVCameras"),
        "m_oxygenSystem": ref("Systems/OxygenSystem", "ShipSystemHealth"),
        "m_enginesHealth": [ref("Systems/LeftEngineHealth", "ShipSystemHealth"),
                            ref("Systems/RightEngineHealth", "ShipSystemHealth")],
        "m_allPowerConduits": [ref("Systems/" + c, "PowerConduitInteractive") for c in conduits],
        "m_shieldRecharger": ref("Systems/ShieldRecharger", "ShipShieldRechargeReactorPower"),
        "m_engineBoardingConfig": ref("Systems/EngineBoarding", "EngineBoardingConfig"),
        "m_awayTeamEmbarkStartTransforms": [ref("AwayTeam/EmbarkStart%d" % i) for i in range(4)],
        "m_awayTeamEmbarkEndTransforms": [ref("AwayTeam/EmbarkEnd%d" % i) for i in range(4)],
        "m_awayTeamDisembarkNodeEnd": ref("AwayTeam/DisembarkEnd"),
    }
    # The ship's record among the targets in space: the player's team, never waiting for a tag.
    target_fields = {
        "m_targetType": 0,
        "m_requiresTag": False,
        "m_eggScale": [6, 3, 10],
        "m_allowPriorityTag": False,
        "m_shipSystems": ref("", "ShipSystems"),
        "m_shipMotionController": ref("Flight", "PlayerShipMotionControl"),
        "m_movementController": ref("", "GenericShipMotionController"),
    }
    root = obj("PlayerShip01", components=[{"type": "ShipSystems", "fields": ship_fields},
                                           player_ship_flight.motion_component(ref),
                                           {"type": "PlayerShipTargetIdentifier", "fields": target_fields}],
               children=children)
    player_ship_looks.wire_doors(root, ref, list(DOORS))
    player_ship_looks.wire_room_meshes(root, ref, ROOM_ORDER)
    player_ship_looks.status_visuals(root, ref, obj, model)
    player_ship_looks.landing_gear(root, ref, obj, model)
    player_ship_looks.proximity_scanner(root, ref, obj, model)
    player_ship_hull.hull_sections(root, ref, obj)
    return {"root": root}


def render(data):
    return json.dumps(data, indent=1) + "\n"


def outputs():
    """Every file this script writes, by content path."""
    files = {"templates/ship/PlayerShip01.json": render(build())}
    for path, template in player_ship_hull.templates(ref, obj, model).items():
        files[path] = render(template)
    for area in ["Interior"] + list(ENGINES):
        files[nav_geometry_path(area)] = render(nav_geometry(area))
    for path, data in player_ship_systems.weapon_pod_rack_files().items():
        files[path] = render(data)
    files.update(damage_brushes.files())
    return files


def main():
    return generated_files.run(outputs(), "tools/ship/player_ship_layout.py", "change the tables and run it again")


if __name__ == "__main__":
    sys.exit(main())
