"""The recruitment room of the home base, written by tools/base/home_base.py: the screen's
controller with its tabs, candidate list, rescued-page control and tutorial notes, the summary
panel with a role diagram per crew size and the recruit button, the places the candidates walk
in from, stand at, come forward to and walk off to, and the templates the screen instantiates
(the candidate panel and the three replace-a-member popups).
"""

import crew_gear_screen

SCREEN = "Interface/Screens/RecruitmentScreen"
UI_LAYER = 5
POPUP_LAYER = 9
FONT = "fonts/MainFontGroup.json"
MAX_RECRUITS = 3
TABS = [("Recruit", "recruitment_tab_recruit"), ("Rescued", "recruitment_tab_rescued"),
        ("Import", "recruitment_tab_import")]
# The role diagrams, one place per required role of each crew size (GameMode_MainCampaign).
ROLES_NORMAL = ["Captain", "Engineer", "Comms", "Combat"]
ROLES_INCREASED = ["Captain", "Engineer", "Comms", "Combat", "SecurityOfficer"]
# The room (camera location 2 looks from (7, 4, -8) towards the console at (14, 1, -8); its close
# view sits halfway): candidates come in by the far door, stand in a row in front of the console
# facing the camera (yaw -90), and one comes forward to stand before the close view.
STAND = [(12.8, 0, -10), (12.8, 0, -8), (12.8, 0, -6)]
ENTER = [(18, 0, -13), (18, 0, -12), (18, 0, -11)]
FOCUS = (12.1, 0, -8)
SUCCESS = (10, 0, -2)  # on towards the rest of the hub
LEAVE = (18, 0, -13.5)
FACING = (0, -90, 0)
# Candidates show on the crew list's small crew cards (written with the crew gear screen).
TEMPLATES = {"panel": "templates/base/CrewPanel.json",
             "single": "templates/popups/ReplaceCrewmemberSinglePopup.json",
             "compare": "templates/popups/ReplaceCrewmemberComparePopup.json",
             "compare3": "templates/popups/ReplaceCrewmemberCompareThreePopup.json"}
POPUP_CLIPS = ["sprites/clips/PopupShow.json", "sprites/clips/PopupHide.json"]


def check_tables():
    problems = []
    if len(STAND) < MAX_RECRUITS or len(ENTER) < MAX_RECRUITS:
        problems.append("fewer stand or enter places than recruits")
    if problems:
        raise SystemExit("tools/base/recruitment_screen.py: " + "; ".join(problems))


def _text(h, name, position, scale=1.0, key=None, active=None, chars=120, wrap=None, layer=UI_LAYER, anchor=3):
    data = {"fontGroup": FONT, "anchor": anchor, "maxChars": chars, "scale": [scale, scale, 1]}
    if wrap:
        data.update(wordWrapWidth=wrap, formatting=True)  # wrapping needs the formatting pass
    comps = [h.comp("Renderer"), h.comp("MultiFontTextMesh", data=data)]
    if key:
        comps.append(h.comp("TextSetterLanguageText", m_key=key))
    return h.obj(name, position, comps, active=active, layer=layer)


def _text_ref(path):
    return {"object": path, "component": "MultiFontTextMesh"}


