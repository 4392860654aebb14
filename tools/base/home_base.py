#!/usr/bin/env python3
"""Writes the home base: the scene "InGameBase" (content/scenes/InGameBase.json), its walkable
floor (content/navigation/InGameBase_Deck.json), the hub camera's animator, the navigation bar's
button templates and the main campaign's new-game cutscene, all from the tables below.

    python3 tools/base/home_base.py [CONTENT_DIR] [--check]

The station and the four skies are glTF written by tools/modelgen (HomeBaseStation.gltf,
HubSky*.gltf). The tables keep the hub's promises to the crew code: at least as many starting
nodes, screen walk positions and screen starting positions as the largest crew, seats enough for
the extras that only sit, and more walk nodes than extras.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import briefing_room  # noqa: E402
import in_mission_map  # noqa: E402
import crew_gear_screen  # noqa: E402
import pause_crew_figure  # noqa: E402
import home_base_dock  # noqa: E402
import debriefing_screen  # noqa: E402
import recruitment_screen  # noqa: E402
import difficulty_screen  # noqa: E402
import ship_upgrade_screen  # noqa: E402
import training_screen  # noqa: E402
import end_game_screen  # noqa: E402

WORLD_TOUCH_LAYERS = (1 << 0) | (1 << 11)  # the default layer and the crew's touch layer
LARGEST_CREW = 5  # the larger crew size's roles (GameMode_MainCampaign m_roleRequirementsLarge)

# Areas in navigation-bar order: object name, title key, camera location, badge source, research
# needed, how-to-play page, shown in every other campaign whatever the research.
AREAS = [
    ("MessHall", "base_area_mess_hall", 0, "BattlestationAlertNone", 0, "howtoplay_base_mess_hall", True),
    ("Briefing", "base_area_briefing", 1, "BattlestationAlertNone", 0, "howtoplay_base_briefing", True),
    ("Recruitment", "base_area_recruitment", 2, "BattlestationRecruitAlertDisplay", 0,
     "howtoplay_base_recruitment", True),
    ("Training", "base_area_training", 3, "BattlestationCrewTrainingAlertDisplay", 40, "howtoplay_base_training",
     True),
    ("CrewGear", "base_area_crew_gear", 4, "BattlestationCrewGearAlertDisplay", 80, "howtoplay_base_crew_gear",
     True),
    ("ShipUpgrades", "base_area_ship_upgrades", 5, "BattlestationShipUpgradesAlertDisplay", 0,
     "howtoplay_base_ship_upgrades", True),
    ("Difficulty", "base_area_difficulty", 6, "BattlestationAlertNone", 0, "howtoplay_base_difficulty", True),
]
START_AREA = "Briefing"
START_AREA_NOT_FULL_CREW = "Recruitment"

# Hub camera positions: location index -> (camera position, point looked at). Sub-camera 1 is the
# area's view, sub-camera 2 the close view of a character, halfway to the point.
CAMERAS = {
    0: ((-12, 6, -4), (-12, 1, 6)),
    1: ((0, 5, -2), (0, 1, 9)),
    2: ((7, 4, -8), (14, 1, -8)),
    3: ((7, 4, 0), (14, 1, 0)),
    4: ((7, 4, 8), (14, 1, 8)),
    5: ((34, 12, -84), home_base_dock.DOCK_POSITION),
    6: ((-6, 8, -14), (-12, 1, -10)),
    7: ((40, 70, -120), (0, 0, 0)),  # the cutscene's wide view of the station
}
CAMERA_BLEND_SECONDS = 1.4
CAMERA_SPEED_DIVISOR = 30
# The camera's swoosh: volumes halfway along every move between two area views at least this far
# apart, none close to a view (the camera resting there would sit inside it). They and the camera's
# probe lie on a layer no touch ray asks for.
SWOOSH_LAYER = 2
SWOOSH_MIN_MOVE = 10.0
SWOOSH_CLEARANCE = 3.0
SWOOSH_RADIUS = 1.5
CAMERA_PROBE_RADIUS = 0.5
# The hub's ambience: a move to another area swells it, then it settles again.
AMBIENCE_PARAMETER = "BATTLESTATION_AMBIENCE"
AMBIENCE_HOLD_SECONDS = 4.0
AMBIENCE_DECAY_SECONDS = 6.0

# Skies: field of the flow, object name, model, rotation, ambient intensity, fog colour.
SKIES = [
    ("m_solarSystemEnvironment", "SolarSystem", "models/HubSkySolarSystem.gltf", 0, 2.0, (0.05, 0.05, 0.09, 1)),
    ("m_deepSpaceEnvironment", "DeepSpace", "models/HubSkyDeepSpace.gltf", 90, 1.4, (0.01, 0.01, 0.03, 1)),
    ("m_reravidNebulaEnvironment", "ReravidNebula", "models/HubSkyReravidNebula.gltf", 180, 1.8,
     (0.12, 0.03, 0.08, 1)),
    ("m_alphaCentauriEnvironment", "AlphaCentauri", "models/HubSkyAlphaCentauri.gltf", 270, 2.2,
     (0.12, 0.08, 0.03, 1)),
]

DECK = (-19.0, -14.0, 19.0, 14.0)  # walkable floor: min x, min z, max x, max z
# Furniture the crew walk round: centre, size.
OBSTACLES = [((-12, 0, 6), (4.2, 2, 1.8)), ((-12, 0, 11), (5.2, 2, 1.4)), ((0, 0, 8), (3.2, 2, 3.2)),
             ((14, 0, -8), (1.4, 2, 1.0)), ((14, 0, 0), (1.4, 2, 1.0)), ((14, 0, 8), (1.4, 2, 1.0)),
             ((-12, 0, -10), (6.2, 2, 0.8))]

STARTING_NODES = [(-6 + 2 * i, 0, -6) for i in range(6)]
WALK_NODES = [(x, 0, z) for z in (-12, -4, 3, 12) for x in (-17, -6, 5, 10)]
# Gathering spots: name, style, attract size, slots (position, yaw).
GATHERINGS = [
    ("MessTable", "Seated", 8, [((-13.5, 0, 4.8), 0), ((-12, 0, 4.8), 0), ((-10.5, 0, 4.8), 0),
                                ((-13.5, 0, 7.2), 180), ((-12, 0, 7.2), 180), ((-10.5, 0, 7.2), 180)]),
    ("Sofa", "Seated", 6, [((-13.5, 0, 10.1), 180), ((-12, 0, 10.1), 180), ((-10.5, 0, 10.1), 180)]),
    ("BriefingGroup", "Standing", 7, [((-2, 0, 5), 45), ((2, 0, 5), -45), ((0, 0, 4), 0), ((-1, 0, 11), 160)]),
    ("ConsoleGroup", "Standing", 7, [((10, 0, 4), 90), ((11.5, 0, 5.5), 200), ((11.5, 0, 2.5), -20)]),
]
NUM_EXTRAS = 8
NUM_SITTING_ONLY = 3

# Screens that line the crew up: area, walk positions' centre (a row along x), focus position.
LINE_UPS = {
    "Briefing": ((0, 0, 3), (0, 0, 5.5)),
    "Training": ((10, 0, 0), (12, 0, 0)),
    "CrewGear": ((10, 0, 8), (12, 0, 8)),
}

CUTSCENE = "templates/base/NewGameCutscene.json"
STATS_LINE = "templates/base/MessHallStatsLine.json"
STATS_SEPARATOR = "templates/base/MessHallStatsSeparator.json"
NAV_BUTTONS = ["templates/base/NavButtonFirst.json", "templates/base/NavButtonMiddle.json",
               "templates/base/NavButtonLast.json"]
CAMERA_ANIMATOR = "animation/HubCameraStates.json"
DECK_GEOMETRY = "navigation/InGameBase_Deck.json"


def swoosh_points():
    """The midpoints of the moves between the areas' views that the camera swooshes through."""
    views = [CAMERAS[a[2]][0] for a in AREAS]
    points = []
    for i, a in enumerate(views):
        for b in views[i + 1:]:
            if sum((p - q) ** 2 for p, q in zip(a, b)) < SWOOSH_MIN_MOVE ** 2:
                continue
            mid = tuple((p + q) / 2 for p, q in zip(a, b))
            if any(sum((p - q) ** 2 for p, q in zip(mid, v[0])) < SWOOSH_CLEARANCE ** 2 for v in CAMERAS.values()):
                continue
            if mid not in points:
                points.append(mid)
    return points


