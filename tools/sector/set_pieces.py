"""Set pieces of the first campaign, written through tools/sector/sector_content.py: the colony
spaceport (content/templates/space/setpieces/ColonySpaceport.json: a landable station with three
destructible docking towers that sleep until the defence objective wakes them, and a voice that
calls out heavy damage) and the two aid stations (content/templates/space/setpieces/
AidStationHeal.json and AidStationInfested.json: landable once the area has been quiet for five
seconds; one refills the medical bay and heals the crew, the other sends boarders in).
The antimatter bomb (content/templates/space/setpieces/AntimatterBomb.json: grabbable by the tractor
beam, unarmed, arming, armed and wrong-area looks), the harvesting drone (AntimatterHarvestingDrone.json)
and Reravidia, the environmental body of the Meridian Deep, whose destruction the bomb starts; the
research station (ResearchStation.json) that blows up as a mission action. The interstellar object,
the environmental body of Vesper Shoals: scanned, it offers its navigation tag; its facilities show
wrecked unless a mission marks itself as set before their fall (C02_M18 does).
Missions: C02_M17 (defend the spaceport at the Kessler Drift), C02_M18 (the aid stations of Orrin
Reach and Vesper Shoals), C02_M19 (release the antimatter bomb over Reravidia).
"""

import copy

SPACEPORT = "templates/space/setpieces/ColonySpaceport.json"
AID_HEAL = "templates/space/setpieces/AidStationHeal.json"
AID_INFESTED = "templates/space/setpieces/AidStationInfested.json"
TOWER_MODEL = "models/SpaceportTower.gltf"
TOWER_WRECK_MODEL = "models/SpaceportTowerWreck.gltf"
AID_STATION_MODEL = "models/AidStation.gltf"
BOMB = "templates/space/setpieces/AntimatterBomb.json"
BOMB_MODEL = "models/AntimatterBomb.gltf"
RERAVIDIA_MODEL = "models/Reravidia.gltf"
RERAVIDIA_DESTROY_CLIP = "ReravidiaDestroyed"
RERAVIDIA_AREA = "MeridianDeep"
# The queen (tools/sector/capital_ships.py) nests on Reravidia's face towards the area's arrival.
QUEEN = "templates/space/capital/ReravidQueen.json"
QUEEN_UNFURL_DELAY = 3.0
QUEEN_WORMHOLE_DELAY = 4.0
DRONE = "templates/space/setpieces/AntimatterHarvestingDrone.json"
RESEARCH_STATION = "templates/space/setpieces/ResearchStation.json"
RESEARCH_AREA = "CinderVeil"
OUMUAMUA_AREA = "VesperShoals"
OUMUAMUA_MODEL = "models/AsteroidRockNear.gltf"
OUMUAMUA_POSITION = (-900, 150, 2600)
# Far enough out that the ship need not close on the rock to scan it.
OUMUAMUA_SCAN_DISTANCE = 900.0
# The mining facilities on the rock's flank, in its own frame.
OUMUAMUA_FACILITIES = [("FacilityFore", (20, 50, 120)), ("FacilityMid", (-15, 52, 0)), ("FacilityAft", (10, 50, -130))]
BOARDERS = ["templates/boarders/AndroidBoarder.json", "templates/boarders/ReravidBoarder.json",
            "templates/boarders/AndroidBoarder.json"]
# The ship's own boarding dock, where the infested station's boarders come in.
SHIP_BOARDER_START = "BoarderDock/Start"
SHIP_BOARDER_END = "BoarderDock/End"
TOWERS = [("TowerNorth", (0, 0, 60)), ("TowerEast", (55, 0, -30)), ("TowerWest", (-55, 0, -30))]


def ref(obj, component=None):
    return {"object": obj, "component": component} if component else {"object": obj}