def _button(h, name, position, path, size, key=None, interactive=True, layer=UI_LAYER, kind="TwoStateButton"):
    fields = dict(m_interactionEnabled=interactive, m_size=list(size), m_textSetter=_text_ref(path + "/Label"),
                  m_audioEventOnDownPress="UI_BUTTON_DOWN", m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")
    if key:
        fields.update(m_defaultNamedText=key, m_setDefaultNamedText=True)
    return h.obj(name, position, [h.comp("BoxCollider", m_size=[size[0], size[1], 1]), h.comp(kind, **fields)],
                 [_text(h, "Label", (0, 0, -1), 0.9, layer=layer, anchor=4)], layer=layer)


def _slot(h, base, index, role):
    path = "%s/Slot%d" % (base, index)
    counts = ROLES_NORMAL if "Normal" in base else ROLES_INCREASED
    role_index = counts[:index].count(role)
    return h.obj("Slot%d" % index, (0, -60 * index, 0), [h.comp(
        "RecruitmentCrewRoleSlotInfo", m_roleToFill="crew/roles/CrewRole_%s.json" % role, m_roleIndex=role_index,
        m_emptyHieararchy=h.ref(path + "/Empty"), m_filledHierarchy=h.ref(path + "/Filled"),
        m_selectedHierarchy=h.ref(path + "/Selected"), m_crewInfoPanel=_text_ref(path + "/Filled/Name"))],
        [h.obj("Empty", active=False, children=[_text(h, "Label", (0, 0, 0), 0.8, "recruitment_slot_empty")],
               layer=UI_LAYER),
         h.obj("Filled", active=False, children=[_text(h, "Name", (0, 0, 0), 0.8)], layer=UI_LAYER),
         h.obj("Selected", active=False, children=[_text(h, "Label", (0, 0, 0), 0.8, "recruitment_slot_waiting")],
               layer=UI_LAYER)], layer=UI_LAYER)


def _summary(h):
    s = SCREEN + "/Summary"
    diagrams = []
    for name, roles in (("Normal", ROLES_NORMAL), ("Increased", ROLES_INCREASED)):
        base = "%s/RoleDiagram%s" % (s, name)
        diagrams.append(h.obj("RoleDiagram%s" % name, (0, 0, 0), children=[
            _slot(h, base, i, role) for i, role in enumerate(roles)], layer=UI_LAYER))
    selected = h.obj("RecruitSelected", (0, -340, 0), active=False, children=[
        _text(h, "Name", (0, 0, 0), 1.1, chars=64), _text(h, "Level", (0, -40, 0), 0.9, chars=32),
        _text(h, "Description", (0, -80, 0), 0.8, chars=300, wrap=420),
        _button(h, "RecruitButton", (120, -200, 0), s + "/RecruitSelected/RecruitButton", (240, 64),
                "recruitment_recruit_button", interactive=False)], layer=UI_LAYER)
    slots = lambda name, roles: [h.ref("%s/RoleDiagram%s/Slot%d" % (s, name, i), "RecruitmentCrewRoleSlotInfo")
                                 for i in range(len(roles))]
    return h.obj("Summary", (440, 300, 0), [h.comp(
        "RecruitmentCrewInfoPanel", m_roleDescriptionArea=_text_ref(s + "/RecruitSelected/Description"),
        m_selectedNameText=_text_ref(s + "/RecruitSelected/Name"),
        m_selectedLevelText=_text_ref(s + "/RecruitSelected/Level"),
        m_singleCrewPopup=TEMPLATES["single"], m_compareCrewPopup=TEMPLATES["compare"],
        m_compareCrewPopupThree=TEMPLATES["compare3"], m_roleSlots=slots("Normal", ROLES_NORMAL),
        m_roleSlotsIncreased=slots("Increased", ROLES_INCREASED), m_recruitSelected=h.ref(s + "/RecruitSelected"),
        m_recruitButton=h.ref(s + "/RecruitSelected/RecruitButton", "TwoStateButton"),
        m_normalSizeCrewHierarchy=h.ref(s + "/RoleDiagramNormal"),
        m_increasedSizeCrewHierarchy=h.ref(s + "/RoleDiagramIncreased"))],
        diagrams + [selected], layer=UI_LAYER)


def _places(h):
    def place(name, position):
        return h.obj(name, position, rotation=FACING)
    return h.obj("Places", children=[place("Stand%d" % i, p) for i, p in enumerate(STAND)] +
                 [place("Enter%d" % i, p) for i, p in enumerate(ENTER)] +
                 [place("Focus", FOCUS), place("Success", SUCCESS), place("Leave", LEAVE)])


def screen_components(h):
    s = SCREEN
    return [h.comp(
        "RecruitmentScreenController", m_recruitmentSummary=h.ref(s + "/Summary", "RecruitmentCrewInfoPanel"),
        m_recruitTemplate="templates/crew/CrewMember.json",
        m_recruitStandPositions=[h.ref("%s/Places/Stand%d" % (s, i)) for i in range(len(STAND))],
        m_recruitEnterPosition=[h.ref("%s/Places/Enter%d" % (s, i)) for i in range(len(ENTER))],
        m_focusPosition=h.ref(s + "/Places/Focus"), m_recruitSuccessPosition=h.ref(s + "/Places/Success"),
        m_recruitLeavePosition=h.ref(s + "/Places/Leave"), m_navMeshArea=h.ref("Crew/Deck", "NavMeshArea"),
        m_maxRecruits=MAX_RECRUITS, m_recruitPanelTemplate={"m_template": TEMPLATES["panel"]},
        m_recruitSelectionLayout=h.ref(s + "/Candidates", "LayoutGrid"),
        m_modeTabs=[h.ref("%s/Tabs/%s" % (s, t[0]), "TwoStateButton") for t in TABS],
        m_controlsInput=h.ref(s, crew_gear_screen.PAD_CREW_SELECT),
        m_cycleGroupButtons=[h.ref(s + "/NextGroup/CycleButton", "TwoStateButton")],
        m_nextGroupHierarchy=h.ref(s + "/NextGroup"), m_nextGroupText=_text_ref(s + "/NextGroup/Text"),
        m_rareTutorial=h.ref(s + "/RareTutorial"), m_legendaryTutorial=h.ref(s + "/LegendaryTutorial")),
        crew_gear_screen.pad_crew_select(m_recruitmentScreen=h.ref(s, "RecruitmentScreenController")),
        h.comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=h.ref(s)),
        h.comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=0,
               m_stackEntryType=0, m_filterMask=h.ref(s, "UIInteractionFilterMaskUnderHierarchy"))]


