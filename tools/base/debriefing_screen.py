"""The home base's debriefing screen and TV news, for tools/base/home_base.py: the screen's objects
under "Interface/Screens/DebriefScreen" (stage hierarchies, layouts, buttons, cameras, fader, the
returning crew's positions, delays), the templates of its lines and cards, the TV in the mess hall,
the news catalogue (content/news) and the news pictures, all from the tables below.

The crew walk home from one start position to one end position each, indexed by the member's place
in the crew list: there are as many as the largest crew (the content check refuses fewer).
"""
import os
import sys
from ui_nodes import comp, obj, ref  # noqa: E402
from png_image import png  # noqa: E402

SCREEN = "Interface/Screens/DebriefScreen"
STAGE = "DebriefingStage"
INTERFACE_POSITION = (0, 0, 0)  # drawn by the hub's interface camera, as the other screens
TEMPLATES = {
    "objective": "templates/debrief/ObjectiveLine.json",
    "optional": "templates/debrief/OptionalObjectiveLine.json",
    "champion": "templates/debrief/ChampionLine.json",
    "crew": "templates/debrief/CrewCard.json",
    "skill": "templates/debrief/SkillCard.json",
    "unlock": "templates/debrief/UnlockCard.json",
    "ability": "templates/debrief/NewAbilityLabel.json",
}
UI_LAYER = 5
SHIP_STATUS_DELAY = 1.0
PRE_OBJECTIVE_APPEAR = 0.5
INTER_CREW_DELAY = 0.2
CAMERA_PRIORITY = 20
# Debriefing cameras: field, object name, position, point looked at (the mess hall and its door).
CAMERAS = [
    ("m_missionResultCamera", "MissionResultCamera", (-12, 5, -2), (-12, 1.5, 6)),
    ("m_shipStatusCamera", "ShipStatusCamera", (0, 30, -60), (0, 0, 0)),
    ("m_crewStatusCamera", "CrewStatusCamera", (-10, 4, -8), (-12, 1, 2)),
    ("m_crewUnlockedCamera", "CrewUnlockedCamera", (-14, 4, -6), (-12, 1, 4)),
    ("m_rescuedCrewCamera", "RescuedCrewCamera", (-8, 3, -4), (-12, 1, 2)),
]
# Where the crew walk home: from the mess hall's door to a row in front of the tables.
RETURNING_START = [(-7 + 0.8 * i, 0, -12.5) for i in range(5)]
RETURNING_END = [(-15 + 1.5 * i, 0, 1.5) for i in range(5)]

# The mess hall's music: its tracks by how the last mission went, heard clearly with the hub camera
# near the hall and muffled from the far areas.
MESS_HALL_MUSIC = "MessHallMusic"
MESS_HALL_MUSIC_POSITION = (-12, 2, 6)
MESS_HALL_MUSIC_EVENTS = {
    "m_musicEventNameStandard": ["MESSHALL_MUSIC_START"],
    "m_musicEventNameDowner": ["MESSHALL_MUSIC_SAD"],
    "m_musicEventNamePositive": ["MESSHALL_MUSIC_START_POSITIVE"],
    "m_musicEventNameNeutral": ["MESSHALL_MUSIC_NEUTRAL"],
}
MESS_HALL_MUSIC_END = "MESSHALL_MUSIC_STOP"
MESS_HALL_FILTER_DISTANCE = (12.0, 40.0)

# The TV on the mess hall's wall, and the ticker's run in its own units.
TV_POSITION = (-12, 4.2, 13.4)
TV_SCALE = 0.01
TICKER = {"m_movementSpeed": 60.0, "m_maxX": 190.0, "m_minX": -190.0, "m_padding": 15.0}

