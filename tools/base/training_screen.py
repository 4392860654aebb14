"""The training room of the home base, written by tools/base/home_base.py: the screen's controller,
the crew list of small crew cards, the skill panel with a display per role (level, experience
bar, the role's skill lines), the buttons that choose or drop the second role, and the templates
the screen instantiates (a skill line, the second-role popup and its role button).
"""
from ui_nodes import comp, obj, ref  # noqa: E402
import crew_gear_screen as gear  # noqa: E402

SCREEN = "Interface/Screens/TrainingScreen"
UI_LAYER = 5
POPUP_LAYER = 9
SPRITES = "sprites/InterfaceSprites.json"
TEMPLATES = {"line": "templates/base/TrainingSkillLine.json",
             "pauseLine": "templates/popups/PauseMenuSkillLine.json",
             "popup": "templates/popups/EditSecondaryRolePopup.json",
             "role": "templates/base/SecondaryRoleButton.json"}
POPUP_CLIPS = ["sprites/clips/PopupShow.json", "sprites/clips/PopupHide.json"]
LIST_POSITION = (-800, 120, 0)
LIST_HEIGHT = 620
PANEL_HEIGHT = 96
# The two role displays, stacked on the right: object name, skill index, header key, centre.
ROLE_PANELS = [("Primary", 0, "training_primary_role", (560, 200, 0)),
               ("Secondary", 1, "training_secondary_role", (560, -285, 0))]
ROLE_PANEL_SIZE = (760, 460)
LINE_SIZE = (700, 40)
SKILL_WINDOW = (720, 290)
ROLE_BUTTON_SIZE = (700, 96)
# The removal question's texts.
REMOVE_KEYS = dict(m_removeSkillTitle="training_remove_secondary_title",
                   m_removeSkillMessage="training_remove_secondary_message",
                   m_removeSkillConfirm="training_remove_secondary_confirm", m_removeSkillCancel="ui_general_cancel")


def _bar(name, position, width):
    # The bar's node sits at the left end and its fill grows rightwards from there as it scales.
    return obj(name, (position[0] - width / 2, position[1], position[2]), components=[comp("ScalingProgressBar")],
               children=[obj("Fill", components=[comp("SlicedSprite", m_collection=SPRITES, m_spriteName="tint_fill",
                                                      m_dimensions=[width, 12], m_color=[0.45, 0.8, 1, 1],
                                                      m_anchor=3)])])


def role_panel(name, index, header, position):
    p = SCREEN + "/Main/Skills/" + name
    e = p + "/Equipped"
    w, h = ROLE_PANEL_SIZE
    top = h / 2
    skills = e + "/Skills"
    equipped = [
        gear.sprite("Icon", (-w / 2 + 50, top - 70, 0), "Icon_Role_Pilot_Medium", 0.6),
        gear.text("Title", (-w / 2 + 90, top - 60, 0), scale=1.0, anchor=3, max_chars=40),
        gear.text("Description", (-w / 2 + 90, top - 92, 0), scale=0.6, anchor=3, max_chars=160),
        gear.text("LevelLabel", (120, top - 28, 0), "training_level", 0.7, anchor=5),
        gear.text("Level", (130, top - 28, 0), scale=0.9, anchor=3, max_chars=4),
        gear.text("NextLabel", (270, top - 28, 0), "training_next_level", 0.7, anchor=5),
        gear.text("Next", (280, top - 28, 0), scale=0.9, anchor=3, max_chars=4),
        gear.text("Experience", (w / 2 - 30, top - 60, 0), scale=0.7, anchor=5, max_chars=32),
        gear.panel_fill("BarBack", (0, top - 122, 0.2), (w - 60, 14), "tint_fill", (0.2, 0.24, 0.3, 1)),
        _bar("Bar", (0, top - 122, 0.1), w - 60),
        obj("Skills", (0, -60, 0), layer=UI_LAYER, components=[
            comp("BoxCollider", m_size=[SKILL_WINDOW[0], SKILL_WINDOW[1], 1], m_center=[0, 0, 3]),
            comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(skills + "/Moving/Contents"),
                 m_movingNode=ref(skills + "/Moving"), m_scrollableAreaCollider=ref(skills, "BoxCollider"),
                 m_padding=0), gear.wheel_scroll(skills)],
            children=[obj("Moving", children=[obj("Contents", (0, SKILL_WINDOW[1] / 2 - LINE_SIZE[1] / 2, 0),
                                                  components=[comp("VerticalLayout", m_padding=4)])])])]
    if index != 0:
        # Dropping the role is offered only while there is one to drop.
        equipped.append(gear.button("RemoveButton", (-80, top - 28, -1), "training_remove_secondary_button",
                                    220, 44, holder=e))
    children = [gear.panel_fill("Background", (0, 0, 4), ROLE_PANEL_SIZE),
                gear.text("Header", (-w / 2 + 20, top - 28, 0), header, 0.8, anchor=3),
                obj("Equipped", active=False, children=equipped),
                obj("NoRole", active=False, children=[
                    gear.text("Label", (0, 40, 0), "training_no_secondary_role", 0.9)])]
    return obj(name, position, components=[comp(
        "CrewTrainingSkillDisplayPanel", m_skillIndex=index, m_skillEquippedHierarchy=ref(e),
        m_noSkillEquippedHierarchy=ref(p + "/NoRole"), m_crewRoleTitle=ref(e + "/Title", "MultiFontTextMesh"),
        m_crewRoleDescription=ref(e + "/Description", "MultiFontTextMesh"), m_crewRoleIcon=ref(e + "/Icon", "Sprite"),
        m_scrollableArea=ref(skills, "ScrollableArea"),
        m_verticalLayout=ref(skills + "/Moving/Contents", "VerticalLayout"), m_abilityTemplate=TEMPLATES["line"],
        m_levelNumberText=ref(e + "/Level", "MultiFontTextMesh"),
        m_levelNumberNextText=ref(e + "/Next", "MultiFontTextMesh"),
        m_xpText=ref(e + "/Experience", "MultiFontTextMesh"),
        m_currentLevelProgress=ref(e + "/Bar", "ScalingProgressBar"))], children=children)


