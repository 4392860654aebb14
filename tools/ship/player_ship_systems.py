"""The player ship's powered systems, reactor, shield sections and repair points, as objects of the
ship template under "Systems" (used by player_ship_layout.py). Tuning lives in the tables below.
"""

# Reactor-driven systems in the reactor's fixed order: 0 shields, 1 weapons, 2 engines, 3 gravity,
# 4 the hyperdrive (full power borrowed from the others while it charges).
# name: (max units, name key, can steal when filled by a skill or the hyperdrive, needed in a black hole)
POWERED = [
    ("ShieldPower", 3, "SYSTEM_NAME_SHIELDS", False, False),
    ("WeaponPower", 3, "SYSTEM_NAME_WEAPONS", False, False),
    ("EnginePower", 3, "SYSTEM_NAME_ENGINES", True, True),
    ("GravityPower", 2, "SYSTEM_NAME_GRAVITY", False, False),
    ("HyperdrivePower", 2, "SYSTEM_NAME_HYPERDRIVE", True, False),
]
REACTOR_UNITS = 8  # without an upgrade item
REACTOR_HEALTH = 300.0

# System healths: name: (max health, reliability on, name key)
HEALTHS = {
    "OxygenSystem": (100.0, True, "SYSTEM_NAME_OXYGEN"),
    "GravityGeneratorHealth": (100.0, True, "SYSTEM_NAME_GRAVITY"),
    "ShieldGenerator": (100.0, True, "SYSTEM_NAME_SHIELDS"),
    "LeftEngineHealth": (150.0, True, "SYSTEM_NAME_ENGINE_LEFT"),
    "RightEngineHealth": (150.0, True, "SYSTEM_NAME_ENGINE_RIGHT"),
}
# The health behind each powered system, in the same order (None: no health of its own).
POWERED_HEALTH = ["ShieldGenerator", None, "LeftEngineHealth", "GravityGeneratorHealth", None]

SHIELD_SECTIONS = 4  # forward, rear, upper, lower
SHIELD_SIDES = ["Forward", "Rear", "Upper", "Lower"]
# Seconds from a section's first change to the crew's announcement, so close events share a line.
SHIELD_ANNOUNCEMENT_DELAY = 1.5
SHIELD_HEALTH = 1000.0
# Upgrade slots of the ship record whose item the systems read in a mission (health, shields,
# power): slot name -> object under Systems/UpgradeSlots. The catalogue's Mk1 items carry the
# figures above; the authored values stay for a ship without an upgrade answer.
UPGRADE_SLOTS = ["Shields", "Reactor", "Hull", "Engines", "Oxygen", "Gravity", "MedBay"]
# The upgrade slot whose item gives each system health its figures.
HEALTH_SLOTS = {"OxygenSystem": "Oxygen", "GravityGeneratorHealth": "Gravity", "ShieldGenerator": "Shields",
                "LeftEngineHealth": "Engines", "RightEngineHealth": "Engines"}
# The shield bubble: thin trigger slabs on the exterior layer a little outside the hull (x within
# 13.9, y -3.2 to 4.6, z -19.3 to 17.4), so that shots from space meet a section before the hull
# and the shells never overlap anything aboard. Forward and rear each take their half of the two
# flanks. Per section: (centre, size) of each slab, ship-local.
SHIELD_EXTERIOR_LAYER = 17
SHIELD_SLABS = [
    [((0.0, 1.0, 21.0), (32.0, 12.0, 0.5)), ((-16.0, 1.0, 10.5), (0.5, 12.0, 21.0)),
     ((16.0, 1.0, 10.5), (0.5, 12.0, 21.0))],
    [((0.0, 1.0, -21.0), (32.0, 12.0, 0.5)), ((-16.0, 1.0, -10.5), (0.5, 12.0, 21.0)),
     ((16.0, 1.0, -10.5), (0.5, 12.0, 21.0))],
    [((0.0, 7.0, 0.0), (32.0, 0.5, 42.0))],
    [((0.0, -5.0, 0.0), (32.0, 0.5, 42.0))],
]

