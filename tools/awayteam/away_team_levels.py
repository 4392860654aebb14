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
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

TILE = 4.0  # a floor or wall tile's side
ROOM_HEIGHT = 3.0
DOORWAY = 2.0  # the gap a doorway tile leaves in its wall
FLOOR_MODEL = "models/awayteam/OutpostFloor.gltf"
FOG_MODEL = "models/awayteam/OutpostFogCover.gltf"
PLATE_SIZE = 1.6
PLATE_FRAME_MODEL = "models/awayteam/OutpostPlateFrame.gltf"
PLATE_MODEL = "models/awayteam/OutpostPlate.gltf"
DOOR_MODEL = "models/Door.gltf"
DOOR_STATE_MACHINE = "animation/DoorAnimation.json"
FOG_HEIGHT = 2.9  # the fog's cover sits under the ceiling, over everything in the room
SIDE_DEPTH = 1.0  # how far into each room a doorway's side and walk points lie
WALL_MODEL = "models/awayteam/OutpostWall.gltf"
DOORWAY_MODEL = "models/awayteam/OutpostDoorway.gltf"
STATION_MODEL = "models/SpaceStation.gltf"
CONSOLE_MODEL = "models/StationConsole.gltf"
HACK_LANGUAGE = "hacking/HackLanguage_Glyphs.json"
HACK_SPEED_SKILL = "crew/skills/Skill_Grade_HackSpeed.json"
SELECTABLE_LAYER = 11  # the layer the interaction pointer picks objects on
PROP_MODELS = "models/awayteam/"
REPAIR_OVERLAY = "templates/overlays/SystemStatusOverlay.json"
EXPLOSION = "templates/space/effects/FxExplosionMed.json"
STATION_MODEL_OFFSET = [0.0, -14.0, -45.0]
# Away rooms are lit by colour: the normal look, and the alarm's red pulse.
ROOM_LIGHTING = "awayteam/lighting/AwayLighting_Default.json"
ALARM_LIGHTING = "awayteam/lighting/AwayLighting_Alarm.json"
PURGE_LIGHTING = "awayteam/lighting/AwayLighting_Purge.json"
CODE_GLYPH_MODEL = "models/awayteam/OutpostCodeGlyph%d.gltf"
CODE_GLYPHS = 6  # the hack language's symbols, one tile model each
CODE_FILLER_MODEL = "models/awayteam/OutpostCodeFiller.gltf"
CODE_FLOOR_MODEL = "models/awayteam/OutpostCodeFloor%d.gltf"
CODE_LONGEST = 6  # the longest code the floor frames are made for
CODE_STEP = 1.2  # from one code tile to the next, along x
CODE_GLOW = [0.0, 0.0, 0.0, 1.0]  # the glyphs glow by their own material

# Levels: name: rooms, doorways, starting places, pack-mule spawn, rescue places, and the level's
# logic: its doors, pressure plates and the mechanisms between them. Every room carries a fog
# region; a doorway without a door is always open to the fog.
# A room: (name, centre x, centre z, tiles along x, tiles along z, return room). Rooms sit on the
# tile grid and touch; a doorway (room, room) opens the middle tile of their shared wall. Places
# are (x, z) on the floor; the starting places face +z, into the level.
LEVELS = {
    "Outpost01": {
        "rooms": [("Dock", 0.0, 0.0, 2, 2, True), ("Hall", 0.0, 10.0, 2, 3, False),
                  ("Store", 8.0, 12.0, 2, 2, False), ("Vault", 16.0, 12.0, 2, 2, False)],
        "doorways": [("Dock", "Hall"), ("Hall", "Store"), ("Store", "Vault")],
        "starts": [(-1.5, -1.0), (0.0, -1.0), (1.5, -1.0)],
        "mule": (0.0, -3.0),
        "rescue": [(2.5, 2.5)],
        # A door: (name, room, room, locked to start). Locked doors close the floor for paths.
        "doors": [("VaultDoor", "Store", "Vault", True)],
        # A plate: (name, x, z); only the team presses it.
        "plates": [("PlateWest", 6.0, 10.0), ("PlateEast", 10.0, 10.0)],
        # A mechanism: (name, kind, fields); "->Name" in a list links the named mechanism, "door:Name"
        # the named door. Inputs name the mechanisms they switch.
        "mechanisms": [("VaultGate", "AwayTeamMechanismMultipleCounter",
                        {"m_counterToHitForOn": 2, "m_mechanismsToFire": ["->OpenVault"]}),
                       ("OpenVault", "AwayTeamMechanismOpenDoor",
                        {"m_door": "door:VaultDoor", "m_alsoSetLockedOrUnlocked": True}),
                       ("RaiseAlarm", "AwayTeamMechanismMultiple", {"m_mechanismsToFire": ["->SoundAlarm", "->AlarmAlert"]}),
                       ("SoundAlarm", "AwayTeamMechanismActivateAlarm", {"m_alarms": ["alarm:HallAlarm"]}),
                       ("AlarmAlert", "AwayTeamMechanismAlertTimer",
                        {"m_timeToCountdown": 20.0, "m_alertText": "awayteam_outpost_alarm", "m_backgroundType": 1}),
                       # The vault's console arms the outpost's self-destruct; thrown again it stops
                       # the count (and the station is no longer marked).
                       ("StartEscape", "AwayTeamMechanismForcedReturnTimer",
                        {"m_onSwitchOn": 1, "m_onSwitchOff": 2, "m_returnTimer": "timer:EscapeTimer"}),
                       ("PowerRestored", "AwayTeamMechanismMultiple",
                        {"m_mechanismsToFire": ["->PowerDesk", "->PowerObjective", "->PowerHint", "->HallSprinklers"]}),
                       ("PowerDesk", "AwayTeamMechanismSetStationActive", {"m_station": "station:SecurityDesk"}),
                       ("PowerHint", "AwayTeamMechanismShowTopBarHint",
                        {"m_namedTextReference": "awayteam_outpost_hint_desk", "m_onceOnly": True,
                         "m_timeOutOptional": 8.0})],
        "plate_links": {"PlateWest": ["VaultGate"], "PlateEast": ["VaultGate"]},
        # An alarm: (name, room, seconds sounding, seconds blocked after a switch-off, responders,
        # point of interest (x, z), patrol points).
        "alarms": [("HallAlarm", "Hall", 20.0, 5.0, 2, (0.0, 12.0), [(-2.0, 14.0), (2.0, 14.0), (0.0, 6.0)])],
        # A forced-return timer: (name, seconds, alert key, marks the station for destruction).
        "return_timers": [("EscapeTimer", 30.0, "awayteam_outpost_self_destruct", True)],
        # A character trigger: (name, x, z, side, mechanisms it switches on).
        "triggers": [("AlarmTripwire", 0.0, 13.0, 3.0, ["RaiseAlarm"])],
        # A station: (name, x, z, yaw, its hack consoles (name, item name key, mechanisms a hack
        # switches on), mechanisms on while it is occupied). A member ordered there sits at it.
        "stations": [("SecurityDesk", 10.5, 14.5, 90.0,
                      [("VaultLock", "awayteam_outpost_vault_lock", ["OpenVault", "VaultObjective"])], [])],
        # Stations a mechanism makes active: the desk has no power until the relay is repaired.
        "inactive_stations": ["SecurityDesk"],
        # A repairable machine: (name, x, z, yaw, room, seconds to repair at speed 1, health,
        # mechanisms on while it works).
        "repairables": [("PowerRelay", -3.0, 7.0, 90.0, "Hall", 6.0, 100.0, ["PowerRestored"])],
        # Artifacts to bring back: (name, x, z); the objective counts them in the ship room by the
        # return room (the cargo hold the team came down by).
        "artifacts": [("ArtifactA", 17.0, 14.0), ("ArtifactB", 18.5, 10.0)],
        "cargo_hold": "Dock",
        # A resource crate: (name, x, z, reward type (0 credits, 1 research), seconds to open).
        "crates": [("CreditCrate", 10.5, 9.0, 0, 3.0), ("ResearchCrate", 3.0, 15.0, 1, 3.0)],
        # An explosive barrel: (name, x, z, only set off by other explosions).
        "barrels": [("BarrelA", 5.5, 15.0, False), ("BarrelB", 6.5, 15.2, True)],
        # A fire: (name, x, z, starting amount); sprinklers over a room: (name, room), switched by
        # mechanisms.
        "fires": [("HallFire", -3.0, 14.0, 0.3)],
        "sprinklers": [("HallSprinklers", "Hall")],
        # Objectives of the level: mechanism steps (name, text key, count needed) and the
        # artifacts' (text key).
        "objective_steps": [("PowerObjective", "awayteam_outpost_objective_power", 1),
                            ("VaultObjective", "awayteam_outpost_objective_vault", 1)],
        "artifacts_objective": "awayteam_outpost_objective_artifacts",
    },
}
# The outpost's floor code and its purge. The vault lock's code is laid out in the hall's floor, to
# be read there and keyed in at the security desk. Past the store a corridor ends at a vent to
# space; the corridor's sensor purges it: the vent door opens, the store's door shuts behind, the
# corridor runs red while its air drains, then all goes back and the vent locks.
LEVELS["Outpost01"]["rooms"] += [("Corridor", 8.0, 18.0, 2, 1, False), ("Vent", 8.0, 22.0, 2, 1, False)]
LEVELS["Outpost01"]["doorways"] += [("Store", "Corridor"), ("Corridor", "Vent")]
LEVELS["Outpost01"]["doors"] += [("StoreDoor", "Store", "Corridor", False), ("VentDoor", "Corridor", "Vent", True)]
# A floor code: (name, x, z of its middle, the station and console whose code it shows, the mask:
# per place, the symbol (True) or a filler).
LEVELS["Outpost01"]["floor_codes"] = [("VaultCode", 0.0, 9.0, "SecurityDesk", "VaultLock", [])]
# Consoles whose codes are always this long (the floor code has to know).
LEVELS["Outpost01"]["code_lengths"] = {"VaultLock": 4}
# An environmental control: (name, rooms vented, doors locked, vent door, seconds, breach point
# (x, z), mechanisms that start it).
LEVELS["Outpost01"]["purges"] = [("CorridorVent", ["Corridor"], ["StoreDoor"], "VentDoor", 6.0, (8.0, 22.0))]
LEVELS["Outpost01"]["mechanisms"] += [("PurgeCorridor", "AwayTeamMechanismPurgeRooms",
                                       {"m_toControl": "purge:CorridorVent"})]