def ref(path, component=None):
    r = {"object": path}
    if component:
        r["component"] = component
    return r


def obj(name, position=None, components=None, children=None, active=None, rotation=None, **extra):
    o = {"name": name}
    if active is not None:
        o["active"] = active
    if position is not None:
        o["position"] = [float(c) for c in position]
    if rotation is not None:
        o["rotation"] = [float(c) for c in rotation]
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def pause_menu():
    """The pause menu's openers at the hub: the pad's Start, and the options and help buttons by the bar."""
    path = "Interface/PauseMenu"
    popup = "templates/popups/PauseMenuPopup.json"

    def button(name, position, label, width, labelled=False):
        fields = dict(m_interactionEnabled=True, m_size=[width, 50], m_defaultNamedText=label,
                      m_setDefaultNamedText=True, m_audioEventOnDownPress="UI_BUTTON_DOWN",
                      m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")
        if labelled:
            fields["m_textSetter"] = ref("%s/%s/Label" % (path, name), "MultiFontTextMesh")
        return obj(name, position, layer=5, components=[
            comp("BoxCollider", m_size=[width, 50, 1]), comp("StandardButton", **fields)],
            children=[] if not labelled else [obj("Label", layer=5, components=[
                comp("Renderer"),
                comp("MultiFontTextMesh", data={"fontGroup": "fonts/MainFontGroup.json", "anchor": 4, "maxChars": 64,
                                                "color": [0.95, 0.96, 0.98, 1], "scale": [0.8, 0.8, 1]})])])

    return obj("PauseMenu", components=[
        comp("UIInteractionFilterHookToEvent", m_autoAddRemoveController=True, m_sortEquivalenceLayer=40,
             m_useGamepadButton=True, m_gamepadButton=10),
        comp("ShowPauseMenu", m_pauseButtonHook=ref(path, "UIInteractionFilterHookToEvent"),
             m_pauseMenuPopup=popup),
        comp("NavigationBar", m_optionsButton=ref(path + "/OptionsButton", "StandardButton"),
             m_howToPlayButton=ref(path + "/HelpButton", "StandardButton"),
             m_howToPlaySetter=ref(path + "/HelpButton/Label", "MultiFontTextMesh"), m_pauseMenuPopup=popup)],
        children=[button("OptionsButton", (860, 480, 0), "pause_button", 150),
                  button("HelpButton", (620, 480, 0), "howtoplay_button_help_plain", 300, labelled=True)])


def mess_hall_stats():
    """The campaign's statistics, in a wrapping row on the mess hall's screen."""
    path = "Interface/Screens/MessHallScreen/Stats"
    return obj("Stats", (-860, 400, 0), layer=5, components=[
        comp("FlexHorizontalLayout", m_lineLength=1720, m_lineHeight=44, m_padding=24,
             m_ignoreInactiveObjects=False),
        comp("StatsDisplayText", m_textTemplate=STATS_LINE, m_separatorTemplate=STATS_SEPARATOR,
             m_layout=ref(path, "FlexHorizontalLayout"), m_customActivateDelay=0.08)])


def stats_line():
    return obj("MessHallStatsLine", layer=5, components=[
        comp("Renderer"),
        comp("MultiFontTextMesh", data={"fontGroup": "fonts/MainFontGroup.json", "anchor": 4, "maxChars": 96,
                                        "color": [0.95, 0.96, 0.98, 1], "scale": [0.8, 0.8, 1]})])


def stats_separator():
    return obj("MessHallStatsSeparator", layer=5, components=[
        comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="tint_fill",
             m_dimensions=[4, 28], m_color=[0.6, 0.7, 0.8, 1], m_anchor=4)])