# Repair points: name: (system, walkable area, standing point (x, y, z), repair seconds, floor repair)
REPAIRS = {
    "OxygenRepair": ("OxygenSystem", "Interior", (3.0, 0.0, 3.0), 6.0, False),
    "GravityRepair": ("GravityGeneratorHealth", "Interior", (-4.5, 0.0, 3.0), 6.0, False),
    "ShieldGeneratorRepair": ("ShieldGenerator", "Interior", (3.0, 0.0, -11.5), 6.0, False),
    "LeftEngineRepair": ("LeftEngineHealth", "LeftEngineOutside", (-12.5, 0.5, -16.0), 8.0, True),
    "RightEngineRepair": ("RightEngineHealth", "RightEngineOutside", (12.5, 0.5, -16.0), 8.0, True),
}
REACTOR_REPAIR = ("Interior", (-3.0, 0.0, -12.0))
# Enemy system-disable beams may seize the systems with a health of their own: each is aimed at
# its repair point and destroyed once held this many seconds without a break.
BEAM_DISABLE_SECONDS = 8.0
OVERLAY = "templates/overlays/SystemStatusOverlay.json"

# On-board weapons reach the interior systems through a trigger box at the system's repair point,
# on the layer of the player team's on-board receivers (boarders' shots and splash hit it, the
# crew's pass through). The engines sit outside: space combat's engine receivers hurt them.
ONBOARD_PLAYER_TEAM_LAYER = 15  # "PlayerTeamOnBoardDamageReceiver"
SYSTEM_COLLIDER_SIZE = (1.0, 2.0, 1.0)

# Each repair point's touch target: a box over the standing point on the default layer, which the
# deck camera touches and which neither blocks the tactical grid's squares nor its lines of sight
# (as "ShipInternalColliders" would). The point switches it on only while it offers the selected
# crew member a repair, so a tap there otherwise reaches the deck or the crew beneath; it starts
# switched off, the ship whole.
REPAIR_TOUCH_LAYER = 0
REPAIR_TOUCH_SIZE = (1.4, 1.6, 1.4)


def repair_touch_target(ref, obj, base):
    """The repair point's fields naming its touch target, and the target's object (under `base`)."""
    target = base + "/TouchTarget"
    fields = {"m_selectableItem": ref(target, "InteractiveItemUISelectable"),
              "m_colliderEnable": ref(target, "BoxCollider"), "m_useCollider": True}
    child = obj("TouchTarget", components=[
        {"type": "BoxCollider", "enabled": False, "fields": {"m_center": [0, REPAIR_TOUCH_SIZE[1] / 2, 0],
                                                             "m_size": list(REPAIR_TOUCH_SIZE), "m_isTrigger": True}},
        {"type": "InteractiveItemUISelectable", "fields": {"m_expectedCollider": ref(target, "BoxCollider")}}],
        layer=REPAIR_TOUCH_LAYER)
    return fields, child


def system_collider_points():
    """The interior systems that on-board weapons can hit, with where their collider stands."""
    points = {system: at for system, area, at, _, _ in REPAIRS.values() if area == "Interior"}
    points["Reactor"] = REACTOR_REPAIR[1]
    return points


def damage_receiver(ref, obj, name, health_field):
    """The system's standard receiver feeding its health, and the child collider that forwards to it."""
    at = system_collider_points().get(name)
    if at is None:
        return [], []
    base = "Systems/" + name
    health = "ShipSystemHealthReactor" if health_field == "m_reactorHealth" else "ShipSystemHealth"
    standard = {"type": "DamageableStandard", "fields": {health_field: ref(base, health)}}
    collider = obj("DamageCollider", at, [
        {"type": "BoxCollider", "fields": {"m_center": [0, SYSTEM_COLLIDER_SIZE[1] / 2, 0],
                                           "m_size": list(SYSTEM_COLLIDER_SIZE), "m_isTrigger": True}},
        {"type": "DamageableCollider", "fields": {"m_damageable": ref(base, "DamageableStandard")}}],
        layer=ONBOARD_PLAYER_TEAM_LAYER)
    return [standard], [collider]


def beam_disableable(ref, obj, name):
    """The system's part an enemy disable beam works on, and the point at its repair spot it aims at."""
    at = next(p for system, _, p, _, _ in REPAIRS.values() if system == name)
    base = "Systems/" + name
    return ({"type": "BeamDisableableSystem", "fields": {
        "m_beamPosition": ref(base + "/BeamPoint"), "m_timeToFullDestroy": BEAM_DISABLE_SECONDS,
        "m_health": ref(base, "ShipSystemHealth")}}, obj("BeamPoint", at))