LEVELS["Outpost01"]["triggers"] += [("CorridorSensor", 8.0, 18.0, 3.0, ["PurgeCorridor"])]
LEVELS["Outpost01"]["levers"] = [("SelfDestructConsole", 19.0, 13.0, -90.0, 2.0, ["StartEscape"])]
# Landable stations that let an away team out: name: the levels a mission may link to it.
STATIONS = {"OutpostStation": ["Outpost01"]}

# The garrison: a guarded outpost. Its enemies come up through lift pods onto their patrol routes,
# in waves, and a turret watches the corridor.
# A patrol: (name, nodes (x, z), seconds waited at each node in turn).
# A pod: (name, x, z, the way it faces (x, z), seats, enemy template, default patrol). Each seat's
# enemy rises from inside the shaft and walks out a little into the room.
# A spawner: (name, kind, pods, fields written as they are).
# A turret: (name, x, z, facing (x, z), fields written as they are).
# A guard: (name, enemy template, x, z, facing (x, z)): stands guard where placed.
LEVELS["Outpost02"] = {
    "rooms": [("Dock", 0.0, 0.0, 2, 2, True), ("Corridor", 0.0, 10.0, 2, 3, False),
              ("Barracks", 8.0, 10.0, 2, 3, False), ("Cells", -8.0, 12.0, 2, 2, False)],
    "doorways": [("Dock", "Corridor"), ("Corridor", "Barracks"), ("Corridor", "Cells")],
    "starts": [(-1.5, -1.0), (0.0, -1.0), (1.5, -1.0)],
    "mule": (0.0, -3.0),
    "rescue": [(-8.0, 12.0)],
    "patrols": [("PatrolCorridor", [(-2.0, 7.0), (2.0, 7.0), (2.0, 13.0), (-2.0, 13.0)], [1.0]),
                ("PatrolBarracks", [(6.0, 7.0), (10.0, 7.0), (10.0, 13.0), (6.0, 13.0)], [0.5, 1.5])],
    "pods": [("PodBarracks", 9.5, 14.5, (0.0, -1.0), 2, "AwayGuardAlien", "PatrolBarracks"),
             ("PodCorridor", 2.5, 14.5, (0.0, -1.0), 2, "AwayGuardAndroid", "PatrolCorridor")],
    "spawners": [("GarrisonWaves", "AwayTeamSpawnWaves", ["PodCorridor", "PodBarracks"],
                  {"m_enemiesPerWave": [2, 2], "m_preDelayPerWave": [0.5, 20.0]})],
    "turrets": [("CorridorTurret", -3.0, 15.0, (0.0, -1.0),
                 {"m_rotateSpeed": 90.0, "m_fireDelay": 0.25, "m_burstDelay": 2.5, "m_burstCount": 3})],
    "guards": [("CellGuard", "AwayGuardAlien", -8.0, 13.5, (0.0, -1.0)),
               ("BarracksJuggernaut", "Juggernaut", 8.0, 13.0, (0.0, -1.0)),
               ("BarracksBombBot", "AwayBombBot", 10.5, 7.0, (-1.0, 0.0))],
    # Stepping into the barracks calls up two more from its pod; the lever in the cells shuts the
    # corridor's turret down.
    "triggers": [("BarracksSensor", 8.0, 10.0, 5.0, ["CallReinforcements"])],
    "mechanisms": [("CallReinforcements", "AwayTeamMechanismSpawnEnemies",
                    {"m_podSpawns": [{"m_pod": "pod:PodBarracks", "m_numToSpawnFromPod": 2, "m_spawnDelay": 2.0}]}),
                   ("TurretOff", "AwayTeamMechanismActivateTurret",
                    {"m_turrets": ["turret:CorridorTurret"], "m_flipLogic": True})],
    "levers": [("TurretLever", -5.0, 10.0, -90.0, 2.0, ["TurretOff"])],
    # A phase rifle left in the dock: the member who takes it up can be sent at the guards.
    "gear": [("Rifle", "templates/gear/PhaseRifle.json", 2.5, -2.5)],
}
STATIONS["GarrisonStation"] = ["Outpost02"]

# The garrison's guard post in the dock: a seat whose panel flips two switches, one showing the
# garrison's plan (the fog lifts while it is on), one that shuts the corridor's turret down for good.
# A switch: (name, label key, text while on, text while off, mechanisms it switches, can be
# switched off again).
LEVELS["Outpost02"]["stations"] = [("GuardPost", -3.0, 2.0, 90.0, [], [])]
LEVELS["Outpost02"]["station_switches"] = {"GuardPost": [
    ("PlanSwitch", "awayteam_garrison_switch_plan", "awayteam_garrison_switch_plan_on",
     "awayteam_garrison_switch_plan_off", ["RevealPlan"], True),
    ("TurretSwitch", "awayteam_garrison_switch_turret", "awayteam_garrison_switch_turret_on",
     "awayteam_garrison_switch_turret_off", ["TurretOff"], False)]}
LEVELS["Outpost02"]["mechanisms"] += [("RevealPlan", "AwayTeamMechanismRevealMap", {})]

# The prison: two people held in a locked cell block. The lever in the corridor opens the cells and
# frees them, while the cell block's power core sits in its rack in the dock; each prisoner walks
# back to the dock on its own: one is seated aboard, the other leaves in the dock's escape pod.
# A rack: (name, x, z, yaw, the item it holds from the start or None, mechanisms on while it is full).
# A lever: (name, x, z, yaw, seconds to throw, mechanisms it switches).
# A prisoner: (name, x, z, release mechanism, may leave by pod, seconds it stands after its release).
LEVELS["Outpost03"] = {
    "rooms": [("Dock", 0.0, 0.0, 2, 2, True), ("Corridor", 0.0, 10.0, 2, 3, False),
              ("Cells", -8.0, 12.0, 2, 2, False)],
    "doorways": [("Dock", "Corridor"), ("Corridor", "Cells")],
    "starts": [(-1.5, -1.0), (0.0, -1.0), (1.5, -1.0)],
    "mule": (0.0, -3.0),
    "rescue": [(-1.5, 2.0), (1.5, 2.0)],
    "doors": [("CellDoor", "Corridor", "Cells", True)],
    "mechanisms": [("CellsGate", "AwayTeamMechanismMultipleCounter",
                    {"m_counterToHitForOn": 2, "m_mechanismsToFire": ["->OpenCells"]}),
                   ("OpenCells", "AwayTeamMechanismMultiple",
                    {"m_mechanismsToFire": ["->UnlockCells", "->FreePrisoners", "->ShowCells"]}),
                   ("ShowCells", "AwayTeamMechanismOverrideCamera",
                    {"m_duration": 3.0, "m_cameraOverrideNodes": ["room:Cells"], "m_cameraOverrideNodeRadius": 6.0}),
                   ("UnlockCells", "AwayTeamMechanismOpenDoor",
                    {"m_door": "door:CellDoor", "m_alsoSetLockedOrUnlocked": True}),
                   ("FreePrisoners", "AwayTeamMechanismRescueNPC", {"m_flipLogic": True})],
    "levers": [("CellLever", 3.0, 10.0, -90.0, 2.0, ["CellsGate"])],
    "artifacts": [("PowerCore", 3.0, 2.5)],
    "racks": [("CorePowerRack", 3.0, 3.2, 180.0, "PowerCore", ["CellsGate"])],
    # A smouldering fire in the corridor's far corner, and an extinguisher left by the door.
    "fires": [("CorridorFire", 3.0, 15.0, 0.3)],
    # Gear lying about: (name, template, x, z).
    "gear": [("Extinguisher", "templates/gear/FireExtinguisher.json", 2.5, 6.0)],
    "prisoners": [("PrisonerA", -9.5, 13.5, "FreePrisoners", False, 3.0),
                  ("PrisonerB", -6.5, 13.5, "FreePrisoners", True, 3.0)],
    # The dock's escape pod: (name, x, z, yaw). The prisoner allowed a pod leaves in it.
    "escape_pods": [("DockPod", -3.0, 3.0, 90.0)],
    "rescue_objective": "awayteam_outpost03_objective_rescue",
}
STATIONS["PrisonStation"] = ["Outpost03"]
# The garrison dock's weapon rack (shipref): as the team arrives, its first three pieces go to the
# members in turn, security and combat crew first and engineers last, each one a weapon is; the
# rest stays on the rack (here the medical kit: the engineer, last, arrives with free hands). A
# weapon rack: (name, x, z, yaw, gear templates, one slot each).
WEAPON_RACK_GEAR = ["templates/gear/PhaseRifle.json", "templates/gear/PhaseRifle.json",
                    "templates/gear/MedicalKit.json"]
LEVELS["Outpost02"]["weapon_racks"] = [("DockArmoury", -3.0, 2.5, 90.0, WEAPON_RACK_GEAR)]
# Bringing the freed prisoners home is on the side: the one who leaves by the dock's pod reaches home
# on its own, the walker must be aboard and alive when the ship lands at home.
LEVELS["Outpost03"]["bring_home_optional"] = True
LEVELS["Outpost03"]["bring_home_reward"] = {"m_namedText": "awayteam_outpost03_objective_bring_home", "m_credits": 150}
ENEMY_TEMPLATE = "templates/awayteam/enemies/%s.json"
POD_MODEL = "models/awayteam/OutpostPlateFrame.gltf"
TURRET_MODEL = "models/ShieldGenerator.gltf"
TURRET_SHOT = "crew/weapons/AndroidRifleShot.json"
SHAFT_DEPTH = 1.5  # how far below the floor a pod's seats wait
SEAT_SPACING = 0.8


def yaw_of(facing):
    import math
    return math.degrees(math.atan2(facing[0], facing[1]))


def patrol_node(patrol):
    """A patrol route: its nodes are the children of its object, walked in order and round."""
    pname, nodes, waits = patrol
    return {"name": pname, "components": [{"type": "AwayTeamPatrolPath", "fields": {"m_waitTime": waits}}],
            "children": [{"name": "Node%d" % i, "position": [x, 0.0, z]} for i, (x, z) in enumerate(nodes)]}