# News items: identifier, ticker key, formatting, middle picture, background colour, English, Japanese.
NEWS = [
    ("News_LegendaryCrewDeath", "CrewMemberNameRoleShipName", "CrewPortrait", (90, 20, 30),
     "Legend lost: {0}, {1} of the {2}, did not come home", "伝説の喪失：{2}の{1}、{0}が帰還せず"),
    ("News_HighLevelCrewDeath", "CrewMemberNameRole", "CrewPortrait", (80, 30, 40),
     "Veteran {1} {0} killed in action", "ベテラン{1}の{0}が戦死"),
    ("News_RegularCrewDeath", "CrewMemberShipName", "CrewPortrait", (60, 40, 50),
     "{0} of the {1} lost on duty", "{1}の{0}が任務中に死亡"),
    ("News_RegularCrewDeathMulti", "CrewMemberShipName", "CrewPortrait", (60, 30, 40),
     "Heavy losses: {0} among the fallen of the {1}", "大きな損害：{1}の戦死者に{0}も"),
    ("News_ShipLost", "ShipName", "None", (110, 30, 20),
     "The {0} is lost with all hands", "{0}が乗員もろとも失われる"),
    ("News_ShipLostSurvivors", "ShipName", "None", (110, 60, 20),
     "The {0} is lost, but some of its crew made it home", "{0}は失われたが、一部の乗員が帰還"),
    ("News_ShipLostSurvivorsAll", "ShipName", "ShipPortrait", (110, 90, 20),
     "The {0} is lost, every crew member safe", "{0}は失われたが、乗員は全員無事"),
    ("News_ShipLostFailure", "ShipName", "None", (120, 20, 20),
     "Disaster: the {0} and its crew lost, the mission failed", "大惨事：{0}と乗員を失い、任務は失敗"),
    ("News_ShipLostSurvivorsFailure", "ShipName", "None", (120, 50, 20),
     "The {0} lost and its mission failed; survivors return", "{0}を失い任務失敗、生存者が帰還"),
    ("News_ShipLostSurvivorsAllFailure", "ShipName", "ShipPortrait", (120, 80, 20),
     "The {0} lost and its mission failed, yet every crew member returns",
     "{0}を失い任務失敗、それでも乗員は全員帰還"),
    ("News_CrewRescued", "CrewMemberName", "CrewPortrait", (30, 90, 60),
     "{0} rescued and back at the station", "{0}が救出され、基地に帰還"),
    ("News_ChampionDefeated", "ChampionNameShipName", "Champion", (30, 70, 110),
     "{0} defeated by the {1}", "{0}、{1}に敗れる"),
    ("News_ChampionEncountered", "ChampionName", "Champion", (70, 40, 110),
     "{0} sighted: the fleet is warned", "{0}を確認：艦隊に警戒令"),
    ("News_ChampionDefeatedAndroid", "ChampionNameShipName", "Champion", (30, 90, 110),
     "Android commander {0} destroyed by the {1}", "アンドロイド指揮官{0}、{1}により撃破"),
    ("News_ChampionEncounteredAndroid", "ChampionName", "Champion", (60, 60, 120),
     "Android commander {0} seen near Alpha Centauri", "アンドロイド指揮官{0}をアルファ・ケンタウリ付近で確認"),
    ("News_NewUnlocksCrew", "None", "None", (40, 100, 80),
     "New crew gear reaches the station's stores", "新しい乗員装備が基地の倉庫に到着"),
    ("News_NewUnlocksShip", "ShipName", "ShipPortrait", (40, 80, 110),
     "New ship systems ready for fitting to the {0}", "{0}に搭載できる新しい艦システムが完成"),
    ("News_MostlyWins", "ShipName", "ShipAndCrewPortrait", (30, 100, 40),
     "Winning streak: the {0} and its crew carry the fight", "連勝：{0}と乗員が戦いを牽引"),
    ("News_MostlyLosses", "ShipName", "ShipAndCrewPortrait", (100, 70, 30),
     "Hard times for the {0}: command asks for patience", "{0}に試練の時：司令部は忍耐を求める"),
    # The missions' own stories.
    ("News_C01_M01_Complete", "ShipName", "ShipAndCrewPortrait", (30, 90, 120),
     "The {0} clears the first patrol route", "{0}、最初の哨戒航路を確保"),
    ("News_C01_M01_Fail", "ShipName", "None", (100, 50, 40),
     "The {0} turned back from its first patrol", "{0}、最初の哨戒から撤退"),
]
# The controller's fields and the items they file.
NEWS_FIELDS = {
    "m_legendaryCrewDeathNews": "News_LegendaryCrewDeath", "m_highLevelCrewDeathNews": "News_HighLevelCrewDeath",
    "m_regularCrewDeathNews": "News_RegularCrewDeath", "m_regularCrewDeathNewsMulti": "News_RegularCrewDeathMulti",
    "m_shipLostNews": "News_ShipLost", "m_shipLostNewsSurvivors": "News_ShipLostSurvivors",
    "m_shipLostNewsSurvivorsAll": "News_ShipLostSurvivorsAll", "m_shipLostNewsFailure": "News_ShipLostFailure",
    "m_shipLostNewsSurvivorsFailure": "News_ShipLostSurvivorsFailure",
    "m_shipLostNewsSurvivorsAllFailure": "News_ShipLostSurvivorsAllFailure", "m_crewRescuedNews": "News_CrewRescued",
    "m_championDefeatedNews": "News_ChampionDefeated", "m_championEncounteredNews": "News_ChampionEncountered",
    "m_championDefeatedNewsAndroid": "News_ChampionDefeatedAndroid",
    "m_championEncounteredNewsAndroid": "News_ChampionEncounteredAndroid",
    "m_newUnlocksCrew": "News_NewUnlocksCrew", "m_newUnlocksShip": "News_NewUnlocksShip",
    "m_mostlyWinsNews": "News_MostlyWins", "m_mostlyLossesNews": "News_MostlyLosses",
}
NEWS_MASTER_LIST = "news/NewsTickerMasterList.json"
NEWS_FRONT = "textures/news/NewsFront.png"