def compact_role_panel(base, name, index, header, position, layer=POPUP_LAYER):
    """A smaller role display for the pause menu's crew page: title, level, bar and a skill line
    each (title and unlock level only)."""
    p = base + "/" + name
    e = p + "/Equipped"
    w, h = 470, 290
    top = h / 2
    skills = e + "/Skills"
    window = (450, 190)

    def t(n, pos, key=None, scale=1.0, anchor=4, chars=48):
        return gear.text(n, pos, key, scale, anchor=anchor, max_chars=chars, layer=layer)

    equipped = [
        gear.sprite("Icon", (-w / 2 + 30, top - 52, 0), "Icon_Role_Pilot_Medium", 0.4, layer=layer),
        t("Title", (-w / 2 + 55, top - 48, 0), scale=0.75, anchor=3, chars=40),
        t("Description", (-w / 2 + 55, top - 70, 0), scale=0.45, anchor=3, chars=160),
        t("LevelLabel", (90, top - 20, 0), "training_level", 0.55, anchor=5),
        t("Level", (98, top - 20, 0), scale=0.7, anchor=3, chars=4),
        t("NextLabel", (185, top - 20, 0), "training_next_level", 0.55, anchor=5),
        t("Next", (193, top - 20, 0), scale=0.7, anchor=3, chars=4),
        t("Experience", (w / 2 - 15, top - 48, 0), scale=0.55, anchor=5, chars=32),
        obj("BarBack", (0, top - 90, 0.2), layer=layer, components=[comp(
            "SlicedSprite", m_collection=SPRITES, m_spriteName="tint_fill", m_dimensions=[w - 40, 10],
            m_color=[0.2, 0.24, 0.3, 1], m_anchor=4)]),
        obj("Bar", (-(w - 40) / 2, top - 90, 0.1), layer=layer, components=[comp("ScalingProgressBar")], children=[
            obj("Fill", layer=layer, components=[comp("SlicedSprite", m_collection=SPRITES, m_spriteName="tint_fill",
                                                      m_dimensions=[w - 40, 10], m_color=[0.45, 0.8, 1, 1],
                                                      m_anchor=3)])]),
        obj("Skills", (0, -45, 0), layer=layer, components=[
            comp("BoxCollider", m_size=[window[0], window[1], 1], m_center=[0, 0, 3]),
            comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(skills + "/Moving/Contents"),
                 m_movingNode=ref(skills + "/Moving"), m_scrollableAreaCollider=ref(skills, "BoxCollider"),
                 m_padding=0), gear.wheel_scroll(skills)],
            children=[obj("Moving", layer=layer, children=[obj("Contents", (0, window[1] / 2 - 13, 0), layer=layer,
                                                               components=[comp("VerticalLayout", m_padding=0)])])])]
    children = [gear.panel_fill("Background", (0, 0, 3), (w, h), "tint_fill", (0.1, 0.12, 0.16, 0.9), layer=layer),
                t("Header", (-w / 2 + 12, top - 20, 0), header, 0.55, anchor=3),
                obj("Equipped", active=False, layer=layer, children=equipped),
                obj("NoRole", active=False, layer=layer, children=[
                    t("Label", (0, 0, 0), "training_no_secondary_role", 0.7)])]
    return obj(name, position, layer=layer, components=[comp(
        "CrewTrainingSkillDisplayPanel", m_skillIndex=index, m_skillEquippedHierarchy=ref(e),
        m_noSkillEquippedHierarchy=ref(p + "/NoRole"), m_crewRoleTitle=ref(e + "/Title", "MultiFontTextMesh"),
        m_crewRoleDescription=ref(e + "/Description", "MultiFontTextMesh"), m_crewRoleIcon=ref(e + "/Icon", "Sprite"),
        m_scrollableArea=ref(skills, "ScrollableArea"),
        m_verticalLayout=ref(skills + "/Moving/Contents", "VerticalLayout"), m_abilityTemplate=TEMPLATES["pauseLine"],
        m_levelNumberText=ref(e + "/Level", "MultiFontTextMesh"),
        m_levelNumberNextText=ref(e + "/Next", "MultiFontTextMesh"),
        m_xpText=ref(e + "/Experience", "MultiFontTextMesh"),
        m_currentLevelProgress=ref(e + "/Bar", "ScalingProgressBar"))], children=children)