def check_tables():
    problems = []
    if len(STARTING_NODES) < LARGEST_CREW:
        problems.append("fewer starting nodes than the largest crew")
    seats = sum(len(g[3]) for g in GATHERINGS if g[1] == "Seated")
    if seats < NUM_SITTING_ONLY:
        problems.append("fewer seats than extras that only sit")
    if len(WALK_NODES) + sum(len(g[3]) for g in GATHERINGS) <= NUM_EXTRAS:
        problems.append("fewer positions than extras")
    if problems:
        raise SystemExit("tools/base/home_base.py: " + "; ".join(problems))


def camera_objects():
    cams, instructions = [], []
    for location, (pos, look) in sorted(CAMERAS.items()):
        for sub in (1, 2):
            p = pos if sub == 1 else tuple((a + b) / 2 for a, b in zip(pos, look))
            name = "Location%d_Sub%d" % (location, sub)
            cams.append(obj(name, p, [comp("VirtualCamera", m_lookAt=ref("HubCameraRig/%s/Target" % name),
                                           m_fieldOfView=50, m_nearClipPlane=0.3, m_farClipPlane=4000,
                                           m_blendInSeconds=CAMERA_BLEND_SECONDS)],
                            [obj("Target", tuple(b - a for a, b in zip(p, look)))], enabled_note=None))
            instructions.append({"m_locationIndex": location, "m_subCameraIndex": sub,
                                 "m_camera": ref("HubCameraRig/" + name, "VirtualCamera")})
    for c in cams:
        c.pop("enabled_note", None)
    return cams, instructions