def text(name, position, key=None, scale=1.0, anchor=4, max_chars=48, colour=(0.95, 0.96, 0.98, 1), active=None):
    components = [comp("Renderer"), comp("MultiFontTextMesh", data={
        "fontGroup": "fonts/MainFontGroup.json", "anchor": anchor, "maxChars": max_chars,
        "color": list(colour), "scale": [scale, scale, 1]})]
    if key:
        components.append(comp("TextSetterLanguageText", m_key=key))
    return obj(name, position, components, active=active)


def icon(name, position, sprite, active=None, size=0.6):
    return obj(name, position, [comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_spriteName=sprite,
                                     m_scale=[size, size, 1])], active=active)


def picture(name, position, size, active=None):
    return obj(name, position, [comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")],
               active=active, scale=[float(size[0]), float(size[1]), 1.0])


def box(width, height):
    return comp("BoxCollider", m_size=[width, height, 1])


def template(root):
    return {"root": fill_text_targets(root, "")}


def scroll_part():
    """What lets a card hand its drags to the list's scroll area (linked when the card is added)."""
    return comp("ScrollableUISelectable", m_interactionEnabled=True)


def objective_line(name="ObjectiveLine", scrolls=False):
    return template(obj(name, components=[box(900, 60)] + ([scroll_part()] if scrolls else []) + [comp(
        "DebriefingObjectiveDisplay", m_descriptionText=ref("Description", "MultiFontTextMesh"),
        m_successHierarchy=ref("Success"), m_failureHierarchy=ref("Failure"), m_backgroundToHide=ref("Pending"),
        m_rewardsCreditsHierarchy=ref("Credits"), m_rewardsResearchHierarchy=ref("Research"),
        m_creditsValue=ref("Credits/Value", "MultiFontTextMesh"),
        m_researchValue=ref("Research/Value", "MultiFontTextMesh"))], children=[
        text("Description", (-560, 0, 0), anchor=3, max_chars=120),
        icon("Pending", (-590, 0, 0), "SystemStatus_Disabled"),
        icon("Success", (-590, 0, 0), "SystemStatus_OK", active=False),
        icon("Failure", (-590, 0, 0), "icon_close", active=False),
        obj("Credits", (300, 0, 0), active=False, children=[
            text("Label", (0, 0, 0), "debrief_credits", 0.8, anchor=5), text("Value", (16, 0, 0), anchor=3)]),
        obj("Research", (520, 0, 0), active=False, children=[
            text("Label", (0, 0, 0), "debrief_research", 0.8, anchor=5), text("Value", (16, 0, 0), anchor=3)])]))


def champion_line():
    return template(obj("ChampionLine", components=[box(900, 90), comp(
        "DebriefingChampionObjectiveDisplay", m_fullName=ref("Name", "MultiFontTextMesh"),
        m_defaultHierarchy=ref("Pending"), m_defeatedHierarchy=ref("Defeated"), m_escapedHierarchy=ref("Escaped"),
        m_portraitRenderer=ref("Portrait", "Renderer"), m_rewardsCreditsHierarchy=ref("Credits"),
        m_rewardsResearchHierarchy=ref("Research"), m_creditsValue=ref("Credits/Value", "MultiFontTextMesh"),
        m_researchValue=ref("Research/Value", "MultiFontTextMesh"))], children=[
        picture("Portrait", (-410, 0, 0), (70, 70)),
        text("Name", (-360, 0, 0), anchor=3),
        icon("Pending", (-445, 0, 0), "SystemStatus_Disabled"),
        obj("Defeated", (-80, 0, 0), active=False, children=[text("Label", (0, 0, 0), "debrief_champion_defeated")]),
        obj("Escaped", (-80, 0, 0), active=False, children=[text("Label", (0, 0, 0), "debrief_champion_escaped")]),
        obj("Credits", (300, 0, 0), active=False, children=[
            text("Label", (0, 0, 0), "debrief_credits", 0.8, anchor=5), text("Value", (16, 0, 0), anchor=3)]),
        obj("Research", (520, 0, 0), active=False, children=[
            text("Label", (0, 0, 0), "debrief_research", 0.8, anchor=5), text("Value", (16, 0, 0), anchor=3)])]))


def crew_card():
    fates = [("Killed", "debrief_crew_killed", (1, 0.4, 0.35, 1)), ("Missing", "debrief_crew_missing", (1, 0.75, 0.3, 1)),
             ("Survived", "debrief_crew_survived", (0.5, 1, 0.6, 1)),
             ("ManuallyRescued", "debrief_crew_rescued", (0.5, 0.9, 1, 1))]
    children = [
        picture("Portrait", (-400, 0, 0), (80, 80)),
        text("Name", (-350, 20, 0), anchor=3),
        text("Roles", (-350, -12, 0), scale=0.8, anchor=3, max_chars=80),
        obj("PrimaryBar", (-350, -34, 0), components=[comp("ScalingProgressBar")], children=[
            icon("Fill", (0, 0, 0), "slider_fill", size=1.0)]),
        obj("SecondaryBar", (-150, -34, 0), components=[comp("ScalingProgressBar")], children=[
            icon("Fill", (0, 0, 0), "slider_fill", size=1.0)]),
        obj("Default", (120, 0, 0), children=[text("Label", (0, 0, 0), "debrief_crew_pending", 0.9)]),
        obj("Skills", (300, 0, 0), children=[
            obj("Primary", (0, 12, 0), components=[comp("LayoutGrid", m_numberOfColumns=3, m_useFixedSpacing=True,
                                                         m_fixedSpacingX=110)]),
            obj("Secondary", (0, -16, 0), components=[comp("LayoutGrid", m_numberOfColumns=3,
                                                            m_useFixedSpacing=True, m_fixedSpacingX=110)])]),
        obj("RescueWheel", (120, 0, 0), active=False, children=[
            obj("Wheel", components=[comp("RadialFillSprite", m_collection="sprites/InterfaceSprites.json",
                                          m_spriteName="tag_ring")]),
            obj("Rotation", children=[icon("Pointer", (0, 30, -1), "tag_edge")]),
            text("RescueValue", (-60, 0, 0), scale=0.8), text("DeathValue", (60, 0, 0), scale=0.8)]),
        obj("RareLook", (-440, 36, 0), active=False, children=[icon("Star", (0, 0, 0), "tag_tagged")]),
        obj("UltraRareLook", (-440, 36, 0), active=False, children=[icon("Star", (0, 0, 0), "tag_tagged", size=0.8)]),
        obj("LegendaryLook", (-440, 36, 0), active=False, children=[icon("Star", (0, 0, 0), "tag_tagged", size=1.0)]),
        obj("Voice"),
    ]
    for name, key, colour in fates:
        children.append(obj(name, (120, 0, 0), active=False, children=[text("Label", (0, 0, 0), key, colour=colour)]))
    return template(obj("CrewCard", components=[box(900, 100), scroll_part(), comp(
        "DebriefingCharacterLevelUpDisplay", m_fullName=ref("Name", "MultiFontTextMesh"),
        m_roleText=ref("Roles", "MultiFontTextMesh"),
        m_primarySkillProgress=ref("PrimaryBar", "ScalingProgressBar"),
        m_secondarySkillProgress=ref("SecondaryBar", "ScalingProgressBar"),
        m_defaultHierarchy=ref("Default"), m_killedHierarchy=ref("Killed"), m_missingHierarchy=ref("Missing"),
        m_survivedHierarchy=ref("Survived"), m_rescueWheelHierarchy=ref("RescueWheel"),
        m_manuallyRescuedHierarchy=ref("ManuallyRescued"), m_skillsHierarchy=ref("Skills"),
        m_rescueWheelRotation=ref("RescueWheel/Rotation"),
        m_rescueValueText=ref("RescueWheel/RescueValue", "MultiFontTextMesh"),
        m_deathValueText=ref("RescueWheel/DeathValue", "MultiFontTextMesh"),
        m_rescueValue=ref("RescueWheel/Wheel", "RadialFillSprite"), m_audioVoice=ref("Voice"),
        m_portraitRenderer=ref("Portrait", "Renderer"), m_newAbilityItem=TEMPLATES["ability"],
        m_newAbilityLayoutGridPrimary=ref("Skills/Primary", "LayoutGrid"),
        m_newAbilityLayoutGridSecondary=ref("Skills/Secondary", "LayoutGrid"),
        m_rarityRareHierarchy=ref("RareLook"), m_rarityUltraRareHierarchy=ref("UltraRareLook"),
        m_rarityLegendaryHierarchy=ref("LegendaryLook"))], children=children))


def skill_card():
    return template(obj("SkillCard", components=[box(900, 70), scroll_part(), comp(
        "DebriefingSkillUnlockDisplay", m_skillIcon=ref("Icon", "Sprite"),
        m_descriptionText=ref("Description", "MultiFontTextMesh"), m_abilityName=ref("Name", "MultiFontTextMesh"),
        m_roleName=ref("Role", "MultiFontTextMesh"))], children=[
        obj("Icon", (-420, 0, 0), [comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_scale=[0.8, 0.8, 1])]),
        text("Name", (-380, 14, 0), anchor=3), text("Role", (-380, -14, 0), scale=0.8, anchor=3),
        text("Description", (0, 0, 0), scale=0.8, anchor=3, max_chars=160)]))