def tower(name, position):
    """A docking tower: its collider, hull and intact and wrecked looks, and a target record on our
    side, so that raiders go for the towers near them."""
    path = "Towers/" + name
    return {"name": name, "position": list(position), "layer": 18, "components": [
        {"type": "TargetIdentifier", "fields": {"m_targetType": 0, "m_requiresTag": False,
                                                "m_eggScale": [8, 19, 8], "m_allowPriorityTag": False}},
        {"type": "BoxCollider", "fields": {"m_size": [10, 24, 10]}},
        {"type": "DamageableFighterShipHull", "fields": {
            "m_startingHealth": 400.0, "m_hitAudioEvent": "HULL_IMPACT",
            "m_useDifficultySettings": False, "m_useOverallDifficultySettings": False,
            "m_targetIdentifier": ref(path, "TargetIdentifier")}},
        {"type": "DamageableHierarchy", "fields": {
            "m_damageable": ref(path, "DamageableFighterShipHull"),
            "m_targetIdentifier": ref(path, "TargetIdentifier"),
            "m_activeHierarchy": ref(path + "/Intact"), "m_destroyedHierarchy": ref(path + "/Wreck"),
            "m_doExplosionOnDestroy": True, "m_explosionOnDestroy": 0, "m_destroyAudio": "FIGHTER_EXPLOSION_LARGE"}}],
        "children": [
            {"name": "Intact", "components": [{"type": "ModelPlacement", "fields": {"m_model": TOWER_MODEL}}]},
            {"name": "Wreck", "active": False,
             "components": [{"type": "ModelPlacement", "fields": {"m_model": TOWER_WRECK_MODEL}}]}]}


def landable(sector, name, beacon_text, model):
    """A way-station landing (neither the mission's start nor its end) under a new name and model."""
    station = sector.way_station()
    root = station["root"]
    root["name"] = name
    for child in root["children"]:
        for component in child.get("components", []):
            if component["type"] == "TaggableItemNamedText":
                component["fields"]["m_namedText"] = beacon_text
        if child["name"] == "Model":
            child["components"] = [{"type": "ModelPlacement", "fields": {"m_model": model}}]
            child.pop("position", None)
    return station


def spaceport(sector):
    station = landable(sector, "ColonySpaceport", "colony_spaceport_beacon_name", sector.HOME_STATION_MODEL)
    root = station["root"]
    beacon = ref("Landing", "TaggableItem")
    root["components"].append({"type": "ColonySpaceport", "fields": {
        "m_damageables": [ref("Towers/" + n, "DamageableHierarchy") for n, _ in TOWERS],
        "m_landableStation": ref("", "LandableStation"),
        "m_cargoDepositNode": ref("CargoDeposit"),
        "m_topBarSpeaker": ref("Voice", "TopBarSpeakerTaggableGeneric")}})
    root["children"] += [
        {"name": "Towers", "children": [tower(n, p) for n, p in TOWERS]},
        {"name": "CargoDeposit", "position": [0, -8, 30]},
        {"name": "Voice", "components": [{"type": "TopBarSpeakerTaggableGeneric", "fields": {
            "m_taggableItem": beacon, "m_isFriendly": True, "m_icon": "textures/portraits/WayStation.png",
            "m_name": "colony_spaceport_beacon_name"}}]}]
    return station


def aid_station(sector, name, kind, fields):
    station = landable(sector, name, "aid_station_beacon_name", AID_STATION_MODEL)
    f = {"m_landable": ref("", "LandableStation")}
    f.update(fields)
    station["root"]["components"].append({"type": kind, "fields": f})
    return station