def pod_node(pod, patrols, level_name):
    pname, x, z, facing, seats, enemy, patrol = pod
    if patrol not in patrols:
        raise SystemExit("%s: no patrol %s" % (level_name, patrol))
    path = "Enemies/Pods/" + pname
    side = (-facing[1], facing[0])
    children = []
    for i in range(seats):
        offset = (i - (seats - 1) / 2) * SEAT_SPACING
        sx, sz = side[0] * offset, side[1] * offset
        children.append({"name": "Seat%d" % i, "position": [sx, -SHAFT_DEPTH, sz], "rotation": [0.0, yaw_of(facing), 0.0]})
        children.append({"name": "Exit%d" % i, "position": [sx + facing[0] * 1.5, 0.0, sz + facing[1] * 1.5],
                         "rotation": [0.0, yaw_of(facing), 0.0]})
    children.append({"name": "Visual", "scale": [1.2, 1.0, 1.2],
                     "components": [{"type": "ModelPlacement", "fields": {"m_model": POD_MODEL,
                                                                          "m_tint": [1.4, 0.5, 0.3, 1.0]}}]})
    return {"name": pname, "position": [x, 0.0, z], "components": [{"type": "AwayTeamEnemySpawnPod", "fields": {
        "m_templateToSpawn": ENEMY_TEMPLATE % enemy,
        "m_defaultPatrol": {"object": "Enemies/Patrols/" + patrol, "component": "AwayTeamPatrolPath"},
        "m_startPosition": [{"object": "%s/Seat%d" % (path, i)} for i in range(seats)],
        "m_walkPosition": [{"object": "%s/Exit%d" % (path, i)} for i in range(seats)],
        "m_parentingTransform": {"object": "Enemies/Spawned"},
        "m_liftDelayTime": 1.0}}], "children": children}


def spawner_node(spawner, pods, level_name):
    sname, kind, using, fields = spawner
    for p in using:
        if p not in pods:
            raise SystemExit("%s: no pod %s" % (level_name, p))
    out = dict(fields)
    out["m_pods"] = [{"object": "Enemies/Pods/" + p, "component": "AwayTeamEnemySpawnPod"} for p in using]
    return {"name": sname, "components": [{"type": kind, "fields": out}]}


def turret_node(turret):
    """A turret: its head turns and carries the eye and the gun."""
    tname, x, z, facing, fields = turret
    head = "Enemies/Turrets/%s/Head" % tname
    out = dict(fields)
    out.update({"m_enabledToStart": True, "m_firingTeam": 1,
                "m_targetFinder": {"object": head, "component": "OnBoardTargetFinderFieldOfView"},
                "m_rotateTransform": {"object": head},
                "m_weapon": {"object": head + "/Muzzle", "component": "OnBoardProjectileLauncher"}})
    return {"name": tname, "position": [x, 0.0, z], "components": [{"type": "AwayTeamEnemyTurret", "fields": out}],
            "children": [
                {"name": "Base", "scale": [0.35, 0.35, 0.35],
                 "components": [{"type": "ModelPlacement", "fields": {"m_model": TURRET_MODEL,
                                                                      "m_tint": [1.2, 0.4, 0.3, 1.0]}}]},
                {"name": "Head", "position": [0.0, 1.2, 0.0], "rotation": [0.0, yaw_of(facing), 0.0], "components": [
                    {"type": "OnBoardTargetFinderFieldOfView", "fields": {
                        "m_searchForTeam": 0, "m_friendlyTeam": 1, "m_visibilityLayer": 2048,
                        "m_viewRange": 9.0, "m_viewRangeAlert": 12.0, "m_fovConeDegrees": 60.0}}],
                 "children": [{"name": "Muzzle", "position": [0.0, 0.0, 0.6], "components": [
                     {"type": "OnBoardProjectileLauncher", "fields": {"m_projectileType": TURRET_SHOT}}]}]}]}


def guard_node(guard):
    gname, enemy, x, z, facing = guard
    return {"name": gname, "template": ENEMY_TEMPLATE % enemy, "active": True, "position": [x, 0.0, z],
            "rotation": [0.0, yaw_of(facing), 0.0]}


def enemies_node(name, layout):
    """The level's enemies: patrol routes, lift pods, the spawners driving them, turrets, guards
    placed by hand, and the node pods raise their enemies under."""
    patrols = {p[0] for p in layout.get("patrols", [])}
    pods = {p[0] for p in layout.get("pods", [])}
    return {"name": "Enemies", "children": [
        {"name": "Patrols", "children": [patrol_node(p) for p in layout.get("patrols", [])]},
        {"name": "Pods", "children": [pod_node(p, patrols, name) for p in layout.get("pods", [])]},
        {"name": "Spawners", "children": [spawner_node(s, pods, name) for s in layout.get("spawners", [])]},
        {"name": "Turrets", "children": [turret_node(t) for t in layout.get("turrets", [])]},
        {"name": "Guards", "children": [guard_node(g) for g in layout.get("guards", [])]},
        {"name": "Spawned"}]}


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


def level(name, layout):
    rooms = {r[0]: r for r in layout["rooms"]}
    if sum(1 for r in layout["rooms"] if r[5]) != 1:
        raise SystemExit("%s: one return room is needed" % name)
    if len(layout["starts"]) < 3:
        raise SystemExit("%s: three starting places are needed" % name)
    openings = {shared_wall(rooms[a], rooms[b]) for a, b in layout["doorways"]}
    tiles, placed, room_nodes = [], set(), []
    vented = {r for pg in layout.get("purges", []) for r in pg[1]}
    for room in layout["rooms"]:
        own = room_tiles(room, openings, placed)
        tiles += own
        room_nodes.append(room_node(room, [t["name"] for t in own], room[0] == layout.get("cargo_hold"),
                                    room[0] in vented))
    doors = {d[0]: d for d in layout.get("doors", [])}
    door_at = {frozenset((d[1], d[2])): d for d in doors.values()}
    doorway_nodes = []
    for a, b in layout["doorways"]:
        door = door_at.get(frozenset((a, b)))
        doorway_nodes.append(doorway_node(rooms[a], rooms[b], door))
    mechanism_names = ({m[0] for m in layout.get("mechanisms", [])} | {o[0] for o in layout.get("objective_steps", [])} |
                       {sp[0] for sp in layout.get("sprinklers", [])})
    plates = [plate_node(p, layout.get("plate_links", {}).get(p[0], []), mechanism_names, name)
              for p in layout.get("plates", [])]
    alarms = [alarm_node(a, rooms, name) for a in layout.get("alarms", [])]
    timers = [timer_node(t) for t in layout.get("return_timers", [])]
    refs = {"door": ("Doorways/", "AwayTeamOpenableDoor", doors),
            "alarm": ("Alarms/", "AwayTeamAlarm", {a[0] for a in layout.get("alarms", [])}),
            "timer": ("Timers/", "AwayTeamForcedReturnTimer", {t[0] for t in layout.get("return_timers", [])}),
            "station": ("Stations/", "AwayTeamStation", {st[0] for st in layout.get("stations", [])}),
            "room": ("Rooms/", None, set(rooms)),
            "pod": ("Enemies/Pods/", "AwayTeamEnemySpawnPod", {p[0] for p in layout.get("pods", [])}),
            "turret": ("Enemies/Turrets/", "AwayTeamEnemyTurret", {t[0] for t in layout.get("turrets", [])}),
            "purge": ("Purges/", "AwayTeamEnvironmentalControl", {p[0] for p in layout.get("purges", [])})}
    mechanisms = [mechanism_node(m, mechanism_names, refs, name) for m in layout.get("mechanisms", [])]
    mechanisms += [{"name": oname, "components": [{"type": "MissionObjectiveAwayTeamMechanism", "fields": {
        "m_objectiveText": key, "m_isCounter": count > 1, "m_counterValue": count}}]}
        for oname, key, count in layout.get("objective_steps", [])]
    mechanisms += [sprinkler_node(sp, rooms, name) for sp in layout.get("sprinklers", [])]
    triggers = [trigger_node(t, mechanism_names, name) for t in layout.get("triggers", [])]
    stations = [station_node(st, mechanism_names, name, st[0] not in layout.get("inactive_stations", []),
                             layout.get("code_lengths", {}), layout.get("station_switches", {}).get(st[0]))
                for st in layout.get("stations", [])]
    floor_codes = [floor_code_node(fc, layout, name) for fc in layout.get("floor_codes", [])]
    purges = [purge_node(pg, rooms, doors, name) for pg in layout.get("purges", [])]
    repairables = [repairable_node(r, rooms, mechanism_names, name) for r in layout.get("repairables", [])]
    artifacts = [artifact_node(a) for a in layout.get("artifacts", [])]
    crates = [crate_node(p) for p in layout.get("crates", [])]
    barrels = [barrel_node(b) for b in layout.get("barrels", [])]
    fires = [fire_node(f) for f in layout.get("fires", [])]
    levers = [lever_node(lv, mechanism_names, name) for lv in layout.get("levers", [])]
    racks = [rack_node(rk, {a[0] for a in layout.get("artifacts", [])}, mechanism_names, name)
             for rk in layout.get("racks", [])]
    objectives = []
    if layout.get("prisoners"):
        objectives.append(rescue_objective_node(layout, mechanism_names, name))
    if "bring_home_optional" in layout:
        if not layout.get("prisoners"):
            raise SystemExit("%s: nobody to bring home" % name)
        objectives.append({"name": "BringHome", "components": [{
            "type": "MissionObjectiveTransportAwayTeamRescueToBase", "fields": {
                "m_awayTeamObjective": {"object": "Objectives/Rescue", "component": "MissionObjectiveAwayTeamRescue"},
                "m_isOptional": layout["bring_home_optional"],
                "m_optionalCompletion": layout.get("bring_home_reward", {})}}]})
    if layout.get("artifacts_objective"):
        if layout.get("cargo_hold") not in rooms:
            raise SystemExit("%s: the artifacts need a cargo hold room" % name)
        objectives.append({"name": "Artifacts", "components": [{"type": "MissionObjectiveAwayTeamRetrieveArtifacts",
                                                                "fields": {
            "m_objectiveText": layout["artifacts_objective"],
            "m_items": [{"object": "Artifacts/" + a[0], "component": "CarryableItem"} for a in layout["artifacts"]],
            "m_returnToRoom": {"object": "Rooms/%s/CargoHold" % layout["cargo_hold"], "component": "ShipRoomArea"}}}]})
    starts = [{"name": "Start%d" % i, "position": [x, 0.0, z]} for i, (x, z) in enumerate(layout["starts"])]
    rescues = [{"name": "Rescue%d" % i, "position": [x, 0.0, z]} for i, (x, z) in enumerate(layout["rescue"])]
    mule = {"name": "PackMuleSpawn", "position": [layout["mule"][0], 0.0, layout["mule"][1]]}
    root = {"name": name, "active": False, "components": [{"type": "AwayTeamLevel", "fields": {
        "m_packMuleSpawnPoint": {"object": "PackMuleSpawn"},
        "m_startingPositions": [{"object": "StartingPositions/" + s["name"]} for s in starts],
        "m_rescuePositions": [{"object": "RescuePositions/" + r["name"]} for r in rescues],
        "m_navMeshGeometry": navigation_path(name),
        "m_unoptimisedHierarchy": {"object": "Tiles"}}}],
        "children": [{"name": "Tiles", "children": tiles}, {"name": "Rooms", "children": room_nodes},
                     {"name": "Doorways", "children": doorway_nodes}, {"name": "Plates", "children": plates},
                     {"name": "Mechanisms", "children": mechanisms},
                     {"name": "Alarms", "children": alarms}, {"name": "Timers", "children": timers},
                     {"name": "Triggers", "children": triggers},
                     {"name": "Stations", "children": stations},
                     {"name": "Repairables", "children": repairables},
                     {"name": "Artifacts", "children": artifacts}, {"name": "Crates", "children": crates},
                     {"name": "Barrels", "children": barrels}, {"name": "Fires", "children": fires},
                     {"name": "Objectives", "children": objectives},
                     {"name": "StartingPositions", "children": starts},
                     {"name": "RescuePositions", "children": rescues}, mule] +
        ([{"name": "Levers", "children": levers}] if levers else []) +
        ([{"name": "FloorCodes", "children": floor_codes}] if floor_codes else []) +
        ([{"name": "Purges", "children": purges}] if purges else []) +
        ([{"name": "Racks", "children": racks}] if racks else []) +
        ([{"name": "WeaponRacks", "children": [weapon_rack_node(wr) for wr in layout["weapon_racks"]]}]
         if layout.get("weapon_racks") else []) +
        ([{"name": "Gear", "children": [{"name": g[0], "template": g[1], "active": True, "position": [g[2], 0.0, g[3]]}
                                        for g in layout["gear"]]}] if layout.get("gear") else []) +
        ([{"name": "EscapePods", "children": [escape_pod_node(ep) for ep in layout["escape_pods"]]}]
         if layout.get("escape_pods") else []) +
        ([{"name": "Prisoners", "children": [prisoner_node(pr) for pr in layout["prisoners"]]}]
         if layout.get("prisoners") else []) +
        ([enemies_node(name, layout)] if ENEMY_KEYS & set(layout) else [])}
    join_lighting_objects(root, layout["rooms"])
    light_gizmos(root, layout)
    return {"root": root}