def unlock_card():
    return template(obj("UnlockCard", components=[box(900, 80), scroll_part(), comp(
        "DebriefingUnlockGearDisplay", m_descriptionText=ref("Description", "MultiFontTextMesh"),
        m_titleText=ref("Title", "MultiFontTextMesh"), m_previewDisplay=ref("Picture", "Renderer"))], children=[
        picture("Picture", (-410, 0, 0), (64, 64)), text("Title", (-360, 14, 0), anchor=3),
        text("Description", (-360, -16, 0), scale=0.8, anchor=3, max_chars=160)]))


def ability_label():
    return template(text("NewAbilityLabel", (0, 0, 0), scale=0.7, max_chars=40, colour=(0.6, 0.9, 1, 1)))


# The buttons stand in front of the stage's lists (nearer the interface camera), so that a long list
# of cards running down behind them never takes their taps.
BUTTON_POSITION = (380, -440, -10)


def button(holder, name, key):
    label = "%s/%s/%s/Label" % (SCREEN, holder, name)
    return obj(holder, BUTTON_POSITION, active=False, children=[obj(name, components=[
        box(220, 56), comp("TwoStateButton", m_interactionEnabled=True, m_size=[220, 56], m_defaultNamedText=key,
                           m_setDefaultNamedText=True, m_textSetter=ref(label, "MultiFontTextMesh"),
                           m_audioEventOnSuccessfulClick="UI_LIST_CLICK")], children=[text("Label", (0, 0, -1))])])


