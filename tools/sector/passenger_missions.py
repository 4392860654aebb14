"""Passenger and cargo missions of the first campaign, written through tools/sector/sector_content.py.
The cargo spaceport (content/templates/space/CargoSpaceport.json): the colony spaceport with two
beams of its own that take cargo off the landed ship and a receiving point they set it down on.
The cargo guard (content/templates/space/ships/CargoGuardCruiser.json): a friendly cruiser with a
hull, a shield that stays down until refilled and a gun mount switched on when its attackers are gone.
Missions: C02_M24 "Cargo Drop" (a container adrift off Haven is taken aboard with the tractor beam;
raiders fall on the spaceport's guard in Orrin Reach; once they are gone the container is handed
over at the cargo spaceport), C02_M25 "Evacuation" (evacuees walk aboard
at Orrin Reach's way station and must be brought home alive).
"""

CARGO_SPACEPORT = "templates/space/CargoSpaceport.json"
CRATE_MODEL = "models/Crate.gltf"
BEAM_MODEL = "models/BeamCore.gltf"
CARGO_ROUTE = ["Haven", "OrrinReach"]
EVACUATION_ROUTE = ["Haven", "OrrinReach"]
# Seconds the station's beams take to glide the container from the bay to the receiving point.
CARGO_HANDOVER_SECONDS = 3.0
EVACUEES = 3
EVACUEES_TO_SAVE = 2
# The two station beams, from either side of the landing.
CARGO_BEAMS = [("BeamPort", (-14, 6, 20)), ("BeamStarboard", (14, 6, 20))]

CARGO_GUARD = "templates/space/ships/CargoGuardCruiser.json"
GUARD_GUN = "weapons/PlayerStartingCannon.json"
CARGO_RAIDERS = "C02_ConvoyRaiders"

OBJECTIVES = {}
ARRIVALS = {}
GLOBAL_OBJECTS = {}


def ref(obj, component=None):
    return {"object": obj, "component": component} if component else {"object": obj}


def area_path(name):
    return "sector/areas/%s.json" % name


def cargo_beam(name, position):
    """A plain beam from its start node; shown only while it holds something."""
    return {"name": name, "position": list(position), "components": [
        {"type": "SimpleTractorBeamEffect", "fields": {
            "m_enableHierachy": ref("Beams/%s/Visual" % name), "m_startNode": ref("Beams/%s" % name),
            "m_midNode": ref("Beams/%s/Visual/Mid" % name), "m_endNode": ref("Beams/%s/Visual/End" % name)}}],
        "children": [{"name": "Visual", "active": False, "children": [
            {"name": "Mid", "components": [{"type": "ModelPlacement", "fields": {"m_model": BEAM_MODEL}}]},
            {"name": "End"}]}]}


def cargo_spaceport(sector, set_pieces):
    """The colony spaceport with the beams its landing station hands cargo over with."""
    station = set_pieces.spaceport(sector)
    root = station["root"]
    landable = next(c for c in root["components"] if c["type"] == "LandableStation")
    landable["fields"]["m_simpleTractorEffects"] = [ref("Beams/" + n, "SimpleTractorBeamEffect")
                                                    for n, _ in CARGO_BEAMS]
    root["children"].append({"name": "Beams", "children": [cargo_beam(n, p) for n, p in CARGO_BEAMS]})
    return station


