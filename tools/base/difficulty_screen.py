"""The difficulty screen of the home base, written by tools/base/home_base.py: a row per campaign
option (title, option buttons, the chosen option's description), the cheat row hidden until
revealed, the controller listener for the reveal sequence, confirm and reset, and the popup that
asks which member leaves when the crew goes back to the classic size.
"""

SCREEN = "Interface/Screens/DifficultyScreen"
MESS_HALL_SCREEN = "Interface/Screens/MessHallScreen"
UI_LAYER = 5
POPUP_LAYER = 9
FONT = "fonts/MainFontGroup.json"
DISMISS_POPUP = "templates/popups/DismissCrewmemberPopup.json"
DISMISS_PANELS = 3
POPUP_CLIPS = ["sprites/clips/PopupShow.json", "sprites/clips/PopupHide.json"]
# Rows top to bottom: object name, text key stem, description field, (option object, key suffix,
# screen field) per button; the cheat row sits inside the object shown once cheats are revealed.
ROWS = [
    ("Tagging", "tagging", "m_taggingDescription", [("Classic", "classic", "m_taggingDefault"),
                                                    ("SemiAutomatic", "semiautomatic", "m_taggingSemiAutomatic"),
                                                    ("Automatic", "automatic", "m_taggingAutomatic")]),
    ("Difficulty", "difficulty", "m_difficutlyDescription", [
        ("Challenging", "challenging", "m_difficultyChallenging"), ("Casual", "casual", "m_difficultyCasual"),
        ("PanicStations", "panicstations", "m_difficultyPanicStations")]),
    ("CrewSize", "crewsize", "m_crewSizeDescription", [("Classic", "classic", "m_crewSizeClassic"),
                                                       ("Increased", "increased", "m_crewSizeIncreased")]),
    ("SlowTime", "slowtime", "m_slowTimeDescription", [("Normal", "classic", "m_slowTimeNormal"),
                                                       ("Off", "off", "m_slowTimeOff"),
                                                       ("Unlimited", "unlimited", "m_slowTimeUnlimited")]),
    ("Cheats", "cheats", "m_cheatsDescription", [("Off", "none", "m_cheatsOff"),
                                                 ("Both", "crewandship", "m_cheatsBoth"),
                                                 ("ShipOnly", "shiponly", "m_cheatsShipOnly"),
                                                 ("CrewOnly", "crewonly", "m_cheatsCrewOnly")]),
]
CHEAT_ROW = "Cheats"


def _text(h, name, position, scale=1.0, key=None, chars=120, wrap=None, layer=UI_LAYER, anchor=3):
    data = {"fontGroup": FONT, "anchor": anchor, "maxChars": chars, "scale": [scale, scale, 1]}
    if wrap:
        data.update(wordWrapWidth=wrap, formatting=True)  # wrapping needs the formatting pass
    comps = [h.comp("Renderer"), h.comp("MultiFontTextMesh", data=data)]
    if key:
        comps.append(h.comp("TextSetterLanguageText", m_key=key))
    return h.obj(name, position, comps, layer=layer)


def _text_ref(path):
    return {"object": path, "component": "MultiFontTextMesh"}


def _button(h, name, position, label_path, size, key, layer=UI_LAYER, kind="TwoStateButton", interactive=True):
    fields = dict(m_interactionEnabled=interactive, m_size=list(size), m_textSetter=_text_ref(label_path),
                  m_audioEventOnDownPress="UI_BUTTON_DOWN", m_audioEventOnSuccessfulClick="UI_BUTTON_CLICK")
    if key:
        fields.update(m_defaultNamedText=key, m_setDefaultNamedText=True)
    return h.obj(name, position, [h.comp("BoxCollider", m_size=[size[0], size[1], 1]), h.comp(kind, **fields)],
                 [_text(h, "Label", (0, 0, -1), 0.85, layer=layer, anchor=4)], layer=layer)


def _row_path(name):
    rows = SCREEN + "/Options/"
    return rows + ("CheatOptions/" if name == CHEAT_ROW else "") + name


def _row(h, index, name, stem, options):
    path = _row_path(name)
    buttons = [_button(h, option, (260 + 230 * i, 0, 0), "%s/%s/Label" % (path, option), (220, 56),
                       "difficulty_options_%s_%s" % (stem, suffix)) for i, (option, suffix, _) in enumerate(options)]
    y = 0 if name == CHEAT_ROW else -150 * index
    return h.obj(name, (0, y, 0), children=[
        _text(h, "Title", (0, 0, 0), 1.0, "difficulty_options_%s_title" % stem),
        _text(h, "Description", (260, -50, 0), 0.75, chars=200, wrap=900)] + buttons, layer=UI_LAYER)


