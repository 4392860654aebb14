"""The briefing room of the home base, written by tools/base/home_base.py: the briefing screen's
controller and panels (mission list, details, risk marks, play button, champions, sector panel,
campaign progress), the hologram table with its "_Blend" material, portrait and drone, the ship
computer's bleeps, one sector map per campaign region with its route cameras and target groups,
and the templates the screen and the maps instantiate.

The maps draw the areas the sector generator writes (content/sector/areas/<Name>.json): a node per
area at its map position, so every area a campaign mission flies has a place.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sector"))
import sector_content  # noqa: E402

SCREEN = "Interface/Screens/BriefingScreen"
ROOM = "BriefingRoom"
ROOM_CENTRE = (0, 0, 8)  # the table
UI_LAYER = 5
MAP_LAYER = 12
INTERFACE_LAYERS = (1 << UI_LAYER) | (1 << 9)  # screens and popups
FONT = "fonts/MainFontGroup.json"
RISK_LEVELS = 4  # risk values 0..3 have a mark

# One sector map per campaign region: object name, start area, where the map hangs in the scene
# (far from the hub, drawn by its own camera into a corner of the view), map units per grid step.
MAPS = [("MainSectorMap", "Haven", (0, 400, -1500), 12.0)]
MAP_VIEW_RECT = [0.3, 0.04, 0.3, 0.3]  # below the mission list's right, clear of the details
MAP_CHANNEL = 1  # the map's virtual cameras answer only its own brain

# The main campaign's progress: a mark per story mission, a bar piece per chapter (start, finish).
PROGRESS_MISSIONS = ["C01_M01", "C01_M02", "C02_M01", "C02_M02", "C03_M01", "C03_M02", "C04_M01"]
PROGRESS_CHAPTERS = [("", "C01_M02"), ("C01_M02", "C02_M02"), ("C02_M02", "C03_M02"), ("C03_M02", "C04_M01")]

TEMPLATES = {
    "entry": "templates/base/briefing/MissionEntry.json",
    "entry_away": "templates/base/briefing/MissionEntryAwayTeam.json",
    "champion": "templates/base/briefing/ChampionEntry.json",
    "lane": "templates/base/briefing/MapLane.json",
    "lane_fastest": "templates/base/briefing/MapLaneFastest.json",
    "node": "templates/base/briefing/MapNode.json",
    "node_dangerous": "templates/base/briefing/MapNodeDangerous.json",
    "node_home": "templates/base/briefing/MapNodeHomeBase.json",
    "node_target": "templates/base/briefing/MapNodeTarget.json",
    # A model the hub's cutscenes can put on the hologram table.
    "hologram_fighter": "templates/base/briefing/HologramFighter.json",
}
MATERIALS = {
    "materials/base/BriefingHologram.json": {"m_floatProperties": [{"m_name": "_Blend", "m_value": 0.0}],
                                             "m_colorProperties": [{"m_name": "_Color",
                                                                    "m_value": [0.35, 0.8, 1.2, 1]}]},
    "materials/base/BriefingPortrait.json": {"m_colorProperties": [{"m_name": "_Color", "m_value": [1, 1, 1, 1]}]},
    "materials/base/MapLane.json": {"m_colorProperties": [{"m_name": "_Color", "m_value": [0.4, 0.9, 1.4, 1]}]},
    "materials/base/MapLaneFastest.json": {"m_colorProperties": [{"m_name": "_Color",
                                                                  "m_value": [1.5, 0.8, 0.2, 1]}]},
}
# Marker template key -> the size of its gate ring on the map (grid steps are 12 units).
MARKERS = {"node": 0.035, "node_dangerous": 0.045, "node_home": 0.06, "node_target": 0.05}
HOLOGRAM_ANIMATOR = "animation/BriefingHologram.json"
HOLOGRAM_BOOL = "Pulse"


def _text(h, name, position, scale=1.0, key=None, active=None, chars=120, wrap=None):
    data = {"fontGroup": FONT, "anchor": 3, "maxChars": chars, "scale": [scale, scale, 1]}
    if wrap:
        data["wordWrapWidth"] = wrap
    comps = [h.comp("Renderer"), h.comp("MultiFontTextMesh", data=data)]
    if key:
        comps.append(h.comp("TextSetterLanguageText", m_key=key))
    return h.obj(name, position, comps, active=active, layer=UI_LAYER)


def _text_ref(path):
    return {"object": path, "component": "MultiFontTextMesh"}


def screen_components(h):
    s = SCREEN
    maps = [h.ref("SectorMaps/%s" % m[0], "CampaignMapRoutePreviewDisplay") for m in MAPS]
    return [h.comp(
        "BriefingScreenController",
        m_missionVerticalLayout=h.ref(s + "/MissionList", "VerticalLayout"),
        m_missionButtonTemplate=TEMPLATES["entry"], m_missionButtonTemplateAwayTeam=TEMPLATES["entry_away"],
        m_missionSelectedHierarchy=h.ref(s + "/MissionSelected"),
        m_briefingText=_text_ref(s + "/MissionSelected/Briefing"),
        m_missionTitleText=_text_ref(s + "/MissionSelected/Title"),
        m_missionAdditionalText=_text_ref(s + "/MissionSelected/Additional"),
        m_playMissionButton=h.ref(s + "/MissionSelected/PlayButton", "TwoStateButton"),
        m_missionRewardCreditsText=_text_ref(s + "/MissionSelected/RewardCredits/Value"),
        m_missionRewardResearchText=_text_ref(s + "/MissionSelected/RewardResearch/Value"),
        m_riskObjects=[h.ref(s + "/MissionSelected/Risk/Risk%d" % i) for i in range(RISK_LEVELS)],
        m_movementArea=h.ref(s + "/LineUp", "BattleStationCrewMovementArea"),
        m_missionsHierarchy=h.ref(s + "/MissionList"), m_championsHierarchy=h.ref(s + "/ChampionList"),
        m_championIsSelectedHierarchy=h.ref(s + "/ChampionSelected"),
        m_championName=_text_ref(s + "/ChampionSelected/Name"),
        m_championDescription=_text_ref(s + "/ChampionSelected/Description"),
        m_championRewardResearch=_text_ref(s + "/ChampionSelected/RewardResearch"),
        m_championRewardFunds=_text_ref(s + "/ChampionSelected/RewardFunds"),
        m_championButtonTemplate=TEMPLATES["champion"],
        m_championVerticalLayout=h.ref(s + "/ChampionList", "VerticalLayout"),
        m_mapRouteDisplay=maps,
        m_hologramObjectTransform=h.ref(ROOM + "/Hologram/Model", "Transform"),
        m_hologramObjectText=_text_ref(ROOM + "/Hologram/Caption"),
        m_hologramPortrait=h.ref(ROOM + "/Hologram/Portrait", "Renderer"),
        m_hologramMainMesh=h.ref(ROOM + "/Hologram/Table", "Renderer"),
        m_crewNotFullMessage=h.ref(s + "/CrewNotFull"),
        m_highlightedSectorName=_text_ref(s + "/SectorPanel/Name"),
        m_highlightedSectorHazard=_text_ref(s + "/SectorPanel/Hazard"),
        m_sectorDetailsPanel=h.ref(s + "/SectorPanel"),
        m_playButtonText=_text_ref(s + "/MissionSelected/PlayButton/Label"),
        m_playMissionButtonNormalText="briefing_play_mission",
        m_playMissionButtonSimulateText="briefing_play_or_simulate_mission",
        m_mainCampaignProgress=h.ref(s + "/Progress/Main", "CampaignProgressBar"),
        m_dlcCampaignProgress=h.ref(s + "/Progress/DLC1", "CampaignProgressBar"))]


def _marker_object(h, name, path):
    return h.obj(name, components=[h.comp("CampaignProgressMarker", m_lockedOptional=h.ref(path + "/Locked"),
                                          m_available=h.ref(path + "/Available"),
                                          m_complete=h.ref(path + "/Complete"))],
                 children=[h.obj("Locked", layer=UI_LAYER), h.obj("Available", active=False, layer=UI_LAYER),
                           h.obj("Complete", active=False, layer=UI_LAYER)], layer=UI_LAYER)


def _progress(h):
    base = SCREEN + "/Progress/Main"
    marks = [_marker_object(h, "Mission%s" % ref, base + "/Mission%s" % ref) for ref in PROGRESS_MISSIONS]
    for i, m in enumerate(marks):
        m["position"] = [float(-300 + 100 * i), 0.0, 0.0]
    bars = [_marker_object(h, "Chapter%d" % (i + 1), base + "/Chapter%d" % (i + 1)) for i in range(len(PROGRESS_CHAPTERS))]
    main = h.obj("Main", components=[h.comp(
        "CampaignProgressBar",
        m_markersMissions=[{"m_missionReference": ref, "m_marker": h.ref(base + "/Mission%s" % ref,
                                                                         "CampaignProgressMarker")}
                           for ref in PROGRESS_MISSIONS],
        m_markersBar=[{"m_missionReferenceStart": a, "m_missionReferenceFinish": b,
                       "m_marker": h.ref(base + "/Chapter%d" % (i + 1), "CampaignProgressMarker")}
                      for i, (a, b) in enumerate(PROGRESS_CHAPTERS)],
        m_fullCampaignCompleteOptional=h.ref(base + "/AllComplete"))],
        children=marks + bars + [h.obj("AllComplete", active=False, layer=UI_LAYER)], layer=UI_LAYER)
    dlc = h.obj("DLC1", active=False, components=[h.comp("CampaignProgressBar")], layer=UI_LAYER)
    return h.obj("Progress", (0, 420, 0), children=[main, dlc], layer=UI_LAYER)


def _play_button(h):
    path = SCREEN + "/MissionSelected/PlayButton"
    return h.obj("PlayButton", (0, -300, 0), [
        h.comp("BoxCollider", m_size=[260, 64, 1]),
        h.comp("TwoStateButton", m_interactionEnabled=False, m_size=[260, 64],
               m_textSetter=_text_ref(path + "/Label"),
               m_audioEventOnDownPress="UI_BUTTON_DOWN", m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")],
        [_text(h, "Label", (0, 0, -1), 1.0)], layer=UI_LAYER)


def screen_children(h):
    details = h.obj("MissionSelected", (250, 0, 0), active=False, children=[
        _text(h, "Title", (0, 300, 0), 1.3),
        _text(h, "Briefing", (0, 220, 0), 0.9, chars=600, wrap=620),
        _text(h, "Additional", (0, 0, 0), 0.8, chars=200, wrap=620),
        h.obj("RewardCredits", (0, -80, 0), children=[_text(h, "Label", (0, 0, 0), 0.8, "briefing_reward_credits"),
                                                     _text(h, "Value", (220, 0, 0), 0.9)], layer=UI_LAYER),
        h.obj("RewardResearch", (0, -130, 0), children=[_text(h, "Label", (0, 0, 0), 0.8, "briefing_reward_research"),
                                                       _text(h, "Value", (220, 0, 0), 0.9)], layer=UI_LAYER),
        h.obj("Risk", (0, -190, 0), children=[h.obj("Risk%d" % i, active=False, layer=UI_LAYER)
                                              for i in range(RISK_LEVELS)], layer=UI_LAYER),
        _play_button(h)], layer=UI_LAYER)
    champion = h.obj("ChampionSelected", (250, 0, 0), active=False, children=[
        _text(h, "Name", (0, 300, 0), 1.3), _text(h, "Description", (0, 220, 0), 0.9, chars=600, wrap=620),
        _text(h, "RewardFunds", (0, -80, 0), 0.9), _text(h, "RewardResearch", (0, -130, 0), 0.9)], layer=UI_LAYER)
    sector = h.obj("SectorPanel", (600, -200, 0), active=False, children=[
        _text(h, "Name", (0, 0, 0), 1.0), _text(h, "Hazard", (0, -40, 0), 0.8, chars=200)], layer=UI_LAYER)
    return [
        h.obj("MissionList", (-700, 300, 0), [h.comp("VerticalLayout", m_padding=8)], layer=UI_LAYER),
        h.obj("ChampionList", (-700, -200, 0), [h.comp("VerticalLayout", m_padding=8)], layer=UI_LAYER),
        details, champion, sector,
        _text(h, "CrewNotFull", (0, -380, 0), 1.0, "briefing_crew_not_full", active=False),
        _progress(h)]


def room_objects(h):
    """The hologram table, its drone and the ship computer, in the room itself."""
    hologram = h.obj("Hologram", (0, 2.2, 0), children=[
        h.obj("Table", components=[h.comp("Renderer", m_materials=["materials/base/BriefingHologram.json"])]),
        h.obj("Model"),
        h.obj("Portrait", (1.2, 0.6, 0), active=False,
              components=[h.comp("Renderer", m_materials=["materials/base/BriefingPortrait.json"])]),
        h.obj("Caption", (0, 1.4, 0), components=[h.comp("Renderer"), h.comp(
            "MultiFontTextMesh", data={"fontGroup": FONT, "anchor": 4, "maxChars": 64, "scale": [0.01, 0.01, 1]})])],
        **{"components": [h.comp("Animator", m_stateMachine=HOLOGRAM_ANIMATOR),
                          h.comp("HologramAnimationTrigger", m_animator=h.ref(ROOM + "/Hologram", "Animator"),
                                 m_delay=2.5, m_boolToSet=HOLOGRAM_BOOL)]})
    drone = h.obj("DroneRig", (1.6, 3.0, 0.5), children=[h.obj("Drone", components=[
        h.comp("HologramDroneAnimation", m_index=0),
        h.comp("ModelPlacement", m_model="models/Drone.gltf")], scale=[0.3, 0.3, 0.3])])
    bleeps = h.obj("ShipComputer", (2.5, 1.2, 1.5), components=[
        h.comp("BriefingRoomAmbientBleeps", m_audioVoice=h.ref(ROOM + "/ShipComputer"))])
    return h.obj(ROOM, ROOM_CENTRE, children=[hologram, drone, bleeps])


def _map(h, name, start, origin, step, root=None, view_rect=None, interaction=False, depth=2):
    """One route map; `root` is its path from where references start (the hub scene's maps, or a
    template's root), `interaction` lets the pointer reach its sector buttons, and `depth` orders
    its camera among the screen's others."""
    root = root or "SectorMaps/" + name
    areas = [a for a in sector_content.AREAS]
    nodes = []
    configs = []
    for area in areas:
        grid = sector_content.AREAS[area][1]
        hidden = area in sector_content.DISCONNECTED
        nodes.append(h.obj(area, (grid[0] * step, 0, grid[1] * step), active=False if hidden else None,
                           layer=MAP_LAYER))
        configs.append({"m_areaDataName": area, "m_isHiddenArea": hidden, "m_node": h.ref(root + "/Nodes/" + area)})
    centre = (1.5 * step, 0, 1.5 * step)
    overview = h.obj("Overview", (centre[0], 6 * step, centre[2] - 0.5 * step), rotation=(80, 0, 0), components=[
        h.comp("VirtualCamera", m_channel=MAP_CHANNEL, m_fieldOfView=50, m_nearClipPlane=0.3,
               m_farClipPlane=1000, m_blendInSeconds=1.0)], layer=MAP_LAYER)
    cameras = []
    groups = []
    for i in range(2):
        cameras.append(h.obj("RouteCamera%d" % i, (centre[0], 5 * step, centre[2] - 2 * step), rotation=(60, 0, 0),
                             active=False, components=[h.comp(
                                 "VirtualCamera", m_channel=MAP_CHANNEL, m_priority=20,
                                 m_lookAt=h.ref(root + "/TargetGroup%d" % i, "Transform"), m_fieldOfView=50,
                                 m_nearClipPlane=0.3, m_farClipPlane=1000, m_blendInSeconds=1.0)], layer=MAP_LAYER))
        groups.append(h.obj("TargetGroup%d" % i, centre, components=[h.comp(
            "CameraTargetGroup", m_framingCamera=h.ref(root + "/RouteCamera%d" % i, "VirtualCamera"),
            m_minimumDistance=step)], layer=MAP_LAYER))
    view_components = [
        h.comp("Camera", m_fieldOfView=50, m_nearClipPlane=0.3, m_farClipPlane=1000,
               m_rect=view_rect or MAP_VIEW_RECT, m_depth=depth, m_clearFlags="SolidColor",
               m_backgroundColor=[0.01, 0.03, 0.06, 1], m_cullingMask=1 << MAP_LAYER),
        h.comp("CameraBrain", m_camera=h.ref(root + "/MapCamera", "Camera"), m_defaultBlendSeconds=1.0,
               m_channel=MAP_CHANNEL)]
    if interaction:
        view_components.append(h.comp("UIInteractionCamera", m_camera=h.ref(root + "/MapCamera", "Camera"),
                                      m_raycastLayers=1 << MAP_LAYER))
    view = h.obj("MapCamera", overview["position"], components=view_components)
    display = h.comp(
        "CampaignMapRoutePreviewDisplay", m_areas=configs, m_overviewCamera=h.ref(root + "/Overview"),
        m_routeCameras=[h.ref(root + "/RouteCamera%d" % i) for i in range(2)],
        m_targetGroups=[h.ref(root + "/TargetGroup%d" % i, "CameraTargetGroup") for i in range(2)],
        m_lineDisplayTemplate=TEMPLATES["lane"], m_lineDisplayTemplateFastestRoute=TEMPLATES["lane_fastest"],
        m_nodeDisplayTemplate=TEMPLATES["node"], m_dangerousNodeDisplayTemplate=TEMPLATES["node_dangerous"],
        m_homeBaseDisplayNodeTemplate=TEMPLATES["node_home"], m_targetDisplayNodeTemplate=TEMPLATES["node_target"])
    return h.obj(name, components=[display],
                 children=[h.obj("Nodes", children=nodes, layer=MAP_LAYER), overview] + cameras + groups + [view],
                 layer=MAP_LAYER)


def map_objects(h):
    # Each map starts hidden: its camera draws into the view's corner, so only the briefing screen
    # shows one, and hides them all when it closes.
    maps = [_map(h, name, start, origin, step) for name, start, origin, step in MAPS]
    for m in maps:
        m["active"] = False
    return h.obj("SectorMaps", MAPS[0][2], children=maps)


def _entry(h, name, away):
    marks = ["Rescue", "Champion", "Replay", "Critical", "AwayTeam"]
    children = [_text(h, "Title", (-150, 0, -1), 0.8, chars=80),
                h.obj("Risk", (120, 0, -1), children=[h.obj("Risk%d" % i, active=False, components=[
                    h.comp("SetActiveWrapper")], layer=UI_LAYER) for i in range(RISK_LEVELS)], layer=UI_LAYER),
                h.obj("Icons", (150, 0, -1), [h.comp("LayoutGrid", m_numberOfColumns=len(marks))],
                      [h.obj(m, active=False, components=[h.comp("SetActiveWrapper")], layer=UI_LAYER)
                       for m in marks], layer=UI_LAYER)]
    fields = dict(m_titleText=_text_ref("Title"),
                  m_riskHierarchies=[h.ref("Risk/Risk%d" % i, "SetActiveWrapper") for i in range(RISK_LEVELS)],
                  m_iconLayoutGrid=h.ref("Icons", "LayoutGrid"))
    for m in marks:
        key = "m_" + m[0].lower() + m[1:]
        fields[key] = h.ref("Icons/" + m, "SetActiveWrapper")
    if away:
        children.append(h.obj("Sheen", active=False, layer=UI_LAYER))
        fields["m_awayTeamSheenOptional"] = h.ref("Sheen")
    return {"root": h.obj(name, active=False, layer=UI_LAYER, components=[
        h.comp("BoxCollider", m_size=[420, 56, 1]),
        h.comp("TwoStateButton", m_interactionEnabled=True, m_size=[420, 56],
               m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
        h.comp("MissionSelectionButton", **fields)], children=children)}


def _champion_entry(h):
    return {"root": h.obj("ChampionEntry", active=False, layer=UI_LAYER, components=[
        h.comp("BoxCollider", m_size=[420, 56, 1]),
        h.comp("TwoStateButton", m_interactionEnabled=True, m_size=[420, 56],
               m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
        h.comp("BriefingChampionInfo", m_championName=_text_ref("Name"), m_defeatedHierarchy=h.ref("Defeated"),
               m_portraitRenderer=h.ref("Portrait", "Renderer"))],
        children=[_text(h, "Name", (-150, 0, -1), 0.8, chars=64), h.obj("Defeated", active=False, layer=UI_LAYER),
                  h.obj("Portrait", (-190, 0, -1), components=[
                      h.comp("Renderer", m_materials=["materials/base/BriefingPortrait.json"])], layer=UI_LAYER)])}


def _marker(h, key):
    name = os.path.splitext(os.path.basename(TEMPLATES[key]))[0]
    return {"root": h.obj(name, active=False, layer=MAP_LAYER, components=[
        h.comp("BoxCollider", m_size=[3, 3, 3]),
        # A selectable whose hover is heard: a plain button's hover is silent, and the marker
        # names its sector on hover.
        h.comp("TwoStateButtonSimpleHierarchy", m_interactionEnabled=True),
        h.comp("InMissionMapSectorButton", m_highlightedHierarchy=h.ref("Highlight"),
               m_currentAreaHierarchy=h.ref("Current"))],
        children=[h.obj("Look", rotation=(90, 0, 0), components=[h.comp("ModelPlacement", m_model="models/JumpGate.gltf")],
                        scale=[MARKERS[key]] * 3, layer=MAP_LAYER),
                  _marker_ring(h, "Highlight", HOVER_RING), _marker_ring(h, "Current", CURRENT_RING)])}


# The rings drawn around a marker, flat on the map like its gate: the hover ring inside the larger
# ring of the ship's sector.
HOVER_RING = {"scale": 0.07, "color": [0.55, 0.9, 1.0, 0.9]}
CURRENT_RING = {"scale": 0.09, "color": [1.0, 0.8, 0.35, 0.9]}


def _marker_ring(h, name, ring):
    return h.obj(name, rotation=(90, 0, 0), active=False, layer=MAP_LAYER, components=[
        h.comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="tag_ring", m_anchor=4,
               m_color=ring["color"], m_scale=[ring["scale"], ring["scale"], 1])])


def _lane(h, key):
    name = os.path.splitext(os.path.basename(TEMPLATES[key]))[0]
    material = "materials/base/%s.json" % name
    return {"root": h.obj(name, active=False, layer=MAP_LAYER, components=[
        h.comp("LineRenderer", m_materials=[material], m_useWorldSpace=True, m_startWidth=0.6, m_endWidth=0.6,
               m_positions=[[0.0, 0.0, 0.0], [0.0, 0.0, 0.0]]),
        h.comp("CampaignMapJumpLaneDisplay", m_lineRenderer=h.ref("", "LineRenderer"))])}


def _hologram_model(h):
    return {"root": h.obj("HologramFighter", active=False, scale=[0.25, 0.25, 0.25], components=[
        h.comp("ModelPlacement", m_model="models/Fighter.gltf")])}


def hologram_animator():
    return {"type": "AnimationStateMachine", "name": "BriefingHologram", "fields": {
        "m_parameters": [{"m_name": HOLOGRAM_BOOL, "m_type": "Bool"}],
        "m_layers": [{"m_name": "Base", "m_defaultState": "Idle", "m_states": [{"m_name": "Idle", "m_clip": ""}]}]}}


def outputs(h, dump):
    files = {TEMPLATES["entry"]: dump(_entry(h, "MissionEntry", False)),
             TEMPLATES["entry_away"]: dump(_entry(h, "MissionEntryAwayTeam", True)),
             TEMPLATES["champion"]: dump(_champion_entry(h)),
             TEMPLATES["hologram_fighter"]: dump(_hologram_model(h)),
             HOLOGRAM_ANIMATOR: dump(hologram_animator())}
    for key in MARKERS:
        files[TEMPLATES[key]] = dump(_marker(h, key))
    for key in ("lane", "lane_fastest"):
        files[TEMPLATES[key]] = dump(_lane(h, key))
    for path, fields in MATERIALS.items():
        files[path] = dump({"type": "Material", "fields": fields})
    return files


def _find(objects, path):
    name, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == name:
            return _find(o.get("children", []), rest) if rest else o
    raise SystemExit("tools/base/briefing_room.py: the hub has no %s" % path)


def _component(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def interface_camera(h):
    """The hub's interface is drawn and touched through its own orthographic camera; the hub's
    view leaves the interface and the maps out."""
    return h.obj("InterfaceCamera", (0, 0, -100), components=[
        h.comp("Camera", m_orthographic=True, m_orthographicSize=540, m_nearClipPlane=0.1, m_farClipPlane=1000,
               m_cullingMask=INTERFACE_LAYERS, m_depth=10, m_clearFlags="Depth"),
        h.comp("UIInteractionCamera", m_camera=h.ref("InterfaceCamera", "Camera"), m_raycastLayers=INTERFACE_LAYERS)])


def dress(h, scene):
    """Adds the briefing room to the hub scene: the screen's controller, panels and touch filter,
    the flow's link to it, the interface camera, the room and the maps."""
    objects = scene["objects"]
    screen = _find(objects, SCREEN)
    screen.setdefault("components", []).extend(screen_components(h) + [
        h.comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=h.ref(SCREEN)),
        h.comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=0,
               m_stackEntryType=0, m_filterMask=h.ref(SCREEN, "UIInteractionFilterMaskUnderHierarchy"))])
    screen.setdefault("children", []).extend(screen_children(h))
    _component(_find(objects, "Flow"), "BattleStationGameFlow")["fields"]["m_briefingScreen"] = h.ref(
        SCREEN, "BriefingScreenController")
    hub_view = _component(_find(objects, "HubCamera"), "Camera")["fields"]
    hub_view["m_cullingMask"] = ~(INTERFACE_LAYERS | (1 << MAP_LAYER))
    objects.extend([interface_camera(h), room_objects(h), map_objects(h)])
    return scene