def arrival_spaceport():
    """The spaceport stands 500 units out; raiders come in on the ship's arrival, and the defence
    and clearing objectives start with it."""
    here = "KesslerDrift/"
    return {"children": [
        {"template": SPACEPORT, "name": "ColonySpaceport", "position": [0, 0, 500]},
        {"name": "Raiders", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "RaidersArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "Raiders", "FighterSpawner")]}}]},
        {"name": "Defence", "components": [
            {"type": "MissionObjectiveClearAllEnemies", "fields": {
                "m_forArea": "sector/areas/KesslerDrift.json", "m_waitForEnemiesToExist": True}},
            {"type": "MissionObjectiveDefendColonySpaceport", "fields": {
                "m_clearEnemiesObjective": ref(here + "Defence", "MissionObjectiveClearAllEnemies"),
                "m_optionalCompletion": {"m_namedText": "mission_objective_defend_spaceport",
                                         "m_research": 150, "m_credits": 200}}}]}]}


def arrival_infested_station():
    return {"children": [{"template": AID_INFESTED, "name": "AidStation", "position": [0, 0, 500]}]}


def arrival_heal_station():
    return {"children": [{"template": AID_HEAL, "name": "AidStation", "position": [0, 0, 500]}]}


def arrival_heal_station_oumuamua_marked():
    arrival = arrival_heal_station()
    arrival["children"] += arrival_oumuamua_marked()["children"]
    return arrival


def bomb(particles):
    """The bomb: its looks (the arming glow and the armed casing on top of the plain one), the
    wrong-area warning light, the sparks it throws off while arming, and its marker."""
    sparks = particles(40.0, (0.2, 0.5), (1.0, 0.5, 1.0, 1.0), (0.4, 0.9), (3.0, 8.0))
    def look(name, tint, active, scale=1.0):
        node = {"name": name, "components": [
            {"type": "ModelPlacement", "fields": {"m_model": BOMB_MODEL, "m_tint": tint}}]}
        if scale != 1.0:
            node["scale"] = [scale] * 3
        if not active:
            node["active"] = False
        return node
    return {"root": {"name": "AntimatterBomb", "components": [
        {"type": "TractorBeamGrabbableObject", "fields": {"m_startGrabbable": True}},
        {"type": "AntimatterBomb", "fields": {
            "m_grabbable": ref("", "TractorBeamGrabbableObject"),
            "m_unarmedHierarchy": ref("Unarmed"), "m_armingHierarchy": ref("Arming"),
            "m_armedHierarchy": ref("Armed"), "m_wrongAreaHierarchy": ref("WrongArea"), "m_blip": ref("Blip"),
            "m_armingParticles": ref("ArmingSparks", "ParticleSystem"),
            "m_chargeTime": 6.0, "m_travelTime": 12.0,
            "m_targetArea": "sector/areas/%s.json" % RERAVIDIA_AREA}}],
        "children": [
            look("Unarmed", [1, 1, 1, 1], True),
            look("Arming", [1.0, 0.6, 1.0, 1], False, 1.08),
            look("Armed", [1.0, 0.3, 0.3, 1], False, 1.1),
            look("WrongArea", [1.0, 0.9, 0.2, 1], False, 1.05),
            {"name": "ArmingSparks", "components": [sparks]},
            {"name": "Blip", "position": [0, 1.4, 0], "scale": [0.2, 0.2, 0.2], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": BOMB_MODEL, "m_tint": [1.0, 0.3, 1.0, 1]}}]}]}}


def reravidia():
    """Reravidia, far out in its area: the body, the mark the bomb aims for, and the clip of its
    destruction (the world shrinks away)."""
    return {"name": "Reravidia", "position": [0, 300, 3200], "components": [
        {"type": "Reravidia", "fields": {
            "m_destroyReravidiaAnimation": ref("Reravidia", "ClipPlayer"),
            "m_destroyReravidiaAnimationClip": RERAVIDIA_DESTROY_CLIP,
            "m_bombLandTarget": ref("Reravidia/BombTarget"),
            "m_reravidQueen": ref("Reravidia/ReravidQueen", "ReravidQueenController"),
            "m_queenUnfurlDelay": QUEEN_UNFURL_DELAY, "m_queenActivateWormholeDelay": QUEEN_WORMHOLE_DELAY}},
        {"type": "ClipPlayer", "fields": {"m_clips": ["animation/clips/%s.json" % RERAVIDIA_DESTROY_CLIP]}}],
        "children": [
            {"name": "Body", "components": [{"type": "ModelPlacement", "fields": {"m_model": RERAVIDIA_MODEL}}]},
            {"name": "BombTarget", "position": [0, 0, -510]},
            {"template": QUEEN, "name": "ReravidQueen", "position": [0, -60, -540], "rotation": [0, 1, 0, 0],
             "scale": [2.5, 2.5, 2.5]}]}


def reravidia_destroy_clip():
    return {"type": "AnimationClip", "fields": {"m_length": 6.0, "m_channels": [
        {"m_bone": "Body", "m_path": "Scale", "m_interpolation": "Linear", "m_times": [0, 1.5, 6.0],
         "m_values": [[1, 1, 1, 0], [1.08, 1.08, 1.08, 0], [0.01, 0.01, 0.01, 0]]}]}}


def drone():
    """The harvesting drone: grabbable, its engine glow shown once it flies, a warning light for a
    release in the wrong area."""
    return {"root": {"name": "AntimatterHarvestingDrone", "components": [
        {"type": "TractorBeamGrabbableObject", "fields": {"m_startGrabbable": True}},
        {"type": "AntimatterHarvestingDrone", "fields": {
            "m_tractorGrabbable": ref("", "TractorBeamGrabbableObject"),
            "m_activeHierarchy": ref("EngineGlow"), "m_wrongAreaHierarchy": ref("WrongArea"),
            "m_targetArea": "sector/areas/%s.json" % RERAVIDIA_AREA,
            "m_maxSpeed": 80.0, "m_acceleration": 12.0, "m_rotateSpeedDegreesPerSecond": 40.0}}],
        "children": [
            {"name": "Model", "components": [{"type": "ModelPlacement", "fields": {"m_model": "models/Drone.gltf"}}]},
            {"name": "EngineGlow", "active": False, "position": [0, 0, -1.5], "scale": [0.4, 0.4, 0.8],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": "models/ExhaustFlame.gltf"}}]},
            {"name": "WrongArea", "active": False, "position": [0, 1.2, 0], "scale": [0.3, 0.3, 0.3],
             "components": [{"type": "ModelPlacement", "fields": {
                 "m_model": BOMB_MODEL, "m_tint": [1.0, 0.9, 0.2, 1]}}]}]}}


def research_station():
    """A research station that blows up as a mission action: fires break out on its hull, a flash
    and a huge blast, then four pieces of wreck fly apart."""
    pieces = [("Spine", "models/EngineCoreWreck.gltf", (0, 0, 14)),
              ("Ring", "models/SpaceportTowerWreck.gltf", (18, 4, 0)),
              ("Dock", "models/ShieldGeneratorWreck.gltf", (-16, -3, -6)),
              ("Keel", "models/EngineCoreWreck.gltf", (2, -12, -14))]
    fires = [(8, 6, 10), (-10, 2, -4), (0, -6, -16)]
    return {"root": {"name": "ResearchStation", "components": [
        {"type": "ResearchStationExplosion", "fields": {
            "m_useAnimator": False,
            "m_explosionSpawnerHierarchies": [ref("Fires/Fire%d" % i) for i in range(len(fires))],
            "m_destroyedHierarchy": ref("Wreck"), "m_notDestroyedHierarchy": ref("Intact"),
            "m_largeExplosionDelay": 2.5, "m_gibbingDelay": 0.2,
            "m_minVelocity": 6.0, "m_maxVelocity": 14.0, "m_minAngularVelocity": 0.2, "m_maxAngularVelocity": 0.8,
            "m_flashManager": ref("Intact", "FlashManager"), "m_hugeExplosionLocation": ref("BlastPoint")}}],
        "children": [
            {"name": "Intact", "components": [
                {"type": "FlashManager"},
                {"type": "ModelPlacement", "fields": {"m_model": "models/SpaceStation.gltf",
                                                      "m_tint": [0.8, 0.9, 1.0, 1]}}]},
            {"name": "Fires", "children": [
                {"name": "Fire%d" % i, "active": False, "position": list(p), "scale": [1.5, 1.5, 1.5],
                 "components": [{"type": "ModelPlacement", "fields": {"m_model": "models/ExhaustFlame.gltf"}}]}
                for i, p in enumerate(fires)]},
            {"name": "Wreck", "active": False, "children": [
                {"name": n, "position": list(p), "components": [
                    {"type": "ModelPlacement", "fields": {"m_model": m}},
                    {"type": "RigidBody", "fields": {"m_mass": 300.0, "m_drag": 0.05, "m_angularDrag": 0.05,
                                                     "m_useGravity": False}}]} for n, m, p in pieces]},
            {"name": "BlastPoint"}]}}


def arrival_research_station():
    """On the way: the research station that made the bomb blows up as the ship comes in."""
    here = RESEARCH_AREA + "/"
    return {"children": [
        {"template": RESEARCH_STATION, "name": "ResearchStation", "position": [120, 20, 420]},
        {"name": "StationLost", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "ResearchStation", "ResearchStationExplosion")]}}]}]}


def oumuamua():
    """The interstellar object adrift in Vesper Shoals: a long rock that the comms station can scan,
    its navigation tag offered only once scanned, and its facilities, wrecked as they are now
    unless a mission set before their fall shows them whole."""
    here = "Oumuamua"
    return {"name": here, "position": list(OUMUAMUA_POSITION), "components": [
        {"type": "Oumuamua", "fields": {
            "m_scannableObject": ref(here + "/Scan", "ScannableObject"),
            "m_taggableItemNavigation": ref(here + "/Navigation", "TaggableItem"),
            "m_facilitiesPreviouslyDestroyedHierarchy": ref(here + "/FacilitiesWrecked"),
            "m_facilitiesNotYetDestroyedHierarchy": ref(here + "/FacilitiesIntact")}}],
        "children": [
            {"name": "Body", "scale": [60, 55, 340], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": OUMUAMUA_MODEL, "m_tint": [0.75, 0.5, 0.4, 1]}}]},
            {"name": "Scan", "components": [
                {"type": "MissionObjectLocator"},
                {"type": "TaggableItem", "fields": {
                    "m_taggableUIItemPrefab": "templates/overlays/TagMarkerScannable.json",
                    "m_initiallyTaggable": True, "m_tagTime": 0.4}},
                {"type": "ScannableObject", "fields": {
                    "m_taggableItem": ref(here + "/Scan", "TaggableItem"),
                    "m_locator": ref(here + "/Scan", "MissionObjectLocator"),
                    "m_scanDistance": OUMUAMUA_SCAN_DISTANCE, "m_itemName": "oumuamua_name"}}]},
            {"name": "Navigation", "components": [
                {"type": "TaggableItem", "fields": {
                    "m_taggableUIItemPrefab": "templates/overlays/TagMarker.json", "m_initiallyTaggable": False,
                    "m_isNavigationTaggable": True, "m_tagTime": 0.4}},
                {"type": "ShipNavigationTaggableItem", "fields": {
                    "m_taggableItem": ref(here + "/Navigation", "TaggableItem"),
                    "m_namedTextKey": "oumuamua_name", "m_minOrbit": 450.0, "m_maxOrbit": 600.0}}]},
            {"name": "FacilitiesIntact", "active": False, "children": [
                facility(name, position, TOWER_MODEL) for name, position in OUMUAMUA_FACILITIES]},
            {"name": "FacilitiesWrecked", "children": [
                facility(name, position, TOWER_WRECK_MODEL) for name, position in OUMUAMUA_FACILITIES]}]}


def facility(name, position, model):
    return {"name": name, "position": list(position), "scale": [2, 2, 2],
            "components": [{"type": "ModelPlacement", "fields": {"m_model": model}}]}


def arrival_oumuamua_marked():
    """Before the facilities fell: this mission shows them whole."""
    return {"children": [{"name": "OumuamuaMark", "components": [{"type": "MarkOumuamuaMission", "fields": {
        "m_oumuamuaAreaData": "sector/areas/%s.json" % OUMUAMUA_AREA}}]}]}


# Bodies the set pieces place in the shared area templates, as their environmental object.
AREA_BODIES = {RERAVIDIA_AREA: reravidia, OUMUAMUA_AREA: oumuamua}


def arrival_bomb_run():
    """Reravidia's area: the bomb drifts 150 units ahead of the ship's arrival, its enabler lets it
    arm here, guards come in, and the objective waits for the bomb to arm."""
    here = RERAVIDIA_AREA + "/"
    return {"children": [
        {"template": BOMB, "name": "AntimatterBomb", "position": [0, -10, 150]},
        {"template": DRONE, "name": "HarvestingDrone", "position": [40, -10, 160]},
        {"name": "BombEnabler", "components": [{"type": "AntimatterBombEnabler", "fields": {
            "m_bomb": ref(here + "AntimatterBomb", "AntimatterBomb")}}]},
        {"name": "Guards", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "QueenShows", "components": [{"type": "MissionEventSetReravidQueenParams", "fields": {
            "m_area": "sector/areas/%s.json" % RERAVIDIA_AREA, "m_setActive": True}}]},
        {"name": "GuardsArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "Guards", "FighterSpawner"),
                                ref(here + "QueenShows", "MissionEventSetReravidQueenParams")]}}]},
        {"name": "BombObjective", "components": [{"type": "MissionObjectiveWaitForBombToArm", "fields": {
            "m_bomb": ref(here + "AntimatterBomb", "AntimatterBomb")}}]}]}