def compact_skill_line():
    """The pause menu's skill line: the skill's title, greyed with its unlock level while locked."""
    w, h = 440, 26
    L = POPUP_LAYER
    grey = (0.55, 0.58, 0.62, 1)
    root = obj("PauseMenuSkillLine", layer=L, components=[
        comp("BoxCollider", m_size=[w, h, 1]),
        comp("CrewTrainingSkillAbilityDisplay", m_lockedHierarchy=ref("Locked"), m_unlockedHierarchy=ref("Unlocked"),
             m_skillTitle=ref("Unlocked/Title", "MultiFontTextMesh"),
             m_skillTitleLocked=ref("Locked/Title", "MultiFontTextMesh"),
             m_unlocksAtText=ref("Locked/UnlocksAt", "MultiFontTextMesh"),
             m_levelUnlockFormatting="training_skill_unlocks_at")], children=[
        obj("Unlocked", layer=L, children=[
            gear.sprite("Mark", (-w / 2 + 10, 0, 0), "SystemStatus_OK", 0.22, layer=L),
            gear.text("Title", (-w / 2 + 26, 0, 0), scale=0.55, anchor=3, max_chars=48, layer=L)]),
        obj("Locked", active=False, layer=L, children=[
            gear.sprite("Lock", (-w / 2 + 10, 0, 0), "SystemStatus_Disabled", 0.22, layer=L),
            gear.text("Title", (-w / 2 + 26, 0, 0), scale=0.55, anchor=3, max_chars=48, colour=grey, layer=L),
            gear.text("UnlocksAt", (w / 2 - 6, 0, 0), scale=0.5, anchor=5, max_chars=40, colour=(1, 0.8, 0.4, 1),
                      layer=L)])])
    return {"root": gear.fill_text_targets(root, "")}


def main_panel():
    s = SCREEN + "/Main/Skills"
    panels = [role_panel(*r) for r in ROLE_PANELS]
    # The badge sits under the "no second role" text, which shows whenever the badge does.
    alert = obj("Alert", (ROLE_PANELS[1][3][0], ROLE_PANELS[1][3][1] - 10, -1), active=False,
                components=[comp("SetActiveWrapper")], children=[
                    gear.sprite("Badge", (-180, 0, 0), "SystemStatus_Alert", 0.4),
                    gear.text("Label", (-155, 0, 0), "training_secondary_alert", 0.8, anchor=3)])
    w, h = ROLE_PANEL_SIZE
    select = gear.button("SelectButton", (ROLE_PANELS[1][3][0] + w / 2 - 165, ROLE_PANELS[1][3][1] + h / 2 - 28, -1),
                         "training_choose_secondary_button", 300, 44, holder=SCREEN + "/Main")
    skills = obj("Skills", components=[comp(
        "CrewSkillInfoPanel", m_skillDisplayPanels=[ref(s + "/" + r[0], "CrewTrainingSkillDisplayPanel")
                                                    for r in ROLE_PANELS],
        m_showAlert=ref(s + "/Alert", "SetActiveWrapper"))], children=panels + [alert])
    return obj("Main", active=False, children=[skills, select])