def guard_turret():
    """A gun mount on the guard's back that, once switched on, aims at raiders by itself."""
    muzzle = "Turret/Yaw/Pitch/Muzzle"
    return {"name": "Turret", "position": [0, 3.0, -2.0], "components": [
        {"type": "TargetFinderTurret", "fields": {
            "m_onlyLookForPlayerShip": False, "m_targetTypeToLookFor": 1, "m_maxVisibilityRange": 1100.0,
            "m_basicAimForwardNode": ref(muzzle)}},
        {"type": "ShipStandaloneTurret", "fields": {
            "m_shipTurrets": [ref(muzzle, "ShipTurretWeapon")], "m_targetFinder": ref("Turret", "TargetFinderTurret"),
            "m_minRotationX": -170.0, "m_maxRotationX": 170.0, "m_minRotationY": -80.0, "m_maxRotationY": 10.0,
            "m_rotationNodeY": ref("Turret/Yaw"), "m_rotationNodeX": ref("Turret/Yaw/Pitch"),
            "m_currentAimingDirectionNode": ref(muzzle), "m_thisIdentifier": ref("", "TargetIdentifier"),
            "m_enabled": False, "m_firingRange": 800.0}}],
        "children": [{"name": "Yaw", "children": [{"name": "Pitch", "children": [
            {"name": "Barrel", "position": [0, 0, 1.2], "scale": [1.0, 1.0, 2.4], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": "models/ShipShot.gltf", "m_tint": [0.5, 0.55, 0.6, 1]}}]},
            {"name": "Muzzle", "position": [0, 0, 3.0], "components": [
                {"type": "ShipTurretPowerProviderAlwaysPowered"},
                {"type": "ShipTurretWeapon", "fields": {
                    "m_weaponDefinition": GUARD_GUN, "m_damageTeam": 1,
                    "m_fromTarget": ref("", "TargetIdentifier"), "m_audioVoice": ref(muzzle),
                    "m_powerProvider": ref(muzzle, "ShipTurretPowerProviderAlwaysPowered"),
                    "m_firingTransforms": [ref(muzzle)]}}]}]}]}]}


def cargo_guard(sector, content):
    """The spaceport's guard: a friendly cruiser with a hull to lose, a shield that stays down
    until it is refilled, and a gun mount that waits to be switched on."""
    ship = sector.friendly_cruiser(content)
    root = ship["root"]
    root["name"] = "CargoGuardCruiser"
    # Its own hull below takes the place of the cruiser's.
    root["components"] = [c for c in root["components"] if c["type"] != "DamageableFighterShipHull"]
    for component in root["components"]:
        if component["type"] == "NonPlayerShip":
            component["fields"]["m_shipHull"] = ref("", "DamageableFighterShipHull")
    root["components"] += [
        {"type": "DamageableFighterShipHull", "fields": {
            "m_startingHealth": 900.0, "m_hitAudioEvent": "HULL_IMPACT", "m_useDifficultySettings": False,
            "m_useOverallDifficultySettings": False, "m_targetIdentifier": ref("", "TargetIdentifier")}},
        {"type": "MissionObjectLocator"},
        {"type": "ShipShieldRechargeManualSet", "fields": {"m_powered": False}}]
    root.setdefault("children", []).extend([
        {"name": "Shield", "layer": 17, "components": [
            {"type": "ShipShieldDamageable", "fields": {
                "m_startingHealth": 300.0, "m_rechargeInfo": ref("", "ShipShieldRechargeManualSet"),
                "m_useDifficultyScaling": False, "m_initialRechargePercentage": 0.0}},
            {"type": "SphereCollider", "fields": {"m_radius": 16.0, "m_isTrigger": True}}]},
        guard_turret()])
    return ship


def tractor_beam_tag(here):
    return [
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarker.json",
                                            "m_initiallyTaggable": True, "m_isNavigationTaggable": True,
                                            "m_tagTime": 0.4}},
        {"type": "TractorBeamTaggableItem", "fields": {
            "m_taggableItem": ref(here, "TaggableItem"), "m_tractorBeamItem": ref(here, "TractorBeamGrabbableObject")}}]


def cargo_container(here):
    """A sealed container adrift: large enough to fill the cargo bay."""
    return {"name": here.split("/")[-1], "position": [140.0, 0.0, 280.0], "components": [
        {"type": "MissionObjectLocator"},
        {"type": "TractorBeamGrabbableObject", "fields": {"m_objectName": "cargo_container_name",
                                                          "m_isBlockingItem": True}},
    ] + tractor_beam_tag(here),
        "children": [{"name": "Model", "scale": [1.5, 1.5, 1.5],
                      "components": [{"type": "ModelPlacement", "fields": {"m_model": CRATE_MODEL}}]}]}


# The cargo drop (C02_M24): the container adrift off Haven comes aboard by the tractor beam; landed
# at the cargo spaceport in Orrin Reach with it, the station's beams take it off the ship while the
# scene holds. The objectives reach the spaceport through its surrogate, as it is a set piece.
_CONTAINER = "Haven/Container"
_CARGO_SURROGATE = ref("OrrinReach/Handover", "ColonySpaceportLandable")
OBJECTIVES["C02_M24"] = [
    {"type": "MissionObjectiveTractorBeamObjectOnce", "fields": {
        "m_objectToRetrieve": ref(_CONTAINER, "TractorBeamGrabbableObject"), "m_useObjectName": True}},
    {"type": "MissionObjectiveLandAtStation", "fields": {
        "m_targetArea": area_path("OrrinReach"), "m_targetLandableSurrogate": _CARGO_SURROGATE,
        "m_objectiveText": "mission_objective_land_cargo_spaceport"}}]
# Raiders fall on the spaceport's guard as the ship arrives; the guard must come through (its
# shield and gun come back once they are gone), and nobody lands while they are about.
_CARGO_GUARD = "OrrinReach/CargoGuard"
OBJECTIVES["C02_M24"].insert(1, {"type": "MissionObjectiveDefendFriendlyShip", "fields": {
    "m_shipToDefend": ref(_CARGO_GUARD, "NonPlayerShip"), "m_locator": ref(_CARGO_GUARD, "MissionObjectLocator"),
    "m_shield": ref(_CARGO_GUARD + "/Shield", "ShipShieldDamageable"),
    "m_turretsToEnable": [ref(_CARGO_GUARD + "/Turret", "ShipStandaloneTurret")],
    "m_objectiveText": "mission_objective_defend_cargo_guard"}})