GIZMO_LOOSE = [0.2, 0.55, 1.0, 1.0]  # blue while loose or carried
GIZMO_ATTACHED = [0.2, 1.0, 0.35, 1.0]  # green once in its rack


def light_gizmos(root, layout):
    """Every artifact a rack takes is a gizmo: it glows blue while loose or carried and green in
    its rack, through a flash manager over its model."""
    gizmos = {rk[4] for rk in layout.get("racks", []) if rk[4]}
    for node in root["children"]:
        if node["name"] != "Artifacts":
            continue
        for artifact in node["children"]:
            if artifact["name"] not in gizmos:
                continue
            path = "Artifacts/%s/Visual" % artifact["name"]
            visual = next(c for c in artifact["children"] if c["name"] == "Visual")
            visual.setdefault("components", []).append({"type": "FlashManager"})
            artifact["components"].append({"type": "AwayTeamGizmoLighting", "fields": {
                "m_looseColor": GIZMO_LOOSE, "m_attachedColor": GIZMO_ATTACHED,
                "m_flashManager": {"object": path, "component": "FlashManager"},
                "m_carryableItem": {"object": "Artifacts/" + artifact["name"], "component": "CarryableItem"}}})


def join_lighting_objects(root, rooms):
    """Every lit object of the level (plates, consoles, floor codes) joins the lighting group of
    the room it stands in, so that an alarm or a purge colours it with the room."""
    groups = {}
    for node in root["children"]:
        if node["name"] == "Rooms":
            for rnode in node["children"]:
                for c in rnode["components"]:
                    if c["type"] == "AwayTeamLightingGroup":
                        groups[rnode["name"]] = c["fields"]

    def walk(node, path, at):
        x, z = at[0] + node.get("position", [0, 0, 0])[0], at[1] + node.get("position", [0, 0, 0])[2]
        for c in node.get("components", []):
            if c["type"] == "AwayTeamLightingObject":
                room = next((r for r in rooms if bounds(r)[0] <= x <= bounds(r)[1] and bounds(r)[2] <= z <= bounds(r)[3]),
                            None)
                if room is None:
                    raise SystemExit("%s: lighting object %s stands in no room" % (root["name"], path))
                groups[room[0]].setdefault("m_extraObjects", []).append(
                    {"object": path, "component": "AwayTeamLightingObject"})
        for child in node.get("children", []):
            walk(child, (path + "/" if path else "") + child["name"], (x, z))

    for node in root["children"]:
        if node["name"] != "Rooms":
            walk(node, node["name"], (0.0, 0.0))


def floor_code_node(fc, layout, level_name):
    """A hack code laid out in the floor: a starting place and a frame per code length, so that
    the code sits centred on the display's place whatever its length; the tiles glow with their
    own colour and take the room's light."""
    cname, x, z, station_name, console, mask = fc
    consoles = {c[0] for st in layout.get("stations", []) if st[0] == station_name for c in st[4]}
    if console not in consoles:
        raise SystemExit("%s: no console %s at station %s" % (level_name, console, station_name))
    path = "FloorCodes/" + cname
    starts = [{"name": "Start%d" % n, "position": [-(n - 1) * CODE_STEP / 2, 0.0, 0.0]}
              for n in range(1, CODE_LONGEST + 1)]
    return {"name": cname, "position": [x, 0.0, z], "components": [{"type": "AwayTeamFloorCodeDisplay", "fields": {
        "m_codeSource": {"object": "Stations/%s/%s" % (station_name, console), "component": "HackCodeSource"},
        "m_characterMask": mask,
        "m_characterMesh": [CODE_GLYPH_MODEL % i for i in range(CODE_GLYPHS)],
        "m_fillerMesh": CODE_FILLER_MODEL,
        "m_floorMesh": [CODE_FLOOR_MODEL % n for n in range(1, CODE_LONGEST + 1)],
        "m_startingPosition": [{"object": "%s/%s" % (path, s["name"])} for s in starts],
        "m_floorFilter": {"object": path + "/Floor"},
        "m_codeTemplateSize": [CODE_STEP, 0.0, 0.0],
        "m_lightingObject": {"object": path + "/Glow", "component": "AwayTeamLightingObject"}}}],
        "children": starts + [{"name": "Floor"}, {"name": "Glow", "components": [
            {"type": "AwayTeamLightingObject", "fields": {"m_emissiveColorNonRoomStart": CODE_GLOW}}]}]}


def purge_node(pg, rooms, doors, level_name):
    """A vent: the rooms it drains toward its breach point, under purge lighting, with the
    venting effect at the point."""
    pname, vented, locked, vent, seconds, breach = pg
    for r in vented:
        if r not in rooms:
            raise SystemExit("%s: no room %s" % (level_name, r))
    for d in locked + [vent]:
        if d not in doors:
            raise SystemExit("%s: no door %s" % (level_name, d))
    path = "Purges/" + pname
    return {"name": pname, "components": [{"type": "AwayTeamEnvironmentalControl", "fields": {
        "m_roomsToAffect": [{"object": "Rooms/%s/Air" % r, "component": "ShipRoomArea"} for r in vented],
        "m_roomAreas": [{"object": "Rooms/" + r, "component": "AwayTeamRoomArea"} for r in vented],
        "m_doorsToLock": [{"object": "Doorways/" + d, "component": "AwayTeamOpenableDoor"} for d in locked],
        "m_dragToPosition": {"object": path + "/Breach"},
        "m_purgeLighting": PURGE_LIGHTING, "m_returnToLighting": ROOM_LIGHTING,
        "m_purgeDuration": seconds,
        "m_doorToOpen": {"object": "Doorways/" + vent, "component": "AwayTeamOpenableDoor"},
        "m_particleSystem": {"object": path + "/Breach", "component": "ParticleSystem"}}}],
        "children": [{"name": "Breach", "position": [breach[0], 1.0, breach[1]],
                      "components": [{"type": "ParticleSystem"}]}]}


ENEMY_KEYS = {"patrols", "pods", "spawners", "turrets", "guards"}


def room_node(room, tile_names, cargo_hold=False, vented=False):
    """A room: its trigger volume, the lighting group over its own tiles, its fog region over it
    (the cover and, while the cover is opaque, the floor that sends crew to a doorway instead).
    The cargo hold also counts as a room of the ship for the items brought into it."""
    rname, x, z, nx, nz, is_return = room
    width, depth = nx * TILE, nz * TILE
    hold = [{"name": "CargoHold", "components": [
        {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [width, ROOM_HEIGHT, depth],
                                           "m_isTrigger": True}},
        {"type": "ShipRoomArea", "fields": {"m_useAwayTeamLighting": True}}]}] if cargo_hold else []
    # A room a purge vents has air to lose: the breaches go on its atmosphere.
    air_path = "Rooms/%s/Air" % rname
    air = [{"name": "Air", "components": [
        {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [width, ROOM_HEIGHT, depth],
                                           "m_isTrigger": True}},
        {"type": "ShipRoomArea", "fields": {
            "m_useAwayTeamLighting": True,
            "m_awayTeamLighting": {"object": "Rooms/" + rname, "component": "AwayTeamLightingGroup"},
            "m_atmosphere": {"object": air_path, "component": "ShipRoomAtmosphere"}}},
        {"type": "ShipRoomAtmosphere", "fields": {"m_room": {"object": air_path, "component": "ShipRoomArea"}}}]}] \
        if vented else []
    # Every other room is breathable: a member outside every room of the ship lacks air, so each
    # room of the level is one too, without an air model of its own (the cargo hold already is).
    if not vented and not cargo_hold:
        air = [{"name": "Air", "components": [
            {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [width, ROOM_HEIGHT, depth],
                                               "m_isTrigger": True}},
            {"type": "ShipRoomArea", "fields": {
                "m_useAwayTeamLighting": True,
                "m_awayTeamLighting": {"object": "Rooms/" + rname, "component": "AwayTeamLightingGroup"}}}]}]
    return {"name": rname, "position": [x, ROOM_HEIGHT / 2, z], "components": [
        {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [width, ROOM_HEIGHT, depth],
                                           "m_isTrigger": True}},
        {"type": "AwayTeamLightingGroup", "fields": {
            "m_meshPlacements": [{"object": "Tiles/" + t, "component": "ModelPlacement"} for t in tile_names],
            "m_defaultLighting": ROOM_LIGHTING}},
        {"type": "AwayTeamRoomArea", "fields": {
            "m_isReturnToShipArea": is_return,
            "m_lightingGroup": {"object": "Rooms/" + rname, "component": "AwayTeamLightingGroup"},
            # The level view keeps the whole room in frame once it is revealed.
            "m_cameraTargets": [{"object": "Rooms/" + rname}],
            "m_cameraTargetRadius": round(0.5 * math.hypot(width, depth), 3),
            "m_fogOfWar": {"object": "Rooms/" + rname, "component": "AwayTeamFogOfWar"}}},
        {"type": "AwayTeamFogOfWar", "fields": {
            "m_fogWalker": {"object": "Rooms/%s/FoggedFloor" % rname},
            "m_fogWalkerScript": {"object": "Rooms/%s/FoggedFloor" % rname,
                                  "component": "AwayTeamWalkColliderFogged"}}}],
        "children": [
            {"name": "FogCover", "position": [0.0, FOG_HEIGHT - ROOM_HEIGHT / 2, 0.0],
             "scale": [nx, 1.0, nz], "components": [
                 {"type": "ModelPlacement", "fields": {"m_model": FOG_MODEL, "m_tint": [0.0, 0.0, 0.0, 1.0]}}]},
            {"name": "FoggedFloor", "position": [0.0, 0.02 - ROOM_HEIGHT / 2, 0.0], "components": [
                {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [width, 0.02, depth]}},
                {"type": "AwayTeamWalkColliderFogged", "fields": {"m_interactionEnabled": True}}]}] + hold + air}