def crew_list():
    contents = SCREEN + "/CrewList/Moving/Contents"
    return obj("CrewList", LIST_POSITION, components=[
        comp("BoxCollider", m_size=[320, LIST_HEIGHT, 1], m_center=[0, 0, 3]),
        comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(contents),
             m_movingNode=ref(SCREEN + "/CrewList/Moving"),
             m_scrollableAreaCollider=ref(SCREEN + "/CrewList", "BoxCollider"), m_padding=0),
        gear.wheel_scroll(SCREEN + "/CrewList"),
        comp("BattleStationCrewSelectList", m_crewPanelTemplate={"m_template": gear.TEMPLATES["panel"]},
             m_VerticalLayout=ref(contents, "VerticalLayout"),
             m_gamepadControls=ref(SCREEN + "/CrewList", gear.PAD_CREW_SELECT),
             m_scrollableArea=ref(SCREEN + "/CrewList", "ScrollableArea")),
        gear.pad_crew_select(m_list=ref(SCREEN + "/CrewList", "BattleStationCrewSelectList"))], children=[
        obj("Moving", children=[obj("Contents", (0, LIST_HEIGHT / 2 - PANEL_HEIGHT / 2, 0),
                                    components=[comp("VerticalLayout", m_padding=8)])])])


def skill_line():
    """One skill of a role: title and description, greyed with its unlock level while locked."""
    w, h = LINE_SIZE
    grey = (0.55, 0.58, 0.62, 1)
    root = obj("TrainingSkillLine", layer=UI_LAYER, components=[
        comp("BoxCollider", m_size=[w, h, 1]),
        comp("CrewTrainingSkillAbilityDisplay", m_lockedHierarchy=ref("Locked"), m_unlockedHierarchy=ref("Unlocked"),
             m_skillTitle=ref("Unlocked/Title", "MultiFontTextMesh"),
             m_skillDescription=ref("Unlocked/Description", "MultiFontTextMesh"),
             m_skillTitleLocked=ref("Locked/Title", "MultiFontTextMesh"),
             m_skillDescriptionLocked=ref("Locked/Description", "MultiFontTextMesh"),
             m_unlocksAtText=ref("Locked/UnlocksAt", "MultiFontTextMesh"),
             m_levelUnlockFormatting="training_skill_unlocks_at")], children=[
        obj("Unlocked", children=[
            gear.sprite("Mark", (-w / 2 + 14, 0, 0), "SystemStatus_OK", 0.3),
            gear.text("Title", (-w / 2 + 34, 8, 0), scale=0.7, anchor=3, max_chars=48),
            gear.text("Description", (-w / 2 + 34, -11, 0), scale=0.5, anchor=3, max_chars=160)]),
        obj("Locked", active=False, children=[
            gear.sprite("Lock", (-w / 2 + 14, 0, 0), "SystemStatus_Disabled", 0.3),
            gear.text("Title", (-w / 2 + 34, 8, 0), scale=0.7, anchor=3, max_chars=48, colour=grey),
            gear.text("Description", (-w / 2 + 34, -11, 0), scale=0.5, anchor=3, max_chars=160, colour=grey),
            gear.text("UnlocksAt", (w / 2 - 10, 8, 0), scale=0.6, anchor=5, max_chars=40,
                      colour=(1, 0.8, 0.4, 1))])])
    return {"root": gear.fill_text_targets(root, "")}


