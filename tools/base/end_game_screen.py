"""The end of the campaign at the home base: the hub's "CreditsScreen" shows the victories (one card
per listed ending or champion defeated, with its title, the picture of the winning ship and crew,
the ship's name and the crew's panels, under the win cameras taken in turn), then the
"CreditsRollScreen" rolls the credits and returns to the main menu. Written by
tools/base/home_base.py with the rest of the hub."""
from ui_nodes import comp, obj, ref  # noqa: E402
import crew_gear_screen  # noqa: E402

SCREEN = "Interface/Screens/CreditsScreen"
ROLL_SCREEN_NAME = "CreditsRollScreen"
ROLL_SCREEN = "Interface/Screens/" + ROLL_SCREEN_NAME
SPRITES = "sprites/InterfaceSprites.json"
# The completions shown and their titles; a champion defeat's title names the champion as {0}.
ENDINGS = [("C04_M01", "endgame_title_c04_m01")]
CHAMPION_TITLE = "endgame_title_champion"
TIME_PER_COMPLETION = 4.0
PICTURE_SIZE = 400
# Wide enough for the longest ship name the shipyard gives.
SHIP_NAME_PANEL = (560, 72)
# The win cameras: position, point looked at. Above every hub camera, so an active one is live.
WIN_CAMERAS = [((-30, 25, -60), (0, 0, 0)), ((30, 10, -40), (0, -12, 30)), ((0, 45, 20), (0, -12, 30))]
WIN_CAMERA_PRIORITY = 50
# The campaign's last win (C04_M01's cutscene rig): the commander's farewell over the station, then
# the victories and the credits.
FINAL_CUTSCENE = "templates/base/FinalCutscene.json"
FINAL_CUTSCENE_STEPS = [
    ("CutsceneInstructionStart", {}),
    ("CutsceneInstructionChangeEnvironment", {"m_targetArea": "SolarSystem"}),
    ("CutsceneSetNumberedCamera", {"m_index": 7, "m_subIndex": 1}),
    ("CutsceneInstructionEnableCameras", {}),
    ("CutsceneInstructionCommanderSpeech", {"m_text": "base_final_commander_1", "m_textLength": 4.0, "m_delay": 3.0}),
    ("CutsceneInstructionWait", {"m_time": 0.5}),
    ("CutsceneInstructionCommanderSpeech", {"m_text": "base_final_commander_2", "m_textLength": 4.0, "m_delay": 3.0}),
    ("CutsceneInstructionFinish", {"m_goToCredits": True}),
]
# The roll: line spacing, speed, delay before it moves, the height at which the music fades.
ROLL = {"spacing": 110, "speed": 90, "delay": 1.5, "fader": 700}


def _text(name, position, scale, max_chars, colour=(1, 1, 1, 1)):
    return obj(name, position, [comp("Renderer"), comp("MultiFontTextMesh", data={
        "fontGroup": "fonts/MainFontGroup.json", "anchor": 4, "maxChars": max_chars, "color": list(colour),
        "scale": [scale, scale, 1]})])


def crew_panel(index):
    return {"template": crew_gear_screen.TEMPLATES["panel"], "name": "Crew%d" % index,
            "position": [float(-620 + 310 * index), -330.0, 0.0]}


def skip(path):
    return obj("Skip", (820, -470, -8), [comp(
        "CreditsSkip", m_autoAddRemoveController=True, m_sortEquivalenceLayer=1,
        m_radialSprite=ref(path + "/Skip/Progress", "RadialFillSprite"), m_maxTime=4)], children=[
        obj("Progress", active=False, components=[comp(
            "RadialFillSprite", m_collection=SPRITES, m_spriteName="tag_ring", m_anchor=4)])])


def victories_components(largest_crew):
    return [comp(
        "EndGameSequenceShowVictories", m_missionEndingsToShow=[e[0] for e in ENDINGS],
        m_missionEndingTitles=[e[1] for e in ENDINGS], m_championEndTitle=CHAMPION_TITLE,
        m_titleTextSetter=ref(SCREEN + "/Card/Title", "MultiFontTextMesh"),
        m_shipNameTextSetter=ref(SCREEN + "/Card/ShipName", "MultiFontTextMesh"),
        m_renderer=ref(SCREEN + "/Card/Picture", "Renderer"), m_timePerCompletion=TIME_PER_COMPLETION,
        m_showHierarchy=ref(SCREEN + "/Card"),
        m_crewDetails=[ref(SCREEN + "/Card/Crew/Crew%d" % i, "BattleStationCrewPanel") for i in range(largest_crew)],
        m_creditsScreen=ref(ROLL_SCREEN, "UIScreen"),
        m_WinSequenceCameras=[ref("WinCameras/Win%d" % i) for i in range(len(WIN_CAMERAS))],
        m_letterbox=ref("Letterbox"), m_creditsSkip=ref(SCREEN + "/Skip", "CreditsSkip"))]