def scene():
    check_tables()
    areas = [obj(a[0], components=[
        comp("BattleStationArea", m_associatedScreen=ref("Interface/Screens/%sScreen" % a[0], "UIScreen"),
             m_screenTitle=a[1], m_targetCameraIndex=a[2], m_alertInformation=ref("Areas/" + a[0], a[3]),
             m_minResearchBeforeUnlock=a[4], m_howToPlayRef=a[5], m_alwaysShowInDLCCampaigns=a[6]),
        comp(a[3])]) for a in AREAS]
    screen_names = ["%sScreen" % a[0] for a in AREAS] + ["DebriefScreen", "CutsceneScreen (Disable)",
                                                       "CreditsScreen", end_game_screen.ROLL_SCREEN_NAME]
    screens = [obj(n, active=False, components=[comp("UIScreen")]) for n in screen_names]
    debriefing_screen.check_tables(LARGEST_CREW)
    debriefing_screen.add_to_screen(next(s for s in screens if s["name"] == "DebriefScreen"))
    for area, (centre, focus) in LINE_UPS.items():
        screen = next(s for s in screens if s["name"] == area + "Screen")
        base = "Interface/Screens/%sScreen/LineUp" % area
        walk = [obj("Walk%d" % i, (centre[0] - 2.5 + i, 0, centre[2]), rotation=(0, 180, 0))
                for i in range(LARGEST_CREW + 1)]
        start = [obj("Start%d" % i, (centre[0] - 2.5 + i, 0, -13.5)) for i in range(LARGEST_CREW + 1)]
        screen["children"] = [obj("LineUp", components=[comp(
            "BattleStationCrewMovementArea",
            m_startingPositions=[ref("%s/%s" % (base, s["name"])) for s in start],
            m_walkPositions=[ref("%s/%s" % (base, w["name"])) for w in walk],
            m_focusPosition=ref(base + "/Focus"))], children=walk + start + [obj("Focus", focus)])]
    crew_gear_screen.add_to_screen(next(s for s in screens if s["name"] == "CrewGearScreen"), "Navigation")
    mess_hall = next(s for s in screens if s["name"] == "MessHallScreen")
    mess_hall.setdefault("children", []).append(mess_hall_stats())
    cams, instructions = camera_objects()
    skies = []
    for field, name, model, rotation, intensity, fog in SKIES:
        skies.append(obj(name, active=False, components=[comp(
            "BattlestationEnvironment", m_skyBoxRotation=rotation, m_skyboxIntensityMultiplier=intensity,
            m_fogColor=list(fog), m_sky=ref("Skies/%s/Sky" % name, "Skybox"),
            m_ambientLight=ref("Ambient", "Light"), m_fogCamera=ref("HubCamera", "Camera"))],
            children=[obj("Sky", layer=10, components=[comp("Skybox", m_model=model, m_distance=3000)])]))
    gatherings = []
    for name, style, attract, slots in GATHERINGS:
        gatherings.append(obj(name, slots[0][0], [comp(
            "BattleStationCongregationArea", m_numberOfSlots=len(slots), m_animationStyle=style,
            m_attractSize=attract, m_slotPositions=[ref("Crew/Gatherings/%s/Slot%d" % (name, i))
                                                    for i in range(len(slots))])],
            [obj("Slot%d" % i, tuple(p - q for p, q in zip(pos, slots[0][0])), rotation=(0, yaw, 0))
             for i, (pos, yaw) in enumerate(slots)]))
    flow_fields = dict(
        m_battleStation=ref("Station"), m_npcs=ref("Crew/Extras"), m_ambientFighters=ref("AmbientFighters"),
        m_debriefScreen=ref("Interface/Screens/DebriefScreen", "UIScreen"),
        m_debriefingScreen=ref("Interface/Screens/DebriefScreen", "DebriefingScreenController"),
        m_navigation=ref("Navigation", "BattleStationNavigation"),
        m_startArea=ref("Areas/" + START_AREA, "BattleStationArea"),
        m_startAreaNotFullCrew=ref("Areas/" + START_AREA_NOT_FULL_CREW, "BattleStationArea"),
        m_cutsceneScreen=ref("Interface/Screens/CutsceneScreen (Disable)", "UIScreen"),
        m_creditsScreen=ref("Interface/Screens/CreditsScreen", "UIScreen"),
        m_wormholeDrive=ref("Station/WormholeDrive"), m_letterbox=ref("Letterbox"), m_cameras=[ref("HubCamera")],
        m_shipUpgradeScreen=ref("DockShip", "ShipUpgradeScreenShip"))
    for field, name, *_ in SKIES:
        flow_fields[field] = ref("Skies/" + name, "BattlestationEnvironment")
    objects = [
        obj("InGameBase", components=[comp("StartFromCorrectScene", m_sceneToLoad="InitialLoad")]),
        obj("GameSpeed", components=[comp("GameSpeedTimeManager", m_nonInstantTimeScaleMovementRealtime=3)]),
        # The controller's vibration: a purchase at the dock or the crew gear screen stamps it.
        obj("ControllerRumble", components=[comp("ControllerRumble")]),
        obj("Interface", components=[
            comp("UIInteractionStack"), comp("UIOcclusionManager"),
            # The hub's screens take a controller: its filters are on the controller stack.
            comp("GamepadEventGenerator"),
            comp("EnableInputEventGenerators", m_generators=[ref("Interface", "GamepadEventGenerator")],
                 m_useControllerStack=True),
            # The wheel still reaches the controller stack, where the lists' wheel filters hear it.
            comp("MouseWheelEventGenerator"),
            comp("UIScreenManager", m_displayableScreens=[ref("Interface/Screens/" + n, "UIScreen")
                                                          for n in screen_names])],
            children=[obj("Screens", children=screens),
                      obj("NavigationBar", components=[comp("LayoutGrid", m_numberOfColumns=len(AREAS),
                                                            m_useFixedSpacing=True, m_fixedSpacingX=190)]),
                      obj("Transitioning", active=False), pause_menu()]),
        obj("Flow", components=[comp("BattleStationGameFlow", **flow_fields)]),
        obj("Navigation", components=[comp(
            "BattleStationNavigation", m_selectableAreas=[ref("Areas/" + a[0], "BattleStationArea") for a in AREAS],
            m_navButtonPrefabs=NAV_BUTTONS, m_layoutGrid=ref("Interface/NavigationBar", "LayoutGrid"),
            m_battleStationCameraAnimator=ref("HubCameraRig", "Animator"),
            m_enableWhileTransitioning=ref("Interface/Transitioning"), m_navigationBar=ref("Interface/PauseMenu"),
            m_ambientAudioRefresh=ref("Navigation", "DecayingGlobalAudioParameter")),
            comp("DecayingGlobalAudioParameter", m_parameterName=AMBIENCE_PARAMETER,
                 m_holdSeconds=AMBIENCE_HOLD_SECONDS, m_decaySeconds=AMBIENCE_DECAY_SECONDS)]),
        obj("Areas", children=areas),
        obj("HubCamera", CAMERAS[1][0], tag="MainCamera", components=[
            comp("Camera", m_fieldOfView=50, m_nearClipPlane=0.3, m_farClipPlane=4000, m_clearFlags="SolidColor",
                 m_backgroundColor=[0.02, 0.02, 0.05, 1]),
            comp("CameraBrain", m_camera=ref("HubCamera", "Camera"), m_defaultBlendSeconds=CAMERA_BLEND_SECONDS),
            # Touches reach the crew and the world through the hub's view, as aboard the ship.
            comp("UIInteractionCamera", m_camera=ref("HubCamera", "Camera"), m_raycastLayers=WORLD_TOUCH_LAYERS),
            comp("BattleStationCameraSwooshAudio", m_mainCamera=ref("HubCamera", "CameraBrain"),
                 m_speedDivisorAudioParameter=CAMERA_SPEED_DIVISOR),
            comp("RigidBody", m_isKinematic=True, m_useGravity=False)],
            children=[obj("TopBarLocation", (-14, 8, 20)),
                      obj("SwooshProbe", layer=SWOOSH_LAYER, components=[
                          comp("SphereCollider", m_isTrigger=True, m_radius=CAMERA_PROBE_RADIUS)])]),
        obj("CameraSwooshes", children=[
            obj("Swoosh%d" % i, p, layer=SWOOSH_LAYER, components=[
                comp("SphereCollider", m_isTrigger=True, m_radius=SWOOSH_RADIUS), comp("SwooshAudioTrigger")])
            for i, p in enumerate(swoosh_points())]),
        obj("HubCameraRig", components=[
            comp("Animator", m_stateMachine=CAMERA_ANIMATOR),
            comp("StateDrivenCamera", m_animator=ref("HubCameraRig", "Animator"),
                 m_brain=ref("HubCamera", "CameraBrain"), m_instructions=instructions)], children=cams),
        obj("Skies", children=skies),
        obj("Sun", rotation=(55, 30, 0), components=[comp("Light", m_type="Directional", m_intensity=0.9)]),
        obj("Ambient", components=[comp("Light", m_type="Ambient", m_color=[0.4, 0.4, 0.45, 1], m_intensity=2.0)]),
        obj("Station", components=[comp("ModelPlacement", m_model="models/HomeBaseStation.gltf")], children=[
            obj("Exterior", (0, -12, 30), components=[comp("ModelPlacement", m_model="models/SpaceStation.gltf")]),
            obj("WormholeDrive", (0, -12, 62), active=False,
                components=[comp("ModelPlacement", m_model="models/JumpGate.gltf")])]),
        home_base_dock.dock_ship(ref, obj, comp),
        obj("AmbientFighters", children=[
            obj("Fighter%d" % i, (-40 + 40 * i, 10 + 5 * i, 60), components=[
                comp("ModelPlacement", m_model="models/Fighter.gltf")]) for i in range(3)]),
        obj("Letterbox", active=False),
        debriefing_screen.tv(),
        debriefing_screen.mess_hall_music("HubCamera"),
        debriefing_screen.stage(),
        obj("Crew", children=[
            obj("Deck", components=[comp("NavMeshArea", m_isBattlestation=True),
                                    comp("NavMeshSurface", m_geometry=DECK_GEOMETRY)]),
            obj("IdleNavigation", components=[comp(
                "BattleStationCrewIdleNavigation", m_walkNodes=[[float(c) for c in n] for n in WALK_NODES],
                m_congregationAreas=[ref("Crew/Gatherings/" + g[0], "BattleStationCongregationArea")
                                     for g in GATHERINGS])]),
            obj("Gatherings", children=gatherings),
            obj("Members", components=[comp(
                "BattleStationCrewSpawner", m_crewMemberPrefab=crew_gear_screen.HUB_CREW_TEMPLATE,
                m_startingNodes=[ref("Crew/Members/Start%d" % i) for i in range(len(STARTING_NODES))],
                m_navMeshArea=ref("Crew/Deck", "NavMeshArea"),
                m_idleNavigation=ref("Crew/IdleNavigation", "BattleStationCrewIdleNavigation"),
                m_mainCamera=ref("HubCamera", "Camera"))],
                children=[obj("Start%d" % i, n) for i, n in enumerate(STARTING_NODES)]),
            obj("Extras", components=[comp(
                "BattleStationCrewNPCSpawner", m_npcPrefab="templates/crew/CrewMember.json",
                m_navMeshArea=ref("Crew/Deck", "NavMeshArea"),
                m_idleNavigation=ref("Crew/IdleNavigation", "BattleStationCrewIdleNavigation"),
                m_numNPCs=NUM_EXTRAS, m_numSittingOnly=NUM_SITTING_ONLY)]),
        ]),
    ]
    end_game_screen.dress(screens, objects, LARGEST_CREW)
    hub = sys.modules[__name__]
    scene = recruitment_screen.dress(hub, briefing_room.dress(hub, {"objects": objects}), briefing_room._find)
    scene = training_screen.dress(scene, briefing_room._find)
    return ship_upgrade_screen.dress(difficulty_screen.dress(hub, scene, briefing_room._find))