def doorway_node(a, b, door):
    """A doorway's fog connector, with a side point and a walk point a metre into each room; with
    a door, the door too: its volume (anybody in it asks it open), its obstacle for paths and its
    lock. A doorway without a door stands open."""
    axis, fixed, along = shared_wall(a, b)
    at = (along, fixed) if axis == "x" else (fixed, along)
    a_centre, b_centre = (a[1], a[2]), (b[1], b[2])

    def inward(centre):
        if axis == "x":
            return [0.0, 0.0, SIDE_DEPTH if centre[1] > fixed else -SIDE_DEPTH]
        return [SIDE_DEPTH if centre[0] > fixed else -SIDE_DEPTH, 0.0, 0.0]

    name = door[0] if door else "%s_%s" % (a[0], b[0])
    path = "Doorways/" + name
    side_a, side_b = inward(a_centre), inward(b_centre)
    children = [{"name": "SideA", "position": [side_a[0], 1.0, side_a[2]]},
                {"name": "SideB", "position": [side_b[0], 1.0, side_b[2]]},
                {"name": "WalkA", "position": side_a}, {"name": "WalkB", "position": side_b}]
    components = [{"type": "AwayTeamFogOfWarConnector", "fields": {
        "m_sideA": {"object": path + "/SideA"}, "m_sideB": {"object": path + "/SideB"},
        "m_startOpen": door is None,
        "m_walkPositionSideA": {"object": path + "/WalkA"}, "m_walkPositionSideB": {"object": path + "/WalkB"}}}]
    if door:
        along_size = [DOORWAY, ROOM_HEIGHT, 1.0] if axis == "x" else [1.0, ROOM_HEIGHT, DOORWAY]
        components += [
            {"type": "BoxCollider", "fields": {"m_center": [0, ROOM_HEIGHT / 2, 0], "m_size": [
                along_size[0] + (0.0 if axis == "x" else 1.0), ROOM_HEIGHT, along_size[2] + (1.0 if axis == "x" else 0.0)],
                "m_isTrigger": True}},
            {"type": "NavMeshObstacle", "fields": {"m_center": [0, 0, 0], "m_size": along_size}},
            {"type": "AwayTeamOpenableDoor", "fields": {
                "m_obstacle": {"object": path, "component": "NavMeshObstacle"},
                "m_doorAnimator": {"object": path + "/Visual", "component": "Animator"},
                "m_lockedToStart": door[3],
                "m_fogConnector": {"object": path, "component": "AwayTeamFogOfWarConnector"}}}]
        visual = {"name": "Visual", "components": [
            {"type": "ModelPlacement", "fields": {"m_model": DOOR_MODEL, "m_tint": [1.9, 1.4, 0.4, 1]}},
            {"type": "Animator", "fields": {"m_stateMachine": DOOR_STATE_MACHINE}}], "scale": [1.6, 1.0, 1.0]}
        if axis == "z":
            visual["rotation"] = [0.0, 90.0, 0.0]
        children.append(visual)
    return {"name": name, "position": [at[0], 0.0, at[1]], "components": components, "children": children}


def links(names, known, level_name):
    out = []
    for n in names:
        if n not in known:
            raise SystemExit("%s: no mechanism %s" % (level_name, n))
        out.append({"object": "Mechanisms/" + n})
    return out


def plate_node(plate, linked, known, level_name):
    """A pressure plate: its volume, the plate that sinks and its frame, each lit by the plate."""
    pname, x, z = plate
    path = "Plates/" + pname
    return {"name": pname, "position": [x, 0.0, z], "components": [
        {"type": "BoxCollider", "fields": {"m_center": [0, 1.0, 0], "m_size": [PLATE_SIZE, 2.0, PLATE_SIZE],
                                           "m_isTrigger": True}},
        {"type": "AwayTeamPressurePlate", "fields": {
            "m_connectedMechanisms": links(linked, known, level_name),
            "m_playerControlledOnly": True,
            "m_lightingObjectPlate": {"object": path + "/Centre", "component": "AwayTeamLightingObject"},
            "m_lightingObjectFrame": {"object": path + "/Frame", "component": "AwayTeamLightingObject"},
            "m_plateMovementPosition": {"object": path + "/Centre"}}}],
        "children": [
            {"name": "Frame", "components": [
                {"type": "ModelPlacement", "fields": {"m_model": PLATE_FRAME_MODEL}},
                {"type": "AwayTeamLightingObject", "fields": {}}]},
            {"name": "Centre", "position": [0.0, 0.1, 0.0], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": PLATE_MODEL}},
                {"type": "AwayTeamLightingObject", "fields": {}}]}]}


def reference(value, refs, level_name):
    """"door:Name", "alarm:Name", "timer:Name"...: the named level object's component ("room:Name"
    names the room's node itself)."""
    kind, _, target = value.partition(":")
    folder, component, known = refs[kind]
    if target not in known:
        raise SystemExit("%s: no %s %s" % (level_name, kind, target))
    return {"object": folder + target, "component": component} if component else {"object": folder + target}


def mechanism_fields(fields, known, refs, level_name):
    out = {}
    for key, value in fields.items():
        if isinstance(value, list) and value and all(isinstance(v, dict) for v in value):
            out[key] = [mechanism_fields(v, known, refs, level_name) for v in value]
        elif isinstance(value, list) and all(v.startswith("->") for v in value):
            out[key] = links([v[2:] for v in value], known, level_name)
        elif isinstance(value, list):
            out[key] = [reference(v, refs, level_name) for v in value]
        elif isinstance(value, str) and value.partition(":")[0] in refs:
            out[key] = reference(value, refs, level_name)
        else:
            out[key] = value
    return out


def mechanism_node(mechanism, known, refs, level_name):
    mname, kind, fields = mechanism
    return {"name": mname, "components": [{"type": kind, "fields": mechanism_fields(fields, known, refs, level_name)}]}


def alarm_node(alarm, rooms, level_name):
    """A room's alarm: it sounds from its own object, and responders go to its point and then
    walk its patrol points."""
    aname, room, duration, block, responders, poi, patrol = alarm
    if room not in rooms:
        raise SystemExit("%s: no room %s" % (level_name, room))
    path = "Alarms/" + aname
    return {"name": aname, "components": [{"type": "AwayTeamAlarm", "fields": {
        "m_alarmRoom": {"object": "Rooms/" + room, "component": "AwayTeamRoomArea"},
        "m_alarmDuration": duration, "m_switchOffBlockDuration": block, "m_maxResponders": responders,
        "m_pointOfInterest": {"object": path + "/PointOfInterest"},
        "m_alarmPatrolPath": [{"object": "%s/Patrol%d" % (path, i)} for i in range(len(patrol))],
        "m_alarmLighting": ALARM_LIGHTING, "m_defaultLighting": ROOM_LIGHTING}}],
        "children": [{"name": "PointOfInterest", "position": [poi[0], 0.0, poi[1]]}] +
                    [{"name": "Patrol%d" % i, "position": [x, 0.0, z]} for i, (x, z) in enumerate(patrol)]}


def timer_node(timer):
    tname, seconds, alert, mark = timer
    return {"name": tname, "components": [{"type": "AwayTeamForcedReturnTimer", "fields": {
        "m_timerMax": seconds, "m_alertText": alert, "m_markLandableForDestroy": mark}}]}


def trigger_node(trigger, known, level_name):
    """A square volume on the floor that switches its mechanisms on when the team first steps in."""
    tname, x, z, side, linked = trigger
    return {"name": tname, "position": [x, 0.0, z], "components": [
        {"type": "BoxCollider", "fields": {"m_center": [0, 1.0, 0], "m_size": [side, 2.0, side], "m_isTrigger": True}},
        {"type": "AwayTeamCharacterTrigger", "fields": {"m_mechanisms": links(linked, known, level_name)}}]}