def beam_disableable_refs(ref):
    """ShipSystems' list of what disable beams may seize."""
    return [ref("Systems/" + name, "BeamDisableableSystem") for name in HEALTHS]


# Guns armed by the weapon pod item fitted in their slot (port and starboard, as the upgrade screen
# names them); the others keep the starting weapon. A dual pod puts one pod on each mount, under the
# gun's pitch node so the pods follow its aim. The combo swap's stages, in seconds.
WEAPON_POD_SLOTS = {"WeaponLeft": "Weapon01", "WeaponRight": "Weapon02"}
WEAPON_POD_MOUNTS = [(-0.35, 0.0, 0.2), (0.35, 0.0, 0.2)]
WEAPON_POD_SWAP_DELAYS = (0.3, 0.4, 0.3)


# The mounts sit on a rack that turns half a turn about the gun's axis to bring the other pod into
# place ("WeaponSwitched": pod 1 in use), over the swap's rotate stage.
WEAPON_POD_RACK_MACHINE = "animation/WeaponPodRack.json"
WEAPON_POD_RACK_CLIPS = {"PodRackToSecond": False, "PodRackToFirst": True}


def weapon_pod_mount_path(station, index):
    return "Stations/%s/TurretYaw/TurretPitch/PodRack/PodMount%d" % (station, index)


def weapon_pod_rack_clip(back):
    """Each mount swings over the gun's axis to the other's place (mount 0 over the top)."""
    rotate = WEAPON_POD_SWAP_DELAYS[1]
    channels = []
    for i, (x, y, z) in enumerate(WEAPON_POD_MOUNTS):
        over = 1.0 if i == 0 else -1.0
        keys = [[x, y, z, 0], [0.0, y + over * abs(x), z, 0], [-x, y, z, 0]]
        channels.append({"m_bone": "PodMount%d" % i, "m_path": "Translation", "m_interpolation": "Linear",
                         "m_times": [0, rotate / 2, rotate], "m_values": keys[::-1] if back else keys})
    return {"type": "AnimationClip", "fields": {"m_length": rotate, "m_channels": channels}}


def weapon_pod_rack_machine():
    def state(name, clip, to, when):
        return {"m_name": name, "m_clip": clip, "m_transitions": [] if to is None else [
            {"m_to": to, "m_duration": 0, "m_conditions": [{"m_parameter": "WeaponSwitched", "m_mode": when}]}]}
    return {"type": "AnimationStateMachine", "name": "WeaponPodRack", "fields": {
        "m_parameters": [{"m_name": "WeaponSwitched", "m_type": "Bool"}],
        "m_clips": ["animation/clips/%s.json" % clip for clip in WEAPON_POD_RACK_CLIPS],
        "m_layers": [{"m_name": "Base", "m_defaultState": "First", "m_states": [
            state("First", "", "ToSecond", "If"), state("ToSecond", "PodRackToSecond", "ToFirst", "IfNot"),
            state("ToFirst", "PodRackToFirst", "ToSecond", "If")]}]}}


def weapon_pod_rack_files():
    files = {WEAPON_POD_RACK_MACHINE: weapon_pod_rack_machine()}
    for clip, back in WEAPON_POD_RACK_CLIPS.items():
        files["animation/clips/%s.json" % clip] = weapon_pod_rack_clip(back)
    return files


def weapon_pod_slot_objects(ref, obj):
    """The pod slots: each spawns its item's pods onto its gun's mounts once the gun's selection asks."""
    return [obj(slot, components=[{"type": "ShipUpgradeSystemReference", "fields": {
        "m_upgradeSlotReference": slot, "m_dontAutoSet": True,
        "m_spawnTemplateUnder": [ref(weapon_pod_mount_path(station, i)) for i in range(len(WEAPON_POD_MOUNTS))]}}])
        for station, slot in WEAPON_POD_SLOTS.items()]