MISSIONS = {"C02_M17": ["Haven", "KesslerDrift"], "C02_M18": ["Haven", "OrrinReach", "VesperShoals"],
            "C02_M19": ["Haven", "OrrinReach", "CinderVeil", RERAVIDIA_AREA]}
ARRIVALS = {("C02_M17", "KesslerDrift"): arrival_spaceport,
            ("C02_M18", "OrrinReach"): arrival_infested_station,
            ("C02_M18", "VesperShoals"): arrival_heal_station_oumuamua_marked,
            ("C02_M19", RESEARCH_AREA): arrival_research_station,
            ("C02_M19", RERAVIDIA_AREA): arrival_bomb_run}
OBJECTIVES = {
    "C02_M17": [{"type": "MissionObjectiveReachArea", "fields": {"m_forArea": "sector/areas/KesslerDrift.json"}}],
    "C02_M18": [{"type": "MissionObjectiveLandAtStation", "fields": {
        "m_targetArea": "sector/areas/VesperShoals.json",
        "m_targetLandable": ref("VesperShoals/AidStation", "LandableStation"),
        "m_objectiveText": "mission_objective_land_aid_station"}}],
    "C02_M19": [{"type": "MissionObjectiveReachArea", "fields": {
        "m_forArea": "sector/areas/%s.json" % RERAVIDIA_AREA}}],
}