def fill_text_targets(node, path):
    """Points every language-key text at the text mesh of its own object."""
    for c in node.get("components", []):
        if c["type"] == "TextSetterLanguageText":
            c["fields"].setdefault("m_textMesh", ref(path, "MultiFontTextMesh"))
    for child in node.get("children", []):
        fill_text_targets(child, (path + "/" if path else "") + child["name"])
    return node


# The card lists scroll in a window from just above their first card down to above the buttons;
# the optional objective lines scroll in one as tall as the lines shown at once.
LIST_WINDOW = (960, 710)
LIST_TOP = 60
OPTIONAL_LINE_STEP = 68
OPTIONAL_WINDOW = (960, OPTIONAL_LINE_STEP * 4 + 4)
SCROLL_MOUSE_SPEED = -1800.0  # a notch down moves the list 60 units down
SCROLL_STICK_SPEED = 600.0


def scroll_list(path, name, position, window, top, layout_name="Cards"):
    """A list under `path`/`name` whose layout moves up and down in a window (`window` wide and
    high, its top edge `top` above the first entry's centre)."""
    here = path + "/" + name
    return obj(name, position, components=[
        comp("BoxCollider", m_size=[window[0], window[1], 1], m_center=[0, top - window[1] / 2, 3]),
        comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(here + "/Moving/" + layout_name),
             m_movingNode=ref(here + "/Moving"), m_scrollableAreaCollider=ref(here, "BoxCollider"), m_padding=0),
        comp("ScrollableAreaScrollWithInput", m_autoAddRemoveMouse=True, m_autoAddRemoveController=True,
             m_scrollableArea=ref(here, "ScrollableArea"), m_mouseScrollMultiplier=SCROLL_MOUSE_SPEED,
             m_axisSpeedMultiplier=SCROLL_STICK_SPEED)],
        children=[obj("Moving", children=[obj(layout_name, components=[comp("VerticalLayout", m_padding=8)])])])