def card(largest_crew):
    return obj("Card", active=False, children=[
        _text("Title", (0, 420, -6), 1.6, 64, (1, 0.88, 0.64, 1)),
        # Between the title and the ship's name, clear of both.
        obj("Picture", (0, 150, -4), [comp("QuadMesh"),
                                     comp("Renderer", m_sharedMaterial="materials/CrewCardPortrait.json")],
            scale=[float(PICTURE_SIZE), float(PICTURE_SIZE), 1.0]),
        # The name sits on a panel of its own: the station and the sky behind it are often as light.
        crew_gear_screen.panel_fill("ShipNamePanel", (0, -140, -5), SHIP_NAME_PANEL),
        _text("ShipName", (0, -140, -6), 1.2, 48),
        obj("Crew", children=[crew_panel(i) for i in range(largest_crew)])])


def roll_children():
    lines = ROLL_SCREEN + "/Roll/Moving/Lines"
    # The roll reads on a panel of its own; covers above and below hide the lines outside it.
    def fill(name, position, scale):
        return obj(name, position, [comp("Sprite", m_collection=SPRITES, m_spriteName="panel_fill",
                                         m_scale=list(scale), m_color=[1, 1, 1, 1])])
    return [
        obj("Panel", (0, 0, 6), [comp("SlicedSprite", m_collection=SPRITES, m_spriteName="panel",
                                      m_dimensions=[900, 1120], m_color=[1, 1, 1, 1], m_anchor=4)]),
        fill("CoverTop", (0, 400, -4), (110, 40, 1)), fill("CoverBottom", (0, -380, -4), (110, 45, 1)),
        obj("Roll", (0, 0, -2), [comp("CreditsScroller", m_nodeToScroll=ref(ROLL_SCREEN + "/Roll/Moving"),
                                      m_speedToScrollAt=ROLL["speed"], m_preScrollDelay=ROLL["delay"])],
            children=[obj("Moving", children=[obj("Lines", (0, -420, 0), [
                comp("LayoutGrid", m_numberOfColumns=1, m_useFixedSpacing=True, m_fixedSpacingX=600,
                     m_fixedSpacingY=ROLL["spacing"], m_horizontalAlignment="Centre"),
                comp("CreditsPopulator", m_allCredits=["credits/Credits_Main.json", "credits/Credits_Demo.json"],
                     m_logoTemplate="templates/menu/CreditsLogo.json",
                     m_entryTemplate="templates/menu/CreditsEntry.json",
                     m_headerTemplate="templates/menu/CreditsHeader.json",
                     m_layoutGrid=ref(lines, "LayoutGrid"), m_yPosFaderEnable=ROLL["fader"])])])]),
        skip(ROLL_SCREEN)]


def win_cameras():
    cams = []
    for i, (p, look) in enumerate(WIN_CAMERAS):
        cams.append({"name": "Win%d" % i, "active": False, "position": [float(c) for c in p],
                     "components": [comp("VirtualCamera", m_priority=WIN_CAMERA_PRIORITY,
                                         m_lookAt=ref("WinCameras/Win%d/Target" % i), m_fieldOfView=50,
                                         m_nearClipPlane=0.3, m_farClipPlane=4000, m_blendInSeconds=1.0)],
                     "children": [{"name": "Target", "position": [float(b - a) for a, b in zip(p, look)]}]})
    return {"name": "WinCameras", "children": cams}


def dress(screens, objects, largest_crew):
    """Gives the hub's credits screen the victories and adds the roll's screen; the win cameras go
    beside the hub's own."""
    screen = next(s for s in screens if s["name"] == "CreditsScreen")
    screen["components"].extend(victories_components(largest_crew))
    screen.setdefault("children", []).extend([card(largest_crew), skip(SCREEN)])
    roll = next(s for s in screens if s["name"] == ROLL_SCREEN_NAME)
    roll["components"].append(comp("CreditsScreen", m_credits=ref(ROLL_SCREEN + "/Roll/Moving/Lines",
                                                                   "CreditsPopulator"),
                                   m_skip=ref(ROLL_SCREEN + "/Skip", "CreditsSkip")))
    roll.setdefault("children", []).extend(roll_children())
    objects.append(win_cameras())