# The battlestation's sister (content/templates/space/setpieces/OrionBattlestationSister.json): a
# landable station with a megaweapon that her landing stand-in arms, a destruction clip that
# crumples the weapon, and a wreck of spinning pieces for when she is destroyed. C02_M22: raiders
# attack her in the Kessler Drift; once they are gone her crew scuttle the weapon and the ship lands.
SISTER = "templates/space/setpieces/OrionBattlestationSister.json"
SISTER_MODEL = "models/OrionBattlestationSister.gltf"
SISTER_WEAPON_MODEL = "models/OrionMegaweapon.gltf"
SISTER_WEAPON_DESTROY_CLIP = "OrionMegaweaponDestroyed"
SISTER_AREA = "KesslerDrift"
# The campaign mission after which generated missions show her wrecked.
SISTER_DESTROYED_AFTER = "C02_M22"


def orion_sister(sector):
    station = landable(sector, "OrionBattlestationSister", "orion_sister_beacon_name", SISTER_MODEL)
    root = station["root"]
    root["components"].append({"type": "OrionBattlestationSister", "fields": {
        "m_landableStation": ref("", "LandableStation"), "m_disembarkTransform": ref("Disembark"),
        "m_megaWeaponHierarchy": ref("Model/Megaweapon"),
        "m_megaWeaponDestroyAnimation": ref("Model/Megaweapon", "ClipPlayer"),
        "m_enabledHierarchy": ref("Model"), "m_staticDestroyedHierarchy": ref("Wreck"),
        "m_missionCompletionForDestroyedIfNotSet": SISTER_DESTROYED_AFTER, "m_debrisRigidbodyParent": ref("Wreck"),
        "m_minDebrisVelocity": 3.0, "m_maxDebrisVelocity": 8.0,
        "m_minDebrisAngularVelocity": 0.05, "m_maxDebrisAngularVelocity": 0.3}})
    pieces = [("Hub", "models/EngineCoreWreck.gltf", (0, 0, 0), 4.0),
              ("RingNorth", "models/SpaceportTowerWreck.gltf", (0, 50, -6), 3.0),
              ("RingEast", "models/SpaceportTowerWreck.gltf", (48, -18, -6), 3.0),
              ("RingWest", "models/ShieldGeneratorWreck.gltf", (-46, -22, 4), 4.0)]
    for child in root["children"]:
        if child["name"] == "Model":
            child["children"] = [{"name": "Megaweapon", "active": False, "position": [0, 18, -12], "components": [
                {"type": "ClipPlayer", "fields": {
                    "m_clips": ["animation/clips/%s.json" % SISTER_WEAPON_DESTROY_CLIP],
                    "m_clip": "animation/clips/%s.json" % SISTER_WEAPON_DESTROY_CLIP}}],
                "children": [{"name": "Barrel", "components": [
                    {"type": "ModelPlacement", "fields": {"m_model": SISTER_WEAPON_MODEL}}]}]}]
    root["children"] += [
        sister_clamp(),
        {"name": "Disembark", "position": [0, -34, -40]},
        {"name": "Wreck", "active": False, "children": [
            {"name": n, "position": list(p), "scale": [k] * 3, "components": [
                {"type": "ModelPlacement", "fields": {"m_model": m, "m_tint": [0.45, 0.5, 0.6, 1]}},
                {"type": "RigidBody", "fields": {"m_mass": 2000.0, "m_drag": 0.02, "m_angularDrag": 0.0,
                                                 "m_useGravity": False}}]} for n, m, p, k in pieces]}]
    return station