def weapon_pod_selection(ref, station):
    """The gun's pod selection, or nothing for a gun without a pod slot."""
    slot = WEAPON_POD_SLOTS.get(station)
    if slot is None:
        return []
    deactivate, rotate, activate = WEAPON_POD_SWAP_DELAYS
    return [{"type": "WeaponPodSelection", "fields": {
        "m_systemReference": upgrade_slot(ref, slot), "m_weaponToControl": ref("Stations/" + station, "ShipTurretWeapon"),
        "m_weaponPodSelectionAnimator": ref("Stations/%s/TurretYaw/TurretPitch/PodRack" % station, "Animator"),
        "m_deactivateDelay": deactivate, "m_rotateDelay": rotate, "m_activateDelay": activate}}]


def weapon_pod_station_fields(ref, station):
    """The station's pod: its panel and gunner switch a combo weapon through it."""
    if station not in WEAPON_POD_SLOTS:
        return {}
    return {"m_weaponPod": ref("Stations/" + station, "WeaponPodSelection")}


def weapon_pod_mounts(obj, station):
    if station not in WEAPON_POD_SLOTS:
        return []
    return [obj("PodRack", components=[{"type": "Animator", "fields": {"m_stateMachine": WEAPON_POD_RACK_MACHINE}}],
                children=[obj("PodMount%d" % i, at) for i, at in enumerate(WEAPON_POD_MOUNTS)])]


def upgrade_slot(ref, name):
    return ref("Systems/UpgradeSlots/" + name, "ShipUpgradeSystemReference")


