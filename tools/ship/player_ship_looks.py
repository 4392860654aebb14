"""What moves and shows on the player ship beyond its layout (used by player_ship_layout.py): the
doors' animation and sound, the room geometry the room lights tint, and the status visuals the
systems' health and power drive. It works on the built template, adding components and objects
by name, so the layout's tables stay the only place the ship's geometry is set.
"""

DOOR_STATE_MACHINE = "animation/DoorAnimation.json"
DOOR_MODEL = "models/Door.gltf"
# The Door model's clips for the cargo-bay door's plain clip player.
EXTERNAL_DOOR_CLIPS = ("Open", "Close")


def child(node, name):
    return next(o for o in node.get("children", []) if o["name"] == name)


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


def wire_doors(root, ref, internal_doors):
    """Each internal door's visual gets the animator the door sets "IsOpen" on; the cargo-bay
    door's visual a clip player with the door model's clips."""
    visuals = child(root, "Visuals")
    doors = child(root, "Doors")
    for door in internal_doors:
        child(visuals, door).setdefault("components", []).append(
            {"type": "Animator", "fields": {"m_stateMachine": DOOR_STATE_MACHINE}})
        fields = component(child(doors, door), "ShipOpenableDoor").setdefault("fields", {})
        fields["m_doorAnimator"] = ref("Visuals/" + door, "Animator")
    child(visuals, "CargoBayDoor")["components"].append({"type": "ClipPlayer", "fields": {"m_model": DOOR_MODEL}})
    fields = component(child(root, "CargoBayDoor"), "ShipExternalDoor")["fields"]
    fields.update({"m_openAnimation": EXTERNAL_DOOR_CLIPS[0], "m_closeAnimation": EXTERNAL_DOOR_CLIPS[1],
                   "m_animation": ref("Visuals/CargoBayDoor", "ClipPlayer")})


def wire_room_meshes(root, ref, rooms):
    """Each room's lights tint its own floor and walls (the visuals named after the room)."""
    visuals = child(root, "Visuals")["children"]
    for room in rooms:
        own = [o["name"] for o in visuals if o["name"] == "Floor_" + room or o["name"].startswith("Wall_%s_" % room)]
        fields = component(child(child(root, "Rooms"), room), "ShipRoomLighting")["fields"]
        fields["m_meshPlacements"] = [ref("Visuals/" + name, "ModelPlacement") for name in own]


# Status lights over the systems: system health object: (power it shows: "reactor" system name,
# "shield" for the shield policy, None for none; where the light hangs, ship-local).
STATUS_LIGHTS = {
    "OxygenSystem": (None, (3.0, 2.4, 3.0)),
    "GravityGeneratorHealth": ("GravityPower", (-4.5, 2.4, 3.0)),
    "ShieldGenerator": ("shield", (3.0, 2.4, -11.5)),
    "LeftEngineHealth": ("EnginePower", (-12.5, 2.9, -16.0)),
    "RightEngineHealth": ("EnginePower", (12.5, 2.9, -16.0)),
}
LIGHT_COLOURS = {"m_colorStandard": [0.3, 1.6, 0.5, 1], "m_colorDamaged": [1.6, 0.9, 0.1, 1],
                 "m_colorDestroyed": [1.8, 0.1, 0.1, 1]}
LIGHT_SCALE = (0.25, 0.25, 0.25)
# The powered systems' status icons, in the reactor's order (0 shields, 1 weapons, 2 engines, 3
# gravity), hanging over the bridge's forward wall, and their sprite names.
STATUS_ICON_ROW = (-1.5, 2.6, 13.8)
STATUS_ICON_SPACING = 1.0
STATUS_ICON_NAMES = {"m_OKIconName": "SystemStatus_OK", "m_alertIconName": "SystemStatus_Alert",
                     "m_disabledIconName": "SystemStatus_Disabled", "m_repairAlertIconName": "SystemStatus_Repair",
                     "m_powerAlertIconName": "SystemStatus_Power"}