def role_button():
    """A role offered as the second role, in the popup's list."""
    w, h = ROLE_BUTTON_SIZE
    L = POPUP_LAYER
    root = obj("SecondaryRoleButton", layer=L, components=[
        comp("BoxCollider", m_size=[w, h, 1]),
        comp("TwoStateButtonScrollableArea", m_interactionEnabled=True, m_size=[w, h],
             m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK"),
        comp("SelectSecondaryRoleButton", m_roleTitle=ref("Title", "MultiFontTextMesh"),
             m_roleDescription=ref("Description", "MultiFontTextMesh"), m_roleIcon=ref("Icon", "Sprite"),
             m_selectButton=ref("", "TwoStateButtonScrollableArea"))], children=[
        gear.panel_fill("Background", (0, 0, 3), (w, h - 6), layer=L),
        gear.sprite("Icon", (-w / 2 + 50, 0, 0), "Icon_Role_Pilot_Medium", 0.6, layer=L),
        gear.text("Title", (-w / 2 + 100, 16, 0), scale=0.9, anchor=3, max_chars=40, layer=L),
        gear.text("Description", (-w / 2 + 100, -16, 0), scale=0.6, anchor=3, max_chars=160, layer=L)])
    return {"root": gear.fill_text_targets(root, "")}


def role_popup():
    """The second-role choice: the allowed roles in a scrolling column, and a close button."""
    L = POPUP_LAYER
    roles = "Roles"
    root = obj("EditSecondaryRolePopup", active=False, layer=L, components=[
        comp("UIPopUp", m_dismissPopupSelectable=ref("CloseButton", "TwoStateButton")),
        comp("EditSecondaryRolePopup", m_roleItemTemplate=TEMPLATES["role"], m_scrollArea=ref(roles, "ScrollableArea"),
             m_layout=ref(roles + "/Moving/Grid", "LayoutGrid")),
        comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=ref("")),
        comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=10,
             m_stackEntryType=1, m_filterMask=ref("", "UIInteractionFilterMaskUnderHierarchy")),
        comp("ClipPlayer", m_clips=POPUP_CLIPS),
        comp("AnimationActivator", m_animClipShow=POPUP_CLIPS[0], m_animClipHide=POPUP_CLIPS[1],
             m_activateAudioEvent="UI_POPUP_OPEN", m_hideAudioEvent="UI_POPUP_CLOSE", m_compensateForTimeScale=True)],
        children=[
            obj("Backdrop", (0, 0, 4), layer=L, components=[
                comp("Sprite", m_collection=SPRITES, m_spriteName="popup_backdrop", m_scale=[260, 150, 1]),
                comp("BoxCollider", m_size=[2080, 1200, 1])]),
            gear.panel_fill("Panel", (0, 0, 2), (800, 640), "popup_panel", layer=L),
            gear.text("Title", (0, 280, 0), "training_choose_secondary_title", 1.2, layer=L),
            gear.text("Note", (0, 236, 0), "training_choose_secondary_note", 0.7, layer=L, max_chars=120),
            obj(roles, (0, 0, 0), layer=L, components=[
                comp("BoxCollider", m_size=[ROLE_BUTTON_SIZE[0] + 20, 400, 1], m_center=[0, 0, 3]),
                comp("ScrollableArea", m_interactionEnabled=True, m_contentsTransform=ref(roles + "/Moving/Grid"),
                     m_movingNode=ref(roles + "/Moving"), m_scrollableAreaCollider=ref(roles, "BoxCollider"),
                     m_padding=0)],
                children=[obj("Moving", layer=L, children=[obj("Grid", (0, 200 - ROLE_BUTTON_SIZE[1] / 2, 0), layer=L,
                                                                components=[comp(
                    "LayoutGrid", m_numberOfColumns=1, m_useFixedSpacing=True, m_fixedSpacingX=0,
                    m_fixedSpacingY=ROLE_BUTTON_SIZE[1] + 8)])])]),
            gear.button("CloseButton", (0, -270, -1), "ui_general_back", 240, 56, L)])
    return {"root": gear.fill_text_targets(root, "")}


def screen_components():
    return [comp("CrewTrainingScreenController", m_skillInfoPanel=ref(SCREEN + "/Main/Skills", "CrewSkillInfoPanel"),
                 m_crewSelectList=ref(SCREEN + "/CrewList", "BattleStationCrewSelectList"),
                 m_mainHierarchy=ref(SCREEN + "/Main"),
                 m_movementArea=ref(SCREEN + "/LineUp", "BattleStationCrewMovementArea"),
                 m_navigationController=ref("Navigation", "BattleStationNavigation"),
                 m_removeSecondarySkillButton=ref(SCREEN + "/Main/Skills/Secondary/Equipped/RemoveButton",
                                                  "TwoStateButton"),
                 m_selectSecondarySkillButton=ref(SCREEN + "/Main/SelectButton", "TwoStateButton"),
                 m_changeSkillPopup=TEMPLATES["popup"], **REMOVE_KEYS)]


def outputs(dump):
    return {TEMPLATES["line"]: dump(skill_line()), TEMPLATES["pauseLine"]: dump(compact_skill_line()),
            TEMPLATES["popup"]: dump(role_popup()),
            TEMPLATES["role"]: dump(role_button())}


def dress(scene, find):
    """Adds the training screen's controller, crew list and skill panel to the hub scene."""
    screen = find(scene["objects"], SCREEN)
    screen.setdefault("components", []).extend(screen_components())
    children = [crew_list(), main_panel()]
    for child in children:
        gear.fill_text_targets(child, SCREEN + "/" + child["name"])
    screen.setdefault("children", []).extend(children)
    return scene