def system_objects(ref, obj):
    """The objects under Systems this module owns, and the names of those ShipSystems refers to."""
    objects = []
    # Named slots that only answer which item is fitted: nothing of them is shown in a mission.
    objects.append(obj("UpgradeSlots", children=[obj(name, components=[{
        "type": "ShipUpgradeSystemReference", "fields": {"m_upgradeSlotReference": name, "m_dontAutoSet": True}}])
        for name in UPGRADE_SLOTS] + weapon_pod_slot_objects(ref, obj)))
    power = [obj(name, components=[{"type": "ReactorDrivenSystem", "fields": {
        "m_maxPowerUnits": units, "m_systemNameLangKey": key,
        "m_allocateCanSteal": steal, "m_requiredForBlackHole": black_hole}}])
        for name, units, key, steal, black_hole in POWERED]
    objects.append(obj("Power", children=power))

    for name, (health, reliable, key) in HEALTHS.items():
        receiver, collider = damage_receiver(ref, obj, name, "m_systemHealth")
        seizable, beam_point = beam_disableable(ref, obj, name)
        upgrade = {"m_upgradeSystem": upgrade_slot(ref, HEALTH_SLOTS[name])}
        # Its say in the dynamic difficulty: -1 while whole, 0 while unreliable, 1 when destroyed.
        objects.append(obj(name, components=[{"type": "ShipSystemHealth", "fields": {
            "m_maxHealth": health, "m_doReliability": reliable, "m_systemNameLanguageKey": key,
            "m_doBalanceReactionInfluence": True,
            "m_reactionInfluencer": ref("Systems/" + name, "BalanceReactionInfluencer"), **upgrade}},
            {"type": "BalanceReactionInfluencer"}, seizable] + receiver, children=collider + [beam_point]))

    receiver, collider = damage_receiver(ref, obj, "Reactor", "m_reactorHealth")
    objects.append(obj("Reactor", children=collider, components=[
        {"type": "ShipReactor", "fields": {
            "m_shipReactorHealth": ref("Systems/Reactor", "ShipSystemHealthReactor"),
            "m_allSystems": [ref("Systems/Power/" + p[0], "ReactorDrivenSystem") for p in POWERED],
            "m_systemHealthOptional": [ref("Systems/" + h, "ShipSystemHealth") if h else None for h in POWERED_HEALTH],
            "m_powerUnitsWithoutUpgrade": REACTOR_UNITS, "m_systemReference": upgrade_slot(ref, "Reactor"),
            "m_enginePower": ref("Systems/Power/EnginePower", "ReactorDrivenSystem"),
            "m_emp": ref("Systems/EMP", "EMPController")}},
        {"type": "ShipSystemHealthReactor", "fields": {
            "m_numHealthSections": 3, "m_totalHealthWithoutUpgrade": REACTOR_HEALTH,
            "m_upgradeReference": upgrade_slot(ref, "Reactor"),
            # The music the soundtrack picks while the reactor counts down (content/music).
            "m_subcriticalTrigger": "ReactorSubcritical", "m_criticalTrigger": "ReactorCritical",
            "m_systemNameLanguageKey": "SYSTEM_NAME_REACTOR"}}] + receiver))

    objects.append(obj("ShieldRecharger", components=[{"type": "ShipShieldRechargeReactorPower", "fields": {
        "m_reactorSystem": ref("Systems/Power/ShieldPower", "ReactorDrivenSystem"),
        "m_systemHealth": ref("Systems/ShieldGenerator", "ShipSystemHealth")}}]))
    for i in range(SHIELD_SECTIONS):
        slabs = [{"type": "BoxCollider", "fields": {"m_center": list(at), "m_size": list(size), "m_isTrigger": True}}
                 for at, size in SHIELD_SLABS[i]]
        objects.append(obj("Shield%d" % i, components=[{"type": "ShipShieldDamageable", "fields": {
            "m_startingHealth": SHIELD_HEALTH, "m_upgradeSystem": upgrade_slot(ref, "Shields"),
            "m_usesSystemHealth": ref("Systems/ShieldGenerator", "ShipSystemHealth"),
            "m_rechargeInfo": ref("Systems/ShieldRecharger", "ShipShieldRechargeReactorPower"),
            "m_useDifficultyScaling": False, "m_initialRechargePercentage": 0.25, "m_doRumble": True}}] + slabs,
            layer=SHIELD_EXTERIOR_LAYER))
    # The crew's shield announcements, one entry per section with that section's own lines.
    objects.append(obj("ShieldSpeech", components=[{"type": "ShipShieldSpeechHandler", "fields": {
        "m_speech": [{"m_shield": ref("Systems/Shield%d" % i, "ShipShieldDamageable"),
                      "m_speechTriggerHealth33": "Shield%s33" % side, "m_speechTriggerHealth0": "Shield%s0" % side,
                      "m_speechTriggerRecharged": "Shield%sRecharged" % side}
                     for i, side in enumerate(SHIELD_SIDES)],
        "m_announcementDelay": SHIELD_ANNOUNCEMENT_DELAY}}]))

    repairs = []
    for name, (system, area, (x, y, z), seconds, floor) in REPAIRS.items():
        touch_fields, touch_target = repair_touch_target(ref, obj, "Systems/Repairs/" + name)
        repairs.append(obj(name, (x, y, z), [{"type": "RepairableInteractiveItem", "fields": {
            "m_interactionStartPositions": [ref("Systems/Repairs/%s/InteractionPosition" % name, "InteractionPosition")],
            "m_containerAreaOverride": ref("NavAreas/" + area, "NavMeshArea"),
            "m_healthSystem": ref("Systems/" + system, "ShipSystemHealth"),
            "m_repairTimeSecondsStandard": seconds, "m_isFloorRepair": floor,
            "m_repairOverlayPrefab": OVERLAY, **touch_fields}}],
            [obj("InteractionPosition", components=[{"type": "InteractionPosition"}]), touch_target]))
    area, (x, y, z) = REACTOR_REPAIR
    touch_fields, touch_target = repair_touch_target(ref, obj, "Systems/Repairs/ReactorRepair")
    repairs.append(obj("ReactorRepair", (x, y, z), [{"type": "ReactorRepairableInteractiveItem", "fields": {
        "m_interactionStartPositions": [ref("Systems/Repairs/ReactorRepair/InteractionPosition", "InteractionPosition")],
        "m_containerAreaOverride": ref("NavAreas/" + area, "NavMeshArea"),
        "m_healthSystem": ref("Systems/Reactor", "ShipSystemHealthReactor"),
        "m_shipReactor": ref("Systems/Reactor", "ShipReactor"),
        "m_repairOverlayPrefab": OVERLAY, **touch_fields}}],
        [obj("InteractionPosition", components=[{"type": "InteractionPosition"}]), touch_target]))
    objects.append(obj("Repairs", children=repairs))
    return objects


# Names of the layout's own placeholder objects under Systems that system_objects replaces.
REPLACED = {"Reactor", "OxygenSystem", "LeftEngineHealth", "RightEngineHealth", "ShieldRecharger"} | \
    {"Shield%d" % i for i in range(SHIELD_SECTIONS)}