def screen_children():
    """The debriefing screen's objects, under the screen."""
    layout = [comp("VerticalLayout", m_padding=8)]
    results = SCREEN + "/MissionResults"
    return [
        text("Title", (0, 420, 0), "debrief_title", 1.4),
        obj("StatusBar", (0, 380, 0), children=[text("ShipName", (0, 0, 0), scale=1.0),
                                                picture("ShipPortrait", (-330, 0, 0), (120, 60))]),
        obj("MissionResults", (0, 300, 0), active=False, children=[
            obj("Lines", components=layout),
            scroll_list(results, "OptionalGrid", (0, -200, 0), OPTIONAL_WINDOW, OPTIONAL_LINE_STEP / 2, "Lines"),
            obj("ScrollBar", (470, -200, 0), active=False),
            obj("ShipStatus", (0, -450, 0), active=False, children=[
            text("Pending", (0, 0, 0), "debrief_ship_status"),
            text("Returned", (0, 0, 0), "debrief_ship_returned", colour=(0.5, 1, 0.6, 1), active=False),
            text("Destroyed", (0, 0, 0), "debrief_ship_destroyed", colour=(1, 0.4, 0.35, 1), active=False)])]),
        obj("CrewResults", (0, 300, 0), active=False, children=[
            scroll_list(SCREEN + "/CrewResults", "List", (0, 0, 0), LIST_WINDOW, LIST_TOP)]),
        obj("NewSkills", (0, 300, 0), active=False, children=[
            text("Header", (0, 40, 0), "debrief_new_skills", 1.2),
            scroll_list(SCREEN + "/NewSkills", "List", (0, 0, 0), LIST_WINDOW, LIST_TOP)]),
        obj("NewUnlocks", (0, 300, 0), active=False, children=[
            text("Header", (0, 40, 0), "debrief_new_unlocks", 1.2),
            scroll_list(SCREEN + "/NewUnlocks", "List", (0, 0, 0), LIST_WINDOW, LIST_TOP)]),
        obj("RescuedCrew", (0, 300, 0), active=False, children=[
            text("Header", (0, 40, 0), "debrief_rescued_header", 1.2), obj("Cards", components=layout)]),
        button("ContinueEnable", "Continue", "debrief_continue"),
        button("FastForwardEnable", "FastForward", "debrief_fast_forward"),
        obj("Fader", active=False),
    ]


def stage():
    """The debriefing's objects in the hub's world: its cameras and where the crew walk home."""
    cams = []
    for field, name, position, look in CAMERAS:
        cams.append({"name": name, "active": False, "position": [float(c) for c in position], "components": [
            comp("VirtualCamera", m_priority=CAMERA_PRIORITY, m_lookAt=ref("%s/Cameras/%s/Target" % (STAGE, name)),
                 m_fieldOfView=50, m_nearClipPlane=0.3, m_farClipPlane=4000, m_blendInSeconds=0.8)],
            "children": [{"name": "Target", "position": [float(b - a) for a, b in zip(position, look)]}]})
    returning = [{"name": "Start%d" % i, "position": [float(c) for c in p]} for i, p in enumerate(RETURNING_START)]
    returning += [{"name": "End%d" % i, "position": [float(c) for c in p]} for i, p in enumerate(RETURNING_END)]
    return {"name": STAGE, "children": [{"name": "Cameras", "children": cams},
                                        {"name": "ReturningCrew", "children": returning}]}


