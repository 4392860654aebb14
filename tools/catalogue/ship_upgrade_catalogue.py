#!/usr/bin/env python3
"""Writes the ship upgrade catalogue (content/ships): every upgrade item and livery item, the
colour groups, the master list that holds them, the slot layouts (the player ship of the main
campaign, its starting extra, a difficulty tier's default ship, the non-player cruiser's looks) and the pictures: an icon per item
(content/textures/upgrades) and the livery art. The tables below hold what differs.
Run it again after changing a table; the JSON and PNG files are what the game reads. With --check
it writes nothing and fails when a committed file differs from what it would write (ctest runs
that). Item and slot names are language keys: their texts live in content/languages.
Usage: ship_upgrade_catalogue.py [--check] [content folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402
from png_image import png  # noqa: E402

ITEM_FOLDER = "ships/upgrades"
COLOUR_FOLDER = "ships/colours"
ICON_FOLDER = "textures/upgrades"
ART_FOLDER = "textures/livery"
WEAPON_CANNON = "weapons/PlayerStartingCannon.json"
WEAPON_FIGHTER_GUN = "weapons/EnemyFighterGun.json"

# Marks of the system upgrades: (kind, category, slot title key, marks). Each mark: (price, research
# threshold, stats). Prices and thresholds spread over the campaign's research (0 to 20000). The
# Mk1 figures are the mission ship's tuning (tools/ship/player_ship_systems.py, player_ship_flight.py):
# a new campaign's ship plays as the missions were balanced, better marks above that. The systems
# whose health reads its item (shields, engines, oxygen, gravity) are fully reliable (1.0, as the
# missions are balanced on) at every mark: an item's default 0.8 would make them break down on
# their own, and no mark can be more reliable than never failing.
FULLY_RELIABLE = ("Shields", "Engines", "Oxygen", "Gravity")
SYSTEMS = [
    ("Hull", "HullPlating", [
        (1000, 0, {"m_health": 400}),
        (2500, 4000, {"m_health": 550}),
        (5000, 12000, {"m_health": 750})]),
    ("Shields", "ShieldGenerator", [
        (1000, 0, {"m_health": 100, "m_shieldHealth": 1000, "m_shieldRechargeEfficiency": 1.0}),
        (2400, 3000, {"m_health": 120, "m_shieldHealth": 1500, "m_shieldRechargeEfficiency": 1.2}),
        (4800, 10000, {"m_health": 150, "m_shieldHealth": 2000, "m_shieldRechargeEfficiency": 1.5,
                       "m_shieldRechargeDelayModifier": 0.8})]),
    ("Reactor", "Reactor", [
        (1000, 0, {"m_health": 300, "m_reactorPowerUnits": 8}),
        (2600, 5000, {"m_health": 390, "m_reactorPowerUnits": 10}),
        (5200, 14000, {"m_health": 480, "m_reactorPowerUnits": 12})]),
    ("Engines", "Engine", [
        (1000, 0, {"m_health": 150, "m_engineMaxSpeed": 60, "m_rotateAcceleration": 360, "m_evasionRateMax": 0.4,
                   "m_effectivenessWhenDamagedMultiplier": 0.5}),
        (2200, 4000, {"m_health": 180, "m_engineMaxSpeed": 66, "m_rotateAcceleration": 400, "m_evasionRateMax": 0.45,
                      "m_effectivenessWhenDamagedMultiplier": 0.55, "m_radiationEmissionAmount": 0.8}),
        (4600, 11000, {"m_health": 220, "m_engineMaxSpeed": 72, "m_rotateAcceleration": 440, "m_evasionRateMax": 0.5,
                       "m_effectivenessWhenDamagedMultiplier": 0.65, "m_radiationEmissionAmount": 0.6})]),
    ("Oxygen", "OxygenGenerator", [
        (500, 0, {"m_health": 100}),
        (1800, 6000, {"m_health": 130})]),
    ("Gravity", "GravityGenerator", [
        (500, 0, {"m_health": 100}),
        (1800, 6000, {"m_health": 130})]),
    ("MedBay", "MedicalBay", [
        (800, 0, {"m_health": 80, "m_medBayCapacity": 500, "m_medBaySpeed": 5}),
        (2000, 5000, {"m_health": 100, "m_medBayCapacity": 650, "m_medBaySpeed": 7}),
        (4000, 13000, {"m_health": 120, "m_medBayCapacity": 800, "m_medBaySpeed": 10})]),
    ("EscapePods", "EscapePods", [
        (600, 0, {}),
        (2000, 7000, {"m_recoveryStartChance": 0.9, "m_recoveryMultiplierPerHop": 0.85})]),
]
# Weapon pods: (name, title key, mark, price, threshold, weapon definitions).
PODS = [
    ("ShipUpgrade_Cannon_Mk1", "shipupgrade_cannon_title", 1, 1200, 0, [WEAPON_CANNON]),
    ("ShipUpgrade_Cannon_Mk2", "shipupgrade_cannon_title", 2, 2800, 5000, [WEAPON_CANNON]),
    ("ShipUpgrade_RapidGun_Mk1", "shipupgrade_rapidgun_title", 1, 2000, 2000, [WEAPON_FIGHTER_GUN]),
    ("ShipUpgrade_DualPod_Mk1", "shipupgrade_dualpod_title", 1, 5500, 12000, [WEAPON_CANNON, WEAPON_FIGHTER_GUN]),
]
# The items seen from outside the ship and how many copies of their part a slot spawns (the dual pod
# one turret at each of its nodes). Each part is a template placing the item's model from
# tools/modelgen (models/shipparts) and marking it as spawned by its slot.
PART_FOLDER = "templates/ships/parts"
OUTSIDE_PARTS = dict(
    [("ShipUpgrade_%s_Mk%d" % (kind, mark), 1) for kind in ("Hull", "Shields", "Reactor", "Engines")
     for mark in (1, 2, 3)] +
    [("ShipUpgrade_%s_Mk%d" % (kind, mark), 1) for kind in ("EscapePods", "Cannon") for mark in (1, 2)] +
    [("ShipUpgrade_RapidGun_Mk1", 1), ("ShipUpgrade_DualPod_Mk1", 2)])
# Rack fittings (kept when the ship is lost) and pack-mule loads: (name, category, price, threshold).
FITTINGS = [
    ("ShipUpgrade_Rack_Empty", "EquipmentRackSlot", 0, 0),
    ("ShipUpgrade_Rack_FireSuppression", "EquipmentRackSlot", 400, 0),
    ("ShipUpgrade_Rack_Armoury", "EquipmentRackSlot", 1500, 3000),
    ("ShipUpgrade_Rack_Medical", "EquipmentRackSlot", 1200, 6000),
    ("ShipUpgrade_PackMule_Standard", "GearPackMuleItems", 0, 0),
    ("ShipUpgrade_PackMule_Heavy", "GearPackMuleItems", 1600, 8000),
]
# Livery items: (name, category, texture resource name or picture kind, flip in a flip slot, extra fields).
# "PROFILE" has no texture; "CUSTOM_" + class letter + index is an image the player paints.
LIVERIES = [
    ("Livery_Base_Standard", "BaseTexture", "base:standard", "NoFlip", {}),
    ("Livery_Base_Hazard", "BaseTexture", "base:hazard", "NoFlip", {"m_defaultToColour": True,
                                                                    "m_defaultToColourIndex": 2}),
    ("Livery_Base_Panels", "BaseTexture", "base:panels", "NoFlip", {}),
    ("Livery_Art_None", "Livery", "PROFILE", "NoFlip", {"m_isEmptyItem": True}),
    ("Livery_Art_Stripe", "Livery", "art:stripe", "FlipX", {}),
    ("Livery_Art_Star", "Livery", "art:star", "NoFlip", {}),
    ("Livery_Art_Chevron", "Livery", "art:chevron", "FlipX", {}),
    ("Livery_Art_Comet", "Livery", "art:comet", "FlipXY", {}),
    ("Livery_Art_CustomA0", "Livery", "CUSTOM_A0", "FlipX", {}),
    ("Livery_Art_CustomA1", "Livery", "CUSTOM_A1", "FlipX", {}),
    ("Livery_Text_None", "LiveryText", "PROFILE", "NoFlip", {"m_isEmptyItem": True}),
    ("Livery_Text_Plain", "LiveryText", "PROFILE", "NoFlip", {}),
    ("Livery_Text_Stencil", "LiveryText", "PROFILE", "NoFlip", {}),
    ("Livery_Text_Script", "LiveryText", "PROFILE", "NoFlip", {}),
]
# Colour groups in list order (colour 1, 2, 3, text colour); the last is the non-player ships' own.
COLOURS = [
    ("LiveryColours_Navy", (0.16, 0.24, 0.42), (0.85, 0.86, 0.88), (0.95, 0.7, 0.2), (1, 1, 1)),
    ("LiveryColours_Ember", (0.62, 0.18, 0.12), (0.2, 0.2, 0.22), (0.95, 0.82, 0.55), (1, 0.95, 0.85)),
    ("LiveryColours_Hazard", (0.95, 0.78, 0.1), (0.12, 0.12, 0.12), (0.9, 0.9, 0.9), (0.1, 0.1, 0.1)),
    ("LiveryColours_Forest", (0.2, 0.36, 0.22), (0.72, 0.68, 0.52), (0.35, 0.25, 0.15), (0.95, 0.95, 0.85)),
    ("LiveryColours_Frost", (0.82, 0.9, 0.96), (0.35, 0.55, 0.75), (0.15, 0.2, 0.3), (0.1, 0.15, 0.25)),
    ("LiveryColours_Raider", (0.3, 0.3, 0.32), (0.6, 0.1, 0.1), (0.1, 0.1, 0.1), (0.9, 0.3, 0.25)),
]

# The player ship of the main campaign, in display order: (slot, category, default item or list of
# random names, title key, title substitution keys, flips by default, default extra settings).
SLOTS = [
    ("Hull", "HullPlating", "ShipUpgrade_Hull_Mk1", "shipupgrade_slot_hull", [], False, []),
    ("Shields", "ShieldGenerator", "ShipUpgrade_Shields_Mk1", "shipupgrade_slot_shields", [], False, []),
    ("Reactor", "Reactor", "ShipUpgrade_Reactor_Mk1", "shipupgrade_slot_reactor", [], False, []),
    ("Engines", "Engine", "ShipUpgrade_Engines_Mk1", "shipupgrade_slot_engines", [], False, []),
    ("Oxygen", "OxygenGenerator", "ShipUpgrade_Oxygen_Mk1", "shipupgrade_slot_oxygen", [], False, []),
    ("Gravity", "GravityGenerator", "ShipUpgrade_Gravity_Mk1", "shipupgrade_slot_gravity", [], False, []),
    ("Weapon01", "WeaponStationPod", "ShipUpgrade_Cannon_Mk1", "shipupgrade_slot_weapon",
     ["shipupgrade_slot_side_port"], False, []),
    ("Weapon02", "WeaponStationPod", "ShipUpgrade_Cannon_Mk1", "shipupgrade_slot_weapon",
     ["shipupgrade_slot_side_starboard"], False, []),
    ("MedBay", "MedicalBay", "ShipUpgrade_MedBay_Mk1", "shipupgrade_slot_medbay", [], False, []),
    ("EscapePods", "EscapePods", "ShipUpgrade_EscapePods_Mk1", "shipupgrade_slot_escapepods", [], False, []),
    ("Rack01", "EquipmentRackSlot", "ShipUpgrade_Rack_Empty", "shipupgrade_slot_rack", ["shipupgrade_slot_number_1"],
     False, []),
    ("Rack02", "EquipmentRackSlot", "ShipUpgrade_Rack_Empty", "shipupgrade_slot_rack", ["shipupgrade_slot_number_2"],
     False, []),
    ("PackMule", "GearPackMuleItems", "ShipUpgrade_PackMule_Standard", "shipupgrade_slot_packmule", [], False, []),
    ("BaseTexture", "BaseTexture", ["Livery_Base_Standard", "Livery_Base_Panels"], "shipupgrade_slot_basetexture", [],
     False, ["ColorSelection", "!pick_0_1_3_4", "ColorCustom", "false", "Color1", "#293D6B", "Color2", "#D9DBE0",
             "Color3", "#F2B233"]),
    ("ArtNose", "Livery", "Livery_Art_None", "shipupgrade_slot_art", ["shipupgrade_slot_art_nose"], True, []),
    ("ArtFlank", "Livery", "Livery_Art_None", "shipupgrade_slot_art", ["shipupgrade_slot_art_flank"], False, []),
    ("ArtTail", "Livery", "Livery_Art_None", "shipupgrade_slot_art", ["shipupgrade_slot_art_tail"], True, []),
    ("MainText", "LiveryText", "Livery_Text_Plain", "shipupgrade_slot_text", ["shipupgrade_slot_text_main"], False,
     ["CustomText", "false", "Color1", "#FFFFFF"]),
    ("ExtraText01", "LiveryText", "Livery_Text_None", "shipupgrade_slot_text", ["shipupgrade_slot_number_1"], False,
     ["CustomText", "true", "Text", "", "Color1", "#FFFFFF"]),
    ("ExtraText02", "LiveryText", "Livery_Text_None", "shipupgrade_slot_text", ["shipupgrade_slot_number_2"], False,
     ["CustomText", "true", "Text", "", "Color1", "#FFFFFF"]),
    ("ExtraText03", "LiveryText", "Livery_Text_None", "shipupgrade_slot_text", ["shipupgrade_slot_number_3"], False,
     ["CustomText", "true", "Text", "", "Color1", "#FFFFFF"]),
]
# Random livery groups: (slots, matching names, non-matching names).
ART_GROUPS = [
    (["ArtNose"], [], ["Livery_Art_Stripe", "Livery_Art_Star"]),
    (["ArtNose", "ArtTail"], ["Livery_Art_Chevron"], ["Livery_Art_Stripe", "Livery_Art_Star"]),
    (["ArtFlank"], [], ["Livery_Art_Comet", "Livery_Art_Star"]),
    (["ArtTail"], [], ["Livery_Art_Stripe"]),
]
TEXT_GROUPS = [
    (["MainText"], [], ["Livery_Text_Stencil", "Livery_Text_Script"]),
    (["ExtraText01"], ["Livery_Text_Stencil"], []),
]
SHIP_NAME_COUNT = 16
# What every new campaign of the main mode gets on top of its ship.
STARTING_EXTRA = [("Rack01", "EquipmentRackSlot", "ShipUpgrade_Rack_FireSuppression", "shipupgrade_slot_rack",
                   ["shipupgrade_slot_number_1"], False, [])]
# The default ship of a difficulty tier: the systems a lost ship's replacement is fitted toward.
DEFAULT_SHIP = [slot for slot in SLOTS if slot[1] in (
    "HullPlating", "ShieldGenerator", "Reactor", "Engine", "OxygenGenerator", "GravityGenerator", "WeaponStationPod",
    "MedicalBay", "EscapePods")]
# A non-player cruiser's looks: its base texture and art.
NPC_CRUISER = [
    ("BaseTexture", "BaseTexture", "Livery_Base_Panels", "shipupgrade_slot_basetexture", [], False, []),
    ("ArtNose", "Livery", "Livery_Art_Chevron", "shipupgrade_slot_art", ["shipupgrade_slot_art_nose"], True, []),
    ("MainText", "LiveryText", "Livery_Text_Stencil", "shipupgrade_slot_text", ["shipupgrade_slot_text_main"], False,
     ["CustomText", "false"]),
]

# Icon colours per category (the icon's plate), and the picture size.
ICON_SIZE = 32
ART_SIZE = 64
CATEGORY_TINTS = {
    "HullPlating": (150, 155, 165), "ShieldGenerator": (80, 160, 240), "GravityGenerator": (170, 120, 220),
    "OxygenGenerator": (110, 210, 230), "Reactor": (250, 190, 60), "WeaponStationPod": (230, 80, 60),
    "Engine": (250, 130, 40), "Livery": (200, 200, 200), "EscapePods": (240, 230, 110),
    "EquipmentRackSlot": (120, 180, 120), "BaseTexture": (180, 160, 140), "LiveryText": (220, 220, 220),
    "MedicalBay": (240, 240, 240), "GearPackMuleItems": (160, 130, 90),
}




def icon(category, mark):
    """A rounded plate in the category's colour with one notch per mark along its foot."""
    tint = CATEGORY_TINTS[category]
    s = ICON_SIZE

    def pixel(x, y):
        cx, cy = x - s / 2 + 0.5, y - s / 2 + 0.5
        if max(abs(cx), abs(cy)) > s / 2 - 2 or (abs(cx) > s / 2 - 6 and abs(cy) > s / 2 - 6 and
                                                  (abs(cx) - s / 2 + 6) ** 2 + (abs(cy) - s / 2 + 6) ** 2 > 16):
            return (0, 0, 0, 0)
        if y >= s - 8 and y < s - 5 and x >= 5 and (x - 5) % 6 < 4 and (x - 5) // 6 < mark:
            return (255, 255, 255, 255)
        shade = 1.0 - 0.25 * (y / s)
        return (int(tint[0] * shade), int(tint[1] * shade), int(tint[2] * shade), 255)
    return png(s, s, pixel)