def sister_clamp():
    """Her docking clamp, out on the ring: one slot that waits for a coupling from the tractor beam."""
    base = "DockingClamp/Slot"
    return {"name": "DockingClamp", "position": [0, 64, -30], "components": [
        {"type": "MissionObjectLocator"},
        {"type": "ExternalRepairableObject", "fields": {
            "m_moduleSlots": [ref(base, "ExternalRepairableObjectModuleSlot")],
            "m_objectName": "orion_sister_clamp_name"}}],
        "children": [{"name": "Slot", "components": [
            {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                                                "m_initiallyTaggable": False, "m_isNavigationTaggable": True,
                                                "m_tagTime": 0.4}},
            {"type": "TractorBeamDeposit", "fields": {
                "m_objectName": "orion_sister_clamp_name", "m_isExtractable": False,
                "m_parkingNodeOptional": ref(base + "/ParkingNode")}},
            {"type": "TractorBeamDepositTaggableItem", "fields": {
                "m_taggableItem": ref(base, "TaggableItem"), "m_tractorBeamDeposit": ref(base, "TractorBeamDeposit"),
                "m_depositSlotName": "orion_sister_clamp_name"}},
            {"type": "ExternalRepairableObjectModuleSlot", "fields": {
                "m_tractorBeamDeposit": ref(base, "TractorBeamDeposit"),
                "m_taggable": ref(base, "TractorBeamDepositTaggableItem")}}],
            "children": [{"name": "ParkingNode", "position": [0.0, 0.0, -30.0]}]}]}