def controller():
    base = SCREEN + "/"
    fields = dict(
        m_continueButton=ref(base + "ContinueEnable/Continue", "TwoStateButton"),
        m_fastForwardButton=ref(base + "FastForwardEnable/FastForward", "TwoStateButton"),
        m_continueButtonEnable=ref(base + "ContinueEnable"), m_fastForwardButtonEnable=ref(base + "FastForwardEnable"),
        m_missionResultHierarchy=ref(base + "MissionResults"),
        m_missionObjectiveResultTemplate=TEMPLATES["objective"],
        m_missionOptionalObjectiveResultTemplate=TEMPLATES["optional"],
        m_championObjectiveResultTemplate=TEMPLATES["champion"],
        m_shipStatusEnable=ref(base + "MissionResults/ShipStatus"),
        m_shipStatusBackgroundHide=ref(base + "MissionResults/ShipStatus/Pending"),
        m_shipStatusBackgroundReturned=ref(base + "MissionResults/ShipStatus/Returned"),
        m_shipStatusBackgroundDestroyed=ref(base + "MissionResults/ShipStatus/Destroyed"),
        m_shipStatusDelay=SHIP_STATUS_DELAY, m_preObjectiveAppear=PRE_OBJECTIVE_APPEAR,
        m_newSkillsHierarchy=ref(base + "NewSkills"), m_newSkillsObjectTemplate=TEMPLATES["skill"],
        m_crewResultHierarchy=ref(base + "CrewResults"), m_crewResultTemplate=TEMPLATES["crew"],
        m_interCrewDelay=INTER_CREW_DELAY, m_newUnlocksHierarchy=ref(base + "NewUnlocks"),
        m_newUnlockTemplate=TEMPLATES["unlock"],
        m_missionResultVerticalLayout=ref(base + "MissionResults/Lines", "VerticalLayout"),
        m_missionResultOptionalGridLayout=ref(base + "MissionResults/OptionalGrid/Moving/Lines", "VerticalLayout"),
        m_crewResultVerticalLayout=ref(base + "CrewResults/List/Moving/Cards", "VerticalLayout"),
        m_crewResultScrollableArea=ref(base + "CrewResults/List", "ScrollableArea"),
        m_skillVerticalLayout=ref(base + "NewSkills/List/Moving/Cards", "VerticalLayout"),
        m_skillScrollableArea=ref(base + "NewSkills/List", "ScrollableArea"),
        m_newUpgradesVerticalLayout=ref(base + "NewUnlocks/List/Moving/Cards", "VerticalLayout"),
        m_upgradesScrollableArea=ref(base + "NewUnlocks/List", "ScrollableArea"),
        m_returningCrewPositionsStart=[ref(STAGE + "/ReturningCrew/Start%d" % i) for i in range(len(RETURNING_START))],
        m_returningCrewPositionsEnd=[ref(STAGE + "/ReturningCrew/End%d" % i) for i in range(len(RETURNING_END))],
        m_rescuedCrewHierarchy=ref(base + "RescuedCrew"),
        m_rescuedCrewVerticalLayout=ref(base + "RescuedCrew/Cards", "VerticalLayout"),
        m_shipNameText=ref(base + "StatusBar/ShipName", "MultiFontTextMesh"),
        m_shipPortraitRenderer=ref(base + "StatusBar/ShipPortrait", "Renderer"),
        m_messHallAmbientMusic=ref(MESS_HALL_MUSIC, "MessHallAmbientMusic"),
        m_fader=ref(base + "Fader"),
        m_scrollableAreaDebriefObjectives=ref(base + "MissionResults/OptionalGrid", "ScrollableArea"),
        m_scrollBarDisplayObjectives=ref(base + "MissionResults/ScrollBar"),
        m_statusBar=ref(base + "StatusBar"))
    for field, name, _, _ in CAMERAS:
        fields[field] = ref(STAGE + "/Cameras/" + name)
    fields.update(NEWS_FIELDS)
    return comp("DebriefingScreenController", **fields)


def add_to_screen(screen):
    """Gives the scene's "DebriefScreen" object the controller and its objects, placed where the
    interface camera looks."""
    screen["position"] = [float(c) for c in INTERFACE_POSITION]
    screen["components"].append(controller())
    children = screen_children()
    for child in children:
        fill_text_targets(child, SCREEN + "/" + child["name"])
    screen.setdefault("children", []).extend(children)


def mess_hall_music(camera):
    """The mess hall's ambient music, played on its own object in the hall; `camera` is the hub
    camera's path, whose distance from the hall muffles it."""
    return {"name": MESS_HALL_MUSIC, "position": [float(c) for c in MESS_HALL_MUSIC_POSITION], "components": [
        comp("MessHallAmbientMusic", m_endEvent=MESS_HALL_MUSIC_END, m_audioVoice=ref(MESS_HALL_MUSIC),
             m_filterDistanceMin=MESS_HALL_FILTER_DISTANCE[0], m_filterDistanceMax=MESS_HALL_FILTER_DISTANCE[1],
             m_filterObjectA=ref(camera), m_filterObjectB=ref(MESS_HALL_MUSIC), **MESS_HALL_MUSIC_EVENTS)]}