def deck_geometry():
    x0, z0, x1, z1 = DECK
    return {"type": "NavMeshGeometry", "fields": {
        "m_settings": {"m_agentRadius": 0.3, "m_agentHeight": 1.8, "m_agentClimb": 0.3, "m_cellSize": 0.1,
                       "m_cellHeight": 0.1},
        "m_vertices": [[x0, 0.0, z0], [x0, 0.0, z1], [x1, 0.0, z1], [x1, 0.0, z0]],
        "m_triangles": [0, 1, 2, 0, 2, 3],
        "m_cutVolumes": [{"m_center": [float(c) for c in centre], "m_size": [float(s) for s in size]}
                         for centre, size in OBSTACLES]}}


def camera_animator():
    return {"type": "AnimationStateMachine", "name": "HubCameraStates", "fields": {
        "m_parameters": [{"m_name": "LocationIndex", "m_type": "Int"}, {"m_name": "SubCameraIndex", "m_type": "Int"},
                         {"m_name": "Cut", "m_type": "Trigger"}],
        "m_layers": [{"m_name": "Base", "m_defaultState": "Hub", "m_states": [{"m_name": "Hub", "m_clip": ""}]}]}}


def nav_button(name):
    return {"root": obj(name, layer=5, components=[
        comp("BoxCollider", m_size=[180, 56, 1]),
        comp("TwoStateButton", m_interactionEnabled=True, m_size=[180, 56],
             m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK")],
        children=[obj("Badge", (80, 24, -1), components=[comp(
            "AlertNotificationDisplay", m_hierarchy=ref("Badge/Shown"),
            m_sprites=[ref("Badge/Shown/Minor"), ref("Badge/Shown/Major")])],
            children=[obj("Shown", active=False, children=[obj("Minor"), obj("Major")])])])}


# The new-game cutscene: step kind and fields, in playing order.
CUTSCENE_STEPS = [
    ("CutsceneInstructionStart", {}),
    ("CutsceneInstructionChangeEnvironment", {"m_targetArea": "SolarSystem"}),
    ("CutsceneSetNumberedCamera", {"m_index": 7, "m_subIndex": 1}),
    ("CutsceneInstructionEnableCameras", {}),
    ("CutsceneInstructionHideWormholeDrive", {"m_hide": False}),
    ("CutsceneInstructionCommanderSpeech", {"m_text": "base_intro_commander_1", "m_textLength": 4.0, "m_delay": 3.5}),
    ("CutsceneInstructionWait", {"m_time": 0.5}),
    ("CutsceneInstructionCommanderSpeech", {"m_text": "base_intro_commander_2", "m_textLength": 4.0, "m_delay": 3.5}),
    ("CutsceneInstructionHideWormholeDrive", {"m_hide": True}),
    ("CutsceneSetNumberedCamera", {"m_index": 0, "m_subIndex": 1}),
    ("CutsceneInstructionCommanderSpeech", {"m_text": "base_intro_commander_3", "m_textLength": 4.0, "m_delay": 3.0}),
    ("CutsceneInstructionLetterBox", {"m_showLetterBox": False}),
    ("CutsceneInstructionFinish", {"m_goToCredits": False}),
]


def cutscene(playlist=CUTSCENE_STEPS, name="NewGameCutscene"):
    steps = []
    for i, (kind, fields) in enumerate(playlist):
        fields = dict(fields)
        if kind == "CutsceneInstructionFinish":
            fields["m_cutsceneRoot"] = ref("")
        steps.append(obj("Step%02d" % i, components=[comp(kind, **fields)]))
    return {"root": obj(name, components=[
        comp("InstructionRunner", m_runStyle="Manual"),
        comp("CutscenePlaylist", m_instructionRunner=ref("", "InstructionRunner"),
             m_allInstructions=[ref("Steps/Step%02d" % i, kind) for i, (kind, _) in enumerate(playlist)])],
        children=[obj("Steps", children=steps)])}


def dump(value):
    return json.dumps(value, indent=1) + "\n"


def outputs():
    files = {"scenes/InGameBase.json": dump(scene()), DECK_GEOMETRY: dump(deck_geometry()),
             CAMERA_ANIMATOR: dump(camera_animator()), CUTSCENE: dump(cutscene()),
             end_game_screen.FINAL_CUTSCENE: dump(cutscene(end_game_screen.FINAL_CUTSCENE_STEPS, "FinalCutscene")),
             STATS_LINE: dump({"root": stats_line()}), STATS_SEPARATOR: dump({"root": stats_separator()}),
             home_base_dock.LIVERY_MATERIAL: dump(home_base_dock.material()),
             home_base_dock.BOOTH_TEMPLATE: dump(home_base_dock.booth_template(ref, obj, comp))}
    for path in NAV_BUTTONS:
        files[path] = dump(nav_button(os.path.splitext(os.path.basename(path))[0]))
    files.update(briefing_room.outputs(sys.modules[__name__], dump))
    files.update(in_mission_map.outputs(sys.modules[__name__], dump))
    files.update({path: dump(value) for path, value in crew_gear_screen.templates().items()})
    files.update(recruitment_screen.outputs(sys.modules[__name__], dump))
    files.update(difficulty_screen.outputs(sys.modules[__name__], dump))
    files.update(ship_upgrade_screen.outputs(dump))
    files.update(training_screen.outputs(dump))
    files.update(pause_crew_figure.outputs(dump))
    for path, value in list(debriefing_screen.templates().items()) + list(debriefing_screen.news_files().items()):
        files[path] = value if isinstance(value, bytes) else dump(value)
    return files


def main():
    return generated_files.run(outputs(), "tools/base/home_base.py", "change its tables and run it again")


if __name__ == "__main__":
    sys.exit(main())