def arrival_cargo_start():
    return {"children": [cargo_container(_CONTAINER)]}


def arrival_cargo_handover():
    here = "OrrinReach/Handover"
    objectives = "_GlobalObjects/Objectives"
    return {"children": [
        {"template": CARGO_SPACEPORT, "name": "CargoSpaceport", "position": [0, 0, 600]},
        {"template": CARGO_GUARD, "name": "CargoGuard", "position": [120, 0, 420]},
        {"name": "Raiders", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/%s.json" % CARGO_RAIDERS], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "RaidersArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref("OrrinReach/Raiders", "FighterSpawner")]}}]},
        {"name": "Handover", "components": [
            {"type": "ColonySpaceportLandable"},
            {"type": "MissionEventObjectivesFinished", "fields": {
                "m_missionObjectivesToMonitor": [ref(objectives, "MissionObjectiveTractorBeamObjectOnce"),
                                                 ref(objectives, "MissionObjectiveLandAtStation")],
                "m_completeOnly": True,
                "m_actionsToFire": [ref(here, "MissionEventActionDisembarkCargoAtStation")]}},
            {"type": "MissionEventActionDisembarkCargoAtStation", "fields": {
                "m_lerpTime": CARGO_HANDOVER_SECONDS, "m_stationSurrogate": _CARGO_SURROGATE,
                "m_lerpToTargetTransform": ref("OrrinReach/CargoSpaceport/CargoDeposit")}}]}]}


ARRIVALS[("C02_M24", "Haven")] = arrival_cargo_start
ARRIVALS[("C02_M24", "OrrinReach")] = arrival_cargo_handover

# The evacuation (C02_M25): landed at Orrin Reach's way station, evacuees walk aboard to the
# passenger seats; then at least two of the three must come home alive. Bringing them home is
# listed only once they are aboard: before that there is nobody to keep alive.
_EVACUATION_STATION = ref("OrrinReach/WayStation", "LandableStation")
OBJECTIVES["C02_M25"] = [
    {"type": "MissionObjectiveLandAtStation", "fields": {
        "m_targetArea": area_path("OrrinReach"), "m_targetLandable": _EVACUATION_STATION,
        "m_objectiveText": "mission_objective_land_evacuees"}}]
GLOBAL_OBJECTS["C02_M25"] = [{"name": "Evacuees", "active": False, "components": [
    {"type": "MissionObjectiveTransportPassengerToBase", "fields": {
        "m_targetArea": area_path("Haven"), "m_rescueMinimum": EVACUEES_TO_SAVE}}]}]


# Adrift near the way station, an escape pod with a survivor in it, on the side: taken aboard, the
# commander says who it is, and brought home alive the survivor joins the crew.
_SURVIVOR_POD = "OrrinReach/SurvivorPod"
OBJECTIVES["C02_M25"].append(
    {"type": "MissionObjectiveTractorBeamObjectOnce", "fields": {
        "m_objectToRetrieve": ref(_SURVIVOR_POD, "TractorBeamGrabbableObject"), "m_useObjectName": True,
        "m_isOptional": True}})


def survivor_pod(here):
    """An escape pod the tractor beam can take aboard, its survivor matched to the crew."""
    return {"name": here.split("/")[-1], "position": [-160.0, 0.0, 420.0], "components": [
        {"type": "MissionObjectLocator"},
        {"type": "TractorBeamGrabbableObject", "fields": {"m_objectName": "survivor_pod_name",
                                                          "m_isBlockingItem": True}},
    ] + tractor_beam_tag(here) + [
        {"type": "TractorBeamEscapePod", "fields": {
            "m_alignmentNode": ref(here + "/Seat"), "m_grabbableObject": ref(here, "TractorBeamGrabbableObject"),
            "m_startingStation": ref(here + "/Seat", "EscapePodStation"),
            "m_optional": True, "m_addToRescuedCrew": True}},
        {"type": "RescuablePassengerGenerator"},
        {"type": "EscapePodNewCrewmember", "fields": {
            "m_escapePod": ref(here, "TractorBeamEscapePod"),
            "m_missionObjectiveToMonitor": ref("_GlobalObjects/Objectives", "MissionObjectiveTractorBeamObjectOnce"),
            "m_missionSpeech": "escape_pod_survivor_found",
            "m_passengerGenerator": ref(here, "RescuablePassengerGenerator")}}],
        "children": [
            # The pod's own seat keeps its survivor breathing until it is back aboard and gets out.
            {"name": "Seat", "position": [0.0, -0.5, 0.0], "components": [
                {"type": "EscapePodStation", "fields": {
                    "m_isRetrievedInMission": True, "m_podTractorBeamable": ref(here, "TractorBeamGrabbableObject"),
                    "m_interactionStartPositions": [ref(here + "/Seat/Entry", "InteractionPosition")]}}],
                "children": [{"name": "Entry", "components": [{"type": "InteractionPosition"}]}]},
            {"name": "Model", "scale": [1.0, 1.0, 1.4],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": CRATE_MODEL,
                                                                   "m_tint": [0.95, 0.55, 0.2, 1]}}]}]}