def screen_components(h):
    fields = dict(m_confirmButton=h.ref(SCREEN + "/ConfirmButton", "TwoStateButton"),
                  m_resetToDefaultsButton=h.ref(SCREEN + "/ResetButton", "TwoStateButton"),
                  m_messHallScreen=h.ref(MESS_HALL_SCREEN, "UIScreen"), m_dismissCrewmemberPopup=DISMISS_POPUP,
                  m_enableIfCheatsEnabled=h.ref(SCREEN + "/Options/CheatOptions"),
                  m_cheatSequenceListener=h.ref(SCREEN + "/CheatListener", "CheatSequenceListenerFilter"))
    for name, _, description, options in ROWS:
        fields[description] = _text_ref(_row_path(name) + "/Description")
        for option, _, field in options:
            fields[field] = h.ref("%s/%s" % (_row_path(name), option), "TwoStateButton")
    return [h.comp("DifficultySettingsScreen", **fields),
            h.comp("UIInteractionFilterMaskUnderHierarchy", m_hierarchy=h.ref(SCREEN)),
            h.comp("UIInteractionFilterStandardController", m_autoAddRemoveController=True, m_sortEquivalenceLayer=0,
                   m_stackEntryType=0, m_filterMask=h.ref(SCREEN, "UIInteractionFilterMaskUnderHierarchy"))]


def screen_children(h):
    rows = [_row(h, i, name, stem, options) for i, (name, stem, _, options) in enumerate(ROWS) if name != CHEAT_ROW]
    cheat = next(r for r in ROWS if r[0] == CHEAT_ROW)
    cheats = h.obj("CheatOptions", (0, -150 * len(rows), 0), active=False,
                   children=[_row(h, len(rows), cheat[0], cheat[1], cheat[3])], layer=UI_LAYER)
    return [h.obj("Options", (-800, 380, 0), children=rows + [cheats], layer=UI_LAYER),
            _button(h, "ConfirmButton", (700, -420, 0), SCREEN + "/ConfirmButton/Label", (260, 64),
                    "difficulty_options_confirm"),
            _button(h, "ResetButton", (400, -420, 0), SCREEN + "/ResetButton/Label", (300, 64),
                    "difficulty_options_reset"),
            # Above the screen's own filter, so the reveal sequence's buttons reach it first.
            h.obj("CheatListener", components=[h.comp("CheatSequenceListenerFilter", m_autoAddRemoveController=True,
                                                      m_sortEquivalenceLayer=5, m_stackEntryType=0)])]


def _choice(h, name, position):
    return h.obj(name, position, [h.comp("BoxCollider", m_size=[300, 64, 1]), h.comp(
        "TwoStateButton", m_interactionEnabled=True, m_size=[300, 64], m_textSetter=_text_ref(name + "/Label"),
        m_audioEventOnDownPress="UI_LIST_DOWN", m_audioEventOnSuccessfulClick="UI_LIST_CLICK")],
        [_text(h, "Label", (0, 0, -1), 0.9, chars=64, layer=POPUP_LAYER, anchor=4)], layer=POPUP_LAYER)


def _popup_button(h, name, position, key, interactive):
    return _button(h, name, position, name + "/Label", (240, 64), key, POPUP_LAYER, "StandardButton", interactive)


def dismiss_popup(h):
    panels = [_choice(h, "Crew%d" % i, (-330 + 330 * i, 0, 0)) for i in range(DISMISS_PANELS)]
    return {"root": h.obj("DismissCrewmemberPopup", active=False, layer=POPUP_LAYER, components=[
        h.comp("UIPopUp"),
        h.comp("DismissCrewmemberScreen", m_crewPanels=[h.ref("Crew%d" % i, "TwoStateButton")
                                                        for i in range(DISMISS_PANELS)],
               m_okButton=h.ref("OkButton", "StandardButton"), m_cancelButton=h.ref("CancelButton", "StandardButton")),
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
                                              m_spriteName="popup_panel", m_dimensions=[1040, 400],
                                              m_color=[1, 1, 1, 1], m_anchor=4)], layer=POPUP_LAYER),
            _text(h, "Description", (0, 120, 0), 0.9, "difficulty_dismiss_body", chars=300, wrap=900,
                  layer=POPUP_LAYER, anchor=4)] + panels + [
            _popup_button(h, "OkButton", (140, -130, 0), "ui_general_ok", False),
            _popup_button(h, "CancelButton", (-140, -130, 0), "ui_general_cancel", True)])}


def outputs(h, dump):
    return {DISMISS_POPUP: dump(dismiss_popup(h))}


def dress(h, scene, find):
    """Adds the difficulty screen's controller, option rows and listener to the hub scene."""
    screen = find(scene["objects"], SCREEN)
    screen.setdefault("components", []).extend(screen_components(h))
    screen.setdefault("children", []).extend(screen_children(h))
    return scene