def station_node(st, known, level_name, active_at_start=True, code_lengths=None, switches=None):
    """A seat of the level: where the member stands to sit down, the panel the pointer picks, the
    console's look, each hack console with the object it hacks and that object's codes, and the
    switches its panel flips."""
    sname, x, z, yaw, consoles, occupied = st
    path = "Stations/" + sname
    children = [{"name": "InteractionPosition", "components": [{"type": "InteractionPosition"}]},
                {"name": "Panel", "position": [0, 0.6, 0.8], "layer": SELECTABLE_LAYER, "components": [
                    {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [1.2, 1.2, 0.6]}},
                    {"type": "InteractiveItemUISelectable", "fields": {
                        "m_expectedCollider": {"object": path + "/Panel", "component": "BoxCollider"}}}]},
                {"name": "Console", "position": [0, 0, 0.8], "rotation": [0, 180, 0], "components": [
                    {"type": "ModelPlacement", "fields": {"m_model": CONSOLE_MODEL, "m_tint": [1.4, 1.1, 0.6, 1]}},
                    {"type": "AwayTeamLightingObject", "fields": {}}]}]
    for cname, item_name, linked in consoles:
        cpath = path + "/" + cname
        source = {"m_sourceType": 0, "m_codeDifficulty": 0, "m_generateLanguage": HACK_LANGUAGE}
        if cname in (code_lengths or {}):
            source.update({"m_codeDifficulty": 7, "m_customCodeLength": code_lengths[cname]})
        children.append({"name": cname, "components": [
            {"type": "HackCodeSource", "fields": source},
            {"type": "HackableObject", "fields": {
                "m_hackLanguage": HACK_LANGUAGE, "m_hackSource": {"object": cpath, "component": "HackCodeSource"},
                "m_itemName": item_name, "m_useHackSuccessfulSpeech": False}},
            {"type": "AwayTeamStationHackable", "fields": {
                "m_mechanisms": links(linked, known, level_name),
                "m_hackableObject": {"object": cpath, "component": "HackableObject"},
                "m_hackSpeedSkill": HACK_SPEED_SKILL}}]})
    children += [switch_node(sw, known, level_name) for sw in switches or []]
    node = {"name": sname, "position": [x, 0.0, z], "rotation": [0.0, yaw, 0.0], "components": [
        {"type": "AwayTeamStation", "fields": {
            "m_enterStationTrigger": "EnterStation", "m_exitStationTrigger": "ExitStation",
            "m_interactionStartPositions": [{"object": path + "/InteractionPosition",
                                             "component": "InteractionPosition"}],
            "m_selectableItem": {"object": path + "/Panel", "component": "InteractiveItemUISelectable"},
            "m_stationUIPanelReference": SWITCH_PANEL_NAME if switches and not consoles else
            "DLC02_StationPanelAwayTeam_Station_HackableSingle",
            "m_hackables": [{"object": path + "/" + c[0], "component": "AwayTeamStationHackable"} for c in consoles],
            "m_occupiedMechanisms": links(occupied, known, level_name),
            "m_lighting": {"object": path + "/Console", "component": "AwayTeamLightingObject"},
            "m_disabledEmissiveColor": [0.05, 0.02, 0.02, 1],
            "m_setStationActiveAtStart": active_at_start}}],
        "children": children}
    if switches:
        node["components"][0]["fields"]["m_buttons"] = [
            {"object": path + "/" + sw[0], "component": "AwayTeamStationButton"} for sw in switches]
    return node


def switch_node(sw, known, level_name):
    """A switch of a station, flipped from the seated member's panel."""
    name, label, on_text, off_text, linked, can_toggle = sw
    return {"name": name, "components": [{"type": "AwayTeamStationButton", "fields": {
        "m_mechanisms": links(linked, known, level_name), "m_label": label, "m_enabledText": on_text,
        "m_disabledText": off_text, "m_canToggle": can_toggle}}]}


# The panel of a station with switches and no console: a switch display per switch, in order.
SWITCH_PANEL_NAME = "DLC02_StationPanelAwayTeam_Station_Switches"
SWITCH_PANEL = "templates/panels/AwayTeamSwitchPanel.json"
SWITCH_PANEL_SLOTS = 2  # as many as the stations with switches have
PANEL_LAYER = 5
PANEL_FONT = "fonts/MainFontGroup.json"
PANEL_SPRITES = "sprites/InterfaceSprites.json"


def panel_text(name, position, scale, colour, key=None, path=None, anchor=4, chars=40):
    components = [{"type": "Renderer"}, {"type": "MultiFontTextMesh", "fields": {"data": {
        "fontGroup": PANEL_FONT, "anchor": anchor, "maxChars": chars, "color": colour, "scale": [scale, scale, 1]}}}]
    if key:
        components.append({"type": "TextSetterLanguageText", "fields": {
            "m_textMesh": {"object": path, "component": "MultiFontTextMesh"}, "m_key": key}})
    return {"name": name, "layer": PANEL_LAYER, "position": list(position), "components": components}


def switch_display(i):
    """One switch's display: its label over a button lit while the switch is on, reading its state."""
    path = "Switch%d" % i
    size = [320, 60]
    return {"name": path, "layer": PANEL_LAYER, "position": [-420 + 420 * i, -25, 0], "components": [
        {"type": "BoxCollider", "fields": {"m_size": size + [1]}},
        {"type": "TwoStateButton", "fields": {
            "m_interactionEnabled": True, "m_backgroundSprite": {"object": path + "/Face", "component": "SlicedSprite"},
            "m_textSetter": {"object": path + "/Bump/State", "component": "MultiFontTextMesh"},
            "m_textSetterBumpNode": {"object": path + "/Bump"}, "m_spriteStandard": "button_standard",
            "m_spriteHighlight": "button_highlight", "m_spriteDown": "button_down",
            "m_spriteDownHighlight": "button_down_highlight", "m_spriteDisabled": "button_disabled",
            "m_textDownOffset": [0, -3, 0], "m_textColorStandard": [0.95, 0.96, 0.98, 1],
            "m_textColorDown": [0.75, 0.9, 0.95, 1], "m_textColorHighlight": [0.4, 1, 0.6, 1],
            "m_textColorDisabled": [0.6, 0.62, 0.66, 1], "m_size": size, "m_textSizePaddingTotal": [30, 0],
            "m_audioEventOnDownPress": "UI_BUTTON_DOWN", "m_audioEventOnSuccessfulClick": "UI_BUTTON_CLICK"}},
        {"type": "StationPanelAwayTeamStationButtonDisplay", "fields": {
            "m_button": {"object": path, "component": "TwoStateButton"},
            "m_triggerLabel": {"object": path + "/Label", "component": "MultiFontTextMesh"}}}], "children": [
        {"name": "Face", "layer": PANEL_LAYER, "position": [0, 0, 1], "components": [{"type": "SlicedSprite", "fields": {
            "m_collection": PANEL_SPRITES, "m_spriteName": "button_standard", "m_dimensions": size,
            "m_color": [1, 1, 1, 1], "m_anchor": 4}}]},
        {"name": "Bump", "layer": PANEL_LAYER, "children": [
            panel_text("State", (0, 0, 0), 0.8, [0.95, 0.96, 0.98, 1])]},
        panel_text("Label", (0, 55, 0), 0.7, [1, 0.88, 0.64, 1])]}


def switch_panel():
    return {"root": {"name": SWITCH_PANEL_NAME, "layer": PANEL_LAYER, "components": [
        {"type": "StationPanelAwayTeamStation", "fields": {
            "m_thisStationType": "AwayTeam", "m_bshouldUpdateVisibility": True,
            "m_buttonDisplays": [{"object": "Switch%d" % i, "component": "StationPanelAwayTeamStationButtonDisplay"}
                                 for i in range(SWITCH_PANEL_SLOTS)]}}], "children": [
        {"name": "Backdrop", "layer": PANEL_LAYER, "position": [0, 0, 3], "components": [{"type": "SlicedSprite", "fields": {
            "m_collection": PANEL_SPRITES, "m_spriteName": "popup_panel", "m_dimensions": [1700, 210],
            "m_color": [1, 1, 1, 0.92], "m_anchor": 4}}]},
        panel_text("Title", (-790.0, 80, 0), 0.7, [1, 0.88, 0.64, 1], "awayteam_station_panel_title", "Title", anchor=3)]
        + [switch_display(i) for i in range(SWITCH_PANEL_SLOTS)]}}


def use_children(path, size, height):
    """What a usable object needs: the place the member works from and the box the pointer picks."""
    return [{"name": "InteractionPosition", "position": [0, 0, size[2] / 2 + 0.6],
             "components": [{"type": "InteractionPosition"}]},
            {"name": "Panel", "position": [0, height / 2, 0], "layer": SELECTABLE_LAYER, "components": [
                {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": list(size)}},
                {"type": "InteractiveItemUISelectable", "fields": {
                    "m_expectedCollider": {"object": path + "/Panel", "component": "BoxCollider"}}}]}]


def model(name, path, active=True):
    node = {"name": name, "components": [{"type": "ModelPlacement", "fields": {"m_model": path}}]}
    if not active:
        node["active"] = False
    return node


def usable_fields(path):
    return {"m_interactionStartPositions": [{"object": path + "/InteractionPosition",
                                             "component": "InteractionPosition"}],
            "m_selectableItem": {"object": path + "/Panel", "component": "InteractiveItemUISelectable"},
            "m_repairOverlayTemplate": REPAIR_OVERLAY}


def repairable_node(r, rooms, known, level_name):
    """A machine that starts broken: its two looks, the box shots hit, its shoot target."""
    rname, x, z, yaw, room, seconds, health, linked = r
    if room not in rooms:
        raise SystemExit("%s: no room %s" % (level_name, room))
    path = "Repairables/" + rname
    fields = usable_fields(path)
    fields.update({"m_repairTimeSecondsStandard": seconds, "m_startBroken": True,
                   "m_onRepairMechanisms": links(linked, known, level_name),
                   "m_brokenHierarchy": {"object": path + "/Broken"},
                   "m_repairedHierarchy": {"object": path + "/Repaired"}, "m_healthMax": health,
                   "m_damageable": {"object": path + "/Body", "component": "DamageableStandard"},
                   "m_shootable": {"object": path, "component": "AwayTeamInteractiveShootable"},
                   "m_roomObject": {"object": "Rooms/" + room, "component": "AwayTeamRoomArea"}})
    return {"name": rname, "position": [x, 0.0, z], "rotation": [0.0, yaw, 0.0], "components": [
        {"type": "AwayTeamRepairableInteractive", "fields": fields},
        {"type": "AwayTeamInteractiveShootable", "fields": {
            "m_collider": {"object": path + "/Body", "component": "BoxCollider"}}}],
        "children": use_children(path, (1.2, 1.8, 0.8), 1.8) + [
            {"name": "Body", "position": [0, 0.8, 0], "components": [
                {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [1.0, 1.6, 0.6]}},
                {"type": "DamageableStandard", "fields": {}}]},
            model("Broken", PROP_MODELS + "OutpostPowerRelayBroken.gltf"),
            model("Repaired", PROP_MODELS + "OutpostPowerRelay.gltf", False)]}