def tv():
    """The mess hall's TV: screen pictures, two ticker lines, and the news catalogue."""
    root = "MessHallTV"
    line = {"fontGroup": "fonts/MainFontGroup.json", "anchor": 3, "maxChars": 160, "color": [1, 1, 1, 1],
            "scale": [1.0, 1.0, 1]}
    # Faces the mess hall's camera, which looks along +z at it: its front is its -z side.
    return {"name": root, "position": [float(c) for c in TV_POSITION], "rotation": [0.0, 0.0, 0.0],
            "scale": [TV_SCALE, TV_SCALE, TV_SCALE], "components": [
                comp("TVStudioCatalogue", m_masterList=NEWS_MASTER_LIST),
                comp("TVStudioDisplayController", m_textSetterA=ref(root + "/Ticker/LineA", "MultiFontTextMesh"),
                     m_textSetterB=ref(root + "/Ticker/LineB", "MultiFontTextMesh"),
                     m_screenRendererBack=ref(root + "/Back", "Renderer"),
                     m_screenRendererMid=ref(root + "/Middle", "Renderer"),
                     m_screenRendererFront=ref(root + "/Front", "Renderer"), **TICKER)],
            "children": [
                {"name": "Back", "position": [0.0, 0.0, 0.2], "scale": [400.0, 225.0, 1.0],
                 "components": [comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")]},
                {"name": "Middle", "position": [0.0, 20.0, 0.1], "scale": [100.0, 100.0, 1.0],
                 "components": [comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")]},
                {"name": "Front", "position": [0.0, 0.0, 0.05], "scale": [400.0, 225.0, 1.0],
                 "components": [comp("QuadMesh"), comp("Renderer", m_sharedMaterial="materials/TopBarPortrait.json")]},
                {"name": "Ticker", "position": [0.0, -90.0, 0.0], "children": [
                    {"name": "LineA", "components": [comp("Renderer"), comp("MultiFontTextMesh", data=line)]},
                    {"name": "LineB", "components": [comp("Renderer"), comp("MultiFontTextMesh", data=line)]}]}]}




def news_background(colour):
    """A studio backdrop: the story's colour, darker towards the foot, with a lit band for the ticker."""
    def pixel(x, y):
        if y >= 48:
            return (20, 24, 40, 255)
        shade = 1.0 - y / 96.0
        return tuple(int(c * shade) for c in colour) + (255,)
    return png(64, 64, pixel)


def news_front():
    """The screen's frame and channel mark, clear elsewhere."""
    def pixel(x, y):
        if x < 2 or x > 61 or y < 2 or y > 61:
            return (200, 205, 215, 255)
        if 4 <= x <= 12 and 4 <= y <= 8:
            return (230, 60, 50, 255)
        return (0, 0, 0, 0)
    return png(64, 64, pixel)


def news_key(identifier):
    return "news_" + identifier[len("News_"):].lower()


def news_files():
    files = {NEWS_FRONT: news_front()}
    items = []
    for identifier, formatting, middle, colour, _, _ in NEWS:
        back = "textures/news/%s.png" % identifier
        files[back] = news_background(colour)
        path = "news/%s.json" % identifier
        items.append(path)
        files[path] = {"type": "TVStudioCatalogueItem", "name": identifier, "fields": {
            "m_screenTextureBack": back, "m_screenTextureFront": NEWS_FRONT, "m_tickerText": news_key(identifier),
            "m_textFormatting": formatting, "m_middleTexture": middle}}
    files[NEWS_MASTER_LIST] = {"type": "NewsTickerMasterList", "name": "NewsTickerMasterList",
                               "fields": {"m_allItems": items}}
    return files


def news_texts():
    """(key, English, Japanese) of every story's ticker line."""
    return [(news_key(n[0]), n[4], n[5]) for n in NEWS]


def templates():
    return {TEMPLATES["objective"]: objective_line(),
            TEMPLATES["optional"]: objective_line("OptionalObjectiveLine", scrolls=True),
            TEMPLATES["champion"]: champion_line(),
            TEMPLATES["crew"]: crew_card(), TEMPLATES["skill"]: skill_card(), TEMPLATES["unlock"]: unlock_card(),
            TEMPLATES["ability"]: ability_label()}


def check_tables(largest_crew):
    if min(len(RETURNING_START), len(RETURNING_END)) < largest_crew:
        raise SystemExit("tools/base/debriefing_screen.py: fewer returning-crew positions than the largest crew")
    if set(NEWS_FIELDS.values()) - {n[0] for n in NEWS}:
        raise SystemExit("tools/base/debriefing_screen.py: a news field names an item not in NEWS")


if __name__ == "__main__":
    sys.exit("run tools/base/home_base.py, which writes the debriefing screen with the home base")