STATUS_ICON_COUNT = 4
SHIELD_INDEX = 0
# The icons draw from the interface's atlas, laid flat facing up (the mission camera looks down):
# 48-pixel images at 0.016 units a pixel are about three quarters of a metre across; the badge sits
# at the icon's upper right, just above it.
STATUS_ICON_SPRITES = "sprites/InterfaceSprites.json"
STATUS_ICON_SCALE = [0.016, 0.016, 1]
STATUS_BADGE_SCALE = [0.009, 0.009, 1]
STATUS_ICON_ROTATION = (90, 0, 0)
STATUS_BADGE_AT = (0.35, 0.35, -0.02)
# The engine nacelles' looks, at the back of each engine outside: (x, y, z), and which side.
NACELLES = {"LeftNacelle": ((-12.0, -1.35, -17.5), False), "RightNacelle": ((12.0, -1.35, -17.5), True)}
NACELLE_HEALTH = {"LeftNacelle": "LeftEngineHealth", "RightNacelle": "RightEngineHealth"}
NACELLE_SCALE = (1.6, 1.2, 2.4)
NACELLE_INTACT_TINT = (0.5, 0.55, 0.7, 1)
NACELLE_BROKEN_TINT = (0.35, 0.12, 0.08, 1)
EXTERIOR_LAYER = 17


def status_visuals(root, ref, obj, model):
    """Status lights driven by their system's health and power, the powered systems' status
    icons, and the nacelles' intact and broken looks by the engines' health."""
    systems = child(root, "Systems")
    lights = []
    for health, (power, at) in STATUS_LIGHTS.items():
        name = "Light_" + health
        lights.append(obj(name, at, [{"type": "SystemHealthEmissiveIcon", "fields": dict(
            LIGHT_COLOURS, m_usePower=power is not None)}],
            [model("Lamp", "models/Crate.gltf", (0, 0, 0), scale=LIGHT_SCALE)]))
        fields = component(child(systems, health), "ShipSystemHealth")["fields"]
        fields["m_emissiveIcon"] = [ref("StatusVisuals/Lights/" + name, "SystemHealthEmissiveIcon")]
        if power == "shield":
            fields.update({"m_usePowerShield": True,
                           "m_shieldPowerSystem": ref("Systems/ShieldRecharger", "ShipShieldRechargeReactorPower")})
        elif power:
            fields.update({"m_usePower": True,
                           "m_reactorDrivenSystem": ref("Systems/Power/" + power, "ReactorDrivenSystem")})
    icons = []
    for i in range(STATUS_ICON_COUNT):
        x, y, z = STATUS_ICON_ROW
        base = "StatusVisuals/Icons/Icon%d" % i
        icons.append(obj("Icon%d" % i, (x + i * STATUS_ICON_SPACING, y, z), [
            {"type": "Sprite", "fields": {"m_collection": STATUS_ICON_SPRITES, "m_spriteName": STATUS_ICON_NAMES[
                "m_disabledIconName"], "m_scale": STATUS_ICON_SCALE}},
            {"type": "SystemStatusIcon", "fields": dict(
                STATUS_ICON_NAMES, m_systemToMonitorIndex=i, m_useShieldBackupPower=i == SHIELD_INDEX,
                m_shipSystems=ref("", "ShipSystems"), m_mainIcon=ref(base, "Sprite"),
                m_alertIconObject=ref(base + "/Badge"), m_alertIconSprite=ref(base + "/Badge", "Sprite"))}],
            [obj("Badge", STATUS_BADGE_AT, [{"type": "Sprite", "fields": {
                "m_collection": STATUS_ICON_SPRITES, "m_spriteName": STATUS_ICON_NAMES["m_powerAlertIconName"],
                "m_scale": STATUS_BADGE_SCALE}}])], rotation=STATUS_ICON_ROTATION))
    nacelles = []
    for name, (at, right) in NACELLES.items():
        looks = [model(look, "models/Crate.gltf", (0, 0, 0), scale=NACELLE_SCALE, tint=tint)
                 for look, tint in (("Intact", NACELLE_INTACT_TINT), ("Broken", NACELLE_BROKEN_TINT))]
        for look in looks:
            look["layer"] = EXTERIOR_LAYER
        nacelles.append(obj(name, at, [{"type": "ShipEngineNacelle", "fields": {
            "m_repairedHierarchy": ref("StatusVisuals/Nacelles/%s/Intact" % name),
            "m_damagedHierarchy": ref("StatusVisuals/Nacelles/%s/Broken" % name),
            "m_systemHealth": ref("Systems/" + NACELLE_HEALTH[name], "ShipSystemHealth"),
            # The engine slot: an engine model it spawns gives the nacelle its exhaust and flashes.
            "m_systemReference": ref("Systems/UpgradeSlots/Engines", "ShipUpgradeSystemReference"),
            "m_motionController": ref("Flight", "PlayerShipMotionControl"), "m_isRight": right}}],
            looks, layer=EXTERIOR_LAYER))
    root["children"].append(obj("StatusVisuals", children=[
        obj("Lights", children=lights), obj("Icons", children=icons),
        obj("Nacelles", children=nacelles, layer=EXTERIOR_LAYER)]))