def clamp_coupling(sector):
    """The sister's spare clamp coupling, in the cargo bay from the start, damaged on the way out:
    a crew member mends it aboard before the beam sets it into her clamp."""
    here = "Haven/ClampCoupling"
    return {"name": "ClampCoupling", "components": [
        {"type": "MissionObjectLocator"},
        {"type": "TractorBeamGrabbableObject", "fields": {"m_objectName": "orion_sister_coupling_name",
                                                          "m_isBlockingItem": True}},
        {"type": "ExternalRepairableObjectModuleInteractive", "fields": {
            "m_tractorBeamGrabbable": ref(here, "TractorBeamGrabbableObject"),
            "m_initialHealth": 40.0, "m_maxHealth": 100.0, "m_maxRepairTime": 6.0,
            "m_repairOverlayPrefab": sector.REPAIR_OVERLAY, "m_placeOnShipAtStart": True,
            "m_interactionStartPositions": [ref(here + "/RepairStand", "InteractionPosition")]}}],
        "children": [{"name": "Model", "scale": [0.6, 0.6, 0.6], "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/EngineCore.gltf", "m_tint": [0.5, 0.6, 0.8, 1]}}]},
            {"name": "RepairStand", "position": list(sector.GATE_DRIVE_REPAIR_STAND),
             "components": [{"type": "InteractionPosition"}]}]}


def sister_weapon_destroy_clip():
    """The megaweapon swells as its capacitors overload, then crumples away to nothing."""
    return {"type": "AnimationClip", "fields": {"m_length": 3.0, "m_channels": [
        {"m_bone": "Barrel", "m_path": "Scale", "m_interpolation": "Linear", "m_times": [0, 0.6, 3.0],
         "m_values": [[1, 1, 1, 0], [1.15, 1.15, 1.15, 0], [0.02, 0.02, 0.02, 0]]}]}}