def art(kind):
    """Livery art (white shapes on transparency) and base textures (colour masks)."""
    s = ART_SIZE

    def inside(x, y):
        u, v = (x + 0.5) / s, (y + 0.5) / s
        if kind == "stripe":
            return 0.4 < v < 0.6
        if kind == "star":
            import math
            dx, dy = u - 0.5, v - 0.5
            r, a = math.hypot(dx, dy), math.atan2(dy, dx)
            return r < 0.2 + 0.18 * abs(math.cos(2.5 * a))
        if kind == "chevron":
            return abs(v - 0.5) * 1.2 < u < abs(v - 0.5) * 1.2 + 0.25
        if kind == "comet":
            return (u - 0.7) ** 2 + (v - 0.5) ** 2 < 0.02 or (u < 0.7 and abs(v - 0.5) < (u * 0.15))
        if kind == "standard":
            return True
        if kind == "hazard":
            return ((x + y) // 8) % 2 == 0
        if kind == "panels":
            return x % 16 != 0 and y % 16 != 0
        raise ValueError(kind)

    # Base textures are colour masks: red, green and blue stand for the livery's colours 1, 2 and 3,
    # which the livery booth's colour mix paints in.
    base = {"standard": ((255, 0, 0, 255), (255, 0, 0, 255)), "hazard": ((255, 0, 0, 255), (0, 255, 0, 255)),
            "panels": ((255, 0, 0, 255), (0, 0, 255, 255))}

    def pixel(x, y):
        if kind in base:
            return base[kind][0] if inside(x, y) else base[kind][1]
        return (255, 255, 255, 255) if inside(x, y) else (255, 255, 255, 0)
    return png(s, s, pixel)


def dump(value):
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"


def asset(kind, name, fields):
    return dump({"type": kind, "name": name, "fields": fields})


def item_path(name):
    return "%s/%s.json" % (ITEM_FOLDER, name)


def slot_fields(slot):
    name, category, default, title, substitutions, flip, keys = slot
    fields = {"m_slotReferenceName": name, "m_category": category}
    if isinstance(default, list):
        fields["m_defaultItemName"] = default[0]
        fields["m_randomItemNames"] = default
    else:
        fields["m_defaultItemName"] = default
    if keys:
        fields["m_defaultAdditionalKeys"] = keys
    fields["m_namedText"] = title
    if substitutions:
        fields["m_substitutions"] = substitutions
    if flip:
        fields["m_defaultFlipSlot"] = True
    return fields


def group_fields(group):
    slots, matching, others = group
    fields = {"m_slotReferences": slots}
    if matching:
        fields["m_randomItemsMustMatchNames"] = matching
    if others:
        fields["m_randomItemsNonMatchingNames"] = others
    return fields


def layout(slots, art_groups=(), text_groups=(), names=None):
    fields = {}
    if names is not None:
        fields["m_playerShipNameFormat"] = "playership_default_name_{0}"
        fields["m_maxShipNames"] = names
    fields["m_shipUpgradeSlots"] = [slot_fields(s) for s in slots]
    if art_groups:
        fields["m_liverySetGroups"] = [group_fields(g) for g in art_groups]
    if text_groups:
        fields["m_liverySetGroupsText"] = [group_fields(g) for g in text_groups]
    return dump({"type": "ShipUpgradeLayout", "fields": fields})


# A weapon pod fires from its barrel's tip, ahead of the model's origin along its forward axis.
POD_BARREL_TIP = (0.0, 0.0, 0.8)


# Every pod shows on a lamp of its housing whether its gun has power; a combo pod's animator runs
# its barrels out while it is the pod in use ("Active") and back in while the other one is.
POD_POWER_MATERIALS = {True: "materials/ship/WeaponPodPowerOn.json", False: "materials/ship/WeaponPodPowerOff.json"}
POD_POWER_COLOURS = {True: [0.3, 1.6, 0.5, 1], False: [0.5, 0.08, 0.05, 1]}
POD_POWER_LIGHT = (0.0, 0.0, -0.5)
COMBO_POD_MACHINES = {"ShipUpgrade_DualPod_Mk1": "animation/WeaponPodDualPod.json"}


def combo_pod_machine(name):
    def state(state_name, clip, to, when):
        return {"m_name": state_name, "m_clip": clip, "m_transitions": [
            {"m_to": to, "m_duration": 0, "m_conditions": [{"m_parameter": "Active", "m_mode": when}]}]}
    return {"type": "AnimationStateMachine", "name": name.replace("ShipUpgrade_", "WeaponPod").replace("_Mk1", ""),
            "fields": {"m_model": "models/shipparts/%s.gltf" % name,
                       "m_parameters": [{"m_name": "Active", "m_type": "Bool"}],
                       "m_layers": [{"m_name": "Base", "m_defaultState": "Stowed", "m_states": [
                           state("Stowed", "Retract", "Deployed", "If"),
                           state("Deployed", "Deploy", "Stowed", "IfNot")]}]}}


def part_root(name, category):
    """The part template's root: the item's model, marked as spawned by its slot; a pod also
    carries its barrel for the turret it arms, its power lamp and, for a combo, its animator."""
    root = {"name": name, "components": [
        {"type": "ModelPlacement", "fields": {"m_model": "models/shipparts/%s.gltf" % name}},
        {"type": "ShipUpgradeSpawnedBySystem"}]}
    if category == "WeaponStationPod":
        pod = {"m_firingTransforms": [{"object": "Barrel"}], "m_powerOnMaterial": POD_POWER_MATERIALS[True],
               "m_powerOffMaterial": POD_POWER_MATERIALS[False], "m_powerChangeRoots": [{"object": "PowerLight"}]}
        if name in COMBO_POD_MACHINES:
            root["components"].append({"type": "Animator", "fields": {"m_stateMachine": COMBO_POD_MACHINES[name]}})
            pod["m_animator"] = {"object": "", "component": "Animator"}
        root["components"].append({"type": "WeaponPod", "fields": pod})
        root["children"] = [{"name": "Barrel", "position": list(POD_BARREL_TIP)},
                            {"name": "PowerLight", "position": list(POD_POWER_LIGHT), "components": [
                                {"type": "ModelPlacement", "fields": {
                                    "m_model": "models/shipparts/WeaponPodPowerLight.gltf"}}]}]
    return root


def outputs():
    files = {}
    items = []

    def add_item(kind, name, category, mark, title, price, threshold, extra, picture=None):
        icon_path = "%s/%s.png" % (ICON_FOLDER, name)
        files[icon_path] = picture if picture is not None else icon(category, max(mark, 1))
        fields = {"m_category": category, "m_namedTextTitle": title,
                  "m_namedTextDescription": title.replace("_title", "_desc"), "m_markNumber": mark,
                  "m_icon": icon_path, "m_price": price, "m_researchUnlockThreshold": threshold,
                  "m_forceSortIndex": mark}
        fields.update(extra)
        if name in OUTSIDE_PARTS:
            part = "%s/%s.json" % (PART_FOLDER, name)
            files[part] = dump({"root": part_root(name, category)})
            fields["m_templatesToCreateSoftReference"] = [{"m_assetGUID": part}] * OUTSIDE_PARTS[name]
        files[item_path(name)] = asset(kind, name, fields)
        items.append(item_path(name))

    for kind, category, marks in SYSTEMS:
        for mark, (price, threshold, stats) in enumerate(marks, start=1):
            if kind in FULLY_RELIABLE:
                stats = dict(stats, m_reliability=1.0)
            add_item("ShipUpgradeEquippableCatalogueItem", "ShipUpgrade_%s_Mk%d" % (kind, mark), category, mark,
                     "shipupgrade_%s_title" % kind.lower(), price, threshold, stats)
    for name, title, mark, price, threshold, weapons in PODS:
        add_item("ShipUpgradeEquippableCatalogueItem", name, "WeaponStationPod", mark, title, price, threshold,
                 {"m_health": 100, "m_weaponDefinitions": weapons})
    for name, category, price, threshold in FITTINGS:
        add_item("ShipUpgradeEquippableCatalogueItem", name, category, 0, name.lower() + "_title", price,
                 threshold, {"m_markIsIndex": True})
    for name, category, picture, flip, extra in LIVERIES:
        fields = {"m_flipInFlipSlot": flip}
        image = None
        if ":" in picture:
            folder, shape = picture.split(":")
            art_path = "%s/%s_%s.png" % (ART_FOLDER, folder.capitalize(), shape.capitalize())
            files[art_path] = art(shape)
            fields["m_textureResourcesName"] = art_path
        else:
            fields["m_textureResourcesName"] = picture
        fields.update(extra)
        add_item("ShipUpgradeEquippableLiveryCatalogueItem", name, category, 0, name.lower() + "_title", 0, 0,
                 fields, image)

    colours = []
    for name, c1, c2, c3, text in COLOURS:
        path = "%s/%s.json" % (COLOUR_FOLDER, name)
        files[path] = asset("ShipUpgradeLiveryBaseTextureColourGroup", name, {
            "m_color1": list(c1) + [1], "m_color2": list(c2) + [1], "m_color3": list(c3) + [1],
            "m_defaultTextColor": list(text) + [1]})
        colours.append(path)

    for powered, path in POD_POWER_MATERIALS.items():
        files[path] = dump({"type": "Material", "fields": {"m_colorProperties": [
            {"m_name": "_Color", "m_value": POD_POWER_COLOURS[powered]}]}})
    for name, path in COMBO_POD_MACHINES.items():
        files[path] = dump(combo_pod_machine(name))

    files["ships/ShipUpgradeEquippableMasterList.json"] = asset(
        "ShipUpgradeEquippableMasterList", "ShipUpgradeEquippableMasterList",
        {"m_allUpgradeItems": items, "m_colourGroupItems": colours})
    files["ships/ShipUpgrades_Main.json"] = layout(SLOTS, ART_GROUPS, TEXT_GROUPS, SHIP_NAME_COUNT)
    files["ships/ShipUpgrades_MainStartingExtra.json"] = layout(STARTING_EXTRA)
    files["ships/ShipUpgrades_NPCCruiser.json"] = layout(NPC_CRUISER)
    files["ships/ShipUpgrades_DefaultShip.json"] = layout(DEFAULT_SHIP)
    return files


def write_binary_aware(files, argv=None):
    """generated_files writes text; the pictures are compared and written as bytes here."""
    args = sys.argv[1:] if argv is None else argv
    check = "--check" in args
    rest = [a for a in args if a != "--check"]
    content = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    texts = {p: t for p, t in files.items() if isinstance(t, str)}
    pictures = {p: b for p, b in files.items() if isinstance(b, bytes)}
    tool = "tools/catalogue/ship_upgrade_catalogue.py"
    hint = "change the table and run it again"
    result = generated_files.run(texts, tool, hint, [a for a in args])
    for path, data in pictures.items():
        full = os.path.join(content, path)
        if check:
            try:
                with open(full, "rb") as f:
                    if f.read() != data:
                        print("%s: differs from what %s writes; %s" % (path, tool, hint))
                        result = 1
            except FileNotFoundError:
                print("%s: is missing, unlike what %s writes; %s" % (path, tool, hint))
                result = 1
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
    return result


if __name__ == "__main__":
    sys.exit(write_binary_aware(outputs()))