def lever_node(lv, known, level_name):
    """A lever a member throws by working it a while; each throw flips what it switches."""
    lname, x, z, yaw, seconds, linked = lv
    path = "Levers/" + lname
    fields = usable_fields(path)
    fields.update({"m_switchTime": seconds, "m_linkedMechanisms": links(linked, known, level_name)})
    return {"name": lname, "position": [x, 0.0, z], "rotation": [0.0, yaw, 0.0], "components": [
        {"type": "AwayTeamSwitchableInteractive", "fields": fields}],
        "children": use_children(path, (0.8, 1.2, 0.6), 1.2) + [
            {"name": "Model", "scale": [0.5, 0.5, 0.5],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": CONSOLE_MODEL}}]}]}


def rack_node(rk, items, known, level_name):
    """A one-slot rack that works as a switch: its mechanisms are on while something sits in it."""
    rname, x, z, yaw, item, linked = rk
    if item is not None and item not in items:
        raise SystemExit("%s: no item %s for rack %s" % (level_name, item, rname))
    path = "Racks/" + rname
    holder = {"m_rack": {"object": path, "component": "EquipmentRack"},
              "m_connectedMechanisms": links(linked, known, level_name)}
    if item is not None:
        holder["m_initialItemOptional"] = {"object": "Artifacts/" + item, "component": "CarryableItem"}
    return {"name": rname, "position": [x, 0.0, z], "rotation": [0.0, yaw, 0.0], "components": [
        {"type": "EquipmentRack", "fields": {
            "m_interactionStartPositions": [{"object": path + "/InteractionPosition", "component": "InteractionPosition"}],
            "m_equipmentPositions": [{"object": path + "/Slot0"}],
            "m_yOffset": 0.9,
            "m_touchTarget": {"object": path + "/TouchTarget"}}},
        {"type": "AwayTeamGizmoHolder", "fields": holder}],
        "children": [{"name": "Slot0", "position": [0.0, 1.0, 0.1]},
                     {"name": "InteractionPosition", "position": [0.0, 0.0, 0.9],
                      "components": [{"type": "InteractionPosition"}]},
                     {"name": "TouchTarget", "position": [0, 0.9, 0]},
                     {"name": "Model", "scale": [0.6, 0.6, 0.6],
                      "components": [{"type": "ModelPlacement", "fields": {"m_model": CONSOLE_MODEL}}]}]}


def weapon_rack_node(wr):
    """A rack whose gear is spawned by an upgrade slot of its own and handed to the arriving team."""
    rname, x, z, yaw, gear = wr
    path = "WeaponRacks/" + rname
    slots = ["Slot%d" % i for i in range(len(gear))]
    return {"name": rname, "position": [x, 0.0, z], "rotation": [0.0, yaw, 0.0], "components": [
        {"type": "EquipmentRack", "fields": {
            "m_interactionStartPositions": [{"object": path + "/InteractionPosition", "component": "InteractionPosition"}],
            "m_equipmentPositions": [{"object": path + "/" + slot} for slot in slots],
            "m_yOffset": 0.9,
            "m_touchTarget": {"object": path + "/TouchTarget"}}},
        {"type": "ShipUpgradeSystemReference", "fields": {
            "m_partTemplates": gear,
            "m_spawnTemplateUnder": [{"object": path + "/" + slot} for slot in slots],
            "m_spawnedInMission": True, "m_awayTeamRackPutItemsInHand": True}}],
        "children": [{"name": slot, "position": [0.45 * (i - (len(gear) - 1) / 2.0), 1.0, 0.1]}
                     for i, slot in enumerate(slots)] + [
                     {"name": "InteractionPosition", "position": [0.0, 0.0, 0.9],
                      "components": [{"type": "InteractionPosition"}]},
                     {"name": "TouchTarget", "position": [0, 0.9, 0]},
                     {"name": "Model", "scale": [0.6, 0.6, 0.6],
                      "components": [{"type": "ModelPlacement", "fields": {"m_model": CONSOLE_MODEL}}]}]}


def rescue_objective_node(layout, known, level_name):
    """The rescue: each prisoner is put at its place when the level starts, held until its release
    mechanism frees it."""
    setups = []
    for pname, _, _, release, by_pod, delay in layout["prisoners"]:
        if release not in known:
            raise SystemExit("%s: no mechanism %s" % (level_name, release))
        setup = {"m_spawnPoint": {"object": "Prisoners/" + pname},
                 "m_releaseMechanism": {"object": "Mechanisms/" + release, "component": "AwayTeamMechanismRescueNPC"},
                 "m_canEscapeViaPod": by_pod, "m_releaseDelay": delay}
        # One who may leave by pod is a would-be recruit matched to the crew: a rare one joins it.
        if by_pod:
            setup["m_passengerData"] = {"object": "Prisoners/" + pname, "component": "RescuablePassengerGenerator"}
        setups.append(setup)
    return {"name": "Rescue", "components": [{"type": "MissionObjectiveAwayTeamRescue", "fields": {
        "m_objectiveText": layout["rescue_objective"], "m_rescueSetup": setups}}]}


def prisoner_node(pr):
    node = {"name": pr[0], "position": [pr[1], 0.0, pr[2]], "rotation": [0.0, 180.0, 0.0]}
    if pr[4]:
        node["components"] = [{"type": "RescuablePassengerGenerator"}]
    return node


def escape_pod_node(ep):
    """An escape pod standing in the level: a freed passenger allowed a pod books it, climbs in and
    launches it; the launched pod leaves the level with its occupant, which counts as reaching the
    ship."""
    pname, x, z, yaw = ep
    path = "EscapePods/" + pname
    return {"name": pname, "position": [x, 0.0, z], "rotation": [0.0, yaw, 0.0], "components": [
        {"type": "EscapePodStation", "fields": {
            "m_stationType": "EscapePod", "m_enterStationTrigger": "EnterStation",
            "m_exitStationTrigger": "ExitStation", "m_associatedRoleType": None,
            "m_stationIcon": "Icon_Station_EscapePod",
            "m_interactionStartPositions": [{"object": path + "/InteractionPosition",
                                             "component": "InteractionPosition"}],
            "m_selectableItem": {"object": path + "/Panel", "component": "InteractiveItemUISelectable"},
            "m_stationUIPanelReference": "StationPanel_EscapePod",
            "m_animator": {"object": path, "component": "Animator"},
            "m_countdownTime": 5.0,
            "m_podRigidbody": {"object": path + "/Pod", "component": "RigidBody"},
            "m_attachTransform": {"object": path + "/Pod/Attach"}}},
        {"type": "Animator", "fields": {"m_stateMachine": "animation/EscapePodAnimation.json"}}],
        "children": [
            {"name": "InteractionPosition", "components": [{"type": "InteractionPosition"}]},
            {"name": "Panel", "position": [0, 0.6, 0.8], "layer": SELECTABLE_LAYER, "components": [
                {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [1.2, 1.2, 0.6]}},
                {"type": "InteractiveItemUISelectable", "fields": {
                    "m_expectedCollider": {"object": path + "/Panel", "component": "BoxCollider"}}}]},
            {"name": "Console", "position": [0, 0, 0.8], "rotation": [0, 180, 0], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": CONSOLE_MODEL, "m_tint": [1.2, 1.3, 1.5, 1]}}]},
            {"name": "Pod", "position": [0, 0.8, 0], "components": [
                {"type": "RigidBody", "fields": {"m_isKinematic": True, "m_useGravity": False}},
                {"type": "SphereCollider", "fields": {"m_radius": 0.7, "m_isTrigger": True}}],
             "children": [{"name": "Attach", "position": [0, -0.8, 0]},
                          {"name": "Shell", "scale": [0.9, 1.1, 0.9], "components": [
                              {"type": "ModelPlacement", "fields": {"m_model": "models/Crate.gltf",
                                                                    "m_tint": [0.95, 0.6, 0.2, 1]}}]}]}]}


def artifact_node(a):
    """An artifact the team carries back; it knows the ship room it lies in by its sensor (a trigger
    hears another only with a body on one side, so the artifact has one, without gravity)."""
    aname, x, z = a
    path = "Artifacts/" + aname
    return {"name": aname, "position": [x, 0.0, z], "components": [
        {"type": "RigidBody", "fields": {"m_useGravity": False}},
        {"type": "CarryableItem", "fields": {
            "m_rigidBody": {"object": path, "component": "RigidBody"},
            "m_physicsEnabledTransform": {"object": path + "/Physics"},
            "m_interactionStartPositions": [{"object": path + "/InteractionPosition",
                                             "component": "InteractionPosition"}],
            "m_selectableItem": {"object": path + "/Panel", "component": "InteractiveItemUISelectable"},
            "m_category": 5, "m_normalHeight": 0.0, "m_carryableItemPanel": "CarryableItemPanelGeneric",
            "m_hoverWithinCylinderTransform": {"object": path + "/Visual"},
            "m_handOffsetTransform": {"object": path + "/Visual/Grip"}}}],
        "children": use_children(path, (0.5, 0.6, 0.5), 0.6) + [
            {"name": "Visual", "children": [model("Model", PROP_MODELS + "OutpostArtifact.gltf"),
                                            {"name": "Grip", "position": [0.0, 0.3, 0.0]}]},
            {"name": "Physics", "components": [
                {"type": "BoxCollider", "fields": {"m_center": [0, 0.3, 0], "m_size": [0.3, 0.6, 0.3]}}]},
            {"name": "Sensor", "components": [
                {"type": "SphereCollider", "fields": {"m_center": [0, 0.3, 0], "m_radius": 0.25, "m_isTrigger": True}},
                {"type": "CarryableItemTrigger", "fields": {
                    "m_carriableItem": {"object": path, "component": "CarryableItem"}}}]}]}


def crate_node(p):
    """A crate that gives credits or research once opened."""
    pname, x, z, reward, seconds = p
    path = "Crates/" + pname
    fields = usable_fields(path)
    fields.update({"m_timeToGetResources": seconds, "m_rewardType": reward,
                   "m_availableHierarchy": {"object": path + "/Closed"},
                   "m_claimedHierarchy": {"object": path + "/Open"}})
    return {"name": pname, "position": [x, 0.0, z], "components": [
        {"type": "AwayTeamResourcePodInteractive", "fields": fields}],
        "children": use_children(path, (1.1, 0.8, 0.8), 0.8) + [
            model("Closed", PROP_MODELS + "OutpostResourcePod.gltf"),
            model("Open", PROP_MODELS + "OutpostResourcePodOpen.gltf", False)]}


def barrel_node(b):
    """A barrel that blows up when shot (or, when set, only when a blast reaches it)."""
    bname, x, z, explosions_only = b
    path = "Barrels/" + bname
    return {"name": bname, "position": [x, 0.0, z], "components": [
        {"type": "AwayTeamExplosiveBarrel", "fields": {
            "m_damageMin": 10.0, "m_damageMax": 30.0, "m_damageRadius": 3.0,
            "m_explodeTimeMin": 0.4, "m_explodeTimeMax": 0.9,
            "m_explosionTemplate": {"m_template": EXPLOSION},
            "m_damageable": {"object": path + "/Body", "component": "DamageableStandard"},
            "m_shootable": {"object": path, "component": "AwayTeamInteractiveShootable"},
            "m_onlyTakeDamageFromOtherExplosions": explosions_only,
            "m_doHierarchySwapOnDestroy": True,
            "m_defaultHierarchy": {"object": path + "/Intact"}, "m_destroyedHierarchy": {"object": path + "/Wreck"}}},
        {"type": "AwayTeamInteractiveShootable", "fields": {
            "m_collider": {"object": path + "/Body", "component": "BoxCollider"}}}],
        "children": [
            {"name": "Body", "position": [0, 0.5, 0], "components": [
                {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [0.6, 1.0, 0.6]}},
                {"type": "DamageableStandard", "fields": {}}]},
            model("Intact", PROP_MODELS + "OutpostBarrel.gltf"),
            model("Wreck", PROP_MODELS + "OutpostBarrelWreck.gltf", False)]}


def fire_node(f):
    """A fire on the floor: its smoulder, flames and put-out puff, and the volume it burns the crew
    in once strong."""
    fname, x, z, amount = f
    path = "Fires/" + fname
    return {"name": fname, "position": [x, 0.0, z], "components": [
        {"type": "SphereCollider", "fields": {"m_center": [0, 0.5, 0], "m_radius": 0.4, "m_isTrigger": True}},
        {"type": "FireEffectController", "fields": {
            "m_smoulderEffect": {"object": path + "/Smoulder", "component": "ParticleSystem"},
            "m_bigFireEffect": {"object": path + "/BigFire", "component": "ParticleSystem"},
            "m_putOutEffect": {"object": path + "/PutOut", "component": "ParticleSystem"}}},
        {"type": "AwayTeamFire", "fields": {
            "m_effectController": {"object": path, "component": "FireEffectController"}, "m_initialFireAmt": amount}}],
        "children": [{"name": n, "components": [{"type": "ParticleSystem"}]} for n in ("Smoulder", "BigFire", "PutOut")] + [
            {"name": "DamageVolume", "components": [
                {"type": "SphereCollider", "fields": {"m_center": [0, 0.5, 0], "m_radius": 2, "m_isTrigger": True}},
                {"type": "OnBoardFireDamageCollider", "fields": {
                    "m_fire": {"object": path, "component": "AwayTeamFire"}, "m_damageMultiplier": 1,
                    "m_minDistance": 0.75, "m_maxDistance": 2}}]}]}


def sprinkler_node(sp, rooms, level_name):
    """Sprinklers over a whole room: the volume that finds the fires in it (with a body, so one
    trigger hears another) and the spray."""
    sname, room = sp
    if room not in rooms:
        raise SystemExit("%s: no room %s" % (level_name, room))
    rname, x, z, nx, nz, _ = rooms[room]
    path = "Mechanisms/" + sname
    return {"name": sname, "position": [x, ROOM_HEIGHT / 2, z], "components": [
        {"type": "BoxCollider", "fields": {"m_center": [0, 0, 0], "m_size": [nx * TILE, ROOM_HEIGHT, nz * TILE],
                                           "m_isTrigger": True}},
        {"type": "RigidBody", "fields": {"m_useGravity": False, "m_isKinematic": True}},
        {"type": "AwayTeamMechanismFireSuppression", "fields": {
            "m_particles": [{"object": path + "/Spray", "component": "ParticleSystem"}]}}],
        "children": [{"name": "Spray", "position": [0, ROOM_HEIGHT / 2 - 0.2, 0],
                      "components": [{"type": "ParticleSystem"}]}]}


def lighting(emissive, highlights, shadow, rim, pulse):
    """A room look: each colour a ramp (low, high) the pulse runs along; steady when pulse is 0."""
    def ramp(pair):
        return {"m_colorKeys": [{"m_color": list(pair[0]), "m_time": 0.0}, {"m_color": list(pair[1]), "m_time": 1.0}],
                "m_alphaKeys": []}
    curve = ([{"time": 0.0, "value": 0.0, "inTangent": 1.0, "outTangent": 1.0},
              {"time": 1.0, "value": 1.0, "inTangent": 1.0, "outTangent": 1.0}] if pulse > 0 else
             [{"time": 0.0, "value": 1.0, "inTangent": 0.0, "outTangent": 0.0}])
    return {"type": "ShipRoomLightingConfiguration", "fields": {
        "emissive": ramp(emissive), "characterRim": ramp(rim), "highlights": ramp(highlights), "shadow": ramp(shadow),
        "pulseRate": pulse, "m_curve": {"m_keys": curve}}}


LIGHTINGS = {
    ROOM_LIGHTING: lighting(((0, 0, 0, 1), (0, 0, 0, 1)), ((0.5, 0.5, 0.5, 1), (0.5, 0.5, 0.5, 1)),
                            ((1, 1, 1, 1), (1, 1, 1, 1)), ((0.2, 0.2, 0.25, 1), (0.2, 0.2, 0.25, 1)), 0.0),
    ALARM_LIGHTING: lighting(((0.12, 0.0, 0.0, 1), (0.35, 0.02, 0.02, 1)), ((0.55, 0.2, 0.2, 1), (0.9, 0.25, 0.25, 1)),
                             ((0.7, 0.3, 0.3, 1), (1.0, 0.45, 0.45, 1)), ((0.3, 0.0, 0.0, 1), (0.6, 0.0, 0.0, 1)), 1.0),
    # The purge: the room goes cold and bright while its air rushes out.
    PURGE_LIGHTING: lighting(((0.0, 0.05, 0.12, 1), (0.05, 0.2, 0.35, 1)), ((0.45, 0.6, 0.8, 1), (0.7, 0.85, 1.0, 1)),
                             ((0.6, 0.75, 0.9, 1), (0.9, 1.0, 1.0, 1)), ((0.0, 0.2, 0.4, 1), (0.2, 0.5, 0.8, 1)), 2.0),
}


def floor(name, layout):
    """The walking floor: one quad per room and per doorway, at floor height."""
    rooms = {r[0]: r for r in layout["rooms"]}
    quads = [bounds(r) for r in layout["rooms"]]
    for a, b in layout["doorways"]:
        axis, fixed, along = shared_wall(rooms[a], rooms[b])
        half = DOORWAY / 2
        # A doorway reaches half a metre into each room so the two floors join across the wall.
        if axis == "x":
            quads.append((along - half, along + half, fixed - 0.5, fixed + 0.5))
        else:
            quads.append((fixed - 0.5, fixed + 0.5, along - half, along + half))
    # A door's doorway is polygons of its own, so that its obstacle closes exactly the doorway.
    cuts = []
    for door in layout.get("doors", []):
        axis, fixed, along = shared_wall(rooms[door[1]], rooms[door[2]])
        at = (along, fixed) if axis == "x" else (fixed, along)
        size = [DOORWAY, 2.0, 1.0] if axis == "x" else [1.0, 2.0, DOORWAY]
        cuts.append({"m_center": [at[0], 0.0, at[1]], "m_size": size, "m_yaw": 0.0, "m_area": 0})
    vertices, triangles = [], []
    for x0, x1, z0, z1 in quads:
        base = len(vertices)
        vertices += [[x0, 0.0, z0], [x0, 0.0, z1], [x1, 0.0, z1], [x1, 0.0, z0]]
        triangles += [base, base + 1, base + 2, base, base + 2, base + 3]
    return {"type": "NavMeshGeometry", "fields": {
        "m_settings": {"m_agentRadius": 0.3, "m_agentHeight": 1.8, "m_agentClimb": 0.3, "m_cellSize": 0.1,
                       "m_cellHeight": 0.1},
        "m_vertices": vertices, "m_triangles": triangles, "m_cutVolumes": cuts}}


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


# A station whose level can mark it for destruction blows up once the ship has lifted off: fires
# break out, a white flash, the blast, and the wreck flies apart.
WRECK_PIECES = [("Tower", "models/SpaceportTowerWreck.gltf", (14, 4, 0)),
                ("Dock", "models/ShieldGeneratorWreck.gltf", (-12, -3, -6)),
                ("Keel", "models/EngineCoreWreck.gltf", (2, -10, -12))]
STATION_FIRES = [(6, 5, 8), (-8, 2, -4), (0, -5, -12)]


def exploding(node):
    root = node["root"]
    model = next(c for c in root["children"] if c["name"] == "Model")
    model["components"].append({"type": "FlashManager"})
    root["components"].append({"type": "ResearchStationExplosion", "fields": {
        "m_useAnimator": False,
        "m_explosionSpawnerHierarchies": [{"object": "Fires/Fire%d" % i} for i in range(len(STATION_FIRES))],
        "m_destroyedHierarchy": {"object": "Wreck"}, "m_notDestroyedHierarchy": {"object": "Model"},
        "m_largeExplosionDelay": 2.0, "m_gibbingDelay": 0.2,
        "m_minVelocity": 6.0, "m_maxVelocity": 14.0, "m_minAngularVelocity": 0.2, "m_maxAngularVelocity": 0.8,
        "m_flashManager": {"object": "Model", "component": "FlashManager"},
        "m_hugeExplosionLocation": {"object": "BlastPoint"}}})
    root["children"] += [
        {"name": "Fires", "position": STATION_MODEL_OFFSET, "children": [
            {"name": "Fire%d" % i, "active": False, "position": list(p), "scale": [1.5, 1.5, 1.5],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": "models/ExhaustFlame.gltf"}}]}
            for i, p in enumerate(STATION_FIRES)]},
        {"name": "Wreck", "active": False, "position": STATION_MODEL_OFFSET, "children": [
            {"name": n, "position": list(p), "components": [
                {"type": "ModelPlacement", "fields": {"m_model": m}},
                {"type": "RigidBody", "fields": {"m_mass": 300.0, "m_drag": 0.05, "m_angularDrag": 0.05,
                                                 "m_useGravity": False}}]} for n, m, p in WRECK_PIECES]},
        {"name": "BlastPoint", "position": STATION_MODEL_OFFSET}]
    return node


def outputs():
    files = {}
    for name, layout in LEVELS.items():
        files[level_path(name)] = dump(level(name, layout))
        files[navigation_path(name)] = dump(floor(name, layout))
    for name, levels in STATIONS.items():
        for lname in levels:
            if lname not in LEVELS:
                raise SystemExit("%s: no level %s" % (name, lname))
        marked = any(t[3] for lname in levels for t in LEVELS[lname].get("return_timers", []))
        files[station_path(name)] = dump(exploding(station(name)) if marked else station(name))
    for path, config in LIGHTINGS.items():
        files[path] = dump(dict(config, name=os.path.splitext(os.path.basename(path))[0]))
    files[SWITCH_PANEL] = dump(switch_panel())
    return files


if __name__ == "__main__":
    sys.exit(generated_files.run(outputs(), "tools/awayteam/away_team_levels.py", "change the tables and run it again"))
