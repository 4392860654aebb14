#!/usr/bin/env python3
"""Writes the main campaign's sector: one area asset per area (content/sector/areas/<Name>.json),
an area template each with a jump gate per neighbour, its central points, sky rotation, fog and
light (content/templates/space/areas/<Name>.json), its sky material (content/materials/sky/), the jump gate that stand-in areas place, the
home station the start area holds (content/templates/space/HomeStation.json), the
sector map (content/sector/MainSectorMap.json), for each authored mission flown here its objects'
template with a toggle hierarchy per area and its objectives (content/templates/missions/<Mission>_Objects.json), and
for each generated mission its template (content/missions/MissionDataTemplate_<Mission>.json) with
the area contents and the objectives it draws from (content/templates/missions/generated/), and
the fighter wave presets those contents draw from (content/spawners/presets/).

Links are listed once below and written both ways; each area's neighbour order is the order of
the table, which routes and generated missions depend on. A gate stands 1000 units out from the
area's centre in the direction of its neighbour on the map.
Run it again after changing the tables; the JSON is what the game reads. With --check it writes
nothing and fails when a committed file differs from what it would write (ctest runs that).
The champions' ships are the committed enemy fighter with the champion's own parts.
The beam ships met with the frigate (a lightning fighter, a disruptor) are that fighter refitted, with
their lightning gun and its beam.
The capital ships (mothership, outpost, armed frigate) and their three missions come from
capital_ships.py beside this file.
Usage: sector_content.py [--check] [content folder]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import capital_ships  # noqa: E402
import set_pieces  # noqa: E402
import passenger_missions  # noqa: E402

# name: (language key stem, map position, music hint, sky rotation, fog colour, ambient, central points)
AREAS = {
    "Haven": ("haven", (0, 0), "Human", 0, (0.05, 0.07, 0.12, 1), 2.0, [(0, 0, 0)]),
    "KesslerDrift": ("kessler_drift", (1, 0), "Human", 40, (0.10, 0.08, 0.06, 1), 1.8, [(0, 0, 0), (300, 0, 150)]),
    "OrrinReach": ("orrin_reach", (0, 1), "Human", 80, (0.04, 0.09, 0.10, 1), 2.0, [(0, 0, 0)]),
    "VesperShoals": ("vesper_shoals", (1, 1), "Alien", 120, (0.09, 0.04, 0.12, 1), 1.6, [(0, 0, 0), (-200, 0, 250)]),
    "HalcyonGap": ("halcyon_gap", (2, 0), "Mysterious", 160, (0.02, 0.03, 0.05, 1), 1.4, [(0, 0, 0)]),
    "CinderVeil": ("cinder_veil", (0, 2), "Alien", 200, (0.14, 0.05, 0.03, 1), 1.7, [(0, 0, 0)]),
    "TarnCrossing": ("tarn_crossing", (2, 1), "Human", 240, (0.06, 0.06, 0.09, 1), 2.0, [(0, 0, 0), (250, 0, -200)]),
    "MeridianDeep": ("meridian_deep", (1, 2), "Mysterious", 280, (0.03, 0.05, 0.08, 1), 1.5, [(0, 0, 0)]),
    # Where the unstable wormhole leads: loaded in every mission, linked to nothing.
    "Unknown": ("unknown", (4, 4), "Mysterious", 320, (0.0, 0.0, 0.0, 1), 1.0, [(0, 0, 0)]),
}
LINKS = [
    ("Haven", "KesslerDrift"), ("Haven", "OrrinReach"),
    ("KesslerDrift", "HalcyonGap"), ("KesslerDrift", "VesperShoals"),
    ("OrrinReach", "VesperShoals"), ("OrrinReach", "CinderVeil"),
    ("VesperShoals", "TarnCrossing"), ("HalcyonGap", "TarnCrossing"),
    ("CinderVeil", "MeridianDeep"), ("TarnCrossing", "MeridianDeep"),
]
# Each area's sky: the tint its material gives the sky's colours (near white keeps the stars bright)
# and its star field (SkyboxEffects: 0 the full sky, 1 a hemisphere).
SKIES = {
    "Haven": ((1.0, 1.0, 1.0, 1), 0),
    "KesslerDrift": ((1.25, 0.95, 0.75, 1), 0),
    "OrrinReach": ((0.8, 1.15, 1.2, 1), 0),
    "VesperShoals": ((1.15, 0.8, 1.3, 1), 0),
    "HalcyonGap": ((0.6, 0.65, 0.8, 1), 1),
    "CinderVeil": ((1.45, 0.7, 0.5, 1), 0),
    "TarnCrossing": ((0.9, 0.9, 1.1, 1), 0),
    "MeridianDeep": ((0.7, 0.9, 1.25, 1), 1),
    "Unknown": ((0.35, 0.35, 0.4, 1), 1),
}
DISCONNECTED = {"Unknown"}
START = "Haven"
# Areas with their own flags.
WARNINGS = {"CinderVeil": "area_cinder_veil_warning"}
NO_DEBRIS = {"Haven"}
# Areas of danger (AreaData hazard type 2): their hazards stand in the area's template.
HAZARDOUS = {"HalcyonGap"}
# A black hole: where it stands (its pull runs along this direction from the world origin, so it
# stays clear of the gates), its grace seconds, spin and the pull on debris. Crew, pods and items
# lost outside the ship are drawn into it.
BLACK_HOLES = {"HalcyonGap": {"position": (1200.0, 0.0, -1600.0), "grace": 10.0, "spin": 2.0, "debris_pull": 20.0}}
HAZARD_WARNING_POPUP = "templates/popups/HazardousAreaWarningPopup.json"
# Unstable wormholes: hacked, one throws the ship into the unknown area, where it is held until the
# wormhole stabilises and throws it on nearer the start area.
WORMHOLES = {"TarnCrossing": (400.0, 0.0, 400.0)}
WORMHOLE = "templates/space/UnstableWormhole.json"
WORMHOLE_TIMER = "templates/space/UnstableWormholeTimer.json"
WORMHOLE_CLIP = "WormholeCollapse"
# Asteroid belts: the kind (type data below) and its shapes, each (shape, position, extents, density,
# feathering); a negative density clears what earlier shapes filled. Square size 150, grid half-size
# 1500 about the world origin. The target area's belt is the dense one.
BELT_SHAPES = {"Cuboid": 0, "CylindricalXZ": 1, "SphericalXYZ": 2}
ASTEROID_BELTS = {
    "KesslerDrift": ("RockBelt", [("CylindricalXZ", (0, 0, 0), (1300, 110, 1300), 0.8, 120),
                                  ("CylindricalXZ", (0, 0, 0), (450, 200, 450), -1, 0)]),
    "VesperShoals": ("CrystalBelt", [("SphericalXYZ", (400, 0, -500), (700, 300, 700), 0.5, 200)]),
    # Clear of the wormhole, and three squares clear of the arrival point where the first campaign
    # mission's waves are fought (a belt there takes the fight out of the outside view).
    "TarnCrossing": ("RockBelt", [("Cuboid", (-700, 0, -850), (600, 150, 500), 0.9, 100)]),
}
# Belt kinds: (meshes, materials-less kinds as (near, middle, far, mesh scale, collider scale, may
# spin), the antagonistic template, max per square, seconds between antagonistic asteroids in the
# sparsest and densest squares, those squares' counts).
BELT_KINDS = {
    "RockBelt": (["AsteroidRockNear", "AsteroidRockMiddle", "AsteroidRockFar"],
                 [(0, 1, 2, 6.0, 5.0, True), (0, 1, 2, 11.0, 9.5, True)],
                 "AntagonisticRock", 20, 14.0, 6.0, 6, 18),
    "CrystalBelt": (["AsteroidRockNear", "AsteroidRockMiddle", "AsteroidRockFar", "AsteroidCrystalNear",
                     "AsteroidCrystalFar"],
                    [(0, 1, 2, 7.0, 6.0, True), (3, 4, 4, 5.0, 4.0, True)],
                    "AntagonisticCrystal", 16, 16.0, 8.0, 5, 14),
}
ASTEROID_WARNINGS = {"KesslerDrift": "area_kessler_drift_warning", "VesperShoals": "area_vesper_shoals_warning",
                     "TarnCrossing": "area_tarn_crossing_warning"}
BELT_SHARD_WEAPON = "weapons/AsteroidShardBurst.json"
MUSIC_HINTS = {"Human": 0, "Alien": 1, "Mysterious": 2}
GATE_MODEL = "models/JumpGate.gltf"
# The home station: where every mission of the sector starts landed and ends by landing again. It
# stands in the start area only, so its beacon is out of reach everywhere else.
HOME_STATION = "templates/space/HomeStation.json"
HOME_STATION_MODEL = "models/SpaceStation.gltf"
# The ship lands above the station's docking arm; the model sits below and behind the landing spot.
HOME_STATION_MODEL_OFFSET = [0.0, -14.0, -45.0]
GATE_DISTANCE = 1000.0
# Missions flown in this sector: their areas in order (the first is the start); the objects'
# template gets a toggle hierarchy for each.
MISSIONS = {"C01_M01": ["Haven", "KesslerDrift", "OrrinReach", "VesperShoals", "TarnCrossing"],
            "C01_Hold": ["Haven", "KesslerDrift"]}
# The drift patrol, a frigate hunt: an enemy frigate and its escort wait one jump out.
MISSIONS["C02_M02"] = ["Haven", "KesslerDrift"]
# Missions generated from a seed in this sector: the targets drawn from (each two or more jumps from
# the start), the contents any area on the way may get, the target area's own contents, and the
# language keys of the titles and briefings drawn from and of the debriefing line. Order matters:
# saved seeds pick by position in these lists.
GENERATED_MISSIONS = {
    "C01_M01": {
        "targets": ["TarnCrossing", "VesperShoals", "HalcyonGap", "CinderVeil"],
        "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
        "target": ["C01_M01_Target"],
        "titles": ["mission_c01_m01_title_0", "mission_c01_m01_title_1"],
        "briefings": ["mission_c01_m01_briefing_0", "mission_c01_m01_briefing_1"],
        "debriefing": "mission_c01_m01_debriefing",
    },
}
# The outpost run, an away-team mission: the ship flies to the outpost station in Meridian Deep,
# lands and sends a team in. Areas on the way keep the general contents; the target's own is empty,
# so nothing stops the landing there.
GENERATED_MISSIONS["C02_M05"] = {
    "targets": ["MeridianDeep"],
    "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
    "target": ["C02_M05_Target"],
    "titles": ["awayteam_outpost01_title"],
    "briefings": ["awayteam_outpost01_briefing"],
    "debriefing": "awayteam_outpost01_debriefing",
}
# Away-team missions: the landable stations drawn from, each with the levels drawn from (level
# template, title, briefing and debriefing keys). Written by tools/awayteam/away_team_levels.py.
AWAY_TEAM_MISSIONS = {
    "C02_M05": [("templates/awayteam/stations/OutpostStation.json", [
        ("templates/awayteam/levels/Outpost01.json", "awayteam_outpost01_title", "awayteam_outpost01_briefing",
         "awayteam_outpost01_debriefing")])],
}
# Bodies drawn on the sector map: (name, position, min/max distance from centre, min scale, view distance, drift)
BODIES = [("Sol", (0.2, -0.6), 0.5, 2.0, 0.6, 6.0, 0.3), ("Kepler", (2.4, 2.2), 0.4, 1.5, 0.5, 5.0, 0.2)]


def neighbours():
    out = {name: [] for name in AREAS}
    for a, b in LINKS:
        out[a].append(b)
        out[b].append(a)
    return out


def area_path(name):
    return "sector/areas/%s.json" % name


def template_path(name):
    return "templates/space/areas/%s.json" % name


def direction(src, dst):
    dx, dz = dst[0] - src[0], dst[1] - src[1]
    length = math.hypot(dx, dz)
    if length <= 1e-5:
        return (0.0, 0.0, 0.0)
    return (round(dx / length * GATE_DISTANCE, 3), 0.0, round(dz / length * GATE_DISTANCE, 3))


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def sky_path(name):
    return "materials/sky/%s.json" % name


def sky_material(name):
    tint, _ = SKIES[name]
    return {"type": "Material", "fields": {"m_colorProperties": [{"m_name": "_Color", "m_value": list(tint)}]}}


def area_asset(name, links):
    stem, pos, hint, *_ = AREAS[name]
    fields = {
        "m_areaPrefabSoftReference": template_path(name),
        "m_paths": [area_path(n) for n in links],
        "m_uiMapPosition": list(pos),
        "m_areaName": "area_%s_name" % stem,
        "m_areaTypeHint": MUSIC_HINTS[hint],
    }
    if name in WARNINGS:
        fields["m_showWarningOnArrive"] = True
        fields["m_warningText"] = WARNINGS[name]
    elif name in ASTEROID_WARNINGS:
        fields["m_showWarningOnArrive"] = True
        fields["m_warningText"] = ASTEROID_WARNINGS[name]
    if name in NO_DEBRIS:
        fields["m_blockDebrisSpawn"] = True
    if name in HAZARDOUS:
        fields["m_areaHazardType"] = 2
    if name in DISCONNECTED:
        fields["m_disconnectedArea"] = True
        fields["m_isHiddenArea"] = True
    return {"type": "AreaData", "name": name, "fields": fields}


# A gate's jump locators sit on its jump direction (the alignment node turns it toward the target
# area): ships line up behind the ring to enter and come out in front of it, facing away.
GATE_ENTRY_LOCATOR = [0.0, 0.0, -20.0]
GATE_EXIT_LOCATOR = [0.0, 0.0, -80.0]
# Where a gate's missing module goes: on the ring's rim.
GATE_REPAIR_SLOT = [0.0, 30.0, 0.0]


# A gate's tag: held in the tagging view it sends the ship to orbit the gate, ready to charge.
GATE_TAG = {"type": "TaggableItem", "fields": {
    "m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
    "m_initiallyTaggable": True,
    "m_isNavigationTaggable": True,
    "m_tagTime": 0.4,
}}


def jump_gate(name):
    """The flight side of a gate: its queue, states and tag, with the jump locators under its
    alignment, and its repair state: one module slot, empty until a mission asks for a module
    (the gate is then broken until the tractor beam brings it, repaired)."""
    base = name + "/" if name else ""
    component = {"type": "JumpGate", "fields": {
        "m_taggableItem": {"object": name, "component": "TaggableItem"},
        "m_enabledHierarchy": {"object": base + "Enabled"},
        "m_directionAlignment": {"object": base + "DirectionAlignment"},
        "m_shipLocatorEnterHyperspace": {"object": base + "DirectionAlignment/EnterHyperspace"},
        "m_shipLocatorExitHyperspace": {"object": base + "DirectionAlignment/ExitHyperspace"},
        "m_repairable": {"object": name, "component": "ExternalRepairableObject"},
    }}
    repairable = {"type": "ExternalRepairableObject", "fields": {
        "m_moduleSlots": [{"object": base + "RepairSlot", "component": "ExternalRepairableObjectModuleSlot"}],
        "m_objectName": "jump_gate_name",
    }}
    children = [
        {"name": "Enabled"},
        {"name": "DirectionAlignment", "children": [
            {"name": "EnterHyperspace", "position": GATE_ENTRY_LOCATOR},
            {"name": "ExitHyperspace", "position": GATE_EXIT_LOCATOR},
        ]},
        # Tagged while the beam holds the module it asks for, the ship parks with its bay to the slot.
        {"name": "RepairSlot", "position": GATE_REPAIR_SLOT, "components": [
            {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                                                "m_initiallyTaggable": False, "m_isNavigationTaggable": True,
                                                "m_tagTime": 0.4}},
            {"type": "TractorBeamDeposit", "fields": {
                "m_objectName": "gate_repair_slot_name", "m_isExtractable": False,
                "m_parkingNodeOptional": {"object": base + "RepairSlot/ParkingNode"}}},
            {"type": "TractorBeamDepositTaggableItem", "fields": {
                "m_taggableItem": {"object": base + "RepairSlot", "component": "TaggableItem"},
                "m_tractorBeamDeposit": {"object": base + "RepairSlot", "component": "TractorBeamDeposit"},
                "m_depositSlotName": "gate_repair_slot_name"}},
            {"type": "ExternalRepairableObjectModuleSlot", "fields": {
                "m_tractorBeamDeposit": {"object": base + "RepairSlot", "component": "TractorBeamDeposit"},
                "m_taggable": {"object": base + "RepairSlot", "component": "TractorBeamDepositTaggableItem"}}},
        ], "children": [{"name": "ParkingNode", "position": [0.0, 0.0, 30.0]}]},
    ]
    return component, repairable, children


def gate(target, position):
    name = "HyperSpaceWaypoint_" + target
    component, repairable, children = jump_gate("Gates/" + name)
    return {
        "name": name,
        "position": list(position),
        "components": [
            {"type": "HyperspaceWaypoint", "fields": {"m_targetArea": area_path(target)}},
            GATE_TAG,
            component,
            repairable,
            {"type": "ModelPlacement", "fields": {"m_model": GATE_MODEL}},
        ],
        "children": children,
    }


def home_station():
    """The home station: mission start and end, its landing beacon (taggable once the way home is
    open and no enemy is about), the take-off and the orbit after it, and the spawn point."""
    def rig(name, clips):
        return {"name": name, "components": [
            {"type": "ClipPlayer", "fields": {"m_clips": clips}},
            {"type": "PlayerShipTrackingAnimation", "fields": {
                "m_animationClips": clips,
                "m_animation": {"object": name, "component": "ClipPlayer"},
                "m_shipTrackingNode": {"object": name + "/ShipTrackingNode"},
                "m_nodeToMoveToShipPosition": {"object": name}}}],
            "children": [{"name": "ShipTrackingNode"}]}

    take_off, landing = "animation/clips/TakeOff.json", "animation/clips/Landing.json"
    beacon = {"object": "Landing", "component": "TaggableItem"}
    return {"root": {"name": "HomeStation", "components": [
        {"type": "LandableStation", "fields": {
            "m_landingAnimation": {"object": "LandingRig", "component": "PlayerShipTrackingAnimation"},
            "m_takeOffNavigation": {"object": "TakeOff", "component": "NavigationObjectTakeOff"},
            "m_getStandardOrbitNavigation": {"object": "", "component": "NavigationObjectOrbit"},
            "m_isMissionStart": True,
            "m_isMissionEnd": True,
            "m_missionStartSpawnPosition": {"object": "SpawnPoint"}}},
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
                    "m_triggerName": "OnReturnJourneyGood",
                    "m_triggerEndingMusic": True,
                    "m_taggableItem": beacon}},
                {"type": "TaggableItem", "fields": {
                    "m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                    "m_initiallyTaggable": False,
                    "m_isNavigationTaggable": True,
                    "m_tagTime": 0.4}},
                {"type": "TaggableItemNamedText", "fields": {"m_taggableItem": beacon,
                                                             "m_namedText": "home_station_beacon_name"}}]},
            {"name": "LandingSpot"},
            {"name": "SpawnPoint"},
            {"name": "Model", "position": HOME_STATION_MODEL_OFFSET,
             "components": [{"type": "ModelPlacement", "fields": {"m_model": HOME_STATION_MODEL}}]}]}}


def black_hole(spec):
    """The black hole: it drags the ship while nobody flies it or the engines are unpowered; once
    it is too late its rig shows the ship going under."""
    return {"name": "BlackHole", "position": list(spec["position"]), "components": [
        {"type": "BlackHoleGravitation", "fields": {
            "m_initialNormalCountdown": spec["grace"],
            "m_spinRate": spec["spin"],
            "m_pullAcceleration": spec["debris_pull"],
            "m_blackHoleCameraRig": {"object": "BlackHole/CameraRig"}}}],
        "children": [{"name": "CameraRig", "active": False}]}


def unstable_wormhole():
    """A hackable wormhole: tagged, the ship lines up within hack range; hacked, it collapses around
    the ship and throws it into the unknown area, leaving the timer there for the way on."""
    return {"root": {"name": "UnstableWormhole", "components": [
        {"type": "HackCodeSource", "fields": {"m_sourceType": 0, "m_codeDifficulty": 0,
                                              "m_generateLanguage": "hacking/HackLanguage_Glyphs.json",
                                              "m_displayIfGenerated": True}},
        {"type": "HackableObject", "fields": {"m_hackLanguage": "hacking/HackLanguage_Glyphs.json",
                                              "m_hackSource": {"object": "", "component": "HackCodeSource"},
                                              "m_itemName": "hackable_wormhole_name",
                                              "m_useHackSuccessfulSpeech": False}},
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarkerHackable.json",
                                            "m_initiallyTaggable": True, "m_isNavigationTaggable": True}},
        {"type": "HackableNavigationObject", "fields": {
            "m_hackableObject": {"object": "", "component": "HackableObject"},
            "m_taggableItem": {"object": "", "component": "TaggableItem"},
            "m_hackDistance": 80.0,
            "m_navigateToNode": {"object": "Approach"}}},
        {"type": "ClipPlayer", "fields": {"m_clips": ["animation/clips/%s.json" % WORMHOLE_CLIP]}},
        {"type": "HackableUnstableWormhole", "fields": {
            "m_hackableObject": {"object": "", "component": "HackableObject"},
            "m_shouldGoToUnknownArea": True,
            "m_unknownAreaTimerControllerPrefab": WORMHOLE_TIMER,
            "m_animationToPlay": WORMHOLE_CLIP}}],
        "children": [
            {"name": "Approach", "position": [0.0, 0.0, -60.0]},
            {"name": "Vortex", "scale": [30, 30, 30], "components": [{"type": "ModelPlacement", "fields": {
                "m_model": "models/PersonalShield.gltf", "m_tint": [0.55, 0.2, 0.9, 1]}}]}]}}


def unstable_wormhole_timer():
    """Left in the unknown area: the stabilising countdown on the alert strip."""
    return {"root": {"name": "UnstableWormholeTimer", "components": [
        {"type": "UnstableWormholeAreaController", "fields": {
            "m_unstableWormholeMinTime": 60.0, "m_unstableWormholeMaxTime": 90.0,
            "m_timeToStabiliseText": "unstable_wormhole_stabilise_alert"}}]}}


def hazardous_area(pull):
    """What leaves the ship here is lost: crew on the hull are torn off, and lost things are drawn
    away (into the area's main body) until they are gone."""
    return {"name": "HazardousArea", "components": [{"type": "HazardousArea", "fields": {
        "m_detachCrewmembersFromEngines": True,
        "m_pullTowardEnvironmentObject": pull,
        "m_pullAcceleration": 4.0,
        "m_hazardousAreaWarningPopup": HAZARD_WARNING_POPUP}}]}


def area_template(name, links):
    _, pos, _, rotation, fog, ambient, points = AREAS[name]
    gates = [gate(n, direction(pos, AREAS[n][1])) for n in links]
    children = [{"name": "Gates", "children": gates}]
    if name == START:
        children.append({"template": HOME_STATION, "name": "HomeStation", "position": list(points[0])})
    hazards = {}
    if name in BLACK_HOLES:
        children.append(black_hole(BLACK_HOLES[name]))
        hazards["m_blackHole"] = {"object": "BlackHole"}
        hazards["m_environmentalObject"] = {"object": "BlackHole"}
    if name in WORMHOLES:
        children.append({"template": WORMHOLE, "name": "UnstableWormhole", "position": list(WORMHOLES[name])})
    if name in HAZARDOUS:
        children.append(hazardous_area(name in BLACK_HOLES))
        hazards["m_hazardousArea"] = {"object": "HazardousArea"}
    if name in ASTEROID_BELTS:
        children.append(asteroid_belt(ASTEROID_BELTS[name]))
        hazards["m_asteroidGrid"] = {"object": "AsteroidBelt"}
    if name in set_pieces.AREA_BODIES:
        body = set_pieces.AREA_BODIES[name]()
        children.append(body)
        hazards["m_environmentalObject"] = {"object": body["name"]}
    return {
        "root": {
            "name": "Area_" + name,
            "active": False,
            "components": [
                {
                    "type": "AreaInformation",
                    "fields": {
                        "m_area": area_path(name),
                        "m_waypoints": [{"object": "Gates/" + g["name"], "component": "HyperspaceWaypoint"}
                                        for g in gates],
                        "m_centralPoints": [list(p) for p in points],
                        "m_skyboxMaterial": sky_path(name),
                        "m_skyBoxRotation": rotation,
                        "m_skyboxIntensityMultiplier": ambient,
                        "m_fogColor": list(fog),
                        "m_starsType": ["Normal", "Hemisphere"][SKIES[name][1]],
                        **hazards,
                    },
                }
            ],
            "children": children,
        }
    }


def belt_kind_path(kind):
    return "sector/asteroids/%s.json" % kind


def belt_template_path(name):
    return "templates/space/asteroids/%s.json" % name


def asteroid_belt(spec):
    """The area's belt: a grid filled from its shapes once the mission sets the area up, its
    physics asteroids spread under the splitter's nodes."""
    kind, shapes = spec
    areas = []
    for i, (shape, position, extents, density, feather) in enumerate(shapes):
        areas.append({"name": "Shape%d" % i, "position": list(position), "components": [
            {"type": "AsteroidBeltArea", "fields": {
                "m_shape": BELT_SHAPES[shape], "m_extents": list(extents), "m_density": density,
                "m_featheringSize": feather}}]})
    return {"name": "AsteroidBelt", "components": [{"type": "AsteroidBeltGrid", "fields": {
        "m_asteroidBeltTypeData": belt_kind_path(kind),
        "m_spawningTransform": {"object": "AsteroidBelt/PhysicsAsteroids", "component": "ParentTransformSplitter"},
        "m_beltAreas": [{"object": "AsteroidBelt/" + a["name"], "component": "AsteroidBeltArea"} for a in areas]}}],
        "children": areas + [{"name": "PhysicsAsteroids", "components": [
            {"type": "ParentTransformSplitter", "fields": {"m_numberOfParents": 8}}]}]}


def belt_kind(kind):
    meshes, kinds, antagonist, density, slow, fast, sparse, dense = BELT_KINDS[kind]
    return {"type": "AsteroidBeltTypeData", "name": kind, "fields": {
        "m_asteroidPhysicsPrefab": {"m_template": belt_template_path("AsteroidPhysics")},
        "m_asteroidMeshes": ["models/%s.gltf" % m for m in meshes],
        "m_asteroidLodType": [{"m_lodIndex": [near, middle, far], "m_meshScaleBase": mesh,
                               "m_colliderScaleBase": collider, "m_rotateCandidate": spin}
                              for near, middle, far, mesh, collider, spin in kinds],
        "m_maxDensity": density,
        "m_scaleMin": 0.5, "m_scaleMax": 1.0,
        "m_antagonisticAsteroidPrefab": {"m_template": belt_template_path(antagonist)},
        "m_doAntagonisticAsteroids": True,
        "m_antagonisticAsteroidTimerMinAsteroids": slow,
        "m_antagonisticAsteroidTimerMaxAsteroids": fast,
        "m_asteroidsPerGridThresholdAntagonisticMin": sparse,
        "m_asteroidsPerGridThresholdAntagonisticMax": dense}}


def physics_asteroid():
    """One asteroid of a square near the ship: a body the ship can push about, hurting what it
    strikes a little; its radius 1 is scaled by the asteroid's collider size."""
    return {"root": {"name": "AsteroidPhysics", "components": [
        {"type": "SphereCollider", "fields": {"m_radius": 1.0}},
        {"type": "RigidBody", "fields": {"m_mass": 200.0, "m_drag": 0.2, "m_angularDrag": 0.2, "m_useGravity": False}},
        {"type": "AsteroidDamageCollider", "fields": {"m_maxDamage": 40.0, "m_minDamage": 5.0,
                                                      "m_shieldMultiplier": 1.0, "m_hullMultiplier": 1.0}},
        {"type": "AsteroidController", "fields": {
            "m_damageCollider": {"object": "", "component": "AsteroidDamageCollider"}}}]}}


def antagonistic_asteroid(name, model, reactions):
    """An asteroid that breaks away at the ship: it grows in, strikes hard and reacts to its hit."""
    collider = {"object": "", "component": "AsteroidDamageCollider"}
    return {"root": {"name": name, "components": [
        {"type": "SphereCollider", "fields": {"m_radius": 4.0}},
        {"type": "RigidBody", "fields": {"m_mass": 400.0, "m_drag": 0.0, "m_angularDrag": 0.0, "m_useGravity": False}},
        {"type": "AsteroidDamageCollider", "fields": {"m_maxDamage": 120.0, "m_minDamage": 20.0,
                                                      "m_shieldMultiplier": 1.0, "m_hullMultiplier": 1.0}},
        {"type": "AntagonisticAsteroid", "fields": {
            "m_rigidBody": {"object": "", "component": "RigidBody"}, "m_damageCollider": collider,
            "m_scaleNode": {"object": "Scale"}, "m_velocity": 80.0, "m_velocityInfront": 20.0,
            "m_lifetimeDistant": 5.0, "m_angVel": 10.0}}]
        + [dict(r, fields=dict(r.get("fields", {}), m_damageCollider=collider)) for r in reactions],
        "children": [{"name": "Scale", "scale": [0.0, 0.0, 0.0], "children": [
            {"name": "Body", "scale": [4.0, 4.0, 4.0], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": "models/%s.gltf" % model}}]}]}]}}


def shard_burst_weapon():
    return {"type": "WeaponDefinition", "name": "AsteroidShardBurst", "fields": {
        "m_projectilePrefab": {"m_template": "templates/space/weapons/FighterGunShot.json"},
        "m_projectileMovementSpeed": 120.0, "m_weaponFireMethod": "Projectile", "m_numProjectilesToFire": 1,
        "m_fireDelay": 1.0, "m_damage": 6.0, "m_effectHintType": 1, "m_weaponName": "weapon_name_fighter_gun"}}


def asteroid_outputs(files):
    for kind in BELT_KINDS:
        files[belt_kind_path(kind)] = dump(belt_kind(kind))
    files[belt_template_path("AsteroidPhysics")] = dump(physics_asteroid())
    files[belt_template_path("AntagonisticRock")] = dump(antagonistic_asteroid(
        "AntagonisticRock", "AsteroidRockNear",
        [{"type": "AntagonisticAsteroidExplode"}, {"type": "AntagonisticAsteroidStartFire"}]))
    files[belt_template_path("AntagonisticCrystal")] = dump(antagonistic_asteroid(
        "AntagonisticCrystal", "AsteroidCrystalNear",
        [{"type": "AntagonisticAsteroidExplodeSpawnProjectiles",
          "fields": {"m_weaponProjectile": BELT_SHARD_WEAPON, "m_numToSpawn": 3}}]))
    files[BELT_SHARD_WEAPON] = dump(shard_burst_weapon())


def temporary_gate():
    component, repairable, children = jump_gate("")
    return {"root": {"name": "TemporaryJumpGate", "active": False, "components": [
        {"type": "HyperspaceWaypoint"}, GATE_TAG, component, repairable,
        {"type": "ModelPlacement", "fields": {"m_model": GATE_MODEL}}],
        "children": children}}


# Global objects beyond the objectives, by mission (as objectives listed only once enabled).
EXTRA_GLOBAL_OBJECTS = {}


def mission_objects(mission, areas):
    entries = [{"m_areaToggleHierarchy": {"object": a}, "m_forArea": area_path(a)} for a in areas]
    # Area hierarchies start hidden: the mission shows the current one, so the events in them see
    # only real arrivals.
    children = [{"name": a, "active": False} for a in areas]
    for child in children:
        child.update(ARRIVAL_EVENTS.get((mission, child["name"]), arrival_none)())
    global_objects = {"name": "_GlobalObjects"}
    if mission in MISSION_OBJECTIVES:
        global_objects["children"] = [{"name": "Objectives", "components": MISSION_OBJECTIVES[mission]}]
    if mission in TUTORIAL_STEPS:
        global_objects.setdefault("children", []).append(tutorial(TUTORIAL_STEPS[mission]))
    if mission in EXTRA_GLOBAL_OBJECTS:
        global_objects.setdefault("children", []).extend(EXTRA_GLOBAL_OBJECTS[mission])
    return {"root": {"name": "MissionObjects", "components": [
        {"type": "MissionPrefab", "fields": {"m_allAreas": entries, "m_globalObjects": {"object": "_GlobalObjects"}}}],
        "children": children + [global_objects]}}


def tutorial(steps):
    """A tutorial playlist on a manual runner that only it ticks, each step on an object of its own."""
    here = "_GlobalObjects/Tutorial"

    def step_ref(name):
        kind = next(k for n, k, _ in steps if n == name)
        return {"object": here + "/" + name, "component": kind}

    def resolve_value(v):
        if isinstance(v, tuple):
            return {"object": here, "component": "TutorialPlaylist"} if v[0] == "playlist" else step_ref(v[1])
        if isinstance(v, list):
            return [resolve_value(e) for e in v]
        return v

    def resolve(fields):
        return {k: resolve_value(v) for k, v in fields.items()}

    return {"name": "Tutorial", "components": [
        {"type": "InstructionRunner", "fields": {"m_runStyle": 1}},
        {"type": "TutorialPlaylist", "fields": {
            "m_allInstructions": [step_ref(n) for n, _, _ in steps],
            "m_instructionRunner": {"object": here, "component": "InstructionRunner"}}}],
        "children": [{"name": n, "components": [{"type": k, "fields": resolve(f)}]} for n, k, f in steps]}


def arrival_none():
    return {}


def arrival_c01_m01_target():
    """C01_M01's target area: on the first arrival the commander speaks and the battle music plays
    while the ship stays."""
    here = "TarnCrossing/TargetAreaArrival"
    return {"children": [{"name": "TargetAreaArrival", "components": [
        {"type": "MissionEventVisitArea", "fields": {"m_actionsToFire": [
            {"object": here, "component": "MissionEventActionSpeechCommander"},
            {"object": here, "component": "MissionEventActionTriggerMusicArea"}]}},
        {"type": "MissionEventActionSpeechCommander", "fields": {
            "m_namedTextForSpeech": ["mission_c01_m01_target_arrival"], "m_initialDelay": 1.0,
            "m_delayBetweenLines": 9.75}},
        {"type": "MissionEventActionTriggerMusicArea", "fields": {"m_trigger": "Battle"}}]}]}


# The objectives of authored missions, kept with their global objects. C01_M01 unseeded (the
# default test mission) is done once the first fighters met are beaten; only then is the way home
# listed.
# C01_Hold: reach Kessler Drift and hold it for a minute; leaving before the time is up loses it.
MISSION_OBJECTIVES = {
    "C01_M01": [{"type": "MissionObjectiveClearAllEnemies", "fields": {"m_waitForEnemiesToExist": True}}],
    "C01_Hold": [
        {"type": "MissionObjectiveReachArea", "fields": {"m_forArea": "sector/areas/KesslerDrift.json"}},
        {"type": "MissionObjectiveDefendAreaTimer",
         "fields": {"m_areaToDefend": "sector/areas/KesslerDrift.json", "m_counterDuration": 60.0}}],
}
# The drift patrol is won by destroying the frigate; its shield generators are a side goal.
_HUNTED = {"object": "KesslerDrift/ReravidFrigate", "component": "ReravidFrigate"}
MISSION_OBJECTIVES["C02_M02"] = [
    {"type": "MissionObjectiveDestroyFrigate", "fields": {"m_frigate": _HUNTED, "m_isOptional": False}},
    {"type": "MissionObjectiveDestroyFrigateGenerators", "fields": {"m_frigate": _HUNTED, "m_isOptional": True}}]
# Authored missions whose mission data this file writes (missions/MissionData_<Mission>.json): the
# start is their first area, the target their last.
WRITTEN_MISSION_DATA = ["C02_M02", "C01_Tutorial"]
# The first campaign's tutorial: the commander introduces the crew, the security cameras and the
# camera views at Haven before the ship sets off for Kessler Drift.
MISSIONS["C01_Tutorial"] = ["Haven", "KesslerDrift"]
# Once there, the raiders the tutorial sends in must be beaten before the way home opens.
MISSION_OBJECTIVES["C01_Tutorial"] = [
    {"type": "MissionObjectiveReachArea", "fields": {"m_forArea": "sector/areas/KesslerDrift.json"}},
    {"type": "MissionObjectiveClearAllEnemies", "fields": {"m_waitForEnemiesToExist": True}}]
# Its steps in playing order: (object name, step kind, fields). A field value ("step", name) refers
# to the step of that name.
# While the camera lesson looks outside, the sky is dimmed and its fog drawn in, so the ship stands out.
TUTORIAL_SKY_DIM = "sector/fades/TutorialSkyDim.json"


def tutorial_sky_dim():
    return {"type": "SkyboxFaderAsset", "name": "TutorialSkyDim", "fields": {
        "m_colorTarget": [0.02, 0.03, 0.08, 0.45], "m_fogDistanceMultiplier": 0.7,
        "m_fogColorLerp": 0.3, "m_fogColorLerpTo": [0.05, 0.07, 0.15, 1.0]}}


# The flight lessons: the captain takes the pilot's seat, launches, tags the gate and jumps; at
# Kessler Drift the engineer balances the reactor and puts out a fire, raiders are fought off, and
# the ship goes home to land. Ship and crew cannot be lost meanwhile, and the mission cannot end
# before the lessons do. A step that sees the player let go of the member it needs winds back to
# the step that asks for that member again.
PLAYLIST = ("playlist",)
TUTORIAL_FIRE_SQUARE = (13, 12)  # in the cargo bay
TUTORIAL_REACTOR_SYSTEM = 0  # the shields, 2 of 3 units at the start
TUTORIAL_REACTOR_TARGET = 3
TUTORIAL_C01_FLIGHT = [
    ("Unhurt", "TutorialInstructionSetCrewAndShipHealthSettings", {"m_setOn": True}),
    ("HoldEnd", "TutorialInstructionSetMissionCompletionAllowed", {"m_blockMissionCompletion": True}),
    ("NoReturnBar", "TutorialInstructionSetReturnToStationsAllowed", {"m_returnToStationsAllowed": False}),
    ("SelectCaptain", "TutorialInstructionSelectCharacter", {
        "m_crewMemberRoleIndentifier": "CrewRole_Captain", "m_doObjective": True,
        "m_objectiveText": "tutorial_objective_select_captain",
        "m_promptNamedTextsMouse": ["tutorial_prompt_select_captain"],
        "m_promptNamedTextsController": ["tutorial_prompt_select_captain_controller"],
        "m_blockFeatures": {"m_blockTagging": True}}),
    ("CaptainToPilot", "TutorialInstructionMoveCharacter", {
        "m_selectedRole": "CrewRole_Captain", "m_targetStation": 0,
        "m_windBackTo": ("step", "SelectCaptain"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_captain_to_pilot"],
        "m_promptNamedTextsMouse2": ["tutorial_prompt_captain_to_pilot"],
        "m_promptNamedTextsMouse3": ["tutorial_prompt_captain_on_way"],
        "m_blockFeatures": {"m_blockTagging": True}}),
    ("CaptainStays", "TutorialInstructionLockCrewToStations", {
        "m_stationLocks": [{"m_stationType": 0, "m_shouldBeLocked": True}]}),
    ("Launch", "TutorialInstructionLaunchShip", {
        "m_windBackTo": ("step", "SelectCaptain"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_launch"],
        "m_blockFeatures": {"m_blockTagging": True}}),
    # Flying out, the ship already orbits the station it left: only a jump gate tagged will do.
    ("TagGateObjective", "TutorialInstructionCreateObjective", {"m_objectiveText": "tutorial_objective_tag_waypoint"}),
    ("TagGate", "TutorialInstructionTagWaypointLight", {
        "m_prompts": ["tutorial_prompt_tag_mode", "tutorial_prompt_tag_gate"]}),
    ("TaggedGate", "TutorialInstructionCompleteObjective", {"m_forInstruction": ("step", "TagGateObjective")}),
    ("SelectCaptainForJump", "TutorialInstructionSelectCharacter", {
        "m_crewMemberRoleIndentifier": "CrewRole_Captain",
        "m_promptNamedTextsMouse": ["tutorial_prompt_select_captain_jump"]}),
    ("Hyperjump", "TutorialInstructionHyperjumpSequence", {
        "m_windBackTo": ("step", "SelectCaptainForJump"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_charge"],
        "m_promptNamedTextsMouseHyperjump": ["tutorial_prompt_jump"]}),
    ("Arrived", "TutorialInstructionWaitForObjective", {
        "m_objective": {"object": "_GlobalObjects/Objectives", "component": "MissionObjectiveReachArea"},
        "m_waitForState": 1}),
    ("SelectEngineer", "TutorialInstructionSelectCharacter", {
        "m_crewMemberRoleIndentifier": "CrewRole_Engineer",
        "m_promptNamedTextsMouse": ["tutorial_prompt_select_engineer"]}),
    ("Reactor", "TutorialInstructionWaitReactorBalanceChange", {
        "m_systemIndex": TUTORIAL_REACTOR_SYSTEM, "m_targetValue": TUTORIAL_REACTOR_TARGET,
        "m_windBackTo": ("step", "SelectEngineer"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_reactor"], "m_pointerHints": ["Panel_CrewRole_Engineer"]}),
    ("Fire", "TutorialInstructionStartFire", {
        "m_fireX": TUTORIAL_FIRE_SQUARE[0], "m_fireY": TUTORIAL_FIRE_SQUARE[1]}),
    ("FireTalk", "TutorialInstructionCommanderSpeech", {"m_promptNamedText": "tutorial_c01_fire", "m_minTime": 3.0}),
    ("SelectFireFighter", "TutorialInstructionSelectCharacter", {
        "m_crewMemberRoleIndentifier": "CrewRole_Engineer",
        "m_promptNamedTextsMouse": ["tutorial_prompt_select_engineer"]}),
    ("FetchExtinguisher", "TutorialInstructionMoveCharacterCarryableItem", {
        "m_selectedRole": "CrewRole_Engineer", "m_carryableCategory": 1,
        "m_windBackTo": ("step", "SelectFireFighter"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_fetch_extinguisher"],
        "m_promptNamedTextsMouse2": ["tutorial_prompt_fetch_extinguisher"],
        "m_promptNamedTextsMouse3": ["tutorial_prompt_fetching"]}),
    ("PutOut", "TutorialInstructionDoExtinguish", {
        "m_selectedRole": "CrewRole_Engineer", "m_carryableCategory": 1,
        "m_windBackTo": ("step", "SelectFireFighter"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_put_out"],
        "m_promptNamedTextsMousePuttingOut": ["tutorial_prompt_putting_out"]}),
    ("Stow", "TutorialInstructionMoveCharacterDropOrStow", {
        "m_selectedRole": "CrewRole_Engineer", "m_carryableCategory": 1,
        "m_windBackTo": ("step", "SelectFireFighter"), "m_playlist": PLAYLIST,
        "m_promptNamedTextsMouse": ["tutorial_prompt_stow"],
        "m_promptNamedTextsMouse3": ["tutorial_prompt_stowing"]}),
    ("Raiders", "TutorialInstructionFireEvents", {
        "m_actionsToFire": [{"object": "KesslerDrift/TutorialRaiders", "component": "FighterSpawner"}]}),
    ("RaidersTalk", "TutorialInstructionCommanderSpeech", {
        "m_promptNamedText": "tutorial_c01_raiders", "m_minTime": 3.0}),
    ("Fight", "TutorialInstructionWaitForNoEnemies", {"m_minTime": 2.0}),
    ("GoHome", "TutorialInstructionWaitForReturnJourney", {}),
    ("AllowEnd", "TutorialInstructionSetMissionCompletionAllowed", {"m_blockMissionCompletion": False}),
    ("Hurtable", "TutorialInstructionSetCrewAndShipHealthSettings", {"m_setOn": False}),
    ("ReturnBar", "TutorialInstructionSetReturnToStationsAllowed", {"m_returnToStationsAllowed": True}),
    ("CaptainFree", "TutorialInstructionLockCrewToStations", {
        "m_stationLocks": [{"m_stationType": 0, "m_shouldBeLocked": False}]}),
    ("HomeLine", "TutorialInstructionCommanderSpeech", {"m_promptNamedText": "tutorial_c01_home", "m_minTime": 5.0}),
]

TUTORIAL_STEPS = {"C01_Tutorial": [
    ("QuietComputer", "TutorialInstructionSetShipSpeech", {"m_blockSpeech": True}),
    ("AllLines", "TutorialInstructionBaseSetCutsceneTextOnly", {"m_setOn": False}),
    ("Welcome", "TutorialInstructionCommanderSpeech", {
        "m_promptNamedText": "tutorial_c01_welcome", "m_pointAt": "CrewMember_CrewRole_Combat",
        "m_useContinueButton": True, "m_minTime": 2.0,
        "m_blockFeatures": {"m_blockCharacterMove": True, "m_blockTagging": True, "m_blockCCTV": True}}),
    ("MeetCrew", "TutorialInstructionCreateObjective", {"m_objectiveText": "tutorial_objective_meet_crew"}),
    ("CrewCards", "TutorialInstructionTextDuration", {
        "m_promptNamedTextsMouse": ["tutorial_prompt_crew_card", "tutorial_prompt_crew_stations"],
        "m_promptNamedTextsController": ["tutorial_prompt_crew_card_controller", "tutorial_prompt_crew_stations"],
        "m_pointerHints": ["Panel_CrewRole_Combat"], "m_doContinueButton": True,
        "m_blockFeatures": {"m_blockTagging": True}}),
    ("MetCrew", "TutorialInstructionCompleteObjective", {"m_forInstruction": ("step", "MeetCrew")}),
    ("HideInterface", "TutorialInstructionSetUIHidden", {"m_hideUI": True, "m_doLetterBox": True}),
    ("CameraOn", "TutorialInstructionCCTVCamera", {"m_cctvCameraIndex": 0, "m_isOn": True}),
    ("CameraTalk", "TutorialInstructionCommanderSpeech", {"m_promptNamedText": "tutorial_c01_cctv", "m_minTime": 4.0}),
    ("CameraOff", "TutorialInstructionCCTVCamera", {"m_cctvCameraIndex": 0, "m_isOn": False}),
    ("ShowInterface", "TutorialInstructionSetUIHidden", {"m_hideUI": False, "m_doLetterBox": True}),
    ("SkyDim", "TutorialInstructionSkyboxFader", {"m_skyboxFadeData": TUTORIAL_SKY_DIM, "m_register": True}),
    ("PanCamera", "TutorialInstructionMoveCamera", {
        "m_minTime": 2.0, "m_minCameraMovement": 1.5,
        "m_promptNamedTextsMouse": ["tutorial_prompt_pan_camera"],
        "m_promptNamedTextsController": ["tutorial_prompt_pan_camera_controller"]}),
    ("ZoomCamera", "TutorialInstructionZoomCamera", {
        "m_minTime": 2.0, "m_minZooms": 3,
        "m_promptNamedTextsMouse": ["tutorial_prompt_zoom_camera"],
        "m_promptNamedTextsController": ["tutorial_prompt_zoom_camera_controller"]}),
    ("SkyClear", "TutorialInstructionSkyboxFader", {"m_skyboxFadeData": TUTORIAL_SKY_DIM, "m_register": False}),
    ("BackInside", "TutorialInstructionSwitchToInternalView", {}),
    ("Done", "TutorialInstructionCommanderSpeech", {"m_promptNamedText": "tutorial_c01_done", "m_minTime": 6.0}),
] + TUTORIAL_C01_FLIGHT + [
    ("ComputerBack", "TutorialInstructionSetShipSpeech", {"m_blockSpeech": False}),
    ("TipsBack", "TutorialInstructionSetGenericTopBarHints", {"m_blockHints": False}),
]}


def mission_data(mission):
    areas = MISSIONS[mission]
    return {"type": "MissionData", "fields": {
        "m_startArea": area_path(areas[0]),
        "m_validAreas": [{"m_area": area_path(a)} for a in areas],
        "m_targetArea": area_path(areas[-1]),
        "m_missionObjectsSoftReference": "templates/missions/%s_Objects.json" % mission}}

FRIGATE = "templates/space/ships/ReravidFrigate.json"


def arrival_frigate_hunt_target():
    """The drift patrol's target area: the frigate holds station 450 units out and its escort
    arrives with the ship; losing the frigate sends the escort home."""
    here = "KesslerDrift/"
    return {"children": [
        {"template": FRIGATE, "name": "ReravidFrigate", "position": [0, 0, 450]},
        fighter_spawner("Escort", ["C01_FirstContact"], 700.0),
        {"name": "EscortArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [{"object": here + "Escort", "component": "FighterSpawner"}]}}]}]}


# Scripted arrivals: (mission, area) -> the content of that area's hierarchy in the mission.
ARRIVAL_EVENTS = {("C01_M01", "TarnCrossing"): arrival_c01_m01_target}
ARRIVAL_EVENTS[("C02_M02", "KesslerDrift")] = arrival_frigate_hunt_target


def arrival_tutorial_raiders():
    """The tutorial's raiders at Kessler Drift: sent in by the tutorial once its fire is out."""
    return {"children": [fighter_spawner("TutorialRaiders", ["C01_FirstContact"], 700.0)]}


ARRIVAL_EVENTS[("C01_Tutorial", "KesslerDrift")] = arrival_tutorial_raiders

# The ferry run: three passengers ride in the passenger seats from Haven to the way station at
# Orrin Reach; once at least two have walked off there, the ship comes home.
WAY_STATION = "templates/space/WayStation.json"
MISSIONS["C02_M06"] = ["Haven", "OrrinReach"]
WRITTEN_MISSION_DATA.append("C02_M06")
MISSION_OBJECTIVES["C02_M06"] = [
    {"type": "MissionObjectiveTransportPassenger", "fields": {
        "m_targetArea": "sector/areas/OrrinReach.json", "m_numPassengersTMP": 3, "m_rescueMinimum": 2,
        "m_targetLandable": {"object": "OrrinReach/WayStation", "component": "LandableStation"}}}]


def way_station():
    """A station on the way: the home station's landing and take-off, landable only while a
    mission wants the ship there; neither a mission's start nor its end."""
    station = home_station()
    root = station["root"]
    root["name"] = "WayStation"
    fields = root["components"][0]["fields"]
    fields["m_isMissionStart"] = False
    fields["m_isMissionEnd"] = False
    del fields["m_missionStartSpawnPosition"]
    root["children"] = [c for c in root["children"] if c["name"] != "SpawnPoint"]
    for child in root["children"]:
        for component in child.get("components", []):
            f = component.get("fields", {})
            if component["type"] == "LandingNavigationObject":
                f["m_triggerEndingMusic"] = False
                del f["m_triggerName"]
            if component["type"] == "TaggableItemNamedText":
                f["m_namedText"] = "way_station_beacon_name"
    return station


def arrival_ferry_station():
    """The ferry run's destination: the way station 600 units out from Orrin Reach's centre. On the
    first arrival the station hails the ship, the ship's pilot answers, its dockmaster and a dock
    hand follow, and a passenger thanks the crew; the station's beacon shows who speaks from it."""
    here = "OrrinReach/StationVoices"
    beacon = {"object": "OrrinReach/WayStation/Landing", "component": "TaggableItem"}
    voices = [
        ("Station", "TopBarSpeakerTaggableGeneric", {
            "m_taggableItem": beacon, "m_isFriendly": True, "m_icon": "textures/portraits/WayStation.png",
            "m_name": "way_station_beacon_name"}, "way_station_hail"),
        ("Pilot", "TopBarSpeakerCrewMember", {"m_roleIdentifier": "CrewRole_Captain"}, "way_station_crew_reply"),
        ("Dockmaster", "TopBarSpeakerCharacterWithName", {
            "m_appearance": "crew/stationfolk/Dockmaster_Ysolde.json", "m_fullName": "way_station_dockmaster_name"},
         "way_station_dockmaster_line"),
        ("DockHand", "TopBarSpeakerGenericCharacter", {
            "m_appearance": "crew/stationfolk/DockHand_Tomas.json", "m_tagMarker": beacon, "m_isFriendly": True},
         "way_station_dockhand_line"),
        ("Passenger", "TopBarSpeakerPassenger", {"m_passengerDetails": "crew/passengers/Passenger_Odalys.json"},
         "ferry_passenger_arrival_line"),
    ]
    speeches = [{"m_speaker": {"object": here + "/" + name, "component": kind}, "m_namedText": line,
                 "m_displayDuration": 6.0} for name, kind, _, line in voices]
    return {"children": [
        {"template": WAY_STATION, "name": "WayStation", "position": [0, 0, 600]},
        {"name": "StationVoices", "components": [
            {"type": "MissionEventVisitArea", "fields": {"m_actionsToFire": [
                {"object": here, "component": "MissionEventActionSpeechConversation"}]}},
            {"type": "MissionEventActionSpeechConversation", "fields": {
                "m_initialDelay": 2.0, "m_speeches": speeches}}],
         "children": [{"name": name, "components": [{"type": kind, "fields": fields}]}
                      for name, kind, fields, _ in voices]}]}


ARRIVAL_EVENTS[("C02_M06", "OrrinReach")] = arrival_ferry_station


# The freighter convoy: a freighter sets out from Haven with the ship and travels its own route
# through Orrin Reach to its dock at Cinder Veil, jumping through the gates with the ship or, out
# of the player's sight, simulated and harassed by raiders. The freighter starts in Haven's
# hierarchy, so it is hidden (and ticked by its defend objective) while the ship is elsewhere.
FREIGHTER_DOCK = "templates/space/FreighterDock.json"
CONVOY_ROUTE = ["Haven", "OrrinReach", "CinderVeil"]
MISSIONS["C02_M07"] = list(CONVOY_ROUTE)
WRITTEN_MISSION_DATA.append("C02_M07")
_CONVOY_FREIGHTER = "Haven/Freighter"
_CONVOY_DEFEND = {"object": "_GlobalObjects/Objectives", "component": "MissionObjectiveDefendFreighter"}
MISSION_OBJECTIVES["C02_M07"] = [
    {"type": "MissionObjectiveDefendFreighter", "fields": {
        "m_freighter": {"object": _CONVOY_FREIGHTER, "component": "NonPlayerShipFreighterBehaviour"}}},
    {"type": "MissionObjectiveEscortFreighter", "fields": {
        "m_startArea": area_path(CONVOY_ROUTE[0]), "m_targetArea": area_path(CONVOY_ROUTE[-1]),
        "m_freighter": {"object": _CONVOY_FREIGHTER, "component": "NonPlayerShipFreighterBehaviour"},
        "m_dockInstructionOptional": {"object": _CONVOY_FREIGHTER, "component": "FreighterInstructionDockWithStation"},
        "m_defendFreighterObjective": _CONVOY_DEFEND}}]


def _freighter_ref(here):
    def ref(component, child=""):
        return {"object": here + ("/" + child if child else ""), "component": component}
    return ref


def freighter_ship(here, hub_fields, steps, extra=()):
    """A freighter at `here` (its path from the mission objects' root): its flight, hull, queue,
    speaker, flash and tag, the hub with `hub_fields`, and one component per step it takes."""
    ref = _freighter_ref(here)
    hub = ref("NonPlayerShipFreighterBehaviour")
    components = [
        {"type": "GenericShipMotionController", "fields": {
            "m_maxSpeed": 60.0, "m_acceleration": 30.0, "m_slowdown": 0.5, "m_rotateAcceleration": 180.0,
            "m_rotateSlowdown": 2.0, "m_maxRotateVel": 120.0, "m_returnToUpSpeed": 10.0, "m_angRotMaxNorm": 20.0}},
        {"type": "NonPlayerShipMovementBehaviour", "fields": {
            "m_orbitYAlignDistance": 1.0, "m_controller": ref("GenericShipMotionController"),
            "m_softCollider": ref("SoftCollider", "SoftCollider")}},
        {"type": "TargetIdentifier", "fields": {
            "m_targetType": 0, "m_requiresTag": False, "m_movementController": ref("GenericShipMotionController"),
            "m_eggScale": [8.0, 6.0, 20.0]}},
        {"type": "InstructionRunner", "fields": {"m_runStyle": 0}},
        {"type": "BoxCollider", "fields": {"m_size": [14.0, 10.0, 40.0]}},
        {"type": "DamageableFighterShipHull", "fields": {
            "m_startingHealth": 3000.0, "m_targetIdentifier": ref("TargetIdentifier")}},
        {"type": "NonPlayerShip", "fields": {
            "m_movement": ref("NonPlayerShipMovementBehaviour"), "m_targetIdentifier": ref("TargetIdentifier"),
            "m_softCollider": ref("SoftCollider", "SoftCollider"), "m_shipHull": ref("DamageableFighterShipHull"),
            "m_doAreaExpiry": False}},
        {"type": "MissionObjectLocator"},
        {"type": "FriendlyShipSpeech", "fields": {"m_doOverrideName": True, "m_overrideName": "freighter_callsign"}},
        # Flashes the whole model: its renderers are made at run time, below the model's object.
        {"type": "FlashManager"},
    ] + list(extra) + [
        {"type": "NonPlayerShipFreighterBehaviour", "fields": dict({
            "m_ship": ref("NonPlayerShip"), "m_instructionRunner": ref("InstructionRunner"),
            "m_damageableHull": ref("DamageableFighterShipHull"),
            "m_destroyInstruction": ref("FreighterInstructionDestroySelfFreighter"),
            "m_objectTracker": ref("MissionObjectLocator"),
            "m_topBarSpeaker": ref("FriendlyShipSpeech"), "m_taggableItem": ref("TaggableItem", "Tag")},
            **hub_fields)},
    ] + [{"type": kind, "fields": dict(fields, m_freighter=hub)} for kind, fields in steps + [
        ("FreighterInstructionDestroySelfFreighter", {
            "m_flashManager": ref("FlashManager"), "m_delayBeforeFlash": 1.0, "m_delayBeforeDestruction": 3.0,
            "m_skewSpinRevolutionsPerSecond": 0.3})]]
    return {"name": here.split("/")[-1], "position": [0.0, 0.0, 300.0], "components": components, "children": [
        {"name": "SoftCollider", "components": [
            {"type": "SphereCollider", "fields": {"m_radius": 24.0, "m_isTrigger": True}},
            {"type": "SoftCollider", "fields": {"m_sphereCollider": ref("SphereCollider", "SoftCollider"),
                                                "m_transformToMove": {"object": here},
                                                "m_targetIdentifier": ref("TargetIdentifier")}}]},
        {"name": "Tag", "components": [
            {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                                                "m_initiallyTaggable": True, "m_tagTime": 0.4}},
            {"type": "TaggableItemNamedText", "fields": {"m_taggableItem": ref("TaggableItem", "Tag"),
                                                         "m_namedText": "freighter_callsign"}}]},
        {"name": "Model", "components": [{"type": "ModelPlacement", "fields": {"m_model": "models/Freighter.gltf"}}]}]}


def convoy_freighter(here, dock):
    """The convoy's freighter: it plans its route, flies it in and out of the player's sight and
    docks at `dock`."""
    ref = _freighter_ref(here)
    planner = ref("FreighterInstructionRoutePlanner")
    spawner = ref("FreighterEnemySpawner")
    steps = [
        ("FreighterInstructionRoutePlanner", {
            "m_navigateBehaviour": ref("FreighterInstructionNavigateToHyperspaceWaypoint"),
            "m_hyperjumpBehaviour": ref("FreighterInstructionHyperjump"),
            "m_hyperjumpArriveBehaviour": ref("FreighterInstructionHyperjumpArrive"),
            "m_handleAheadOfPlayer": ref("FreighterInstructionUpdateAheadOfPlayer"),
            "m_handleBehindPlayer": ref("FreighterInstructionUpdateBehindPlayer")}),
        ("FreighterInstructionNavigateToHyperspaceWaypoint", {
            "m_hyperjumpBehaviour": ref("FreighterInstructionHyperjump"), "m_routePlanner": planner}),
        ("FreighterInstructionHyperjump", {
            "m_objectLocator": ref("MissionObjectLocator"), "m_routePlanner": planner,
            "m_fightersRequiredForMinChargeRate": 5, "m_hyperspaceChargeRateMaxOneFighter": 0.1,
            "m_hyperspaceChargeRateMin": 0.025, "m_hyperspaceChargeRateMax": 0.25}),
        ("FreighterInstructionHyperjumpArrive", {"m_routePlannerInstruction": planner,
                                                 "m_preHyperspaceSpawnOffset": -100.0}),
        ("FreighterInstructionUpdateAheadOfPlayer", {"m_enemySpawner": spawner, "m_routePlannerInstruction": planner}),
        ("FreighterInstructionUpdateBehindPlayer", {
            "m_hyperjumpArrive": ref("FreighterInstructionHyperjumpArrive"), "m_routePlannerInstruction": planner,
            "m_enemySpawner": spawner}),
        ("FreighterInstructionOrbitBase", {"m_orbitMin": 250.0, "m_orbitMax": 350.0,
                                           "m_routePlannerInstruction": planner}),
        ("FreighterInstructionDockWithStation", {
            "m_station": {"object": dock, "component": "NonPlayerShipDockingStation"},
            "m_defendFreighterObjective": _CONVOY_DEFEND}),
    ]
    spawn = {"type": "FreighterEnemySpawner", "fields": {
        "m_spawnDelay": 20.0, "m_speechDelay": 20.0,
        "m_fightersToSpawnDifferentArea": preset_path("C02_ConvoyRaiders"), "m_damagePerSecond": 6.0,
        "m_maxSpawns": 2, "m_freighter": ref("NonPlayerShipFreighterBehaviour")}}
    return freighter_ship(here, {"m_routePlannerInstruction": planner,
                                 "m_orbitInstruction": ref("FreighterInstructionOrbitBase")}, steps, [spawn])


def tender_freighter(here, jumping_from, jumping_to):
    """A freighter outside any route, driven only by the mission's script: it jumps in from
    `jumping_from` into `jumping_to` and later flies to a gate and jumps out of the mission.
    It starts hidden; the arrival shows it."""
    ref = _freighter_ref(here)
    steps = [
        ("FreighterInstructionHyperjumpArriveStandalone", {
            "m_jumpingFrom": area_path(jumping_from), "m_jumpingTo": area_path(jumping_to),
            "m_preHyperspaceSpawnOffset": -100.0}),
        ("FreighterInstructionNavigateToHyperspaceWaypointStandalone", {
            "m_distanceThreshold": 300.0, "m_fakeJumpInstruction": ref("FreighterInstructionHyperjumpFakeStandalone")}),
        ("FreighterInstructionHyperjumpFakeStandalone", {"m_objectLocator": ref("MissionObjectLocator")}),
    ]
    ship = freighter_ship(here, {"m_manualMode": True}, steps)
    ship["active"] = False
    return ship


def freighter_dock():
    """Where the convoy's freighter docks: a berth it is parented to, and the clamps' animation
    that closes on it."""
    return {"root": {"name": "FreighterDock", "components": [
        {"type": "NonPlayerShipDockingStation", "fields": {
            "m_shipParentTransform": {"object": "Berth"},
            "m_animation": {"object": "Clamp", "component": "ClipPlayer"}}}],
        "children": [
            {"name": "Berth"},
            {"name": "Clamp", "components": [{"type": "ClipPlayer", "fields": {
                "m_clip": "animation/clips/Docking.json"}}], "children": [{"name": "DockingNode"}]},
            {"name": "Model", "position": [0.0, -20.0, 60.0],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": HOME_STATION_MODEL}}]}]}}


def arrival_convoy_start():
    return {"children": [convoy_freighter(_CONVOY_FREIGHTER, "CinderVeil/FreighterDock")]}


_CONVOY_TENDER = "CinderVeil/Tender"
_TENDER_ARRIVAL_DELAY = 8.0
_TENDER_STAY = 25.0


def arrival_convoy_dock():
    """The convoy's destination: the freighter's dock 500 units out from Cinder Veil's centre, and
    the dock's tender, which jumps in from Orrin Reach a little after the ship first arrives and
    leaves the same way a while later."""
    here = "CinderVeil/TenderVisit"
    tender = {"object": _CONVOY_TENDER, "component": "NonPlayerShipFreighterBehaviour"}
    return {"children": [
        {"template": FREIGHTER_DOCK, "name": "FreighterDock", "position": [0, 0, 500]},
        tender_freighter(_CONVOY_TENDER, "OrrinReach", "CinderVeil"),
        {"name": "TenderVisit", "components": [
            {"type": "MissionEventVisitArea", "fields": {"m_actionsToFire": [
                {"object": here, "component": "MissionEventActionFreighterArrive"},
                {"object": here, "component": "MissionEventActionSetHierarchiesActive"}]}},
            {"type": "MissionEventActionFreighterArrive", "fields": {
                "m_delay": _TENDER_ARRIVAL_DELAY, "m_freighter": tender,
                "m_hyperjumpInBehaviour": {"object": _CONVOY_TENDER,
                                           "component": "FreighterInstructionHyperjumpArriveStandalone"}}},
            # Not the enabling action: that one hides its target when it wakes, which here is in the
            # same frame as the first visit, after the visit has shown it.
            {"type": "MissionEventActionSetHierarchiesActive", "fields": {
                "m_hierarchies": [{"object": here + "/Leave"}], "m_setActive": True}}],
         "children": [{"name": "Leave", "active": False, "components": [
             {"type": "MissionEventTimer", "fields": {"m_timer": _TENDER_ARRIVAL_DELAY + _TENDER_STAY, "m_actionsToFire": [
                 {"object": here + "/Leave", "component": "MissionEventActionFreighterDepart"}]}},
             {"type": "MissionEventActionFreighterDepart", "fields": {
                 "m_targetArea": area_path("OrrinReach"), "m_freighter": tender,
                 "m_navigateToWaypointStandalone": {
                     "object": _CONVOY_TENDER,
                     "component": "FreighterInstructionNavigateToHyperspaceWaypointStandalone"}}}]}]}]}


ARRIVAL_EVENTS[("C02_M07", "Haven")] = arrival_convoy_start
ARRIVAL_EVENTS[("C02_M07", "CinderVeil")] = arrival_convoy_dock
def arrival_hold_squadron():
    """C01_Hold's drift: a friendly squadron meets the ship there and one of its ships calls in; its
    fighters and cruisers keep station beside the ship, and once the area is held a surviving ship
    says the battle is over."""
    here = "KesslerDrift/"
    return {"children": [
        {"name": "FriendlySquadron", "components": [{"type": "FriendlyShipSpawner", "fields": {
            "m_friendlyFighter": ESCORT_FIGHTER, "m_friendlyCruiser": FRIENDLY_CRUISER, "m_spawnRadius": 400.0}}]},
        {"name": "AreaHeld", "components": [{"type": "MissionEventObjectivesFinished", "fields": {
            "m_missionObjectivesToMonitor": [
                {"object": "_GlobalObjects/Objectives", "component": "MissionObjectiveDefendAreaTimer"}],
            "m_completeOnly": True,
            "m_actionsToFire": [{"object": here + "FriendlySquadron", "component": "FriendlyShipSpawner"}]}}]}]}


ARRIVAL_EVENTS[("C01_Hold", "KesslerDrift")] = arrival_hold_squadron

# The hold's squadron: the committed friendly fighter and light cruiser made escorts. The fighters
# take the side nobody guns for and show off there (a flip above the ship, a long roll ahead or
# behind); the cruisers keep a station off a flank. Both are of the player's side and go back to
# fighting once they have a target. The light cruiser as committed is an enemy ship.
ESCORT_FIGHTER = "templates/space/ships/EscortFighter.json"
FRIENDLY_CRUISER = "templates/space/ships/FriendlyCruiser.json"
FLIP_TRICK_CLIP = "animation/clips/FlipTrick.json"
LONG_ROLL_TRICK_CLIP = "animation/clips/LongRollTrick.json"
ESCORT_FIGHTER_DISTANCE = 80.0
FRIENDLY_CRUISER_DISTANCE = 200.0
# Slot kinds of the player ship's alignment booking.
SLOT_ABOVE, SLOT_BELOW, SLOT_RIGHT, SLOT_LEFT, SLOT_BEHIND, SLOT_INFRONT = 1, 2, 3, 4, 5, 6
SLOT_FRONT_ABOVE, SLOT_REAR_ABOVE = 8, 9
# Both are refitted to outrun the ship they keep company: it cruises at about 60.
ESCORT_FIGHTER_MOTION = {"m_maxSpeed": 110.0, "m_acceleration": 70.0}
FRIENDLY_CRUISER_MOTION = {"m_maxSpeed": 100.0, "m_acceleration": 50.0, "m_rotateAcceleration": 240.0,
                           "m_maxRotateVel": 160.0, "m_angRotMaxNorm": 25.0}


def turn_clip(length, axis, bone="Model"):
    """One whole turn of the ship's model about an axis, in quarter-turn keys so that the blend
    between keys never takes the short way back."""
    half = [math.radians(45.0 * i) for i in range(5)]
    values = [[math.sin(h) if a == axis else 0.0 for a in "xyz"] + [math.cos(h)] for h in half]
    values = [[round(c, 6) + 0.0 for c in v] for v in values]
    return {"type": "AnimationClip", "fields": {"m_length": length, "m_channels": [
        {"m_bone": bone, "m_path": "Rotation", "m_interpolation": "Linear",
         "m_times": [length * i / 4.0 for i in range(5)], "m_values": values}]}}


def hull_from(content, source, name):
    with open(os.path.join(content, source), encoding="utf-8") as f:
        ship = json.load(f)
    ship["root"]["name"] = name
    return ship


def component_of(root, kind):
    return next(c for c in root["components"] if c["type"] == kind)


def escort_fighter(content):
    ship = hull_from(content, FRIENDLY_FIGHTER, "EscortFighter")
    root = ship["root"]
    me = {"object": ""}
    component_of(root, "GenericShipMotionController")["fields"].update(ESCORT_FIGHTER_MOTION)
    root["components"] += [
        {"type": "ClipPlayer", "fields": {"m_clips": [FLIP_TRICK_CLIP, LONG_ROLL_TRICK_CLIP]}},
        {"type": "ChampionPlayTrickAnimation", "fields": {"m_animation": dict(me, component="ClipPlayer")}},
        {"type": "NonPlayerShipInstructionAlignToPlayerSmart", "fields": {
            "m_ship": dict(me, component="NonPlayerShip"), "m_maxTimeToBeNear": 30.0,
            "m_alignmentTypePreferences": [SLOT_ABOVE, SLOT_BELOW, SLOT_BEHIND, SLOT_INFRONT, SLOT_LEFT, SLOT_RIGHT],
            "m_overrideDistance": True, "m_distance": ESCORT_FIGHTER_DISTANCE, "m_getNearDistance": 125.0,
            "m_doFlipTrickOnAboveAlign": True, "m_doLongRotateAnimationOnInfrontBehind": True,
            "m_trickAnimController": dict(me, component="ChampionPlayTrickAnimation"),
            "m_flipTrickAnimation": [FLIP_TRICK_CLIP], "m_longRotateTrickAnimation": [LONG_ROLL_TRICK_CLIP]}}]
    component_of(root, "NonPlayerShipStandardAIPlaylist")["fields"]["m_idleInstruction"] = dict(
        me, component="NonPlayerShipInstructionAlignToPlayerSmart")
    return ship


def friendly_cruiser(content):
    ship = hull_from(content, LIGHT_CRUISER, "FriendlyCruiser")
    root = ship["root"]
    me = {"object": ""}
    component_of(root, "TargetIdentifier")["fields"]["m_targetType"] = 0
    component_of(root, "TargetIdentifier")["fields"]["m_requiresTag"] = False
    component_of(root, "TargetFinderFighter")["fields"]["m_targetTypeToLookFor"] = 1
    component_of(root, "GenericShipMotionController")["fields"].update(FRIENDLY_CRUISER_MOTION)
    # Losing one of our own earns nothing.
    component_of(root, "DamageableFighterShipHull")["fields"]["m_xpToGiveOnDestroy"] = 0
    root["components"].append({"type": "NonPlayerShipInstructionAlignToPlayerFriendlyShip", "fields": {
        "m_ship": dict(me, component="NonPlayerShip"),
        "m_alignmentTypePreferences": [SLOT_RIGHT, SLOT_LEFT, SLOT_FRONT_ABOVE, SLOT_REAR_ABOVE, SLOT_BEHIND,
                                       SLOT_BELOW],
        "m_overrideDistance": True, "m_distance": FRIENDLY_CRUISER_DISTANCE, "m_getNearDistance": 125.0,
        "m_finishIfHasTarget": True, "m_targetFinder": dict(me, component="TargetFinderFighter")}})
    component_of(root, "NonPlayerShipStandardAIPlaylist")["fields"]["m_idleInstruction"] = dict(
        me, component="NonPlayerShipInstructionAlignToPlayerFriendlyShip")
    dress_as_npc_cruiser(root)
    return ship


# A friendly cruiser is of the player's class: the player's hull in a livery of its own (the last
# colour group, as non-player ships wear) under a name drawn when it starts.
NPC_CRUISER_HULL = "models/PlayerShipHull.gltf"
NPC_CRUISER_LIVERY_MATERIAL = "materials/ship/ShipLivery.json"


def dress_as_npc_cruiser(root):
    me = {"object": ""}
    for child in root["children"]:
        if child["name"] == "Model":
            child["components"] = [
                {"type": "ModelPlacement", "fields": {"m_model": NPC_CRUISER_HULL}},
                {"type": "MaterialFromSharedHolder", "fields": {
                    "m_sharedMaterialHolder": dict(me, component="SharedMaterialHolder")}}]
        elif child["name"] == "Wreck":
            component_of(child, "ModelPlacement")["fields"]["m_model"] = NPC_CRUISER_HULL
    root["components"] += [
        {"type": "SharedMaterialHolder"},
        {"type": "NPCCruiserGraphics", "fields": {"m_livery": dict(me, component="SetShipLiveryTexture")}},
        {"type": "SetShipLiveryTexture", "fields": {
            "m_sharedMaterialHolder": dict(me, component="SharedMaterialHolder"),
            "m_materialsToUpdate": [NPC_CRUISER_LIVERY_MATERIAL], "m_isNPC": True}}]


def escort_outputs(files, content):
    files[ESCORT_FIGHTER] = dump(escort_fighter(content))
    files[FRIENDLY_CRUISER] = dump(friendly_cruiser(content))
    files[FLIP_TRICK_CLIP] = dump(turn_clip(2.0, "x"))
    files[LONG_ROLL_TRICK_CLIP] = dump(turn_clip(3.0, "z"))


def jumps_from(start):
    links = neighbours()
    distance, queue = {start: 0}, [start]
    while queue:
        head = queue.pop(0)
        for n in links[head]:
            if n not in distance:
                distance[n] = distance[head] + 1
                queue.append(n)
    return distance


def generated_contents_path(name):
    return "templates/missions/generated/%s.json" % name


def generated_objectives_path(mission):
    return "templates/missions/generated/%s_Objectives.json" % mission


def area_contents(name):
    """What a generated mission places in an area on its way; the root is parented under the
    area's toggle hierarchy."""
    root = {"name": "AreaContents_" + name}
    root.update(AREA_CONTENTS.get(name, dict)())
    return {"root": root}


def generated_objectives(mission):
    """The generated mission's objectives; with none of its own, returning to base is its only one."""
    root = {"name": mission + "_Objectives"}
    if mission in OBJECTIVES:
        root["components"] = OBJECTIVES[mission]
    return {"root": root}


# Fighter wave presets: name -> waves of (ship template, count) groups with their weights. A preset
# is one draw of a fighter spawner; each wave flies as one wing.
ENEMY_FIGHTER = "templates/space/ships/EnemyFighter.json"
FRIENDLY_FIGHTER = "templates/space/ships/FriendlyFighter.json"
LIGHT_CRUISER = "templates/space/ships/LightCruiser.json"
WAVE_PRESETS = {
    "C01_FirstContact": [([(ENEMY_FIGHTER, 2)], 1.0), ([(ENEMY_FIGHTER, 3)], 1.0)],
    "C01_Reinforcements": [([(ENEMY_FIGHTER, 2)], 1.0), ([(ENEMY_FIGHTER, 3)], 0.5)],
    "C01_FriendlySquadron": [([(FRIENDLY_FIGHTER, 3), (LIGHT_CRUISER, 1)], 1.0)],
}


def preset_path(name):
    return "spawners/presets/%s.json" % name


def wave_preset(name, waves):
    selections = [{"m_fightersToSpawn": [t for t, n in groups for _ in range(n)], "m_weight": weight}
                  for groups, weight in waves]
    return {"type": "FighterSpawnerPreset", "name": name, "fields": {"m_waveSelections": selections}}


def fighter_spawner(name, presets, distance):
    return {"name": name, "components": [{"type": "FighterSpawner", "fields": {
        "m_orderedPresets": [preset_path(p) for p in presets], "m_distance": distance,
        "m_noXpUnlessFirstSpawner": True}}]}


def target_area_c01_m01():
    """C01_M01's target area: the first wing arrives a few seconds after the ship does, the next
    once half of it is down (or a minute has passed), the last once the area is clear."""
    here = "FighterWaves/"
    waves = [(0, 4.0, False, "FirstWing"), (3, 60.0, True, "SecondWing"), (1, 90.0, True, "SecondWing")]
    return {"children": [{"name": "FighterWaves", "components": [{"type": "FighterWaveSpawner", "fields": {
        "m_wavesToSpawn": [{"m_waitState": state, "m_maxWaitTime": wait, "m_useTimer": timer,
                            "m_fighterSpawnActions": [{"object": here + spawner, "component": "FighterSpawner"}]}
                           for state, wait, timer, spawner in waves]}}],
        "children": [fighter_spawner("FirstWing", ["C01_FirstContact"], 900.0),
                     fighter_spawner("SecondWing", ["C01_Reinforcements"], 1100.0)]}]}


# Random break events (kinds and contexts are flag values the game shares with its missions).
EMPTY_SECTOR, BATTLE = 2, 16
EVENT_LIST = "missions/events/MissionEventList_Main.json"


def event_template_path(name):
    return "templates/missions/events/BreakEvent_%s.json" % name


def break_event_battle():
    """A battle met on the way: a wing of fighters a few seconds after the ship arrives, then the
    area's own standard spawns take over."""
    here = ""
    return {"root": {"name": "BreakEvent_Battle", "components": [{"type": "FighterWaveSpawner", "fields": {
        "m_wavesToSpawn": [{"m_waitState": 0, "m_maxWaitTime": 3.0, "m_useTimer": False,
                            "m_fighterSpawnActions": [{"object": here + "Ambush", "component": "FighterSpawner"}]}]}}],
        "children": [fighter_spawner("Ambush", ["C01_Reinforcements"], 1000.0)]}}


# The main mode's random events: (identifier, kind, weight, template builder or None, fields).
RANDOM_EVENTS = [
    ("EmptySector", EMPTY_SECTOR, 1.0, None, {}),
    ("Battle", BATTLE, 1.5, break_event_battle, {"m_alwaysHasEnemies": True}),
]


# Further random events, met once the campaign is past its start (an early campaign's areas draw
# only empty sectors and battles): salvage to tow home, something to scan, an enemy outpost with
# its guards, and a data cache whose scan gives the comms station a hack code.
TRACTOR, SCAN, OUTPOST, HACK = 4, 8, 128, 256
CAMPAIGN_IS_EARLY, ALL_CONTEXTS = 32, 2147483647
PAST_EARLY = ALL_CONTEXTS & ~CAMPAIGN_IS_EARLY
UNREPEATABLE_SCANNABLE, UNREPEATABLE_HACKABLE, UNREPEATABLE_TRACTOR, UNREPEATABLE_LARGE_ENEMY = 1, 2, 4, 8
SALVAGE_CRATE = "templates/space/SalvageCrate.json"
SURVEY_BUOY = "templates/space/SurveyBuoy.json"
# The outpost met on the way: the capital generator's outpost with its objectives optional, so
# passing it by loses nothing.
OUTPOST_TEMPLATE = "templates/space/capital/ReravidOutpost.json"
WAYSIDE_OUTPOST = "templates/space/capital/ReravidOutpostWayside.json"
HACK_LANGUAGE = "hacking/HackLanguage_Glyphs.json"
EVENT_OBJECT_POSITION = [150.0, -20.0, 550.0]


def break_event_salvage():
    """A crate adrift ahead of the ship, to tag and take aboard with the tractor beam."""
    return {"root": {"name": "BreakEvent_Salvage", "children": [
        {"template": SALVAGE_CRATE, "name": "SalvageCrate", "position": EVENT_OBJECT_POSITION}]}}


def break_event_scan():
    """A drifting survey buoy, to tag and scan."""
    return {"root": {"name": "BreakEvent_Scan", "children": [
        {"template": SURVEY_BUOY, "name": "SurveyBuoy", "position": EVENT_OBJECT_POSITION}]}}


def break_event_outpost():
    """An enemy outpost standing off the route; its guards arrive a few seconds after the ship."""
    here = ""
    return {"root": {"name": "BreakEvent_Outpost", "components": [{"type": "FighterWaveSpawner", "fields": {
        "m_wavesToSpawn": [{"m_waitState": 0, "m_maxWaitTime": 4.0, "m_useTimer": False,
                            "m_fighterSpawnActions": [{"object": here + "Guards", "component": "FighterSpawner"}]}]}}],
        "children": [{"template": WAYSIDE_OUTPOST, "name": "ReravidOutpost", "position": [0.0, 0.0, 700.0]},
                     fighter_spawner("Guards", ["C01_FirstContact"], 900.0)]}}


def break_event_hack_code():
    """A data cache whose scan saves its code into the mission's bank, where a hackable object met
    later takes it."""
    here = "DataCache"
    return {"root": {"name": "BreakEvent_HackCode", "children": [{"name": "DataCache",
        "position": EVENT_OBJECT_POSITION, "components": [
            {"type": "TaggableItem", "fields": {
                "m_taggableUIItemPrefab": "templates/overlays/TagMarkerScannable.json", "m_initiallyTaggable": True,
                "m_isNavigationTaggable": True, "m_tagTime": 0.4}},
            {"type": "ScannableObject", "fields": {
                "m_taggableItem": {"object": here, "component": "TaggableItem"}, "m_scanDistance": 150.0,
                "m_itemName": "data_cache_name"}},
            {"type": "HackCodeSource", "fields": {"m_sourceType": 1, "m_generateLanguage": HACK_LANGUAGE}},
            {"type": "SaveCodeOnScan", "fields": {
                "m_scannableObject": {"object": here, "component": "ScannableObject"},
                "m_hackCodeSource": {"object": here, "component": "HackCodeSource"}}}],
        "children": [{"name": "Body", "scale": [2.5, 2.5, 2.5], "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/BeamCore.gltf", "m_tint": [0.5, 0.7, 1.0, 1]}}]}]}]}}


def wayside_outpost(content):
    with open(os.path.join(content, OUTPOST_TEMPLATE), encoding="utf-8") as f:
        outpost = json.load(f)
    for component in outpost["root"]["components"]:
        if component["type"] == "ReravidOutpostObjectives":
            component["fields"]["m_isOptional"] = True
    return outpost


RANDOM_EVENTS += [
    ("Salvage", TRACTOR, 1.0, break_event_salvage, {
        "m_allowedContexts": PAST_EARLY, "m_repeatableGroup": UNREPEATABLE_TRACTOR, "m_blockIfCargoBayFull": True,
        "m_canCombineWithEnvironmentalType": True}),
    ("Scan", SCAN, 1.0, break_event_scan, {
        "m_allowedContexts": PAST_EARLY, "m_repeatableGroup": UNREPEATABLE_SCANNABLE,
        "m_canCombineWithEnvironmentalType": True}),
    ("Outpost", OUTPOST, 0.75, break_event_outpost, {
        "m_allowedContexts": PAST_EARLY, "m_repeatableGroup": UNREPEATABLE_LARGE_ENEMY, "m_alwaysHasEnemies": True,
        "m_blockIfOneJumpFromHome": True}),
    ("HackCode", HACK, 0.75, break_event_hack_code, {
        "m_allowedContexts": PAST_EARLY, "m_repeatableGroup": UNREPEATABLE_HACKABLE, "m_providesHackCode": True}),
]


# The weather a quiet event may come with: a storm or a meteor shower from the hazard templates.
ENVIRONMENTAL, METEOR = 32, 512
ENVIRONMENTAL_SPAWNS = [("IonStorm", ENVIRONMENTAL, 1.0), ("NeutrinoStorm", ENVIRONMENTAL, 0.75),
                        ("MeteorShower", METEOR, 1.0)]


def event_list():
    environmental = [{"m_environmentalOnlyIdentifier": identifier, "m_breakEventType": kind, "m_chanceWeight": weight,
                      "m_spawnPrefab": True, "m_prefabSoftReferenceToSpawn": hazard_path(identifier),
                      "m_allowedContexts": PAST_EARLY} for identifier, kind, weight in ENVIRONMENTAL_SPAWNS]
    events = []
    for identifier, kind, weight, builder, extra in RANDOM_EVENTS:
        entry = {"m_identifier": identifier, "m_breakEventType": kind, "m_chanceWeight": weight,
                 "m_spawnPrefab": builder is not None}
        if builder:
            entry["m_prefabSoftReferenceToSpawn"] = event_template_path(identifier)
        entry.update(extra)
        events.append(entry)
    return {"type": "MissionManagerEventList", "name": "MissionEventList_Main",
            "fields": {"m_randomEvents": events, "m_additionalEnvironmentalSpawns": environmental}}


def balance_evaluator(campaign_context=0, champion=True):
    """An area on the way: the mission's schedule may meet a random event on entry (drawn for the
    campaign's stage: 0 early, 1 middle, 2 hard); otherwise a wing of fighters comes after a while
    and the difficulty is kicked up for a minute."""
    here = ""
    components = [
        {"type": "MissionEventEvaluateBalanceState", "fields": {
            "m_timer": 45.0, "m_nonStandardEvent": {"object": here + "Encounters", "component": "MissionBreakNonSpawnEvent"},
            "m_groupingOrdered": [
                {"m_debugInfoName": "Patrol", "m_repeatableAction": True,
                 "m_actionsToFire": [{"object": here + "Encounters/Patrol", "component": "FighterSpawner"}],
                 "m_instantAdjustDifficulty": 0.3, "m_instantAdjustDifficultyWeight": 1.0}]}},
        {"type": "MissionBreakNonSpawnEvent", "fields": {"m_campaignContext": campaign_context}}]
    if champion:
        # Now and then a champion is announced and waits for the ship here.
        components += [
            {"type": "MissionObjectLocator"},
            {"type": "ReravidChampionSpawner", "fields": {
                "m_chanceOfSpawn": 0.25, "m_autoStart": True, "m_minTimeBeforeSpawn": 5.0,
                "m_locator": {"object": here + "Encounters", "component": "MissionObjectLocator"}}}]
    return {"children": [{"name": "Encounters", "components": components,
                          "children": [fighter_spawner("Patrol", ["C01_FirstContact"], 1100.0)]}]}


# The first campaign's champions fly an enemy fighter of their own: tougher, armed with a flak
# cannon whose shells burst at their target's distance, calling in an escort while fewer than two
# of its fighters are left.
CHAMPION_SHIPS = {"Champion_Vhorask": 600.0, "Champion_Izelle": 750.0, "Champion_Krennoth": 900.0}
FIGHTER_GUN, CHAMPION_GUN = "weapons/EnemyFighterGun.json", "weapons/ChampionFlakCannon.json"
CHAMPION_TAG_MARKER = "templates/overlays/TagMarkerChampion.json"


def rearm(node, old, new):
    for component in node.get("components", []):
        fields = component.get("fields", {})
        if component["type"] == "ShipTurretWeapon" and fields.get("m_weaponDefinition") == old:
            fields["m_weaponDefinition"] = new
    for child in node.get("children", []):
        rearm(child, old, new)


# A champion also carries a gun of its own on a mount over its hull that aims at the player ship by
# itself: a railgun, a homing missile launcher or an instant-hit lance. Its attack runs switch the
# mount's attack with its forward guns.
CHAMPION_TURRET_GUNS = {"Champion_Vhorask": "weapons/ChampionRailgun.json",
                        "Champion_Izelle": "weapons/ChampionMissileLauncher.json",
                        "Champion_Krennoth": "weapons/ChampionPulseLance.json"}


def champion_turret(gun):
    muzzle = "Turret/Yaw/Pitch/Muzzle"
    return {"name": "Turret", "position": [0, 1.4, -0.5], "components": [
        {"type": "TargetFinderTurret", "fields": {
            "m_onlyLookForPlayerShip": True, "m_maxVisibilityRange": 1100.0,
            "m_basicAimForwardNode": {"object": muzzle}}},
        {"type": "ShipStandaloneTurret", "fields": {
            "m_shipTurrets": [{"object": muzzle, "component": "ShipTurretWeapon"}],
            "m_targetFinder": {"object": "Turret", "component": "TargetFinderTurret"},
            "m_minRotationX": -150.0, "m_maxRotationX": 150.0, "m_minRotationY": -70.0, "m_maxRotationY": 10.0,
            "m_rotationNodeY": {"object": "Turret/Yaw"}, "m_rotationNodeX": {"object": "Turret/Yaw/Pitch"},
            "m_currentAimingDirectionNode": {"object": muzzle},
            "m_evasivenessHelper": {"object": "", "component": "EvasivenessHelpers"},
            "m_thisIdentifier": {"object": "", "component": "TargetIdentifier"},
            "m_enabled": False, "m_firingRange": 900.0}}],
        "children": [{"name": "Yaw", "children": [{"name": "Pitch", "children": [
            {"name": "Barrel", "position": [0, 0, 0.8], "scale": [0.6, 0.6, 1.6], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": "models/ShipShot.gltf", "m_tint": [0.35, 0.4, 0.45, 1]}}]},
            {"name": "Muzzle", "position": [0, 0, 2.0], "components": [
                {"type": "ShipTurretPowerProviderAlwaysPowered"},
                {"type": "ShipTurretWeapon", "fields": {
                    "m_weaponDefinition": gun, "m_damageTeam": 2,
                    "m_fromTarget": {"object": "", "component": "TargetIdentifier"},
                    "m_audioVoice": {"object": muzzle},
                    "m_powerProvider": {"object": muzzle, "component": "ShipTurretPowerProviderAlwaysPowered"},
                    "m_firingTransforms": [{"object": muzzle}]}}]}]}]}]}


def arm_champion_turret(root, gun):
    root.setdefault("children", []).append(champion_turret(gun))
    for component in root["components"]:
        if component["type"] == "NonPlayerShipInstructionWingFormationAttack":
            component["fields"]["m_turretsToToggle"] = [{"object": "Turret", "component": "ShipStandaloneTurret"}]


def champion_ship(content, identifier, hull):
    with open(os.path.join(content, ENEMY_FIGHTER), encoding="utf-8") as f:
        ship = json.load(f)
    root = ship["root"]
    root["name"] = identifier + "Ship"
    for component in root.get("components", []):
        if component["type"] == "DamageableFighterShipHull":
            component.setdefault("fields", {})["m_startingHealth"] = hull
        # Its tag marker names it and shows its shield and hull.
        if component["type"] == "TaggableItem":
            component.setdefault("fields", {})["m_taggableUIItemPrefab"] = CHAMPION_TAG_MARKER
    rearm(root, FIGHTER_GUN, CHAMPION_GUN)
    arm_champion_turret(root, CHAMPION_TURRET_GUNS[identifier])
    root["components"].append({"type": "EnemyChampionInMission", "fields": {
        "m_championData": "campaigns/champions/%s.json" % identifier,
        "m_mainHull": {"object": "", "component": "DamageableFighterShipHull"},
        "m_playlist": {"object": "", "component": "NonPlayerShipStandardAIPlaylist"},
        "m_speaker": {"object": "", "component": "TopBarSpeakerChampion"},
        "m_callInFighters": True, "m_spawnIfFewerThanXFighters": 2,
        "m_fighterSpawner": {"object": "Escort", "component": "FighterSpawner"}, "m_fighterSpawnerTime": 45.0,
        "m_temperFighterSpawningOptionalOnly": True}})
    # Its radio lines name it and show its portrait.
    root["components"].append({"type": "TopBarSpeakerChampion", "fields": {
        "m_champion": {"object": "", "component": "EnemyChampionInMission"}}})
    root.setdefault("children", []).append(fighter_spawner("Escort", ["C01_FirstContact"], 900.0))
    # Now and then it shows off: its model rolls or flips while its orders allow.
    me = {"object": ""}
    root["components"] += [
        {"type": "ClipPlayer", "fields": {"m_clips": list(CHAMPION_TRICK_CLIPS)}},
        {"type": "ChampionPlayTrickAnimation", "fields": {
            "m_trickAnimations": list(CHAMPION_TRICK_CLIPS), "m_animation": dict(me, component="ClipPlayer")}}]
    champion = component_of(root, "EnemyChampionInMission")["fields"]
    champion["m_trickAnimInstruction"] = dict(me, component="ChampionPlayTrickAnimation")
    champion["m_instructionRunner"] = dict(me, component="InstructionRunner")
    champion["m_doSlowJabber"] = identifier in SLOW_SPEAKING_CHAMPIONS
    if identifier in CHAMPION_ARMOUR:
        armour_champion(root, CHAMPION_ARMOUR[identifier])
    return ship


# Champions whose hull is plated: the plating takes the hits until it is gone, shedding its plates
# as it weakens; only then does the hull beneath take damage.
CHAMPION_ARMOUR = {"Champion_Krennoth": 300.0}
ARMOUR_PLATES = {"PlateTop": ([0, 0.9, 0], [1.6, 0.25, 2.2]), "PlateLeft": ([-1.2, 0.1, 0], [0.25, 0.9, 2.0]),
                 "PlateRight": ([1.2, 0.1, 0], [0.25, 0.9, 2.0])}


ARMOUR_PLATE_DEBRIS = "templates/space/debris/FighterDebrisPiece.json"


def armour_champion(root, health):
    parts = next(c for c in root["children"] if c["name"] == "Parts")
    for name, (position, scale) in ARMOUR_PLATES.items():
        parts["children"].append({"name": name, "position": position, "scale": scale, "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/FighterPartBody.gltf",
                                                  "m_tint": [0.3, 0.32, 0.36, 1]}}]})
    # Hits on the ship's collider reach its first damage receiver: the plating goes before the hull.
    hull_at = next(i for i, c in enumerate(root["components"]) if c["type"] == "DamageableFighterShipHull")
    root["components"].insert(hull_at, {"type": "HullArmourPlatingNonPlayerShip", "fields": {
        "m_startingHealth": health,
        "m_destroyableParts": [{"object": "Parts/" + name} for name in ARMOUR_PLATES],
        "m_localReparentablePositions": [[0, 0, 0] for _ in ARMOUR_PLATES],
        "m_reparentDetachPrefab": ARMOUR_PLATE_DEBRIS,
        "m_mainHullDamageable": {"object": "", "component": "DamageableFighterShipHull"}}})
    component_of(root, "EnemyChampionInMission")["fields"]["m_armour"] = {
        "object": "", "component": "HullArmourPlatingNonPlayerShip"}


# The champions' tricks: whole turns of the ship's parts about its long and its side axis.
CHAMPION_TRICK_CLIPS = {"animation/clips/ChampionBarrelRoll.json": (1.2, "z"),
                        "animation/clips/ChampionFlip.json": (1.6, "x")}
# Champions whose voice is slowed down.
SLOW_SPEAKING_CHAMPIONS = {"Champion_Krennoth"}


# Beam ships, met with the drift patrol's frigate: a fighter whose lightning gun holds an arc on
# its target for a few seconds, and a disruptor whose beam seizes the nearest of the player ship's
# systems and, held long enough, destroys it, then runs. Both are the committed enemy fighter
# refitted, a little tougher; they arrive as one wing with the frigate's escort.
LIGHTNING_GUN = "weapons/EnemyLightningGun.json"
LIGHTNING_BEAM = "templates/space/weapons/LightningBeam.json"
LIGHTNING_FIGHTER = "templates/space/ships/EnemyLightningFighter.json"
DISRUPTOR = "templates/space/ships/EnemyDisruptor.json"
BEAM_MODEL = "models/BeamCore.gltf"
BEAM_SHIP_HULL = 120.0
# The lightning gun: an arc of 2.5 s dealing 8 a second, then 3 s to recharge.
LIGHTNING_GUN_FIELDS = {"m_maxBeamDuration": 2.5, "m_burstCount": 1, "m_burstDelay": 3.0, "m_fireDelay": 0.0,
                        "m_damage": 8.0, "m_minInitialDelay": 1.0}
LIGHTNING_TINT, DISABLE_TINT = [0.55, 0.7, 1.0, 1.0], [1.0, 0.35, 0.2, 1.0]
# The disruptor's beam: its reach, the pause after letting a system go, one system and it runs.
# The tractor beam's loop serves as its hum, pitched by the seizing's progress.
DISABLE_BEAM_FIELDS = {"m_maxRange": 600.0, "m_rechargeTime": 8.0, "m_aimRotateSpeed": 180.0,
                       "m_doFleeAfterUses": True, "m_maxUses": 1, "m_disableTypesAllowed": 1,
                       "m_startEvent": "TRACTORBEAM_START", "m_endEvent": "TRACTORBEAM_END"}
WAVE_PRESETS["C02_Raiders"] = [([(LIGHTNING_FIGHTER, 1), (DISRUPTOR, 1)], 1.0)]
# The raiders that harass the convoy's freighter out of the player's sight.
WAVE_PRESETS["C02_ConvoyRaiders"] = [([(ENEMY_FIGHTER, 2)], 1.0)]


def lightning_gun():
    fields = {"m_projectilePrefab": {"m_template": LIGHTNING_BEAM}, "m_weaponFireMethod": "Beam",
              "m_numProjectilesToFire": 1, "m_fireAudioEvent": "ACTIVATE_EMP", "m_effectHintType": 2,
              "m_damageMultiplierShield": 1.0, "m_damageMultiplierHull": 1.0, "m_damageMultiplierArmour": 1.0,
              "m_requiresPower": True}
    fields.update(LIGHTNING_GUN_FIELDS)
    return {"type": "WeaponDefinition", "name": "EnemyLightningGun", "fields": fields}


def beam_display(path, tint):
    """A display stretched from its own place to the beam's end, its mesh spanning z 0..1."""
    return {"name": "Display", "components": [{"type": "SimpleBeamDisplay", "fields": {
        "m_showHieararchy": {"object": path + "/Visual"}}}],
        "children": [{"name": "Visual", "components": [
            {"type": "ModelPlacement", "fields": {"m_model": BEAM_MODEL, "m_tint": tint}}]}]}


def lightning_beam():
    return {"root": {"name": "LightningBeam", "components": [{"type": "ShipBeamWithEMP", "fields": {
        "m_widenTime": 0.15, "m_hideTime": 0.2, "m_maxBeamLength": 500.0,
        "m_beamDisplay": {"object": "Display", "component": "SimpleBeamDisplay"},
        "m_empChancePerHit": 0.25, "m_empDuration": 3.0}}],
        "children": [beam_display("Display", LIGHTNING_TINT)]}}


def refitted_fighter(content, name):
    with open(os.path.join(content, ENEMY_FIGHTER), encoding="utf-8") as f:
        ship = json.load(f)
    root = ship["root"]
    root["name"] = name
    for component in root.get("components", []):
        if component["type"] == "DamageableFighterShipHull":
            component.setdefault("fields", {})["m_startingHealth"] = BEAM_SHIP_HULL
    return ship


def lightning_fighter(content):
    ship = refitted_fighter(content, "EnemyLightningFighter")
    rearm(ship["root"], FIGHTER_GUN, LIGHTNING_GUN)
    return ship


def disruptor(content):
    """The fighter with a beam turret under its nose: the yaw node turns the pitch node, which
    carries the emitter the beam starts from."""
    ship = refitted_fighter(content, "EnemyDisruptor")
    root = ship["root"]
    here = "DisableBeam/Pitch/Emitter"
    fields = {"m_simpleBeamDisplay": {"object": here + "/Display", "component": "SimpleBeamDisplay"},
              "m_targetFinder": {"object": "", "component": "TargetFinderFighter"},
              "m_targetSelf": {"object": "", "component": "TargetIdentifier"},
              "m_voice": {"object": "DisableBeam"},
              "m_aimRotation": {"object": "DisableBeam"}, "m_aimRotationY": {"object": "DisableBeam/Pitch"},
              "m_beamStartPosition": {"object": here},
              "m_toFlee": {"object": "", "component": "NonPlayerShipStandardAIPlaylist"}}
    fields.update(DISABLE_BEAM_FIELDS)
    root["components"].append({"type": "SystemDisableBeam", "fields": fields})
    align_to_disable(root)
    root["children"].append({"name": "DisableBeam", "position": [0, -0.9, 0.5], "children": [
        {"name": "Pitch", "children": [{"name": "Emitter", "position": [0, 0, 1.0],
                                        "children": [beam_display(here + "/Display", DISABLE_TINT)]}]}]})
    return ship


# The disruptor does not dogfight: it takes a station above or below the player ship and holds
# it, its beam on while it is there, until the beam has let go of one system; with no station
# free (or the difficulty's number of ships alongside reached) it attacks as a fighter.
DISRUPTOR_SLOTS = [1, 2, 8, 9]  # Above, Below, FrontAbove, RearAbove


def align_to_disable(root):
    here = {"object": "", "component": "NonPlayerShipInstructionAlignToPlayer"}
    root["components"].append({"type": "NonPlayerShipInstructionAlignToPlayer", "fields": {
        "m_ship": {"object": "", "component": "NonPlayerShip"},
        "m_alignmentTypePreferences": DISRUPTOR_SLOTS, "m_useAlignmentLimit": True,
        "m_alignUntilWeaponFired": True, "m_numTimesToFire": 1,
        "m_disableBeam": {"object": "", "component": "SystemDisableBeam"},
        "m_targetFinder": {"object": "", "component": "TargetFinderFighter"}}})
    root["components"].append({"type": "NonPlayerShipInstructionAlignmentDecision", "fields": {
        "m_ship": {"object": "", "component": "NonPlayerShip"},
        "m_instructionRunner": {"object": "", "component": "InstructionRunner"},
        "m_slotsToLookFor": DISRUPTOR_SLOTS, "m_useAlignmentLimit": True,
        "m_instructionIfCanAlign": here,
        "m_instructionIfNoAlign": {"object": "", "component": "NonPlayerShipInstructionWingFormationAttack"}}})
    playlist = next(c for c in root["components"] if c["type"] == "NonPlayerShipStandardAIPlaylist")["fields"]
    playlist["m_playlist"][0] = {"object": "", "component": "NonPlayerShipInstructionAlignmentDecision"}


def arrival_frigate_hunt_with_raiders():
    """The frigate hunt's arrival, with the beam ships' wing coming in beside the escort."""
    content = arrival_frigate_hunt_target()
    content["children"].append(fighter_spawner("Raiders", ["C02_Raiders"], 800.0))
    arrival = next(c for c in content["children"] if c["name"] == "EscortArrival")
    arrival["components"][0]["fields"]["m_actionsToFire"].append(
        {"object": "KesslerDrift/Raiders", "component": "FighterSpawner"})
    return content


ARRIVAL_EVENTS[("C02_M02", "KesslerDrift")] = arrival_frigate_hunt_with_raiders


BOARDING_SHIP = "templates/space/ships/BoardingShip.json"


def arrival_frigate_hunt_with_boarding():
    """The drift patrol's target area with a boarding ship beside the frigate: it comes alongside,
    docks at the cargo bay and puts its boarders aboard; losing the frigate sends it home too."""
    contents = arrival_frigate_hunt_with_raiders()
    contents["children"].append({"template": BOARDING_SHIP, "name": "BoardingShip", "position": [150, -60, 400]})
    return contents


ARRIVAL_EVENTS[("C02_M02", "KesslerDrift")] = arrival_frigate_hunt_with_boarding


# The boarding raider: the boarding ship's hull without its docking gear, that comes alongside
# the player ship's flank instead and launches jetpack boarders across to the engines, each
# flank once, then makes off. It arrives at the drift a while after the ship, so the docking
# ship's boarders are usually aboard or dead by then (it waits while any boarder is aboard).
BOARDING_RAIDER = "templates/space/ships/BoardingRaider.json"
WAVE_PRESETS["C02_BoardingRaider"] = [([(BOARDING_RAIDER, 1)], 1.0)]
BOARDING_RAIDER_ARRIVAL = 75.0
RAIDER_SPEED = 140.0
# Per side: the start points along the hull, each turned to face across to the player ship.
RAIDER_START_POINTS = [[0, 0.5, 4.0], [0, 0.5, 1.5], [0, 0.5, -1.0], [0, 0.5, -3.5]]
RAIDER_DOCKING_PARTS = ("NonPlayerShipAlignmentBookingShare", "NonPlayerShipInstructionDockWithPlayer",
                        "NonPlayerShipInstructionSpawnBoarders", "NonPlayerShipInstructionUndockFromPlayer",
                        "NonPlayerShipInstructionDockingDecision")


def undocking_hull(content, name, playlist):
    """The boarding ship's hull without its docking gear, with its own rotation of behaviours."""
    with open(os.path.join(content, BOARDING_SHIP), encoding="utf-8") as f:
        ship = json.load(f)
    root = ship["root"]
    root["name"] = name
    root["components"] = [c for c in root["components"] if c["type"] not in RAIDER_DOCKING_PARTS]
    for child in root.get("children", []):
        if child["name"] == "Model":
            child["components"] = [c for c in child["components"] if c["type"] not in BOARDING_DOCK_MODEL_PARTS]
    for component in root["components"]:
        fields = component.setdefault("fields", {})
        if component["type"] == "NonPlayerShipInstructionDestroySelf":
            fields.pop("m_bookingShare", None)
        if component["type"] == "NonPlayerShipStandardAIPlaylist":
            fields["m_playlist"] = [{"object": "", "component": c} for c in playlist]
    return ship


def boarding_raider(content):
    ship = undocking_hull(content, "BoardingRaider",
                          ["NonPlayerShipInstructionAlignToPlayerForBoarding", "NonPlayerShipInstructionOrbit"])
    root = ship["root"]
    # Quicker than the docking ship: it has to hold a flank of a player ship under way.
    next(c for c in root["components"] if c["type"] == "GenericShipMotionController")["fields"].update(
        {"m_maxSpeed": RAIDER_SPEED, "m_acceleration": 70.0})

    def starts(side):
        return [{"object": "Hatch%s/%d" % (side, i)} for i in range(len(RAIDER_START_POINTS))]

    root["components"].append({"type": "NonPlayerShipInstructionAlignToPlayerForBoarding", "fields": {
        "m_ship": {"object": "", "component": "NonPlayerShip"},
        "m_instructionRunner": {"object": "", "component": "InstructionRunner"},
        "m_targetFinder": {"object": "", "component": "TargetFinderFighter"},
        "m_escapeInstruction": {"object": "", "component": "NonPlayerShipInstructionFleeAndDisappear"},
        "m_useAlignmentLimit": True, "m_releaseBoarderDelayShipAligned": 2.0, "m_releaseBoarderDelayDoorsOpen": 1.5,
        "m_getNearDistance": 125.0, "m_validAlignDistance": 20.0,
        "m_overrideDistance": True, "m_overrideDistanceAmount": 70.0,
        "m_startTransformsLeft": starts("Left"), "m_startTransformsRight": starts("Right"),
        "m_validBoarderPrefabs": [{"m_prefab": "templates/boarders/AndroidBoarder.json", "m_chance": 3.0},
                                  {"m_prefab": "templates/boarders/AndroidBomber.json", "m_chance": 1.0}],
        "m_validBoarderPrefabsTougher": [{"m_prefab": "templates/boarders/AndroidBomber.json", "m_chance": 1.0}],
        "m_consecutiveBoarderDelay": 1.5}})
    # Quarter turns about up: the left hatch's boarders face -x, the right one's +x.
    quarter = 0.70710678
    for side, x, turn in (("Left", -4.5, [0, -quarter, 0, quarter]), ("Right", 4.5, [0, quarter, 0, quarter])):
        root["children"].append({"name": "Hatch" + side, "position": [x, 0, 0], "children": [
            {"name": str(i), "position": p, "rotation": turn} for i, p in enumerate(RAIDER_START_POINTS)]})
    return ship


# The swarm: a carrier with six drones on its back. It releases them (they bob out of their
# points for a few seconds), circles the player ship while they hold a turning diamond around it
# and shoot, recalls them and rebuilds the lost ones, and starts again. It comes to the drift
# after the boarding raider.
SWARM_CARRIER = "templates/space/ships/SwarmCarrier.json"
SWARM_DRONE = "templates/space/ships/SwarmDrone.json"
WAVE_PRESETS["C02_SwarmCarrier"] = [([(SWARM_CARRIER, 1)], 1.0)]
SWARM_ARRIVAL = 100.0
SWARM_POINTS = [[x, 2.6, z] for z in (4.0, 0.0, -4.0) for x in (-2.0, 2.0)]
SWARM_DRONE_HULL = 30.0
FIGHTER_INSTRUCTIONS = ("NonPlayerShipInstructionIdle", "NonPlayerShipInstructionWingFormationAttack",
                        "NonPlayerShipInstructionAwayFromPlayer", "NonPlayerShipInstructionOrbit",
                        "NonPlayerShipInstructionLaunchFromShip")


def swarm_carrier(content):
    ship = undocking_hull(content, "SwarmCarrier", ["NonPlayerShipInstructionReleaseSwarm",
                                                    "NonPlayerShipInstructionControlSwarm",
                                                    "NonPlayerShipInstructionRecallSwarm"])
    root = ship["root"]
    host = {"object": "", "component": "SwarmHostController"}
    finder = {"object": "", "component": "TargetFinderFighter"}
    ship_ref = {"object": "", "component": "NonPlayerShip"}
    root["components"] += [
        {"type": "SwarmHostController", "fields": {
            "m_swarmLocators": [{"object": "Swarm/%d" % i} for i in range(len(SWARM_POINTS))],
            "m_targetIdentifier": {"object": "", "component": "TargetIdentifier"},
            "m_softCollider": {"object": "SoftCollider", "component": "SoftCollider"},
            "m_dronePrefab": SWARM_DRONE}},
        {"type": "NonPlayerShipInstructionReleaseSwarm", "fields": {
            "m_ship": ship_ref, "m_swarmHost": host, "m_alignDistance": 300.0, "m_targetIdentifier": finder}},
        {"type": "NonPlayerShipInstructionControlSwarm", "fields": {
            "m_ship": ship_ref, "m_swarmDuration": 30.0, "m_alignDistance": 300.0, "m_targetIdentifier": finder}},
        {"type": "NonPlayerShipInstructionRecallSwarm", "fields": {
            "m_ship": ship_ref, "m_swarmHost": host, "m_alignDistance": 300.0, "m_targetIdentifier": finder,
            "m_regenerateOnRecalled": True}}]
    root["children"].append({"name": "Swarm", "children": [
        {"name": str(i), "position": p} for i, p in enumerate(SWARM_POINTS)]})
    return ship


def swarm_drone(content):
    """The enemy fighter made small, on the drones' motion model (where it goes apart from where it
    points), with the swarm's three behaviours in place of the fighter's."""
    with open(os.path.join(content, ENEMY_FIGHTER), encoding="utf-8") as f:
        ship = json.load(f)
    root = ship["root"]
    root["name"] = "SwarmDrone"
    motion = {"object": "", "component": "NonDirectionalShipMotionController"}
    components = []
    for component in root["components"]:
        kind = component["type"]
        if kind in FIGHTER_INSTRUCTIONS:
            continue
        fields = component.setdefault("fields", {})
        if kind == "GenericShipMotionController":
            component = {"type": "NonDirectionalShipMotionController", "fields": {
                "m_maxSpeed": 150.0, "m_accelerationRate": 120.0, "m_idleRotationMaxSpeed": 90.0}}
        for key in ("m_controller", "m_movementController"):
            if fields.get(key, {}).get("component") == "GenericShipMotionController":
                fields[key] = motion
        if kind == "DamageableFighterShipHull":
            fields["m_startingHealth"] = SWARM_DRONE_HULL
        if kind == "NonPlayerShipStandardAIPlaylist":
            fields["m_idleInstruction"] = {"object": "", "component": "NonPlayerShipInstructionSwarmWaitForRelease"}
            fields["m_playlist"] = [{"object": "", "component": c} for c in (
                "NonPlayerShipInstructionSwarmWaitForRelease", "NonPlayerShipInstructionSwarmFormation",
                "NonPlayerShipInstructionSwarmReturnToCarrier")]
            fields.pop("m_launchInstruction", None)
        components.append(component)
    drone = {"m_ship": {"object": "", "component": "NonPlayerShip"},
             "m_swarmMember": {"object": "", "component": "SwarmMember"},
             "m_wingMember": {"object": "", "component": "FighterWingMember"},
             "m_playlist": {"object": "", "component": "NonPlayerShipStandardAIPlaylist"}}
    components += [
        {"type": "SwarmMember", "fields": {
            "m_wingMember": drone["m_wingMember"], "m_shipMotionController": motion,
            "m_taggable": {"object": "", "component": "TaggableItem"},
            "m_softCollider": {"object": "SoftCollider", "component": "SoftCollider"}}},
        {"type": "NonPlayerShipInstructionSwarmWaitForRelease", "fields": dict(drone)},
        {"type": "NonPlayerShipInstructionSwarmFormation", "fields": dict(
            drone, m_shipMotionController=motion, m_weapon={"object": "Gun", "component": "ShipTurretWeapon"})},
        {"type": "NonPlayerShipInstructionSwarmReturnToCarrier", "fields": dict(drone, m_movementController={
            "object": "", "component": "NonPlayerShipMovementBehaviour"})}]
    # The steering turns its wish into the model's heading and speed in the fixed step, so it steps
    # before the model (the tick set runs components in the order they are enabled).
    model = next(c for c in components if c["type"] == "NonDirectionalShipMotionController")
    components.remove(model)
    steering = next(i for i, c in enumerate(components) if c["type"] == "NonPlayerShipMovementBehaviour")
    components.insert(steering + 1, model)
    root["components"] = components
    for child in root["children"]:
        if child["name"] == "Parts":
            child["scale"] = [0.45, 0.45, 0.45]
        if child["name"] == "Gun":
            child["position"] = [0, 0, 1.6]
        if child["name"] == "SoftCollider":
            child["components"][0]["fields"]["m_radius"] = 4.0
    for component in root["components"]:
        if component["type"] == "BoxCollider":
            component["fields"] = {"m_center": [0, 0.15, -0.25], "m_size": [3.2, 0.8, 2.9]}
    return ship


def arrival_frigate_hunt_with_boarding_raider():
    """The drift with the boarding raider coming in some time after the ship."""
    contents = arrival_frigate_hunt_with_boarding()
    contents["children"].append(fighter_spawner("BoardingRaiders", ["C02_BoardingRaider"], 700.0))
    contents["children"].append(timed_arrival("BoardingRaiderArrival", BOARDING_RAIDER_ARRIVAL, "BoardingRaiders"))
    contents["children"].append(fighter_spawner("Swarms", ["C02_SwarmCarrier"], 900.0))
    contents["children"].append(timed_arrival("SwarmArrival", SWARM_ARRIVAL, "Swarms"))
    return contents


def timed_arrival(name, seconds, spawner):
    return {"name": name, "components": [{"type": "MissionEventTimer", "fields": {
        "m_timer": seconds,
        "m_actionsToFire": [{"object": "KesslerDrift/" + spawner, "component": "FighterSpawner"}]}}]}


ARRIVAL_EVENTS[("C02_M02", "KesslerDrift")] = arrival_frigate_hunt_with_boarding_raider


# The boarding ship's docking clip: its doors swing out as it latches on to the player ship, and
# the latching shoves the ship (the clip's "OnAnimationKick" event, heard by the model's
# DockerKicKEvent). The docking instructions drive the machine's "IsDocking" and "IsDocked".
BOARDING_DOCK_MACHINE = "animation/BoardingShipDocking.json"
BOARDING_DOCK_CLIPS = {"BoardingShipDock": True, "BoardingShipUndock": False}
BOARDING_DOCK_MODEL_PARTS = ("Animator", "DockerKicKEvent")
BOARDING_DOOR_NODES = {"LeftDoor": 2.5, "RightDoor": -2.5}
BOARDING_DOOR_SWING = 0.4
BOARDING_DOCK_KICK_TIME = 0.1


def boarding_dock_clip(opening):
    length = 0.6
    channels = []
    for door, x in BOARDING_DOOR_NODES.items():
        out = x + (BOARDING_DOOR_SWING if x > 0 else -BOARDING_DOOR_SWING)
        keys = [[x, 0, 0, 0], [out, 0, 0, 0]]
        channels.append({"m_bone": door, "m_path": "Translation", "m_interpolation": "Linear",
                         "m_times": [0, length], "m_values": keys if opening else keys[::-1]})
    clip = {"m_length": length, "m_channels": channels}
    if opening:
        clip["m_events"] = [{"m_time": BOARDING_DOCK_KICK_TIME, "m_function": "OnAnimationKick"}]
    return {"type": "AnimationClip", "fields": clip}


def boarding_dock_machine():
    def state(name, clip, to, when):
        return {"m_name": name, "m_clip": clip, "m_transitions": [
            {"m_to": to, "m_duration": 0, "m_conditions": [{"m_parameter": "IsDocked", "m_mode": when}]}]}
    return {"type": "AnimationStateMachine", "name": "BoardingShipDocking", "fields": {
        "m_parameters": [{"m_name": "IsDocking", "m_type": "Bool"}, {"m_name": "IsDocked", "m_type": "Bool"}],
        "m_clips": ["animation/clips/%s.json" % clip for clip in BOARDING_DOCK_CLIPS],
        "m_layers": [{"m_name": "Base", "m_defaultState": "Flying", "m_states": [
            state("Flying", "", "Docked", "If"), state("Docked", "BoardingShipDock", "Undocked", "IfNot"),
            state("Undocked", "BoardingShipUndock", "Docked", "If")]}]}}


def boarding_dock_outputs(files):
    files[BOARDING_DOCK_MACHINE] = dump(boarding_dock_machine())
    for clip, opening in BOARDING_DOCK_CLIPS.items():
        files["animation/clips/%s.json" % clip] = dump(boarding_dock_clip(opening))


def beam_ship_outputs(files, content):
    files[BOARDING_RAIDER] = dump(boarding_raider(content))
    files[SWARM_CARRIER] = dump(swarm_carrier(content))
    files[SWARM_DRONE] = dump(swarm_drone(content))
    files[LIGHTNING_GUN] = dump(lightning_gun())
    files[LIGHTNING_BEAM] = dump(lightning_beam())
    files[LIGHTNING_FIGHTER] = dump(lightning_fighter(content))
    files[DISRUPTOR] = dump(disruptor(content))


# Generated area contents beyond the empty root, and the objectives of generated missions. The
# general contents carry a balance evaluator each. A generated C01_M01 first asks the player to
# reach its target area, then to clear it.
AREA_CONTENTS = {"C01_M01_Target": target_area_c01_m01,
                 "QuietSector": balance_evaluator, "DriftingWreckage": balance_evaluator,
                 "SilentBeacon": balance_evaluator}
OBJECTIVES = {"C01_M01": [{"type": "MissionObjectiveReachAreaDynamic"}, {"type": "MissionObjectiveClearAllEnemiesDynamic"}]}
# An away-team mission: reach the station's area, land there, then send the team in.
OBJECTIVES["C02_M05"] = [
    {"type": "MissionObjectiveReachAreaDynamic"},
    {"type": "MissionObjectiveLandAtStationPreAwayTeamDynamic", "fields": {
        "m_otherObjective": {"object": "", "component": "MissionObjectiveLandAtStationGoToAwayTeamDynamic"}}},
    {"type": "MissionObjectiveLandAtStationGoToAwayTeamDynamic"}]


# Hazards met in space (templates/space/hazards/): the meteor kinds a shower fires, the shower, the
# ion and neutrino storms and the radioactive comet with its clip, a radiation cloud shown only near
# the ship. The hazard run, C02_M08, flies through them to the black hole at Halcyon Gap: each area
# on its way meets one of them on arrival.
HAZARDS = "templates/space/hazards/"
COMET_CLIP = "RadioactiveCometPass"
# name: (model, scale, damage, speed, size (0 small, 1 medium, 2 large), tumble degrees per second)
METEORS = {"MeteorSmall": ("AsteroidRockNear", 3.0, 12.0, 260.0, 0, (40.0, 160.0)),
           "MeteorLarge": ("AsteroidRockMiddle", 7.0, 30.0, 180.0, 2, (10.0, 60.0))}
# name: (type, delay between bursts, burst seconds, sky tint, fog colour, fog distance factor, keys stem)
STORMS = {"IonStorm": (0, (25.0, 40.0), 8.0, (0.35, 0.55, 1.0, 1), (0.10, 0.20, 0.45, 1), 0.6, "ion_storm"),
          "NeutrinoStorm": (1, (30.0, 45.0), 5.0, (0.45, 1.0, 0.55, 1), (0.08, 0.30, 0.12, 1), 0.7, "neutrino_storm")}


def hazard_path(name):
    return HAZARDS + name + ".json"


def meteor(name):
    model, scale, damage, speed, size, (spin_min, spin_max) = METEORS[name]
    return {"root": {"name": name, "components": [{"type": "RandomEventMeteor", "fields": {
        "m_damage": damage, "m_movementSpeed": speed, "m_size": size,
        "m_minAngularVelocity": spin_min, "m_maxAngularVelocity": spin_max}}],
        "children": [{"name": "Rock", "scale": [scale] * 3, "components": [{"type": "ModelPlacement", "fields": {
            "m_model": "models/%s.gltf" % model, "m_tint": [0.75, 0.5, 0.35, 1]}}]}]}}


def particles(rate, size, colour, lifetime, speed, shape="Sphere"):
    return {"type": "ParticleSystem", "fields": {
        "m_playOnAwake": True, "m_looping": True, "m_duration": 1.0, "m_rateOverTime": rate,
        "m_startLifetime": list(lifetime), "m_startSpeed": list(speed), "m_startSize": list(size),
        "m_startColor": list(colour), "m_endColor": list(colour[:3]) + [0], "m_maxParticles": 400,
        "m_shape": shape, "m_simulationSpace": "World"}}


def meteor_shower():
    """One to two showers, each warned 15 to 25 s ahead, real meteors while it is at its height;
    one meteor in five goes for an enemy."""
    return {"root": {"name": "MeteorShower", "components": [{"type": "RandomEventMeteorShower", "fields": {
        "m_physicalMeteors": [{"m_spawnChance": 3.0, "m_prefab": {"m_template": hazard_path("MeteorSmall")}},
                              {"m_spawnChance": 1.0, "m_prefab": {"m_template": hazard_path("MeteorLarge")}}],
        "m_particles": {"object": "Streaks", "component": "ParticleSystem"},
        "m_targetEnemyChance": 0.2, "m_spawnDistance": 900.0, "m_spawnSpread": 60.0,
        "m_showerDelayMin": 15.0, "m_showerDelayMax": 25.0, "m_showerDurationMin": 12.0, "m_showerDurationMax": 20.0,
        "m_physicalMeteorTimeMin": 0.8, "m_physicalMeteorTimeMax": 2.0,
        "m_minNumberOfShowers": 1, "m_maxNumberOfShowers": 3,
        "m_playerInaccuracyRangeMin": 4.0, "m_playerInaccuracyRangeMax": 25.0,
        "m_blendColorMix": [0.65, 0.35, 0.2, 1], "m_mixAmount": 0.5, "m_maxAlphaSkyboxColor": 0.35}}],
        "children": [{"name": "Streaks", "components": [
            particles(60, (0.6, 1.6), (1.0, 0.75, 0.5, 0.8), (1.5, 3.0), (120.0, 220.0), "Cone")]}]}}


def storm(name):
    kind, (delay_min, delay_max), duration, sky, fog, fog_distance, stem = STORMS[name]
    return {"root": {"name": name, "components": [{"type": "RandomEventIonOrNeutrino", "fields": {
        "m_eventDelayMin": delay_min, "m_eventDelayMax": delay_max, "m_eventDuration": duration,
        "m_skyboxColor": list(sky), "m_fogColor": list(fog), "m_fogDistanceMultiplier": fog_distance,
        "m_stormType": kind, "m_maxSkyboxAlpha": 0.4,
        "m_incomingBurstName": "event_%s_incoming" % stem, "m_burstActiveName": "event_%s_burst" % stem,
        "m_generalPresenceName": "event_%s_present" % stem}}]}}


def radioactive_comet():
    """A minute's pass across the sky: the crew take a little radiation all the while."""
    return {"root": {"name": "RadioactiveComet", "components": [
        {"type": "ClipPlayer", "fields": {"m_clips": ["animation/clips/%s.json" % COMET_CLIP]}},
        {"type": "RadioactiveComet", "fields": {
            "m_duration": 60.0, "m_animation": {"object": "", "component": "ClipPlayer"},
            "m_skyboxColor": [0.5, 1.0, 0.4, 1], "m_fogColor": [0.12, 0.25, 0.08, 1], "m_fogDistanceMultiplier": 0.8,
            "m_maxSkyboxAlpha": 0.3, "m_skyboxFadeTime": 5.0,
            "m_radioactiveParticles": {"object": "Body/Tail", "component": "ParticleSystem"},
            "m_audioFadeLength": 15.0}},
        {"type": "AreaRadiationSource", "fields": {"m_strength": 0.05}}],
        "children": [{"name": "Body", "position": [-4000.0, 900.0, 3000.0], "children": [
            {"name": "Core", "scale": [40.0] * 3, "components": [{"type": "ModelPlacement", "fields": {
                "m_model": "models/AsteroidCrystalNear.gltf", "m_tint": [0.6, 1.0, 0.5, 1]}}]},
            {"name": "Tail", "components": [particles(30, (20.0, 45.0), (0.55, 1.0, 0.45, 0.6), (3.0, 5.0),
                                                      (5.0, 15.0))]}]}]}}


def comet_clip():
    """The comet's way across the sky, sampled from its start (0) to its end (1)."""
    return {"type": "AnimationClip", "fields": {"m_length": 1.0, "m_channels": [
        {"m_bone": "Body", "m_path": "Translation", "m_interpolation": "Linear", "m_times": [0, 0.5, 1],
         "m_values": [[-4000, 900, 3000, 0], [0, 1300, 3600, 0], [4000, 900, 3000, 0]]}]}}


def radiation_cloud():
    """A drifting cloud of radiation at the area's centre: it irradiates whoever is inside, and
    its glow shows only to a ship within 2500 units."""
    return {"name": "RadiationCloud", "components": [
        {"type": "SetActiveAtPlayerDistance", "fields": {
            "m_objects": [{"object": "RadiationCloud/Glow", "component": "SetActiveWrapper"}],
            "m_minDistance": 0.0, "m_maxDistance": 2500.0}}],
        "children": [
            {"name": "Source", "components": [
                {"type": "SphereCollider", "fields": {"m_isTrigger": True, "m_radius": 250.0}},
                {"type": "RadiationSource", "fields": {
                    "m_strength": 0.4, "m_radius": 250.0,
                    "m_sphereCollider": {"object": "RadiationCloud/Source", "component": "SphereCollider"},
                    "m_particleSystem": {"object": "RadiationCloud/Glow", "component": "ParticleSystem"}}}]},
            {"name": "Glow", "components": [{"type": "SetActiveWrapper"},
                                            particles(20, (30.0, 60.0), (0.5, 1.0, 0.4, 0.25), (4.0, 6.0), (2.0, 6.0))]}]}


def hazard_arrival(name, template):
    """An area on the hazard run: the hazard turns up as the ship arrives."""
    here = ""

    def contents():
        return {"children": [
            {"template": template, "name": "Hazard", "active": False},
            # The action first: its own start hides the hazard, which must come before the arrival shows it.
            {"name": "Arrival", "components": [
                {"type": "MissionEventActionEnableHierarchy", "fields": {"m_hierarchyToEnable": {"object": here + "Hazard"}}},
                {"type": "MissionEventVisitArea", "fields": {"m_actionsToFire": [
                    {"object": here + "Arrival", "component": "MissionEventActionEnableHierarchy"}]}}]}]}
    return contents


def target_area_c02_m08():
    """The hazard run's end: the black hole's area, with a radiation cloud about its centre."""
    return {"children": [radiation_cloud()]}


HAZARD_SECTORS = {"MeteorShowerSector": "MeteorShower", "IonStormSector": "IonStorm",
                  "NeutrinoStormSector": "NeutrinoStorm", "CometSector": "RadioactiveComet"}
for _sector, _hazard in HAZARD_SECTORS.items():
    AREA_CONTENTS[_sector] = hazard_arrival(_sector, hazard_path(_hazard))
AREA_CONTENTS["C02_M08_Target"] = target_area_c02_m08
GENERATED_MISSIONS["C02_M08"] = {
    "targets": ["HalcyonGap"],
    "general": list(HAZARD_SECTORS),
    "target": ["C02_M08_Target"],
    "titles": ["mission_c02_m08_title"],
    "briefings": ["mission_c02_m08_briefing"],
    "debriefing": "mission_c02_m08_objective",
}
OBJECTIVES["C02_M08"] = [{"type": "MissionObjectiveReachAreaDynamic"}]

# The garrison run, C02_M13: an away-team mission to the garrison station in Meridian Deep, whose
# guards come up through lift pods in waves and patrol, with a turret over its corridor.
GENERATED_MISSIONS["C02_M13"] = {
    "targets": ["MeridianDeep"],
    "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
    "target": ["C02_M13_Target"],
    "titles": ["awayteam_outpost02_title"],
    "briefings": ["awayteam_outpost02_briefing"],
    "debriefing": "awayteam_outpost02_debriefing",
}
AWAY_TEAM_MISSIONS["C02_M13"] = [("templates/awayteam/stations/GarrisonStation.json", [
    ("templates/awayteam/levels/Outpost02.json", "awayteam_outpost02_title", "awayteam_outpost02_briefing",
     "awayteam_outpost02_debriefing")])]
OBJECTIVES["C02_M13"] = [
    {"type": "MissionObjectiveReachAreaDynamic"},
    {"type": "MissionObjectiveLandAtStationPreAwayTeamDynamic", "fields": {
        "m_otherObjective": {"object": "", "component": "MissionObjectiveLandAtStationGoToAwayTeamDynamic"}}},
    {"type": "MissionObjectiveLandAtStationGoToAwayTeamDynamic"}]

# The prison run, C02_M20: an away-team mission to the prison station in Meridian Deep, where two
# people are held in a locked cell block; the team frees them and they make their own way aboard.
GENERATED_MISSIONS["C02_M20"] = {
    "targets": ["MeridianDeep"],
    "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
    "target": ["C02_M20_Target"],
    "titles": ["awayteam_outpost03_title"],
    "briefings": ["awayteam_outpost03_briefing"],
    "debriefing": "awayteam_outpost03_debriefing",
}
AWAY_TEAM_MISSIONS["C02_M20"] = [("templates/awayteam/stations/PrisonStation.json", [
    ("templates/awayteam/levels/Outpost03.json", "awayteam_outpost03_title", "awayteam_outpost03_briefing",
     "awayteam_outpost03_debriefing")])]
OBJECTIVES["C02_M20"] = [
    {"type": "MissionObjectiveReachAreaDynamic"},
    {"type": "MissionObjectiveLandAtStationPreAwayTeamDynamic", "fields": {
        "m_otherObjective": {"object": "", "component": "MissionObjectiveLandAtStationGoToAwayTeamDynamic"}}},
    {"type": "MissionObjectiveLandAtStationGoToAwayTeamDynamic"}]

# The near outpost, C02_M26: an away mission one jump from Haven, at Orrin Reach. Its station runs
# the first outpost's level (plates, fog, floor code, alarm, purge and the self-destruct), so a
# short flight reaches it; it alone may target an area next to the start.
GENERATED_MISSIONS["C02_M26"] = {
    "targets": ["OrrinReach"],
    "min_jumps": 1,
    "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
    "target": ["C02_M26_Target"],
    "titles": ["awayteam_outpost04_title"],
    "briefings": ["awayteam_outpost04_briefing"],
    "debriefing": "awayteam_outpost04_debriefing",
}
AWAY_TEAM_MISSIONS["C02_M26"] = [("templates/awayteam/stations/OutpostStation.json", [
    ("templates/awayteam/levels/Outpost01.json", "awayteam_outpost04_title", "awayteam_outpost04_briefing",
     "awayteam_outpost04_debriefing")])]
OBJECTIVES["C02_M26"] = OBJECTIVES["C02_M05"]

# The near prison, C02_M28: the prison's cell block in a station one jump from Haven, at Orrin Reach,
# so a short flight reaches a rescue: free the two prisoners, see them off the level, fly home.
GENERATED_MISSIONS["C02_M28"] = {
    "targets": ["OrrinReach"],
    "min_jumps": 1,
    "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
    "target": ["C02_M28_Target"],
    "titles": ["awayteam_outpost05_title"],
    "briefings": ["awayteam_outpost05_briefing"],
    "debriefing": "awayteam_outpost05_debriefing",
}
AWAY_TEAM_MISSIONS["C02_M28"] = [("templates/awayteam/stations/PrisonStation.json", [
    ("templates/awayteam/levels/Outpost03.json", "awayteam_outpost05_title", "awayteam_outpost05_briefing",
     "awayteam_outpost05_debriefing")])]
OBJECTIVES["C02_M28"] = OBJECTIVES["C02_M20"]


# The champion hunt, C02_M23: generated for a champion the campaign has met. The areas on the way
# meet the random events of a campaign past its start (no other champion turns up there); once
# the ship reaches the target area and has been there a while, the hunted champion flies in as the
# mission's main objective and does not run.
for _name in ("PatrolledSector", "DerelictField", "ListeningPost"):
    AREA_CONTENTS[_name] = lambda: balance_evaluator(campaign_context=1, champion=False)
GENERATED_MISSIONS["C02_M23"] = {
    "template_type": "MissionDataTemplateChampion",
    "targets": ["TarnCrossing", "VesperShoals"],
    "general": ["PatrolledSector", "DerelictField", "ListeningPost"],
    "target": ["C02_M23_Target"],
    "titles": ["mission_c02_m23_title"],
    "briefings": ["mission_c02_m23_briefing"],
    "debriefing": "mission_c02_m23_objective",
}
OBJECTIVES["C02_M23"] = [
    {"type": "MissionDataDynamicPassthrough"},
    {"type": "ReravidChampionSpawnerDynamicMission", "fields": {
        "m_passthroughData": {"object": "", "component": "MissionDataDynamicPassthrough"}, "m_spawnDelay": 15.0}},
    {"type": "MissionObjectiveLocateChampionDynamic", "fields": {
        "m_spawner": {"object": "", "component": "ReravidChampionSpawnerDynamicMission"}}}]


# The rescue, C02_M27: generated for one of the campaign's missing crew. Its target area holds the
# escape pod the crew member drifts in; the tractor beam fetches it, and home alive the crew member
# is back on the roster.
GENERATED_MISSIONS["C02_M27"] = {
    "template_type": "MissionDataTemplateRescue",
    "targets": ["CinderVeil", "HalcyonGap"],
    "general": ["QuietSector", "DriftingWreckage", "SilentBeacon"],
    "target": ["C02_M27_Target"],
    "titles": ["mission_c02_m27_title"],
    "briefings": ["mission_c02_m27_briefing"],
    "debriefing": "mission_c02_m27_objective",
}
AREA_CONTENTS["C02_M27_Target"] = passenger_missions.rescue_target_area
OBJECTIVES["C02_M27"] = [{"type": "MissionObjectiveCollectRescueEscapePodDynamic"}]

def hazard_outputs(files):
    for name in METEORS:
        files[hazard_path(name)] = dump(meteor(name))
    files[hazard_path("MeteorShower")] = dump(meteor_shower())
    for name in STORMS:
        files[hazard_path(name)] = dump(storm(name))
    files[hazard_path("RadioactiveComet")] = dump(radioactive_comet())
    files["animation/clips/%s.json" % COMET_CLIP] = dump(comet_clip())


def away_team_configuration(mission):
    return [{"m_awayTeamLandablePrefabSoftReference": station, "m_awayTeamLevels": [
        {"m_levelPrefabSoftReference": level, "m_missionBriefingTitleText": title,
         "m_missionBriefingNamedText": briefing, "m_missionDebriefingObjectiveText": debriefing}
        for level, title, briefing, debriefing in levels]} for station, levels in AWAY_TEAM_MISSIONS[mission]]


def mission_template(mission, spec):
    distance = jumps_from(START)
    for target in spec["targets"]:
        nearest = spec.get("min_jumps", 2)
        if distance.get(target, 0) < nearest:
            raise SystemExit("%s: target %s is not %d or more jumps from %s" % (mission, target, nearest, START))
    template = {"type": spec.get("template_type", "MissionDataTemplate"), "name": "MissionDataTemplate_" + mission,
                "fields": {
        "m_potentialTargetAreas": [area_path(t) for t in spec["targets"]],
        "m_startArea": area_path(START),
        "m_generalAreaPrefabsRandomSoftReference": [generated_contents_path(g) for g in spec["general"]],
        "m_targetAreaPrefabsRandomSoftReference": [generated_contents_path(t) for t in spec["target"]],
        "m_objectivePrefab": generated_objectives_path(mission),
        "m_missionBriefingNamedText": spec["briefings"],
        "m_missionBriefingTitleText": spec["titles"],
        "m_missionDebriefingObjectiveText": spec["debriefing"]}}
    if mission in AWAY_TEAM_MISSIONS:
        template["fields"]["m_isAwayTeamLevel"] = True
        template["fields"]["m_awayTeamConfiguration"] = away_team_configuration(mission)
    return template


def generated_mission_outputs(files, content):
    for mission, spec in GENERATED_MISSIONS.items():
        files["missions/MissionDataTemplate_%s.json" % mission] = dump(mission_template(mission, spec))
        files[generated_objectives_path(mission)] = dump(generated_objectives(mission))
        for name in spec["general"] + spec["target"]:
            files[generated_contents_path(name)] = dump(area_contents(name))
    for name, waves in WAVE_PRESETS.items():
        files[preset_path(name)] = dump(wave_preset(name, waves))
    files[EVENT_LIST] = dump(event_list())
    for identifier, hull in CHAMPION_SHIPS.items():
        files["templates/space/ships/%sShip.json" % identifier] = dump(champion_ship(content, identifier, hull))
    for identifier, _, _, builder, _ in RANDOM_EVENTS:
        if builder:
            files[event_template_path(identifier)] = dump(builder())
    files[WAYSIDE_OUTPOST] = dump(wayside_outpost(content))
    for path, (length, axis) in CHAMPION_TRICK_CLIPS.items():
        files[path] = dump(turn_clip(length, axis, bone="Parts"))


# The cloaked minefield (C02_M12): at Orrin Reach cloaking fighters hunt the ship unseen, a cloak
# generator ship keeps them hidden and mine layers sow magnetic mines. The cloaked fighters show
# themselves only for their attack runs; the generator ship comes alongside, and while it holds
# its station the comms officer can hack its generator, which strips every cloak for a while.
# The player ship's EMP throws stuck mines off its hull.
MISSIONS["C02_M12"] = ["Haven", "OrrinReach"]
WRITTEN_MISSION_DATA.append("C02_M12")
MISSION_OBJECTIVES["C02_M12"] = [
    {"type": "MissionObjectiveReachArea", "fields": {"m_forArea": "sector/areas/OrrinReach.json"}},
    {"type": "MissionObjectiveClearAllEnemies", "fields": {"m_waitForEnemiesToExist": True}}]
CLOAKING_FIGHTER = "templates/space/ships/CloakingFighter.json"
CLOAK_GENERATOR_SHIP = "templates/space/ships/CloakGeneratorShip.json"
MINE_LAYER = "templates/space/ships/MineLayer.json"
MINE_LAUNCHER = "weapons/EnemyMineLauncher.json"
MAGNETIC_MINE = "templates/space/weapons/MagneticMine.json"
MINE_LAYER_POD = "ShipUpgrade_RapidGun_Mk1"
CLOAK_MATERIALS = {"Opaque": "materials/space/CloakFighterOpaque.json",
                   "SeeThrough": "materials/space/CloakFighterCloaked.json"}
CLOAK_CLIPS = {"CloakEngage": (1.0, 0.94), "CloakDisengage": (1.2, 1.06)}
CLOAK_HACK_TIME = 30.0
WAVE_PRESETS["C02_Cloakers"] = [([(CLOAKING_FIGHTER, 2), (CLOAK_GENERATOR_SHIP, 1)], 1.0)]
WAVE_PRESETS["C02_MineLayers"] = [([(MINE_LAYER, 2)], 1.0)]
# The generator ship takes the stations the disruptor would.
CLOAK_GENERATOR_SLOTS = DISRUPTOR_SLOTS


def cloak_material(tint, fade):
    return {"type": "Material", "fields": {
        "m_colorProperties": [{"m_name": "_Tint", "m_value": tint}],
        "m_floatProperties": [{"m_name": "_DecloakFade", "m_value": fade},
                              {"m_name": "_DecloakWobbleAmplitude", "m_value": 0.0},
                              {"m_name": "_DecloakWobbleOffset", "m_value": 0.0}]}}


def cloak_clip(length, peak):
    """A shimmer over the ship's parts: they swell (or shrink) a little and settle."""
    return {"type": "AnimationClip", "fields": {"m_length": length, "m_channels": [
        {"m_bone": "Parts", "m_path": "Scale", "m_interpolation": "Linear", "m_times": [0, length * 0.5, length],
         "m_values": [[1, 1, 1, 0], [peak, 2 - peak, peak, 0], [1, 1, 1, 0]]}]}}


def mine_launcher():
    return {"type": "WeaponDefinition", "name": "EnemyMineLauncher", "fields": {
        "m_projectilePrefab": {"m_template": MAGNETIC_MINE}, "m_projectileMovementSpeed": 120.0,
        "m_weaponFireMethod": "Projectile", "m_numProjectilesToFire": 1, "m_fireDelay": 2.5, "m_burstCount": 0,
        "m_burstDelay": 0.0, "m_damage": 0.0, "m_fireAudioEvent": "SHIPTOSHIP_WEAPON_MINE", "m_effectHintType": 1,
        "m_weaponName": "weapon_name_mine_launcher", "m_minInitialDelay": 1.0, "m_requiresPower": True}}


def magnetic_mine():
    """Drawn to the player ship within 200 units for its first six seconds, it sticks to the hull
    and stays for the rest of its 40 s unless an EMP throws it off."""
    return {"root": {"name": "MagneticMine", "components": [
        {"type": "ShipProjectileMine", "fields": {
            "m_targetFinder": {"object": "", "component": "TargetFinderTurret"},
            "m_maxLifetime": 40.0, "m_initialRandomAngle": 10.0, "m_initialMovementTime": 0.3,
            "m_magnetAcceleration": 240.0, "m_maxMagnetTime": 6.0, "m_audioVoice": {"object": ""}}},
        {"type": "TargetFinderTurret", "fields": {"m_onlyLookForPlayerShip": True, "m_maxVisibilityRange": 400.0}}],
        "children": [{"name": "Visual", "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/MagneticMine.gltf"}}]}]}}


def fly_by_attack(root, firing_range, reach, firing_time):
    """Attack runs of its own in place of the wing's formation attack, so it comes in whatever
    other wings are attacking."""
    attack = next(c for c in root["components"] if c["type"] == "NonPlayerShipInstructionWingFormationAttack")
    root["components"].append({"type": "NonPlayerShipInstructionFlyByAttack", "fields": {
        "m_ship": {"object": "", "component": "NonPlayerShip"},
        "m_targetIdentifier": {"object": "", "component": "TargetFinderFighter"},
        "m_evasivenessHelpers": {"object": "", "component": "EvasivenessHelpers"},
        "m_forwardWeaponsToFire": attack["fields"]["m_forwardWeaponsToFire"],
        "m_fighterWingDetails": {"object": "", "component": "FighterWingMember"},
        "m_firingRange": firing_range, "m_maxRangeToReach": reach, "m_maxFiringTime": firing_time}})
    playlist = next(c for c in root["components"] if c["type"] == "NonPlayerShipStandardAIPlaylist")["fields"]
    playlist["m_playlist"][0] = {"object": "", "component": "NonPlayerShipInstructionFlyByAttack"}


def mine_layer(content):
    """Lays its mines close in, within their drift and the magnets' reach of the player ship."""
    ship = refitted_fighter(content, "MineLayer")
    rearm(ship["root"], FIGHTER_GUN, MINE_LAUNCHER)
    fly_by_attack(ship["root"], 320.0, 90.0, 6.0)
    # Its launcher is a rapid gun's pod refitted: the pod's model and barrel, the mines' launcher.
    ship["root"]["components"].append({"type": "NonPlayerShipWeaponPod", "fields": {
        "m_weaponToUseName": MINE_LAYER_POD, "m_weapon": {"object": "Gun", "component": "ShipTurretWeapon"},
        "m_spawnNode": {"object": "Gun"}, "m_overrideWeapon": MINE_LAUNCHER}})
    return ship


def cloaked(ship):
    """Gives a refitted fighter its cloak: the cloak fighter's hull, the see-through look, the two
    clips, its guns hidden while cloaked, and attack runs that show it while they fire."""
    root = ship["root"]
    parts = next(c for c in root["children"] if c["name"] == "Parts")
    body = next(c for c in parts["children"] if c["name"] == "Body")
    body["components"][0]["fields"]["m_model"] = "models/CloakFighter.gltf"
    fly_by_attack(root, 450.0, 120.0, 3.0)
    root["components"] += [
        {"type": "ClipPlayer", "fields": {"m_clips": ["animation/clips/%s.json" % c for c in CLOAK_CLIPS]}},
        {"type": "CloakMaterialSetter", "fields": {
            "m_wobbleAmount": 0.15, "m_wobbleOffset": 0.0, "m_alpha": 1.0,
            "m_meshSetup": [{"m_opaqueMaterials": [CLOAK_MATERIALS["Opaque"]] * 3,
                             "m_transparencyMaterials": [CLOAK_MATERIALS["SeeThrough"]] * 3,
                             "m_meshRoots": [{"object": "Parts"}]}]}},
        {"type": "CloakAnimationController", "fields": {
            "m_targetSelf": {"object": "", "component": "TargetIdentifier"},
            "m_animation": {"object": "", "component": "ClipPlayer"},
            "m_engageCloakAnimationClip": "CloakEngage", "m_disengageCloakAnimationClip": "CloakDisengage",
            "m_materialSetter": {"object": "", "component": "CloakMaterialSetter"},
            "m_startCloaked": True, "m_disableWhenCloakActive": [{"object": "Gun"}],
            "m_flyByAttack": {"object": "", "component": "NonPlayerShipInstructionFlyByAttack"},
            "m_activateCloakAudioEvent": "CLOAK_ACTIVATE", "m_deactivateCloakAudioEvent": "CLOAK_DEACTIVATE",
            "m_audioVoice": {"object": ""}}}]
    return ship


def cloaking_fighter(content):
    return cloaked(refitted_fighter(content, "CloakingFighter"))


def cloak_generator_ship(content):
    """A cloaking fighter carrying the generator: it takes a station beside the player ship
    (uncloaked while there) and holds it while the crew hacks; with no station free it attacks."""
    ship = cloaked(refitted_fighter(content, "CloakGeneratorShip"))
    root = ship["root"]
    here = {"object": "", "component": "NonPlayerShipInstructionAlignToPlayer"}
    root["components"] += [
        {"type": "NonPlayerShipInstructionAlignToPlayer", "fields": {
            "m_ship": {"object": "", "component": "NonPlayerShip"},
            "m_alignmentTypePreferences": CLOAK_GENERATOR_SLOTS, "m_useAlignmentLimit": True,
            "m_maxTimeToBeNear": 25.0, "m_targetFinder": {"object": "", "component": "TargetFinderFighter"}}},
        {"type": "NonPlayerShipInstructionAlignmentDecision", "fields": {
            "m_ship": {"object": "", "component": "NonPlayerShip"},
            "m_instructionRunner": {"object": "", "component": "InstructionRunner"},
            "m_slotsToLookFor": CLOAK_GENERATOR_SLOTS, "m_useAlignmentLimit": True,
            "m_instructionIfCanAlign": here,
            "m_instructionIfNoAlign": {"object": "", "component": "NonPlayerShipInstructionFlyByAttack"}}},
        {"type": "HackCodeSource", "fields": {"m_sourceType": 0, "m_codeDifficulty": 0,
                                              "m_generateLanguage": "hacking/HackLanguage_Glyphs.json",
                                              "m_displayIfGenerated": True}},
        {"type": "HackableObject", "fields": {"m_hackLanguage": "hacking/HackLanguage_Glyphs.json",
                                              "m_hackSource": {"object": "", "component": "HackCodeSource"},
                                              "m_itemName": "hackable_cloak_generator_name",
                                              "m_useHackSuccessfulSpeech": False}},
        {"type": "HackableTaggableItem", "fields": {
            "m_taggable": {"object": "", "component": "TaggableItem"},
            "m_hackable": {"object": "", "component": "HackableObject"}}},
        {"type": "CloakHackable", "fields": {"m_alignmentInstruction": here,
                                             "m_hackableObject": {"object": "", "component": "HackableObject"}}}]
    for component in root["components"]:
        if component["type"] == "CloakAnimationController":
            component["fields"]["m_alignmentBehaviour"] = here
        if component["type"] == "DamageableFighterShipHull":
            component["fields"]["m_startingHealth"] = 200.0
    playlist = next(c for c in root["components"] if c["type"] == "NonPlayerShipStandardAIPlaylist")["fields"]
    playlist["m_playlist"][0] = {"object": "", "component": "NonPlayerShipInstructionAlignmentDecision"}
    return ship


def arrival_cloaked_minefield():
    """Orrin Reach in the cloaked minefield: the scene's cloak hack, and on arrival the cloaked wing
    with its generator ship and the mine layers."""
    here = "OrrinReach/"
    return {"children": [
        {"name": "CloakHack", "components": [
            {"type": "CloakHackState", "fields": {"m_timeToDisableCloaks": CLOAK_HACK_TIME}}]},
        fighter_spawner("Cloakers", ["C02_Cloakers"], 700.0),
        fighter_spawner("MineLayers", ["C02_MineLayers"], 600.0),
        {"name": "MinefieldArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [{"object": here + "Cloakers", "component": "FighterSpawner"},
                                {"object": here + "MineLayers", "component": "FighterSpawner"}]}}]}]}


ARRIVAL_EVENTS[("C02_M12", "OrrinReach")] = arrival_cloaked_minefield


def cloak_outputs(files, content):
    files[MINE_LAUNCHER] = dump(mine_launcher())
    files[MAGNETIC_MINE] = dump(magnetic_mine())
    files[MINE_LAYER] = dump(mine_layer(content))
    files[CLOAKING_FIGHTER] = dump(cloaking_fighter(content))
    files[CLOAK_GENERATOR_SHIP] = dump(cloak_generator_ship(content))
    files[CLOAK_MATERIALS["Opaque"]] = dump(cloak_material([0.45, 0.5, 0.65, 1], 1.0))
    files[CLOAK_MATERIALS["SeeThrough"]] = dump(cloak_material([0.5, 0.8, 1.0, 0.25], 0.0))
    for name, (length, peak) in CLOAK_CLIPS.items():
        files["animation/clips/%s.json" % name] = dump(cloak_clip(length, peak))


# The campaign's last mission (C04_M01, Last Light): the ship jumps from Haven to Orrin Reach, where
# the Reravid fleet makes its last stand in two wings, the second its heaviest. Clearing the
# area and landing at home wins the campaign; the win's debriefing ends in the final cutscene.
MISSIONS["C04_M01"] = ["Haven", "OrrinReach"]
WRITTEN_MISSION_DATA.append("C04_M01")
MISSION_OBJECTIVES["C04_M01"] = [
    {"type": "MissionObjectiveReachArea", "fields": {"m_forArea": "sector/areas/OrrinReach.json"}},
    {"type": "MissionObjectiveClearAllEnemies", "fields": {"m_waitForEnemiesToExist": True}}]
WAVE_PRESETS["C04_LastStand"] = [([(ENEMY_FIGHTER, 3)], 1.0)]


def arrival_last_stand():
    """Orrin Reach in the last mission: on arrival the commander speaks and the battle music plays;
    the first wing comes a few seconds on, the last stand once half of it is down (or after a
    minute)."""
    here = "OrrinReach/LastStand"
    waves = [(0, 4.0, False, "FirstWing"), (3, 60.0, True, "LastWing")]
    return {"children": [
        {"name": "LastStandArrival", "components": [
            {"type": "MissionEventVisitArea", "fields": {"m_actionsToFire": [
                {"object": "OrrinReach/LastStandArrival", "component": "MissionEventActionSpeechCommander"},
                {"object": "OrrinReach/LastStandArrival", "component": "MissionEventActionTriggerMusicArea"}]}},
            {"type": "MissionEventActionSpeechCommander", "fields": {
                "m_namedTextForSpeech": ["mission_c04_m01_arrival"], "m_initialDelay": 1.0,
                "m_delayBetweenLines": 9.75}},
            {"type": "MissionEventActionTriggerMusicArea", "fields": {"m_trigger": "Battle"}}]},
        {"name": "LastStand", "components": [{"type": "FighterWaveSpawner", "fields": {
            "m_wavesToSpawn": [{"m_waitState": state, "m_maxWaitTime": wait, "m_useTimer": timer,
                                "m_fighterSpawnActions": [{"object": here + "/" + spawner,
                                                           "component": "FighterSpawner"}]}
                               for state, wait, timer, spawner in waves]}}],
         "children": [fighter_spawner("FirstWing", ["C01_FirstContact"], 900.0),
                      fighter_spawner("LastWing", ["C04_LastStand"], 1100.0)]}]}


ARRIVAL_EVENTS[("C04_M01", "OrrinReach")] = arrival_last_stand


# The capital ships' missions (the mothership, the outpost, the armed frigate).
capital_ships.register(sys.modules[__name__])
# The set pieces' missions (the colony spaceport, the aid stations).
set_pieces.register(sys.modules[__name__])


# The gate convoy (C02_M15): a freighter carries a jump gate from Haven to Orrin Reach, whose gate
# towards Cinder Veil is shut until the carried gate has been put in its place. The freighter's
# route ends there; once it has arrived it flies to the shut gate, opens its hold and sets the
# carried gate down, and the real gate opens.
GATE_CONVOY_ROUTE = ["Haven", "OrrinReach"]
GATE_CONVOY_OPENS_TOWARDS = "CinderVeil"
MISSIONS["C02_M15"] = list(GATE_CONVOY_ROUTE)
WRITTEN_MISSION_DATA.append("C02_M15")
_GATE_FREIGHTER = "Haven/GateFreighter"
_GATE_FREIGHTER_HUB = {"object": _GATE_FREIGHTER, "component": "NonPlayerShipFreighterBehaviour"}
MISSION_OBJECTIVES["C02_M15"] = [
    {"type": "MissionObjectiveDefendFreighter", "fields": {"m_freighter": _GATE_FREIGHTER_HUB}},
    {"type": "MissionObjectiveEscortFreighter", "fields": {
        "m_startArea": area_path(GATE_CONVOY_ROUTE[0]), "m_targetArea": area_path(GATE_CONVOY_ROUTE[-1]),
        "m_freighter": _GATE_FREIGHTER_HUB, "m_defendFreighterObjective": _CONVOY_DEFEND}},
    {"type": "MissionObjectiveFreighterDeployBeacon", "fields": {
        "m_freighter": _GATE_FREIGHTER_HUB,
        "m_deployGateInstruction": {"object": _GATE_FREIGHTER, "component": "FreighterInstructionDeployHyperspaceGate"},
        "m_defendFreighterObjective": _CONVOY_DEFEND}}]

# The gate convoy's passenger: the gate's fitter rides along in a passenger seat and must be
# set down alive at Orrin Reach's way station; landing there sends it off while the scene holds.
GATE_CONVOY_FITTER = "crew/passengers/Passenger_Henrik.json"
_GATE_CONVOY_WAY_STATION = {"object": "OrrinReach/WayStation", "component": "LandableStation"}
MISSION_OBJECTIVES["C02_M15"] += [
    {"type": "MissionObjectiveLandAtStation", "fields": {
        "m_targetArea": area_path(GATE_CONVOY_ROUTE[-1]), "m_targetLandable": _GATE_CONVOY_WAY_STATION,
        "m_objectiveText": "mission_objective_land_way_station"}},
    {"type": "MissionObjectiveTransportPassengerSafely", "fields": {
        "m_targetArea": area_path(GATE_CONVOY_ROUTE[-1]), "m_passengerAppearence": GATE_CONVOY_FITTER}}]


def gate_convoy_freighter(here):
    """The convoy's freighter without a dock, carrying a gate in its hold to set down at the end of
    its route in place of the gate it opens."""
    ship = convoy_freighter(here, "")
    components = [c for c in ship["components"] if c["type"] != "FreighterInstructionDockWithStation"]
    hub = next(c for c in components if c["type"] == "NonPlayerShipFreighterBehaviour")
    hub["fields"]["m_deployableBeacon"] = {"object": here + "/CarriedGate",
                                           "component": "HyperspaceWaypointMovementControl"}
    components.append({"type": "FreighterInstructionDeployHyperspaceGate", "fields": {
        "m_freighter": _GATE_FREIGHTER_HUB, "m_gateHomeLocation": area_path(GATE_CONVOY_ROUTE[-1]),
        "m_gateTargetLocation": area_path(GATE_CONVOY_OPENS_TOWARDS), "m_deployDistance": 100.0}})
    ship["components"] = components
    ship["name"] = here.split("/")[-1]
    ship["children"].append({"name": "CarriedGate", "position": [0.0, 0.0, -6.0], "scale": [0.3, 0.3, 0.3],
                             "components": [{"type": "HyperspaceWaypointMovementControl"},
                                            {"type": "ModelPlacement", "fields": {"m_model": GATE_MODEL}}]})
    return ship


def arrival_gate_convoy_start():
    return {"children": [gate_convoy_freighter(_GATE_FREIGHTER)]}


ARRIVAL_EVENTS[("C02_M15", "Haven")] = arrival_gate_convoy_start

# Word of the new gate reaches the raiders: a while after the ship first reaches Orrin Reach,
# Vhorask comes for it as a set challenge, a primary target that never runs.
GATE_CONVOY_CHAMPION = "campaigns/champions/Champion_Vhorask.json"
GATE_CONVOY_CHAMPION_DELAY = 25.0


def gate_convoy_fitter_drop_off():
    """Orrin Reach's way station, and the fitter walking off there once the ship has landed."""
    here = "OrrinReach/FitterDropOff"
    objectives = "_GlobalObjects/Objectives"
    return [
        {"template": WAY_STATION, "name": "WayStation", "position": [0, 0, 600]},
        {"name": "FitterDropOff", "components": [
            {"type": "MissionEventObjectivesFinished", "fields": {
                "m_missionObjectivesToMonitor": [{"object": objectives, "component": "MissionObjectiveLandAtStation"}],
                "m_completeOnly": True,
                "m_actionsToFire": [{"object": here, "component": "MissionEventActionDisembarkPassengers"}]}},
            {"type": "MissionEventActionDisembarkPassengers", "fields": {
                "m_station": _GATE_CONVOY_WAY_STATION,
                "m_objectiveLinked": {"object": objectives, "component": "MissionObjectiveTransportPassengerSafely"}}}]}]


def arrival_gate_convoy_end():
    here = "OrrinReach/Challenge"
    return {"children": gate_convoy_fitter_drop_off() + [{"name": "Challenge", "components": [
        {"type": "MissionEventVisitArea", "fields": {"m_actionsToFire": [
            {"object": here, "component": "MissionEventActionSetHierarchiesActive"}]}},
        {"type": "MissionEventActionSetHierarchiesActive", "fields": {
            "m_hierarchies": [{"object": here + "/Champion"}], "m_setActive": True}}],
        "children": [{"name": "Champion", "active": False, "components": [
            {"type": "ReravidChampionSpawnerForced", "fields": {
                "m_championToSpawn": GATE_CONVOY_CHAMPION, "m_spawnDelay": GATE_CONVOY_CHAMPION_DELAY,
                "m_distance": 1200.0}}]}]}]}


ARRIVAL_EVENTS[("C02_M15", "OrrinReach")] = arrival_gate_convoy_end

# The survey run (C02_M16): Haven's gate towards Orrin Reach is broken until the gate drive that
# drifts near the station has been fetched with the tractor beam, repaired aboard and put in the
# gate's slot; then the survey probe near the station is carried to Orrin Reach and let go there.
# It flies out to its survey point, and the ship must stay in Orrin Reach until it has done.
MISSIONS["C02_M16"] = ["Haven", "OrrinReach"]
WRITTEN_MISSION_DATA.append("C02_M16")
_SURVEY_PROBE = "Haven/SurveyProbe"
_SURVEY_PROBE_GRAB = {"object": _SURVEY_PROBE, "component": "TractorBeamGrabbableObject"}
MISSION_OBJECTIVES["C02_M16"] = [
    {"type": "MissionObjectiveRepairHyperspaceWaypoint", "fields": {
        "m_targetArea": area_path("OrrinReach"), "m_objectiveText": "mission_objective_repair_gate"}},
    {"type": "MissionObjectiveTractorBeamObjectOnce", "fields": {
        "m_objectToRetrieve": _SURVEY_PROBE_GRAB, "m_useObjectName": True}},
    {"type": "MissionObjectiveReachAreaWithObject", "fields": {
        "m_forArea": area_path("OrrinReach"), "m_objectToRetrieve": _SURVEY_PROBE_GRAB,
        "m_getObjectNameFromGrabbable": True}},
    {"type": "MissionObjectiveTractorBeamReleaseObject", "fields": {
        "m_objectToRelease": _SURVEY_PROBE_GRAB, "m_itemName": "survey_probe_name",
        "m_areaToDepositWithin": area_path("OrrinReach")}},
    {"type": "MissionObjectiveWaitForProbe", "fields": {
        "m_probe": {"object": _SURVEY_PROBE, "component": "GenericProbe"}}}]


def tractor_beam_tag(here):
    """Tagged, the ship lines up with the object at `here` for the tractor beam."""
    return [
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                                            "m_initiallyTaggable": True, "m_isNavigationTaggable": True,
                                            "m_tagTime": 0.4}},
        {"type": "TractorBeamTaggableItem", "fields": {
            "m_taggableItem": {"object": here, "component": "TaggableItem"},
            "m_tractorBeamItem": {"object": here, "component": "TractorBeamGrabbableObject"}}}]


def survey_probe(here, target_area, survey_point):
    """A probe the tractor beam can take aboard; let go outside the ship in `target_area` it flies to
    `survey_point` over 8 s with its antenna out."""
    def ref(component, child=""):
        return {"object": here + ("/" + child if child else ""), "component": component}
    return {"name": here.split("/")[-1], "position": [120.0, 0.0, 260.0], "components": [
        {"type": "MissionObjectLocator"},
        {"type": "TractorBeamGrabbableObject", "fields": {
            "m_objectName": "survey_probe_name", "m_isBlockingItem": True}},
    ] + tractor_beam_tag(here) + [

        {"type": "GenericProbe", "fields": {
            "m_objectLocator": ref("MissionObjectLocator"), "m_grabbableObject": ref("TractorBeamGrabbableObject"),
            "m_targetArea": area_path(target_area), "m_timeToTarget": 8.0,
            "m_targetTransform": {"object": survey_point}, "m_ejectedHierarchy": {"object": here + "/Antenna"}}}],
        "children": [
            {"name": "Antenna", "active": False},
            {"name": "Model", "scale": [0.15, 0.15, 0.15],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": GATE_MODEL}}]}]}


# Aboard, the drive rests on the beam's main resting point, which faces back out of the cargo-bay
# door; its crew member stands on the bay's side of it, clear of the door.
GATE_DRIVE_REPAIR_STAND = [0.0, 0.0, 1.5]
GATE_DRIVE_REPAIR_SECONDS = 8.0
REPAIR_OVERLAY = "templates/overlays/SystemStatusOverlay.json"


def gate_drive(here):
    """A damaged gate drive adrift: the tractor beam brings it aboard, where a crew member repairs it."""
    return {"name": here.split("/")[-1], "position": [-150.0, 0.0, 300.0], "components": [
        {"type": "MissionObjectLocator"},
        {"type": "TractorBeamGrabbableObject", "fields": {"m_objectName": "gate_drive_name", "m_isBlockingItem": True}},
    ] + tractor_beam_tag(here) + [

        {"type": "ExternalRepairableObjectModuleInteractive", "fields": {
            "m_tractorBeamGrabbable": {"object": here, "component": "TractorBeamGrabbableObject"},
            "m_initialHealth": 30.0, "m_maxHealth": 100.0, "m_maxRepairTime": GATE_DRIVE_REPAIR_SECONDS,
            "m_repairOverlayPrefab": REPAIR_OVERLAY,
            "m_interactionStartPositions": [{"object": here + "/RepairStand", "component": "InteractionPosition"}]}}],
        "children": [{"name": "Model", "scale": [0.1, 0.1, 0.1],
                      "components": [{"type": "ModelPlacement", "fields": {"m_model": GATE_MODEL}}]},
                     {"name": "RepairStand", "position": GATE_DRIVE_REPAIR_STAND,
                      "components": [{"type": "InteractionPosition"}]}]}


def arrival_survey_start():
    return {"children": [
        survey_probe(_SURVEY_PROBE, "OrrinReach", "OrrinReach/SurveyPoint"),
        gate_drive("Haven/GateDrive"),
        {"name": "GateRepair", "components": [{"type": "HyperspaceWaypointRepairComponent", "fields": {
            "m_targetAreaForWaypoint": area_path("OrrinReach"),
            "m_module": {"object": "Haven/GateDrive", "component": "ExternalRepairableObjectModuleInteractive"}}}]}]}


# A courier scout waits at Orrin Reach; its data core is worth a scan on the side.
COURIER_SCOUT = "templates/space/ships/CourierScout.json"
WAVE_PRESETS["C02_SurveyCourier"] = [([(COURIER_SCOUT, 1)], 1.0)]
MISSION_OBJECTIVES["C02_M16"].append(
    {"type": "MissionObjectiveScanObjectFromSpawner", "fields": {
        "m_spawner": {"object": "OrrinReach/Courier", "component": "FighterSpawner"}, "m_isOptional": True,
        "m_namedText": "mission_objective_scan_courier", "m_doOptionalObjectiveComplete": True,
        "m_optionalCompletion": {"m_namedText": "mission_objective_scan_courier", "m_credits": 200}}})


def courier_scout(content):
    """An enemy fighter carrying a data core the comms station can scan."""
    ship = hull_from(content, ENEMY_FIGHTER, "CourierScout")
    ship["root"].setdefault("children", []).append({"name": "DataCore", "components": [
        {"type": "MissionObjectLocator"},
        {"type": "TaggableItem", "fields": {
            "m_taggableUIItemPrefab": "templates/overlays/TagMarkerScannable.json", "m_initiallyTaggable": True,
            "m_tagTime": 0.4}},
        {"type": "ScannableObject", "fields": {
            "m_taggableItem": {"object": "DataCore", "component": "TaggableItem"},
            "m_locator": {"object": "DataCore", "component": "MissionObjectLocator"},
            "m_scanDistance": 200.0, "m_itemName": "courier_data_core_name"}}]})
    return ship


def arrival_survey_point():
    here = "OrrinReach/"
    return {"children": [
        {"name": "SurveyPoint", "position": [0.0, 80.0, 900.0]},
        fighter_spawner("Courier", ["C02_SurveyCourier"], 900.0),
        {"name": "CourierArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [{"object": here + "Courier", "component": "FighterSpawner"}]}}]}]}


def survey_outputs(files, content):
    files[COURIER_SCOUT] = dump(courier_scout(content))


ARRIVAL_EVENTS[("C02_M16", "Haven")] = arrival_survey_start
ARRIVAL_EVENTS[("C02_M16", "OrrinReach")] = arrival_survey_point


# The passenger and cargo missions (the cargo drop, the evacuation).
passenger_missions.register(sys.modules[__name__])


def content_folder(argv):
    args = [a for a in argv if a != "--check"]
    return args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def outputs(content):
    links = neighbours()
    files = {}
    for name in AREAS:
        files[area_path(name)] = dump(area_asset(name, links[name]))
        files[template_path(name)] = dump(area_template(name, links[name]))
        files[sky_path(name)] = dump(sky_material(name))
    files["templates/space/TemporaryJumpGate.json"] = dump(temporary_gate())
    files[HOME_STATION] = dump(home_station())
    files[WAY_STATION] = dump(way_station())
    files[FREIGHTER_DOCK] = dump(freighter_dock())
    files[WORMHOLE] = dump(unstable_wormhole())
    files[WORMHOLE_TIMER] = dump(unstable_wormhole_timer())
    files[TUTORIAL_SKY_DIM] = dump(tutorial_sky_dim())
    for body in BODIES:
        bname, bpos, dmin, dmax, scale, view, drift = body
        files["sector/bodies/%s.json" % bname] = dump({"type": "AreaEnvironmentalBody", "name": bname, "fields": {
            "m_position": list(bpos), "m_minDistFromCentre": dmin, "m_maxDistFromCentre": dmax, "m_minScale": scale,
            "m_maxViewDistanceWorldMap": view, "m_distanceBeforeMovement": drift}})
    for mission, areas in MISSIONS.items():
        files["templates/missions/%s_Objects.json" % mission] = dump(mission_objects(mission, areas))
    for mission in WRITTEN_MISSION_DATA:
        files["missions/MissionData_%s.json" % mission] = dump(mission_data(mission))
    generated_mission_outputs(files, content)
    beam_ship_outputs(files, content)
    boarding_dock_outputs(files)
    cloak_outputs(files, content)
    escort_outputs(files, content)
    survey_outputs(files, content)
    asteroid_outputs(files)
    hazard_outputs(files)
    capital_ships.outputs(files, content, sys.modules[__name__])
    set_pieces.outputs(files, sys.modules[__name__])
    passenger_missions.outputs(files, sys.modules[__name__], set_pieces, content)
    files["sector/MainSectorMap.json"] = dump({"type": "AreaMapData", "name": "MainSectorMap", "fields": {
        "m_startingArea": area_path(START),
        "m_environmentalBodies": ["sector/bodies/%s.json" % b[0] for b in BODIES]}})
    return files


if __name__ == "__main__":
    sys.exit(generated_files.run(outputs(content_folder(sys.argv[1:])), "tools/sector/sector_content.py", "change the tables and run it again"))