def arrival_orion_sister():
    """The sister stands 600 units out, her megaweapon armed by her stand-in; raiders come with the
    ship. Once they are gone her crew scuttle the weapon."""
    here = SISTER_AREA + "/"
    return {"children": [
        {"template": SISTER, "name": "OrionSister", "position": [0, 0, 600]},
        {"name": "ClampNeedsCoupling", "components": [{"type": "RegisterExternalObjectForRepair", "fields": {
            "m_moduleSlot": ref(here + "OrionSister/DockingClamp/Slot", "ExternalRepairableObjectModuleSlot"),
            "m_module": ref("Haven/ClampCoupling", "ExternalRepairableObjectModuleInteractive")}}]},
        {"name": "SisterLanding", "components": [{"type": "OrionBattlestationSisterLandable", "fields": {
            "m_enableMegaWeapon": True}}]},
        {"name": "Raiders", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "RaidersArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "Raiders", "FighterSpawner")]}}]},
        {"name": "RaidersDefeated", "components": [{"type": "MissionObjectiveClearAllEnemies", "fields": {
            "m_forArea": "sector/areas/%s.json" % SISTER_AREA, "m_waitForEnemiesToExist": True}}]},
        {"name": "SisterFinale", "components": [
            {"type": "InstructionRunner", "fields": {"m_runStyle": 1}},
            {"type": "TutorialPlaylist", "fields": {
                "m_allInstructions": [ref(here + "SisterFinale/RaidersGone", "TutorialInstructionWaitForObjective"),
                                      ref(here + "SisterFinale/WeaponScuttled", "TutorialInstructionDestroyTheOrion")],
                "m_instructionRunner": ref(here + "SisterFinale", "InstructionRunner"), "m_blockTopBarHints": False}}],
         "children": [
             {"name": "RaidersGone", "components": [{"type": "TutorialInstructionWaitForObjective", "fields": {
                 "m_objective": ref(here + "RaidersDefeated", "MissionObjectiveClearAllEnemies"),
                 "m_waitForState": 1}}]},
             {"name": "WeaponScuttled", "components": [{"type": "TutorialInstructionDestroyTheOrion"}]}]}]}


MISSIONS["C02_M22"] = ["Haven", SISTER_AREA]
ARRIVALS[("C02_M22", SISTER_AREA)] = arrival_orion_sister
OBJECTIVES["C02_M22"] = [{"type": "MissionObjectiveRepairObject", "fields": {
    "m_toRepair": ref(SISTER_AREA + "/OrionSister/DockingClamp", "ExternalRepairableObject"),
    "m_objectiveText": "mission_objective_repair_sister_clamp"}}, {"type": "MissionObjectiveLandAtStation", "fields": {
    "m_targetArea": "sector/areas/%s.json" % SISTER_AREA,
    # She is found through her landing stand-in, which answers for her station.
    "m_targetLandableSurrogate": ref(SISTER_AREA + "/SisterLanding", "OrionBattlestationSisterLandable"),
    "m_objectiveText": "mission_objective_land_orion_sister"}}]


def sister_outputs(files, sector):
    files[SISTER] = sector.dump(orion_sister(sector))
    files["animation/clips/%s.json" % SISTER_WEAPON_DESTROY_CLIP] = sector.dump(sister_weapon_destroy_clip())


def register(sector):
    """Adds the set-piece missions to the sector generator's tables."""
    for mission, areas in MISSIONS.items():
        sector.MISSIONS[mission] = areas
        sector.WRITTEN_MISSION_DATA.append(mission)
        sector.MISSION_OBJECTIVES[mission] = OBJECTIVES[mission]
    sector.ARRIVAL_EVENTS.update(ARRIVALS)
    # C02_M22 leaves Haven with the sister's coupling already in the bay.
    sector.ARRIVAL_EVENTS[("C02_M22", "Haven")] = lambda: {"children": [clamp_coupling(sector)]}


def outputs(files, sector):
    dump = sector.dump
    files[SPACEPORT] = dump(spaceport(sector))
    files[AID_HEAL] = dump(aid_station(sector, "AidStationHeal", "AidStationRefillMedBayHeal", {}))
    files[AID_INFESTED] = dump(aid_station(sector, "AidStationInfested", "AidStationInfested", {
        "m_boardersToSpawn": list(BOARDERS),
        "m_shipStartingNodes": [SHIP_BOARDER_START], "m_shipWalkToNodes": [SHIP_BOARDER_END]}))
    files[BOMB] = dump(bomb(sector.particles))
    files[DRONE] = dump(drone())
    files[RESEARCH_STATION] = dump(research_station())
    files["animation/clips/%s.json" % RERAVIDIA_DESTROY_CLIP] = dump(reravidia_destroy_clip())
    sister_outputs(files, sector)
