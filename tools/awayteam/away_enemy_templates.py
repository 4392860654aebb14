#!/usr/bin/env python3
"""Writes the away-level enemies' templates (content/templates/awayteam/enemies/<Enemy>.json) from
the table below, the trapped passenger's (content/templates/awayteam/AwayPassenger.json) and the away
camera's framing display (content/templates/awayteam/CameraZoomDisplayAwayTeam.json, the ship camera's
zoom display with a pip per framing) and the away crew list's four group selectors
(content/templates/awayteam/CrewGroupSelect<Group>.json), and the off-screen member's edge badge
(content/templates/awayteam/AwayTeamEdgeMarker.json). Each is built on a boarder's template (the android boarder, or the bomb bot for the
bomb bot): the same body, health, collider, weapon and voice, with the away brain and its field-of-view
finder in place of the boarder's brain and without the jetpack. Run it again after changing the
table; with --check it writes nothing and fails when a committed file differs from what it would
write (ctest runs that).
Usage: away_enemy_templates.py [--check] [content folder]
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

ANDROID = "templates/boarders/AndroidBoarder.json"
BOMB_BOT = "templates/boarders/AndroidBombBot.json"
SEES_THROUGH_NOTHING_BUT = 2048  # the walls' layer, as the boarders see

# name: (base template, controller type, health, tint, android voice, fields of the brain,
# scale). The brain's fields are written as they are.
ENEMIES = {
    "AwayGuardAlien": (ANDROID, "EnemyAwayTeamController", 70.0, [0.55, 1.2, 0.6, 1.0], False,
                       {"m_shouldRespondToAlarms": True, "m_setHoldingRifle": True}, 1.0),
    "AwayGuardAndroid": (ANDROID, "EnemyAwayTeamController", 90.0, [0.7, 0.75, 0.9, 1.0], True,
                         {"m_shouldRespondToAlarms": True, "m_setHoldingRifle": True}, 1.0),
    "AwayBombBot": (BOMB_BOT, "EnemyAwayTeamController", 30.0, [1.3, 0.5, 0.3, 1.0], True,
                    {"m_isBombBot": True,
                     "m_bombBotTriggers": {"object": "", "component": "EnemyAndroidBombBotAnimationTriggers"}}, 0.7),
    "Juggernaut": (ANDROID, "EnemyAwayTeamControllerJuggernaut", 320.0, [0.9, 0.4, 1.1, 1.0], False,
                   {"m_damageable": {"object": "", "component": "DamageableStandard"}, "m_stunTime": 3.0}, 1.5),
}
BOARDER_BRAINS = ("EnemyAndroidBoarderController",)
# A tap on an enemy orders an attack from wherever the member stands, so its one standing point
# takes the member at any distance.
ORDER_FROM_ANYWHERE = 1000.0
PASSENGER = "templates/crew/Passenger.json"
AWAY_PASSENGER = "templates/awayteam/AwayPassenger.json"
JETPACK_NODES = ("JetpackFlame", "JetpackExhaust")
SHIP_ZOOM_DISPLAY = "templates/ui/CameraZoomDisplay.json"
AWAY_ZOOM_DISPLAY = "templates/awayteam/CameraZoomDisplayAwayTeam.json"
AWAY_FRAMINGS = 3  # the selected members, the whole team, the level
# The away crew list's group selectors: name: (the group's select type, label key). Types as the
# hub numbers them: Group01 1, Group12 2, Group02 3, All 4.
GROUP_SELECTORS = {"All": (4, "awayteam_group_select_all"), "A": (1, "awayteam_group_select_a"),
                   "B": (2, "awayteam_group_select_b"), "C": (3, "awayteam_group_select_c")}
GROUP_BUTTON_SIZE = [50, 36]


def dump(value):
    return json.dumps(value, indent=1, ensure_ascii=False) + "\n"


def enemy_path(name):
    return "templates/awayteam/enemies/%s.json" % name


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


def enemy(name, spec, content):
    base, brain, health, tint, android, fields, scale = spec
    with open(os.path.join(content, base), encoding="utf-8") as f:
        root = copy.deepcopy(json.load(f)["root"])
    root["name"] = name
    old = next(c for c in root["components"] if c["type"] in BOARDER_BRAINS)
    keep = {k: old["fields"][k] for k in ("m_avatar", "m_voiceAudio", "m_xpGainedOnDeath", "m_weapon",
                                          "m_softCollider", "m_xpGainOverlay") if k in old["fields"]}
    keep.update({"m_deathDestroyDelay": 5.0, "m_isAndroidSpeech": android,
                 "m_targetFinder": {"object": "", "component": "OnBoardTargetFinderFieldOfView"}})
    keep.update(fields)
    root["components"] = [c for c in root["components"] if c["type"] not in BOARDER_BRAINS]
    root["components"].append({"type": "OnBoardTargetFinderFieldOfView", "fields": {
        "m_avatar": {"object": "", "component": "CharacterAvatar"}, "m_searchForTeam": 0,
        "m_visibilityLayer": SEES_THROUGH_NOTHING_BUT, "m_friendlyTeam": 1}})
    root["components"].append({"type": brain, "fields": keep})
    avatar = component(root, "CharacterAvatar")["fields"]
    avatar["m_enemyBoarderController"] = {"object": "", "component": brain}
    avatar["m_onBoardTargetFinderFOV"] = {"object": "", "component": "OnBoardTargetFinderFieldOfView"}
    component(root, "CharacterHealthState")["fields"]["m_startingHealth"] = health
    if brain.endswith("Juggernaut"):
        component(root, "CharacterMovementController")["fields"]["m_isJuggernautMovement"] = True
    root["components"].append({"type": "AwayTeamReravidInteractive", "fields": {
        "m_thisTarget": {"object": "", "component": "CharacterAvatar"},
        "m_interactionStartPositions": [{"object": "OrderFrom", "component": "InteractionPosition"}],
        "m_selectableItem": {"object": "Pick", "component": "InteractiveItemUISelectable"},
        "m_isAttackCursorType": True}})
    root["children"] = [c for c in root.get("children", []) if c["name"] not in JETPACK_NODES]
    root["children"] += [
        {"name": "OrderFrom", "components": [{"type": "InteractionPosition", "fields": {
            "m_nearnessThreshold": ORDER_FROM_ANYWHERE}}]},
        # The body's own box takes the tap.
        {"name": "Pick", "components": [{"type": "InteractiveItemUISelectable", "fields": {
            "shouldCheckSpecificCollider": True,
            "m_expectedCollider": {"object": "", "component": "BoxCollider"}}}]}]
    for child in root["children"]:
        if child["name"] == "Graphics":
            component(child, "ModelPlacement")["fields"]["m_tint"] = tint
            if scale != 1.0:
                child["scale"] = [scale, scale, scale]
    return {"root": root}


def away_passenger(content):
    """A passenger trapped on an away level: the ship's passenger with the away rescue behaviour
    in place of the one that wanders the ship."""
    with open(os.path.join(content, PASSENGER), encoding="utf-8") as f:
        root = copy.deepcopy(json.load(f)["root"])
    root["name"] = "AwayPassenger"
    root["components"] = [c for c in root["components"] if c["type"] != "PassengerDefaultBehaviour"]
    root["components"].append({"type": "AwayTeamRescuablePassengerDefaultBehaviour", "fields": {
        "m_avatar": {"object": "", "component": "CharacterAvatar"},
        "m_animator": {"object": "Graphics", "component": "Animator"},
        "m_topBarSpeaker": {"object": "", "component": "TopBarSpeakerAvatar"}}})
    return {"root": root}


def away_zoom_display(content):
    """The away camera's framing display: the ship's zoom display, its pips cut to one per framing,
    driven by the away display."""
    with open(os.path.join(content, SHIP_ZOOM_DISPLAY), encoding="utf-8") as f:
        root = copy.deepcopy(json.load(f)["root"])
    root["name"] = "CameraZoomDisplayAwayTeam"
    for c in root["components"]:
        if c["type"] == "CameraZoomDisplay":
            c["type"] = "CameraZoomDisplayAwayTeam"
    pips = {"Pip%d" % i for i in range(AWAY_FRAMINGS)}
    for frame in root["children"]:
        for levels in frame.get("children", []):
            if levels["name"] == "Levels":
                levels["children"] = [c for c in levels["children"]
                                      if c["name"] in pips or not c["name"].startswith("Pip")]
    return {"root": root}


def group_select_path(name):
    return "templates/awayteam/CrewGroupSelect%s.json" % name


def group_select(name):
    """A group selector of the away crew list: a small button that selects its group, lit while
    the group is the selection."""
    kind, key = GROUP_SELECTORS[name]
    w, h = GROUP_BUTTON_SIZE
    sprite = lambda sprite_name, color: {"type": "SlicedSprite", "fields": {
        "m_collection": "sprites/InterfaceSprites.json", "m_spriteName": sprite_name, "m_dimensions": [w, h],
        "m_color": color, "m_anchor": 4}}
    return {"root": {"name": "CrewGroupSelect" + name, "layer": 5, "components": [
        {"type": "HintArrowNamedPointable"},
        {"type": "CrewMemberSelectAllPanel", "fields": {
            "m_selectButton": {"object": "Button", "component": "StandardButton"},
            "m_selectedHighlight": {"object": "Selected"},
            "m_selectGroupType": kind}}],
        "children": [
            {"name": "Selected", "layer": 5, "active": False, "position": [0, 0, 2],
             "components": [sprite("button_down", [0.45, 0.85, 1.0, 1])]},
            {"name": "Button", "layer": 5, "components": [
                {"type": "BoxCollider", "fields": {"m_size": [w, h, 1]}},
                {"type": "StandardButton", "fields": {
                    "m_interactionEnabled": True, "m_isDefaultHint": False, "m_visualGroupDepth": 0,
                    "m_backgroundSprite": {"object": "Button/Face", "component": "SlicedSprite"},
                    "m_textSetter": {"object": "Button/Bump/Label", "component": "MultiFontTextMesh"},
                    "m_textSetterBumpNode": {"object": "Button/Bump"},
                    "m_spriteStandard": "button_standard", "m_spriteDown": "button_down",
                    "m_spriteDisabled": "button_disabled", "m_textDownOffset": [0, -3, 0],
                    "m_textColorStandard": [0.95, 0.96, 0.98, 1], "m_textColorDown": [0.75, 0.9, 0.95, 1],
                    "m_textColorDisabled": [0.6, 0.62, 0.66, 1], "m_size": [w, h], "m_textSizePaddingTotal": [8, 0],
                    "m_audioEventOnDownPress": "UI_BUTTON_DOWN", "m_audioEventOnSuccessfulClick": "UI_BUTTON_CLICK",
                    "m_defaultNamedText": key, "m_setDefaultNamedText": True}}],
             "children": [
                 {"name": "Face", "layer": 5, "position": [0, 0, 1],
                  "components": [sprite("button_standard", [1, 1, 1, 1])]},
                 {"name": "Bump", "layer": 5, "children": [{"name": "Label", "layer": 5, "components": [
                     {"type": "Renderer"},
                     {"type": "MultiFontTextMesh", "fields": {"data": {
                         "fontGroup": "fonts/MainFontGroup.json", "anchor": 4, "maxChars": 8,
                         "color": [0.95, 0.96, 0.98, 1], "scale": [0.7, 0.7, 1]}}}]}]}]}]}}


EDGE_MARKER = "templates/awayteam/AwayTeamEdgeMarker.json"
BADGE = 80  # the badge's side on the interface


def ui_sprite(name, sprite_name, position, size, color, anchor=4, active=True, switch=False):
    node = {"name": name, "layer": 5, "position": position, "components": [
        {"type": "SlicedSprite", "fields": {"m_collection": "sprites/InterfaceSprites.json",
                                            "m_spriteName": sprite_name, "m_dimensions": size, "m_color": color,
                                            "m_anchor": anchor}}]}
    if switch:
        node["components"].append({"type": "SetActiveWrapper"})
    if not active:
        node["active"] = False
    return node


def ui_text(name, position, scale, color, chars, anchor=4):
    return {"name": name, "layer": 5, "position": position, "components": [
        {"type": "Renderer"},
        {"type": "MultiFontTextMesh", "fields": {"data": {"fontGroup": "fonts/MainFontGroup.json", "anchor": anchor,
                                                          "maxChars": chars, "scale": scale, "color": color}}}]}


def switch(name, children, position=(0, 0, 0)):
    return {"name": name, "layer": 5, "position": list(position), "components": [{"type": "SetActiveWrapper"}],
            "children": children}


def arrow(name, color):
    # The tip sits above the badge; the rotate node turns it towards the member.
    return switch(name, [{"name": "Tip", "layer": 5, "position": [0, BADGE * 0.7, 0],
                          "rotation": [0, 0, -0.70710678, 0.70710678], "components": [
                              {"type": "Sprite", "fields": {"m_collection": "sprites/InterfaceSprites.json",
                                                            "m_spriteName": "tag_edge", "m_color": color,
                                                            "m_anchor": 4}}]}])


def edge_marker():
    """The badge of an away-team member off screen: number, health bar, the seconds left while it
    is down, its name below or above it, rings for selection and hover, and an arrow toward it."""
    ref = lambda path, kind="SetActiveWrapper": {"object": path, "component": kind}
    half = BADGE / 2
    alive = switch("Alive", [
        ui_text("Number", [0, 6, 0], [0.7, 0.7, 1], [1, 0.88, 0.64, 1], 4),
        ui_sprite("BarTrack", "slider_track", [0, -26, 0.5], [64, 10], [0.15, 0.15, 0.2, 1]),
        {"name": "HealthBar", "layer": 5, "position": [-30, -26, 0.3], "components": [
            {"type": "SlicedSprite", "fields": {"m_collection": "sprites/InterfaceSprites.json",
                                                "m_spriteName": "slider_fill", "m_dimensions": [60, 6],
                                                "m_color": [0.35, 0.9, 0.45, 1], "m_anchor": 3}},
            {"type": "ScalingProgressBar"}]}])
    down = switch("Incapacitated", [
        ui_sprite("Shade", "panel_fill", [0, 0, 0.2], [BADGE - 8, BADGE - 8], [0, 0, 0, 0.55]),
        ui_text("Countdown", [0, 0, 0], [0.7, 0.7, 1], [1, 0.4, 0.35, 1], 4)])
    down["active"] = False
    rotate = {"name": "Rotate", "layer": 5, "children": [arrow("AliveArrow", [1, 1, 1, 1]),
                                                          arrow("DownArrow", [1, 0.4, 0.35, 1])]}
    rotate["children"][1]["active"] = False
    label = {"name": "Label", "layer": 5, "position": [0, -half - 18, 0],
             "children": [ui_text("Name", [0, 0, 0], [0.42, 0.42, 1], [0.95, 0.96, 0.98, 1], 24)]}
    badge = {"name": "Badge", "layer": 5, "active": False, "components": [
        {"type": "BoxCollider", "fields": {"m_size": [BADGE + 10, BADGE + 10, 1]}},
        {"type": "AwayTeamEdgeMarkerUISelectable", "fields": {"m_interactionEnabled": False}}],
        "children": [ui_sprite("Back", "popup_panel", [0, 0, 1], [BADGE, BADGE], [0.55, 0.6, 0.7, 0.9]),
                     ui_sprite("Selected", "button_highlight", [0, 0, 0.8], [BADGE + 8, BADGE + 8],
                               [0.45, 1, 0.6, 1], active=False, switch=True),
                     ui_sprite("Highlighted", "button_highlight", [0, 0, 0.9], [BADGE + 4, BADGE + 4],
                               [0.7, 0.85, 1, 0.8], active=False, switch=True),
                     alive, down, rotate, label]}
    return {"root": {"name": "AwayTeamEdgeMarker", "layer": 5, "position": [0, 0, 100], "components": [
        {"type": "AwayTeamCharacterEdgeMarker", "fields": {
            "m_edgeMarkerEnable": {"object": "Badge"},
            "m_selected": ref("Badge/Selected"), "m_highlighted": ref("Badge/Highlighted"),
            "m_incapacitated": ref("Badge/Incapacitated"), "m_aliveRoot": ref("Badge/Alive"),
            "m_incapacitatedRotateNode": ref("Badge/Rotate/DownArrow"),
            "m_aliveRotateNode": ref("Badge/Rotate/AliveArrow"),
            "m_crewName": ref("Badge/Label/Name", "MultiFontTextMesh"),
            "m_number": ref("Badge/Alive/Number", "MultiFontTextMesh"),
            "m_healthBar": ref("Badge/Alive/HealthBar", "ScalingProgressBar"),
            # On the lower half the name goes above the badge, on the upper half below it.
            "m_rootAbovePosition": [0, half + 18, 0], "m_rootBelowPosition": [0, -half - 18, 0],
            "m_rotateNode": {"object": "Badge/Rotate"},
            "m_moveAboveOrBelowTransform": {"object": "Badge/Label"},
            "m_selectable": ref("Badge", "AwayTeamEdgeMarkerUISelectable"),
            "m_countdownText": ref("Badge/Incapacitated/Countdown", "MultiFontTextMesh"),
            "m_trackingOffsetPosition": [0, 1, 0],
            "m_edgeOffsetU": 140, "m_edgeOffsetD": 120, "m_edgeOffsetL": 60, "m_edgeOffsetLLow": 60,
            "m_edgeOffsetR": 60}}],
        "children": [badge]}}


def outputs(content):
    files = {enemy_path(name): dump(enemy(name, spec, content)) for name, spec in ENEMIES.items()}
    files[AWAY_PASSENGER] = dump(away_passenger(content))
    files[AWAY_ZOOM_DISPLAY] = dump(away_zoom_display(content))
    files[EDGE_MARKER] = dump(edge_marker())
    for name in GROUP_SELECTORS:
        files[group_select_path(name)] = dump(group_select(name))
    return files


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    folder = args[0] if args else os.path.join(here, "..", "..", "content")
    sys.exit(generated_files.run(outputs(folder), "tools/awayteam/away_enemy_templates.py",
                                 "change the table and run it again"))