def screen_children(h):
    s = SCREEN
    tabs = h.obj("Tabs", (-700, 420, 0), [h.comp("LayoutGrid", m_numberOfColumns=len(TABS), m_useFixedSpacing=True,
                                                 m_fixedSpacingX=200)],
                 [_button(h, name, (200 * i, 0, 0), "%s/Tabs/%s" % (s, name), (190, 56), key)
                  for i, (name, key) in enumerate(TABS)], layer=UI_LAYER)
    candidates = h.obj("Candidates", (-760, -380, 0), [h.comp("LayoutGrid", m_numberOfColumns=MAX_RECRUITS,
                                                              m_useFixedSpacing=True, m_fixedSpacingX=380)],
                       layer=UI_LAYER)
    next_group = h.obj("NextGroup", (-700, -460, 0), active=False, children=[
        _text(h, "Text", (0, 0, 0), 0.9, chars=48),
        _button(h, "CycleButton", (300, 0, 0), s + "/NextGroup/CycleButton", (240, 56), "recruitment_next_group")],
        layer=UI_LAYER)
    return [tabs, candidates, next_group, _summary(h),
            _text(h, "RareTutorial", (-700, 300, 0), 0.9, "recruitment_tutorial_rare", active=False, wrap=600),
            _text(h, "LegendaryTutorial", (-700, 300, 0), 0.9, "recruitment_tutorial_legendary", active=False,
                  wrap=600),
            _places(h)]


def _popup_button(h, name, position, key, interactive):
    fields = dict(m_interactionEnabled=interactive, m_size=[240, 64], m_textSetter=_text_ref(name + "/Label"),
                  m_defaultNamedText=key, m_setDefaultNamedText=True, m_audioEventOnDownPress="UI_BUTTON_DOWN",
                  m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")
    return h.obj(name, position, [h.comp("BoxCollider", m_size=[240, 64, 1]), h.comp("StandardButton", **fields)],
                 [h.obj("Face", (0, 0, 1), [h.comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                                   m_spriteName="button_standard", m_dimensions=[240, 64],
                                                   m_color=[1, 1, 1, 1], m_anchor=4)], layer=POPUP_LAYER),
                  _text(h, "Label", (0, 0, -1), 1.0, layer=POPUP_LAYER, anchor=4)], layer=POPUP_LAYER)