# The generated rescue's pod: its passenger is the missing crew member the mission was made for,
# read from the mission through the pod's hand-over. Its seat keeps the crew member alive until
# the pod is aboard.
_RESCUE_POD = "RescuePod"


def rescue_target_area():
    here = _RESCUE_POD
    return {"children": [{"name": here, "position": [140.0, 0.0, 380.0], "components": [
        {"type": "MissionObjectLocator"},
        {"type": "MissionDataDynamicPassthrough"},
        {"type": "TractorBeamGrabbableObject", "fields": {"m_objectName": "survivor_pod_name",
                                                          "m_isBlockingItem": True}},
    ] + tractor_beam_tag(here) + [
        {"type": "TractorBeamEscapePodDynamic", "fields": {
            "m_passthroughData": ref(here, "MissionDataDynamicPassthrough"),
            "m_alignmentNode": ref(here + "/Seat"), "m_grabbableObject": ref(here, "TractorBeamGrabbableObject"),
            "m_startingStation": ref(here + "/Seat", "EscapePodStation")}}],
        "children": [
            {"name": "Seat", "position": [0.0, -0.5, 0.0], "components": [
                {"type": "EscapePodStation", "fields": {
                    "m_isRetrievedInMission": True, "m_podTractorBeamable": ref(here, "TractorBeamGrabbableObject"),
                    "m_interactionStartPositions": [ref(here + "/Seat/Entry", "InteractionPosition")]}}],
                "children": [{"name": "Entry", "components": [{"type": "InteractionPosition"}]}]},
            {"name": "Model", "scale": [1.0, 1.0, 1.4],
             "components": [{"type": "ModelPlacement", "fields": {"m_model": CRATE_MODEL,
                                                                   "m_tint": [0.3, 0.6, 0.95, 1]}}]}]}]}

def arrival_evacuation(sector):
    def arrival():
        here = "OrrinReach/Evacuation"
        return {"children": [
            {"template": sector.WAY_STATION, "name": "WayStation", "position": [0, 0, 600]},
            survivor_pod(_SURVIVOR_POD),
            {"name": "Evacuation", "components": [
                {"type": "MissionEventObjectivesFinished", "fields": {
                    "m_missionObjectivesToMonitor": [ref("_GlobalObjects/Objectives", "MissionObjectiveLandAtStation")],
                    "m_completeOnly": True,
                    "m_actionsToFire": [ref(here, "MissionEventActionEmbarkPassengers"),
                                        ref(here, "MissionEventActionSetHierarchiesActive")]}},
                {"type": "MissionEventActionEmbarkPassengers", "fields": {
                    "m_numPassengers": EVACUEES, "m_station": _EVACUATION_STATION,
                    "m_spawnUnder": ref("OrrinReach/WayStation/LandingSpot")}},
                {"type": "MissionEventActionSetHierarchiesActive", "fields": {
                    "m_hierarchies": [ref("_GlobalObjects/Evacuees")], "m_setActive": True}}]}]}
    return arrival


def register(sector):
    """Adds the passenger and cargo missions to the sector generator's tables."""
    for mission, route in (("C02_M24", CARGO_ROUTE), ("C02_M25", EVACUATION_ROUTE)):
        sector.MISSIONS[mission] = list(route)
        sector.WRITTEN_MISSION_DATA.append(mission)
        sector.MISSION_OBJECTIVES[mission] = OBJECTIVES[mission]
    sector.ARRIVAL_EVENTS.update(ARRIVALS)
    sector.ARRIVAL_EVENTS[("C02_M25", "OrrinReach")] = arrival_evacuation(sector)
    sector.EXTRA_GLOBAL_OBJECTS.update(GLOBAL_OBJECTS)


def outputs(files, sector, set_pieces, content):
    files[CARGO_SPACEPORT] = sector.dump(cargo_spaceport(sector, set_pieces))
    files[CARGO_GUARD] = sector.dump(cargo_guard(sector, content))