# The landing gear under the hull: the real, animated legs, and the fake ones the flight layer
# swaps in after take-off (retracted into the hull, so nothing shows of them).
LANDING_GEAR_AT = (0.0, -1.4, 0.0)
LANDING_GEAR_STATE_MACHINE = "animation/LandingGearAnimation.json"


def landing_gear(root, ref, obj, model):
    legs = model("Legs", "models/LandingGear.gltf", (0, 0, 0))
    legs["layer"] = EXTERIOR_LAYER
    real = obj("RealLegs", components=[
        {"type": "Animator", "fields": {"m_stateMachine": LANDING_GEAR_STATE_MACHINE}},
        {"type": "LandingGearAnimationSetter", "fields": {
            "m_landingGearAnimation": ref("LandingGear/RealLegs", "Animator")}}], children=[legs], layer=EXTERIOR_LAYER)
    gear = obj("LandingGear", LANDING_GEAR_AT, [{"type": "LandingGearAnimationController", "fields": {
        "m_landingGearAnimation": ref("LandingGear/RealLegs", "LandingGearAnimationSetter"),
        "m_realLandingLegs": ref("LandingGear/RealLegs"), "m_fakeLandingLegs": ref("LandingGear/FakeLegs")}}],
        [real, obj("FakeLegs", layer=EXTERIOR_LAYER)], layer=EXTERIOR_LAYER)
    root["children"].append(gear)
    fields = component(root, "ShipSystems")["fields"]
    fields["m_landingGearAnimationController"] = ref("LandingGear", "LandingGearAnimationController")


# The proximity scanner's display on the bridge, beside the comms station it works from: a disc
# lit while the station is manned, a dark one while not, the spreading ping ring, the alert border
# and the enemies-incoming indicator. Values for the lowest and the highest scanner skill.
SCANNER_AT = (-2.0, 2.2, 13.4)
SCANNER_RADIUS = 0.5
SCANNER_TINTS = {"Active": (0.2, 1.4, 0.6, 1), "Inactive": (0.15, 0.18, 0.2, 1), "Ping": (0.5, 1.8, 0.9, 1),
                 "AlertBorder": (1.8, 0.15, 0.1, 1), "EnemiesIncoming": (1.8, 0.9, 0.1, 1)}
SCANNER_SIZES = {"Active": 0.5, "Inactive": 0.5, "Ping": 0.5, "AlertBorder": 0.56, "EnemiesIncoming": 0.1}
SCANNER_MIN = {"m_maxRadarRange": 300.0, "m_detectionDistance": 250.0, "m_pingDelay": 3.0, "m_pingSpreadTime": 1.5,
               "m_fadeDelay": 1.5}
SCANNER_MAX = {"m_maxRadarRange": 600.0, "m_detectionDistance": 550.0, "m_pingDelay": 1.5, "m_pingSpreadTime": 1.0,
               "m_fadeDelay": 2.5}


def proximity_scanner(root, ref, obj, model):
    base = "ProximityScanner/"
    parts = []
    for name, tint in SCANNER_TINTS.items():
        size = SCANNER_SIZES[name]
        # The floor tile is 2 m square; stood on edge, facing down the bridge.
        parts.append(obj(name, children=[model("Disc", "models/FloorTile.gltf", (0, 0, 0), 0, (size / 2, 1, size / 2),
                                               tint)], rotation=(-90, 0, 0)))
    root["children"].append(obj("ProximityScanner", SCANNER_AT, [{"type": "ShipProximityScanner", "fields": {
        "m_activeHierarchy": ref(base + "Active"), "m_inactiveHierarchy": ref(base + "Inactive"),
        "m_alertBorder": ref(base + "AlertBorder"), "m_pingTransform": ref(base + "Ping"),
        "m_enemiesIncoming": ref(base + "EnemiesIncoming"),
        "m_minSkillValues": SCANNER_MIN, "m_maxSkillValues": SCANNER_MAX,
        "m_scannerSkill": "crew/skills/Skill_Grade_Scanner.json",
        "m_commsStation": ref("Stations/Comms", "CommsStation"), "m_shipSystems": ref("", "ShipSystems"),
        "m_radius": SCANNER_RADIUS}}], parts))