def _choice(h, name, position):
    return h.obj(name, position, [h.comp("BoxCollider", m_size=[300, 64, 1]), h.comp(
        "TwoStateButton", m_interactionEnabled=True, m_size=[300, 64], m_textSetter=_text_ref(name + "/Label"),
        m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK")],
        [_text(h, "Label", (0, 0, -1), 0.9, chars=64, layer=POPUP_LAYER, anchor=4)], layer=POPUP_LAYER)


def replace_popup(h, name, choices):
    # The single form's confirm starts on (it sets itself up); the choice forms' wait for a pick.
    panels = [_choice(h, "ReplaceWith", (0, 60, 0))]
    xs = {1: [0], 2: [-170, 170], 3: [-330, 0, 330]}[choices]
    names = ["FirstChoice", "SecondChoice", "ThirdChoice"]
    for i in range(choices):
        panels.append(_choice(h, names[i], (xs[i], -40, 0)))
    fields = dict(m_descriptionText=_text_ref("Description"), m_replaceWithPanel=h.ref("ReplaceWith", "TwoStateButton"),
                  m_firstChoice=h.ref("FirstChoice", "TwoStateButton"),
                  m_confirmButton=h.ref("ConfirmButton", "StandardButton"),
                  m_cancelButton=h.ref("CancelButton", "StandardButton"))
    if choices > 1:
        fields["m_secondChoice"] = h.ref("SecondChoice", "TwoStateButton")
    if choices > 2:
        fields["m_thirdChoiceOptional"] = h.ref("ThirdChoice", "TwoStateButton")
    return {"root": h.obj(name, active=False, layer=POPUP_LAYER, components=[
        h.comp("UIPopUp"), h.comp("ReplaceCrewmemberWithRecruitPopup", **fields),
        h.comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=h.ref("")),
        h.comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=10,
               m_stackEntryType=1, m_filterMask=h.ref("", "UIInteractionFilterMaskUnderHierarchy")),
        h.comp("ClipPlayer", m_clips=POPUP_CLIPS),
        h.comp("AnimationActivator", m_animClipShow=POPUP_CLIPS[0], m_animClipHide=POPUP_CLIPS[1],
               m_activateAudioEvent="UI_POPUP_OPEN", m_hideAudioEvent="UI_POPUP_CLOSE",
               m_compensateForTimeScale=True)],
        children=[h.obj("Backdrop", (0, 0, 4), [
            h.comp("Sprite", m_collection="sprites/InterfaceSprites.json", m_spriteName="popup_backdrop",
                   m_scale=[260, 150, 1]), h.comp("BoxCollider", m_size=[2080, 1200, 1])], layer=POPUP_LAYER),
            h.obj("Panel", (0, 0, 2), [h.comp("SlicedSprite", m_collection="sprites/InterfaceSprites.json",
                                              m_spriteName="popup_panel", m_dimensions=[1040, 440],
                                              m_color=[1, 1, 1, 1], m_anchor=4)], layer=POPUP_LAYER),
            _text(h, "Description", (0, 160, 0), 0.9, chars=300, wrap=900, layer=POPUP_LAYER, anchor=4)] + panels + [
            _popup_button(h, "ConfirmButton", (140, -150, 0), "recruitment_replace_confirm", choices == 1),
            _popup_button(h, "CancelButton", (-140, -150, 0), "ui_general_cancel", True)])}


def outputs(h, dump):
    return {TEMPLATES["single"]: dump(replace_popup(h, "ReplaceCrewmemberSinglePopup", 1)),
            TEMPLATES["compare"]: dump(replace_popup(h, "ReplaceCrewmemberComparePopup", 2)),
            TEMPLATES["compare3"]: dump(replace_popup(h, "ReplaceCrewmemberCompareThreePopup", 3))}


def dress(h, scene, find):
    """Adds the recruitment screen's controller, panels and places to the hub scene."""
    check_tables()
    screen = find(scene["objects"], SCREEN)
    screen.setdefault("components", []).extend(screen_components(h))
    screen.setdefault("children", []).extend(screen_children(h))
    return scene
