"""The enemy capital structures of the first campaign and the missions built on them, written
through tools/sector/sector_content.py: the mothership (content/templates/space/capital/
EnemyMothership.json: engine core behind a reactor shield, four shield generators, a fighter bay
with its two presets, a wave spawner, two turrets, its music and tag markers), the outpost
(content/templates/space/capital/ReravidOutpost.json: a reactor behind a shield fed by three
generators, a hackable shield system, turrets that are targets only while the outpost is tagged,
a wreck that flies apart) and the armed frigate (content/templates/space/capital/
ReravidFrigateArmed.json: the drift patrol's frigate with turrets and a shield over its core).
The rogue android base (content/templates/space/capital/RogueAndroidBase.json: a death ray behind an
eye that opens, a weapon hack, a fighter bay and heat vents that show in turn, floating shields only
the ray burns, a wreck of debris) and the android megaweapon (content/templates/space/capital/
AndroidMegaweapon.json: reactors behind shielding that opens while their nodes are hacked).
Missions: C02_M09 (destroy the mothership), C02_M10 (take the outpost), C02_M11 (hunt the armed
frigate), C02_M14 (bring down the android base stage by stage and the megaweapon beside it), each
one jump out of Haven.
"""

import copy
import json
import os

MOTHERSHIP = "templates/space/capital/EnemyMothership.json"
OUTPOST = "templates/space/capital/ReravidOutpost.json"
ARMED_FRIGATE = "templates/space/capital/ReravidFrigateArmed.json"
ROGUE_BASE = "templates/space/capital/RogueAndroidBase.json"
MEGAWEAPON = "templates/space/capital/AndroidMegaweapon.json"
DEATH_RAY = "weapons/RogueBaseDeathRay.json"
EYE_MACHINE = "animation/RogueAndroidBaseEye.json"
BAY_MACHINE = "animation/RogueAndroidBaseBay.json"
EYELIDS_CLIP = "RogueBaseEyelidsOpening"
FRIGATE = "templates/space/ships/ReravidFrigate.json"
MOTHERSHIP_TAG_MARKER = "templates/overlays/TagMarkerMothership.json"
PLAIN_TAG_MARKER = "templates/overlays/TagMarker.json"
ENEMY_FIGHTER = "templates/space/ships/EnemyFighter.json"
TURRET_GUN = "weapons/EnemyFighterGun.json"
TARGET_LAYER = 18

# The bay's presets: a regular wave of two and the big launch of four, one launch position each.
BAY_PRESETS = {
    "C02_MothershipBay": [([(ENEMY_FIGHTER, 2)], 1.0)],
    "C02_MothershipBayBig": [([(ENEMY_FIGHTER, 4)], 1.0)],
}
# The bay opens over the port hangar: its door and the launch positions in front of it.
BAY_DOOR = (-14, -3.5, 76.2)
BAY_LAUNCH_POSITIONS = [(-18, -1, 84), (-10, -1, 84), (-22, -1, 90), (-6, -1, 90)]


def ref(obj, component=None):
    return {"object": obj, "component": component} if component else {"object": obj}


def looks(intact, wreck, scale=None):
    """The intact and wrecked looks of a part, the wreck hidden; what rides on the part while it
    stands goes under its intact look."""
    def look(name, model, active):
        placed = {"type": "ModelPlacement", "fields": {"m_model": model}}
        node = {"name": name, "components": [placed]}
        if scale:
            node = {"name": name, "children": [{"name": "Model", "scale": [scale] * 3, "components": [placed]}]}
        if not active:
            node["active"] = False
        return node
    return [look("Intact", intact, True), look("Wreck", wreck, False)]


def part(path, position, health, size, intact, wreck, explosion, audio, scale=None, extra=None):
    """A destroyable part of a large structure: its target record, collider, receiver and looks.
    `path` is its object path from the template's root."""
    name = path.split("/")[-1]
    node = {"name": name, "position": list(position), "layer": TARGET_LAYER, "components": [
        {"type": "TargetIdentifier", "fields": {"m_targetType": 1, "m_requiresTag": False,
                                                "m_eggScale": [s * 0.8 for s in size], "m_allowPriorityTag": False}},
        {"type": "BoxCollider", "fields": {"m_size": list(size)}},
        {"type": "DamageableFighterShipHull", "fields": {
            "m_startingHealth": health, "m_xpToGiveOnDestroy": 5, "m_hitAudioEvent": "HULL_IMPACT",
            "m_targetIdentifier": ref(path, "TargetIdentifier")}},
        {"type": "DamageableHierarchy", "fields": {
            "m_damageable": ref(path, "DamageableFighterShipHull"),
            "m_activeHierarchy": ref(path + "/Intact"), "m_destroyedHierarchy": ref(path + "/Wreck"),
            "m_targetIdentifier": ref(path, "TargetIdentifier"),
            "m_doExplosionOnDestroy": True, "m_explosionOnDestroy": explosion, "m_destroyAudio": audio}}],
        "children": looks(intact, wreck, scale)}
    if extra:
        node["components"] += extra
    return node


def generator(path, position, scale=None):
    return part(path, position, 150.0, [4 * (scale or 1)] * 2 + [5 * (scale or 1)], "models/ShieldGenerator.gltf",
                "models/ShieldGeneratorWreck.gltf", 1, "FIGHTER_EXPLOSION", scale)


def engine_core(path, position, health, scale=None):
    s = scale or 1
    return part(path, position, health, [6 * s, 6 * s, 8 * s], "models/EngineCore.gltf", "models/EngineCoreWreck.gltf",
                0, "FIGHTER_EXPLOSION_LARGE", scale)


def turret_gun(path, position):
    """A gun mount that aims at the player ship by itself and fires the enemy fighter's gun."""
    muzzle = path + "/Yaw/Pitch/Muzzle"
    return [
        {"type": "TargetFinderTurret", "fields": {
            "m_onlyLookForPlayerShip": True, "m_maxVisibilityRange": 1100.0,
            "m_basicAimForwardNode": ref(muzzle)}},
        {"type": "ShipStandaloneTurret", "fields": {
            "m_shipTurrets": [ref(muzzle, "ShipTurretWeapon")],
            "m_targetFinder": ref(path, "TargetFinderTurret"),
            "m_minRotationX": -170.0, "m_maxRotationX": 170.0, "m_minRotationY": -80.0, "m_maxRotationY": 10.0,
            "m_rotationNodeY": ref(path + "/Yaw"), "m_rotationNodeX": ref(path + "/Yaw/Pitch"),
            "m_currentAimingDirectionNode": ref(muzzle),
            "m_thisIdentifier": ref(path, "TargetIdentifier"),
            "m_enabled": True, "m_firingRange": 800.0}}], {"name": "Yaw", "children": [{"name": "Pitch", "children": [
                {"name": "Barrel", "position": [0, 0, 1.6], "scale": [1.2, 1.2, 3.2], "components": [
                    {"type": "ModelPlacement", "fields": {"m_model": "models/ShipShot.gltf",
                                                          "m_tint": [0.35, 0.4, 0.45, 1]}}]},
                {"name": "Muzzle", "position": [0, 0, 4.0], "components": [
                    {"type": "ShipTurretPowerProviderAlwaysPowered"},
                    {"type": "ShipTurretWeapon", "fields": {
                        "m_weaponDefinition": TURRET_GUN, "m_damageTeam": 2,
                        "m_fromTarget": ref(path, "TargetIdentifier"),
                        "m_audioVoice": ref(muzzle),
                        "m_powerProvider": ref(muzzle, "ShipTurretPowerProviderAlwaysPowered"),
                        "m_firingTransforms": [ref(muzzle)]}}]}]}]}


def turret(path, position, behaviour):
    """A turret of a capital structure: a target with a hull of its own, armed with a gun mount.
    `behaviour` is its registry behaviour (a component with its fields, the hull and record set)."""
    components, yaw = turret_gun(path, position)
    behaviour["fields"].update({"m_hull": ref(path, "DamageableFighterShipHull"),
                                "m_targetIdentifier": ref(path, "TargetIdentifier")})
    return {"name": path.split("/")[-1], "position": list(position), "layer": TARGET_LAYER, "components": [
        {"type": "TargetIdentifier", "fields": {"m_targetType": 1, "m_requiresTag": False, "m_eggScale": [3, 3, 3],
                                                "m_allowPriorityTag": False}},
        {"type": "BoxCollider", "fields": {"m_size": [4, 3, 4]}},
        {"type": "DamageableFighterShipHull", "fields": {
            "m_startingHealth": 120.0, "m_xpToGiveOnDestroy": 3, "m_hitAudioEvent": "HULL_IMPACT",
            "m_targetIdentifier": ref(path, "TargetIdentifier")}},
        behaviour] + components,
        "children": [yaw, {"name": "Base", "scale": [3, 1.5, 3], "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/EngineCoreWreck.gltf"}}]}]}


SHIELD_DOWN_CLIP, SHIELD_UP_CLIP = "CapitalShieldDown", "CapitalShieldUp"


def shield_clip(start, end):
    """The bubble of a capital structure's shield shrinking away or growing back."""
    return {"type": "AnimationClip", "fields": {"m_length": 0.4, "m_channels": [
        {"m_bone": "Bubble", "m_path": "Scale", "m_interpolation": "Linear", "m_times": [0, 0.4],
         "m_values": [[start] * 3 + [0], [end] * 3 + [0]]}]}}


def shield_bubble(path, position, radius, tint, recharge="ShipShieldRechargeManualSet"):
    """The shield over a reactor: a sphere that meets shots first and takes no harm while the
    structure's recharge (on its root) is powered, and a bubble that shows it, shrinking away when
    the shield falls and growing back as it recharges."""
    return {"name": path.split("/")[-1], "position": list(position), "layer": 17, "components": [
        {"type": "ShipShieldDamageable", "fields": {
            "m_startingHealth": 600.0, "m_rechargeInfo": ref("", recharge),
            "m_useDifficultyScaling": False, "m_initialRechargePercentage": 0.25,
            "m_invincibleIfGeneratorActive": True, "m_shieldAnimations": ref(path, "ClipPlayer"),
            "m_destroyedEffectName": SHIELD_DOWN_CLIP, "m_rechargeStartEffectName": SHIELD_UP_CLIP}},
        {"type": "SphereCollider", "fields": {"m_radius": radius, "m_isTrigger": True}},
        {"type": "ClipPlayer", "fields": {"m_clips": ["animation/clips/%s.json" % c
                                                      for c in (SHIELD_DOWN_CLIP, SHIELD_UP_CLIP)]}}],
        "children": [{"name": "Size", "scale": [radius] * 3, "children": [{"name": "Bubble", "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/PersonalShield.gltf", "m_tint": tint}}]}]}]}


def waypoint(kind, position, target):
    """A destination beside a capital ship, taggable only while the ship's main tag holds."""
    return {"name": "Waypoint", "position": list(position), "components": [
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": PLAIN_TAG_MARKER, "m_initiallyTaggable": False,
                                            "m_isNavigationTaggable": True, "m_tagTime": 0.6}},
        {"type": kind, "fields": {"m_taggableItem": ref("Waypoint", "TaggableItem"),
                                  "m_targetIdentifier": ref(target, "TargetIdentifier"),
                                  "m_mainTaggableItem": ref("", "TaggableItem")}}]}


def hack_tag(path, approach):
    """What lets the player hack a system: its tag sends the ship to line up within hack range of
    the approach node."""
    return [
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": "templates/overlays/TagMarkerHackable.json",
                                            "m_initiallyTaggable": True, "m_isNavigationTaggable": True}},
        {"type": "HackableNavigationObject", "fields": {
            "m_hackableObject": ref(path, "HackableObject"), "m_taggableItem": ref(path, "TaggableItem"),
            "m_hackDistance": 150.0, "m_navigateToNode": ref(path + "/" + approach)}}]


def main_tag(marker, seconds=0.6):
    return {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": marker, "m_initiallyTaggable": True,
                                               "m_tagTime": seconds}}


def mothership():
    """The mothership: 200 units long. Its last generator's fall orders the bay's big launch and
    drops the reactor shield; its engine core's fall takes every part with it and sends the enemies
    home."""
    generators = ["Generator%d" % i for i in range(4)]
    generator_spots = [(-30, 14, 10), (30, 14, 10), (-18, 12, 50), (18, 12, 50)]
    turrets = [("Turret0", (-36, 10, -20)), ("Turret1", (36, 10, -20))]
    children = [
        {"name": "Model", "components": [{"type": "ModelPlacement", "fields": {"m_model": "models/Mothership.gltf"}}]},
        engine_core("EngineCore", (0, 20, -62), 900.0, 2.5),
        shield_bubble("ReactorShield", (0, 20, -62), 16.0, [0.9, 0.4, 1.0, 0.35], "ShipShieldRechargeMothership"),
    ]
    children += [generator(g, p, 2.0) for g, p in zip(generators, generator_spots)]
    # The turrets ride on the core: its fall takes them with it.
    core_at = (0, 20, -62)
    children[1]["children"][0]["children"] = children[1]["children"][0].get("children", []) + [
        turret("EngineCore/Intact/" + t, [a - b for a, b in zip(p, core_at)],
               {"type": "MothershipTurretDestroyable", "fields": {}}) for t, p in turrets]
    # The core's marker follows the ship's main tag once no generator stands.
    children[1]["components"] += [
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": PLAIN_TAG_MARKER, "m_initiallyTaggable": False,
                                            "m_tagTime": 0.4}},
        {"type": "MothershipTaggableItem", "fields": {
            "m_taggableItem": ref("EngineCore", "TaggableItem"), "m_onlyTaggableAfterGeneratorsDestroyed": True,
            "m_mothership": ref("", "EnemyMothership"), "m_copyTagStatus": ref("", "TaggableItem")}}]
    bay = {"name": "Bay", "position": [0, -1, 78], "components": [
        {"type": "MothershipFighterBayController", "fields": {
            "m_fighterSpawnPreset": "spawners/presets/C02_MothershipBay.json",
            "m_fighterSpawnPresetBig": "spawners/presets/C02_MothershipBayBig.json",
            "m_launchPositions": [ref("Bay/Launch%d" % i) for i in range(len(BAY_LAUNCH_POSITIONS))],
            "m_minTimeBetweenLaunches": 8.0, "m_maxTimeBetweenLaunches": 45.0,
            "m_maxFightersActive": 6, "m_minFightersActive": 2, "m_doorsDelay": 1.0,
            "m_doorsAnimator": ref("Bay/Door", "Animator"),
            "m_hackNodeOptional": ref("Bay", "HackableObject")}},
        {"type": "HackCodeSource", "fields": {"m_sourceType": 0, "m_codeDifficulty": 0,
                                              "m_generateLanguage": "hacking/HackLanguage_Glyphs.json",
                                              "m_displayIfGenerated": True}},
        {"type": "HackableObject", "fields": {"m_hackLanguage": "hacking/HackLanguage_Glyphs.json",
                                              "m_hackSource": ref("Bay", "HackCodeSource"),
                                              "m_itemName": "hackable_mothership_bay_name",
                                              "m_useHackSuccessfulSpeech": False,
                                              "m_autoUnhack": True, "m_autoUnhackTimer": 30.0}}] + hack_tag(
            "Bay", "Approach"),
        "children": [{"name": "Approach", "position": [0, 0, 120]}] + [
            {"name": "Launch%d" % i, "position": [x, y + 1, z - 78]}
            for i, (x, y, z) in enumerate(BAY_LAUNCH_POSITIONS)] + [
            {"name": "Door", "position": [BAY_DOOR[0], BAY_DOOR[1] + 1, BAY_DOOR[2] - 78], "scale": [7, 2.2, 2],
             "components": [
                 {"type": "ModelPlacement", "fields": {"m_model": "models/Door.gltf", "m_tint": [1.0, 0.45, 0.35, 1]}},
                 {"type": "Animator", "fields": {"m_stateMachine": "animation/DoorAnimation.json"}}]}]}
    children.append(bay)
    children.append(waypoint("MothershipTaggableWaypoint", (120, 0, 0), "EngineCore"))
    children.append({"name": "Waves", "components": [{"type": "FighterSpawner", "fields": {
        "m_orderedPresets": ["spawners/presets/C01_Reinforcements.json"], "m_distance": 800.0,
        "m_noXpUnlessFirstSpawner": True}}]})
    parts = [ref(g, "DamageableHierarchy") for g in generators]
    return {"root": {"name": "EnemyMothership", "components": [
        {"type": "GenericShipMotionController", "fields": {
            "m_maxSpeed": 4.0, "m_acceleration": 1.0, "m_slowdown": 0.5, "m_rotateAcceleration": 4.0,
            "m_rotateSlowdown": 2.0, "m_maxRotateVel": 3.0, "m_returnToUpSpeed": 5.0, "m_angRotMaxNorm": 2.0}},
        # The reactor shield is fed by the generators: it holds while one stands and, once the last
        # is gone, has no power to come back.
        {"type": "ShipShieldRechargeMothership", "fields": {
            "m_shieldModule": parts, "m_rechargeRate": 0.05, "m_rechargeDelay": 3.0,
            "m_rechargeDelayFromBroken": 10.0}},
        {"type": "DamageableFighterShipHull", "fields": {"m_startingHealth": 4000.0, "m_hitAudioEvent": ""}},
        main_tag(MOTHERSHIP_TAG_MARKER),
        {"type": "EnemyMothership", "fields": {
            "m_engineCore": ref("EngineCore", "DamageableHierarchy"),
            "m_fighterHull": ref("", "DamageableFighterShipHull"),
            "m_shieldGenerators": parts,
            "m_movementController": ref("", "GenericShipMotionController"),
            "m_spawner": ref("Waves", "FighterSpawner"), "m_spawnerTime": 60.0,
            "m_mothershipBay": ref("Bay", "MothershipFighterBayController"),
            "m_reactorShield": ref("ReactorShield", "ShipShieldDamageable")}},
        {"type": "MothershipMusic", "fields": {
            "m_damageablesToMonitor": parts + [ref("EngineCore", "DamageableHierarchy")],
            "m_serialisedParameter": "MOTHERSHIP_DESTROY_PROGRESS"}}],
        "children": children}}


def outpost(particles):
    """The outpost: a station-sized structure; its reactor sits in a shield fed by three
    generators on its ring, its shield system can be hacked, and two turrets guard it."""
    generators = ["Generators/Generator%d" % i for i in range(3)]
    spots = [(30, 0, 0), (-15, 0, 26), (-15, 0, -26)]
    pieces = [("Spine", "models/SpaceStation.gltf", (0, 4, 0), 0.6), ("RingA", "models/FighterPartWingLeft.gltf",
              (22, 0, 0), 5.0), ("RingB", "models/FighterPartWingRight.gltf", (-22, 0, 0), 5.0),
              ("Hub", "models/FighterPartBody.gltf", (0, 0, 18), 5.0), ("Tail", "models/FighterPartBody.gltf",
              (0, 0, -18), 5.0)]
    wreck = {"name": "Wreck", "active": False, "children": [
        {"name": n, "position": list(p), "scale": [s] * 3, "components": [
            {"type": "ModelPlacement", "fields": {"m_model": m, "m_tint": [0.35, 0.2, 0.18, 1]}},
            {"type": "SphereCollider", "fields": {"m_radius": 2.0}},
            {"type": "RigidBody", "fields": {"m_mass": 400.0, "m_drag": 0.05, "m_angularDrag": 0.05,
                                             "m_useGravity": False}}]} for n, m, p, s in pieces]}
    turrets = [("Turrets/Turret%d" % i, p) for i, p in enumerate([(0, 14, 20), (0, 14, -20)])]
    children = [
        {"name": "Intact", "children": [
            {"name": "Model", "components": [{"type": "ModelPlacement", "fields": {
                "m_model": "models/SpaceStation.gltf", "m_tint": [0.75, 0.45, 0.4, 1]}}]},
            {"name": "Explosions", "active": False, "children": [
                {"name": "Burst%d" % i, "position": list(p), "components": [
                    particles(30.0, (2.0, 5.0), (1.0, 0.55, 0.2, 1.0), (0.5, 1.0), (6.0, 14.0))]}
                for i, p in enumerate([(18, 4, 0), (-10, 4, 16), (-10, 4, -16), (0, 8, 0)])]}]},
        engine_core("Reactor", (0, 0, 0), 600.0, 1.5),
        shield_bubble("ReactorShield", (0, 0, 0), 12.0, [1.0, 0.45, 0.3, 0.35]),
        {"name": "Generators", "children": [generator(g, p, 1.5) for g, p in zip(generators, spots)]},
        {"name": "Turrets", "children": [turret(t, p, {"type": "ReravidOutpostTurret", "fields": {
            "m_mainTaggable": ref("", "TaggableItem")}}) for t, p in turrets]},
        {"name": "ShieldSystem", "position": [0, -10, 0], "components": [
            {"type": "HackCodeSource", "fields": {"m_sourceType": 0, "m_codeDifficulty": 0,
                                                  "m_generateLanguage": "hacking/HackLanguage_Glyphs.json",
                                                  "m_displayIfGenerated": True}},
            {"type": "HackableObject", "fields": {"m_hackLanguage": "hacking/HackLanguage_Glyphs.json",
                                                  "m_hackSource": ref("ShieldSystem", "HackCodeSource"),
                                                  "m_itemName": "hackable_outpost_shield_name",
                                                  "m_useHackSuccessfulSpeech": False,
                                                  "m_autoUnhack": True, "m_autoUnhackTimer": 40.0}}] + hack_tag(
                "ShieldSystem", "Approach"),
            "children": [{"name": "Approach", "position": [0, -40, -100]}]},
        {"name": "Centre", "position": [0, 20, 0]},
        # The approach: a destination once the outpost is tagged.
        {"name": "Approach", "position": [0, 0, -90], "components": [
            {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": PLAIN_TAG_MARKER,
                                                "m_initiallyTaggable": False, "m_isNavigationTaggable": True,
                                                "m_tagTime": 0.6}},
            {"type": "OutpostNavigationWaypoint", "fields": {
                "m_taggableItem": ref("Approach", "TaggableItem"),
                "m_outpostMainTaggableItem": ref("", "TaggableItem")}}]},
        wreck]
    # The reactor's marker, tagged with the main tag once the shield is down.
    children[1]["components"] += [
        {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": PLAIN_TAG_MARKER, "m_initiallyTaggable": False,
                                            "m_tagTime": 0.4}},
        {"type": "ReravidOutpostTaggableItem", "fields": {
            "m_taggableItem": ref("Reactor", "TaggableItem"), "m_copyFromTag": ref("", "TaggableItem"),
            "m_outpost": ref("", "ReravidOutpost"), "m_isReactor": True}}]
    return {"root": {"name": "ReravidOutpost", "components": [
        {"type": "MissionObjectLocator"},
        {"type": "ShipShieldRechargeManualSet"},
        main_tag(PLAIN_TAG_MARKER),
        {"type": "FlashManager"},
        {"type": "ReravidOutpost", "fields": {
            "m_locator": ref("", "MissionObjectLocator"),
            "m_shieldGenerators": [ref(g, "DamageableHierarchy") for g in generators],
            "m_engineCore": ref("Reactor", "DamageableFighterShipHull"),
            "m_shieldRecharge": ref("", "ShipShieldRechargeManualSet"),
            "m_shields": ref("ReactorShield", "ShipShieldDamageable"),
            "m_explosionSpawnerHierarchies": [ref("Intact/Explosions")],
            "m_destroyedHierarchy": ref("Wreck"),
            "m_largeExplosionDelay": 2.0, "m_gibbingDelay": 0.4,
            "m_minVelocity": 6.0, "m_maxVelocity": 18.0, "m_minAngularVelocity": 0.2, "m_maxAngularVelocity": 1.2,
            "m_flashManager": ref("", "FlashManager"),
            "m_hugeExplosionLocation": ref("Centre"),
            "m_hugeExplosionLocationsAdditional": [ref("Generators/Generator0"), ref("Generators/Generator1")],
            "m_audioVoice": ref(""),
            "m_hackableObjectOptional": ref("ShieldSystem", "HackableObject")}},
        {"type": "ReravidOutpostObjectives", "fields": {"m_outpost": ref("", "ReravidOutpost"), "m_isOptional": False}}],
        "children": children}}


def armed_frigate(content):
    """The drift patrol's frigate with two turrets on its back and a shield over its engine core
    that holds while any generator stands."""
    with open(os.path.join(content, FRIGATE), encoding="utf-8") as f:
        frigate = json.load(f)
    root = frigate["root"]
    root["name"] = "ReravidFrigateArmed"
    root["components"].append(main_tag(PLAIN_TAG_MARKER))
    core = next(c for c in root["children"] if c["name"] == "EngineCore")
    # Its markers follow the main tag: the generators' while it holds, the core's once they are down.
    for child in root["children"]:
        if "DamageableHierarchy" not in [c["type"] for c in child.get("components", [])]:
            continue
        is_core = child["name"] == "EngineCore"
        child["components"] += [
            {"type": "TaggableItem", "fields": {"m_taggableUIItemPrefab": PLAIN_TAG_MARKER,
                                                "m_initiallyTaggable": False, "m_tagTime": 0.4}},
            {"type": "ReravidFrigateTaggableObject", "fields": {
                "m_taggableItem": ref(child["name"], "TaggableItem"), "m_copyFromTag": ref("", "TaggableItem"),
                "m_frigate": ref("", "ReravidFrigate"), "m_tagAfterShieldsDestroyed": is_core}}]
    root["children"].append(waypoint("ReravidFrigateTaggableWaypoint", (60, 0, 0), "EngineCore"))
    root["children"].append(shield_bubble("CoreShield", core["position"], 7.0, [0.5, 1.0, 0.4, 0.35]))
    # The turrets ride on the core: its fall takes them with it.
    intact = next(c for c in core["children"] if c["name"] == "Intact")
    intact.setdefault("children", []).extend(
        turret("EngineCore/Intact/Turret%d" % i, [a - b for a, b in zip(p, core["position"])],
               {"type": "MothershipTurretDestroyable", "fields": {}}) for i, p in enumerate([(-6, 6, -4), (6, 6, -4)]))
    return frigate


# The armed frigate's second turret throws spiralling shells at a ship that comes close: each
# climbs off its flight line as it spins and, hitting nothing, bursts 250 units out where it is
# seen, so the mount fires only at a ship within about that range.
CURVED_SHELL = "templates/space/weapons/CurvedShell.json"
CURVED_SHELL_GUN = "weapons/FrigateSpiralMortar.json"
CURVED_SHELL_TURRET = "Turret1"
CURVED_SHELL_RANGE = 260.0


def curved_shell():
    return {"root": {"name": "CurvedShell", "components": [
        {"type": "ShipProjectileCurved", "fields": {
            "m_rotateSpeed": 240.0, "m_upSpeed": 4.0, "m_maxUpMovement": 4.0,
            "m_rotateTransform": ref("Spin"), "m_offsetTransform": ref("Spin/Offset"), "m_hitEffect": 2}}],
        "children": [{"name": "Spin", "children": [{"name": "Offset", "children": [
            {"name": "Visual", "scale": [1.6, 1.6, 1.6], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": "models/ShipShot.gltf",
                                                      "m_tint": [0.9, 0.4, 1.0, 1]}}]}]}]}]}}


def curved_shell_gun():
    return {"type": "WeaponDefinition", "name": "FrigateSpiralMortar", "fields": {
        "m_projectilePrefab": {"m_template": CURVED_SHELL}, "m_projectileMovementSpeed": 140.0,
        "m_aimAheadFrame": False, "m_weaponFireMethod": "Projectile", "m_numProjectilesToFire": 1,
        "m_fireDelay": 0.8, "m_burstCount": 3, "m_burstDelay": 3.0, "m_damage": 8.0,
        "m_fireAudioEvent": "FIGHTER_GUN_FIRE", "m_effectHintType": 1, "m_weaponName": "weapon_name_fighter_gun",
        "m_minInitialDelay": 1.0, "m_requiresPower": True}}


def arm_with_curved_shells(frigate):
    """Re-arms the frigate's second turret with the spiral mortar, at the shells' short range."""
    def visit(node):
        if node.get("name") == CURVED_SHELL_TURRET:
            for c in node.get("components", []):
                if c["type"] == "ShipStandaloneTurret":
                    c["fields"]["m_firingRange"] = CURVED_SHELL_RANGE
            stack = [node]
            while stack:
                n = stack.pop()
                for c in n.get("components", []):
                    if c["type"] == "ShipTurretWeapon":
                        c["fields"]["m_weaponDefinition"] = CURVED_SHELL_GUN
                stack.extend(n.get("children", []))
        for child in node.get("children", []):
            visit(child)
    visit(frigate["root"])
    return frigate


# The three missions: (areas in order, arrival in the target area, objectives).
MISSIONS = {"C02_M09": ["Haven", "OrrinReach"], "C02_M10": ["Haven", "KesslerDrift"],
            "C02_M11": ["Haven", "OrrinReach"], "C02_M14": ["Haven", "OrrinReach"]}


def arrival_mothership():
    """The mothership holds station 700 units out; the waves it calls in and the fighters of its bay
    come to it."""
    return {"children": [
        {"template": MOTHERSHIP, "name": "EnemyMothership", "position": [0, 0, 700]},
        # The top bar's tips for this fight: the generators first, then the exposed core.
        {"name": "MothershipTips", "components": [{"type": "TopBarMissionTipsMothership", "fields": {
            "m_shield": ref("OrrinReach/EnemyMothership", "ShipShieldRechargeMothership")}}]},
        {"name": "Retreat", "components": [{"type": "FleeFightersWhenDestroyed", "fields": {
            "m_mothership": ref("OrrinReach/EnemyMothership", "EnemyMothership")}}]}]}


def arrival_outpost():
    """The outpost stands 500 units out, its turrets silent targets until it is tagged; a wing of
    fighters guards it."""
    here = "KesslerDrift/"
    return {"children": [
        {"template": OUTPOST, "name": "ReravidOutpost", "position": [0, 0, 500]},
        {"name": "Guards", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "GuardsArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "Guards", "FighterSpawner")]}}]}]}


def arrival_armed_frigate():
    here = "OrrinReach/"
    return {"children": [
        {"template": ARMED_FRIGATE, "name": "ReravidFrigate", "position": [0, 0, 450]},
        {"name": "Escort", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "EscortArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "Escort", "FighterSpawner")]}}]}]}


def death_ray():
    """The base's death ray: a beam that charges for four seconds, burns for three and rests."""
    return {"type": "WeaponDefinition", "name": "RogueBaseDeathRay", "fields": {
        "m_projectilePrefab": {"m_template": "templates/space/weapons/ShipLaserBeam.json"},
        "m_weaponFireMethod": "Beam", "m_numProjectilesToFire": 1, "m_fireAudioEvent": "ACTIVATE_EMP",
        "m_effectHintType": 2, "m_damageMultiplierShield": 1.0, "m_damageMultiplierHull": 1.0,
        "m_damageMultiplierArmour": 1.0, "m_requiresPower": True, "m_maxBeamDuration": 3.0, "m_burstCount": 1,
        "m_burstDelay": 6.0, "m_fireDelay": 4.0, "m_damage": 6.0, "m_minInitialDelay": 4.0,
        "m_weaponName": "weapon_name_fighter_gun"}}


def eyelids_clip():
    """The eye's lids drawing back over three seconds before the ray may fire."""
    return {"type": "AnimationClip", "name": EYELIDS_CLIP, "fields": {"m_length": 3.0, "m_channels": [
        {"m_bone": "Eyelids", "m_path": "Scale", "m_interpolation": "Linear", "m_times": [0, 3.0],
         "m_values": [[1, 1, 1, 0], [1, 0.1, 1, 0]]}]}}


def flag_machine(name, flag, states):
    """A one-layer machine on one bool: `states` is [(name, clip, [(to, exit time or None, flag or None)])]."""
    def transition(to, exit_time, when):
        t = {"m_to": to, "m_duration": 0}
        if exit_time is not None:
            t["m_exitTime"] = exit_time
        if when is not None:
            t["m_conditions"] = [{"m_parameter": flag, "m_mode": "If" if when else "IfNot"}]
        return t
    return {"type": "AnimationStateMachine", "name": name, "fields": {
        "m_parameters": [{"m_name": flag, "m_type": "Bool"}],
        "m_clips": ["animation/clips/%s.json" % EYELIDS_CLIP] if name.endswith("Eye") else [],
        "m_layers": [{"m_name": "Base", "m_defaultState": states[0][0], "m_states": [
            {"m_name": n, "m_clip": clip, "m_transitions": [transition(*t) for t in ts]} for n, clip, ts in states]}]}}


EYE_CLOSED = "DLC01_RogueAndroidBase_DeathRay_Eyelids_Closed"
EYE_OPEN = "DLC01_RogueAndroidBase_DeathRay_Eyelids_Open"
EYE_DISABLED = "DLC01_RogueAndroidBase_DeathRay_Disabled"


def eye_machine():
    return flag_machine("RogueAndroidBaseEye", "IsDisabled", [
        (EYE_CLOSED, EYELIDS_CLIP, [(EYE_OPEN, 1.0, None), (EYE_DISABLED, None, True)]),
        (EYE_OPEN, "", [(EYE_DISABLED, None, True)]),
        (EYE_DISABLED, "", [])])


def bay_machine():
    return flag_machine("RogueAndroidBaseBay", "IsDestroyed", [
        ("Working", "", [("Destroyed", None, True)]), ("Destroyed", "", [])])


def floating_shield(path, position):
    """A floating shield: a hard sphere that takes no harm but the death ray's, and shakes as it heats."""
    return {"name": path.split("/")[-1], "position": list(position), "layer": TARGET_LAYER, "components": [
        {"type": "SphereCollider", "fields": {"m_radius": 14.0}},
        {"type": "RogueAndroidBaseFloatingShieldDamageable", "fields": {
            "m_explosionEffect": "templates/space/effects/FxExplosionLarge.json",
            "m_root": ref(path), "m_shakeNode": ref(path + "/Shake"), "m_beamContactTimeToDestroy": 2.0,
            "m_damageCooldownTime": 3.0, "m_maxShakeAmplitude": 0.8, "m_heatUpColour": [1.0, 0.4, 0.1, 1.0]}}],
        "children": [{"name": "Shake", "children": [{"name": "Size", "scale": [14] * 3, "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/PersonalShield.gltf",
                                                  "m_tint": [0.4, 0.9, 1.0, 0.4]}}]}]}]}


def rogue_base(particles):
    """The rogue android base: its eye and death ray face the approach (-z); hacking the weapon
    shows the fighter bay beneath, the bay's fall shows the heat vents on top, and the vents' fall
    sets the base burning. Two floating shields stand between it and the approach."""
    ray = "Intact/DeathRay"
    components, mount = turret_gun(ray, (0, 0, -48))
    for c in components:
        if c["type"] == "ShipStandaloneTurret":
            c["enabled"] = False
            c["fields"]["m_firingRange"] = 560.0
            c["fields"]["m_minRotationY"] = -60.0
            c["fields"]["m_maxRotationY"] = 60.0
    muzzle = mount["children"][0]["children"][1]
    muzzle["components"][1]["fields"]["m_weaponDefinition"] = DEATH_RAY
    bay = ["Intact/FighterBay/Bay%d" % i for i in range(2)]
    vents = ["Intact/HeatVents/Vent%d" % i for i in range(2)]
    pieces = [("Core", "models/SpaceStation.gltf", (0, 0, 0), 0.5), ("Left", "models/FighterPartWingLeft.gltf",
              (-24, 0, 0), 5.0), ("Right", "models/FighterPartWingRight.gltf", (24, 0, 0), 5.0),
              ("Front", "models/FighterPartBody.gltf", (0, 0, -22), 5.0), ("Back", "models/FighterPartBody.gltf",
              (0, 0, 22), 5.0)]
    wreck = {"name": "Wreck", "active": False, "children": [
        {"name": n, "position": list(p), "scale": [s] * 3, "components": [
            {"type": "ModelPlacement", "fields": {"m_model": m, "m_tint": [0.2, 0.3, 0.28, 1]}},
            {"type": "SphereCollider", "fields": {"m_radius": 2.0}},
            {"type": "RigidBody", "fields": {"m_mass": 300.0, "m_drag": 0.05, "m_angularDrag": 0.05,
                                             "m_useGravity": False}},
            {"type": "RogueAndroidBaseDebris", "fields": {"m_mainRigidbody": ref("Wreck/" + n, "RigidBody"),
                                                          "m_softColliderHierarchy": ref("Wreck/%s/Soft" % n)}}],
         "children": [{"name": "Soft", "active": False, "components": [
             {"type": "SphereCollider", "fields": {"m_radius": 3.0, "m_isTrigger": True}}]}]}
        for n, m, p, s in pieces]}
    children = [
        {"name": "Intact", "children": [
            {"name": "Model", "components": [{"type": "ModelPlacement", "fields": {
                "m_model": "models/SpaceStation.gltf", "m_tint": [0.45, 0.8, 0.72, 1]}}]},
            {"name": "Eye", "position": [0, 0, -44], "components": [
                {"type": "Animator", "fields": {"m_stateMachine": EYE_MACHINE}},
                {"type": "AnimatorStateHandler"},
                {"type": "AnimatorStateEvent", "fields": {"m_stateName": ""}}],
             "children": [{"name": "Eyelids", "scale": [1, 1, 1], "children": [
                 {"name": "Lid", "scale": [8, 8, 2], "components": [{"type": "ModelPlacement", "fields": {
                     "m_model": "models/Door.gltf", "m_tint": [0.2, 0.25, 0.25, 1]}}]}]}]},
            {"name": "DeathRay", "position": [0, 0, -48], "layer": TARGET_LAYER, "components": [
                {"type": "TargetIdentifier", "fields": {"m_targetType": 1, "m_requiresTag": True,
                                                        "m_allowPriorityTag": False}}] + components,
             "children": [mount]},
            {"name": "WeaponHack", "position": [0, -18, -36], "components": [
                {"type": "HackCodeSource", "fields": {"m_sourceType": 0, "m_codeDifficulty": 0,
                                                      "m_generateLanguage": "hacking/HackLanguage_Glyphs.json",
                                                      "m_displayIfGenerated": True}},
                {"type": "HackableObject", "fields": {"m_hackLanguage": "hacking/HackLanguage_Glyphs.json",
                                                      "m_hackSource": ref("Intact/WeaponHack", "HackCodeSource"),
                                                      "m_itemName": "hackable_rogue_base_weapon_name",
                                                      "m_useHackSuccessfulSpeech": False}}] + hack_tag(
                "Intact/WeaponHack", "Approach"),
             "children": [{"name": "Approach", "position": [0, -30, -120]}]},
            {"name": "FighterBay", "position": [0, -16, 10], "components": [
                {"type": "Animator", "fields": {"m_stateMachine": BAY_MACHINE}}],
             "children": [generator(b, p, 1.5) for b, p in zip(bay, [(-14, 0, -10), (14, 0, -10)])] + [
                 {"name": "Lights", "children": [{"name": "Glow", "position": [0, -2, -16], "components": [
                     particles(8.0, (1.0, 2.0), (0.4, 1.0, 0.8, 1.0), (0.3, 0.6), (1.0, 3.0))]}]}]},
            {"name": "HeatVents", "position": [0, 16, 10],
             "children": [generator(v, p, 1.5) for v, p in zip(vents, [(-12, 0, 0), (12, 0, 0)])] + [
                 {"name": "Heat", "children": [{"name": "Glow", "position": [0, 3, 0], "components": [
                     particles(12.0, (1.0, 2.5), (1.0, 0.5, 0.1, 1.0), (0.4, 0.8), (2.0, 5.0))]}]}]},
            {"name": "Explosions", "active": False, "children": [
                {"name": "Burst%d" % i, "position": list(p), "components": [
                    particles(30.0, (2.0, 5.0), (0.6, 1.0, 0.8, 1.0), (0.5, 1.0), (6.0, 14.0))]}
                for i, p in enumerate([(16, 6, 0), (-16, 6, 0), (0, 16, 10), (0, -12, 8)])] + [base_finale()]}]},
        {"name": "FloatingShields", "children": [
            floating_shield("FloatingShields/Shield%d" % i, p) for i, p in enumerate([(-70, 0, -90), (70, 0, -90)])]},
        # Below the core, so that the core's piece is thrown too.
        {"name": "ExplosionCentre", "position": [0, -12, 0], "components": [
            {"type": "SphereCollider", "fields": {"m_radius": 40.0, "m_isTrigger": True}}]},
        wreck]
    return {"root": {"name": "RogueAndroidBase", "components": [
        {"type": "RogueAndroidBase", "fields": {
            "m_megaweaponTargetId": ref(ray, "TargetIdentifier"),
            "m_weaponHack": ref("Intact/WeaponHack", "HackableObject"),
            "m_fighterBayAnimator": ref("Intact/FighterBay", "Animator"),
            "m_deathRayWeapon": ref(ray + "/Yaw/Pitch/Muzzle", "ShipTurretWeapon"),
            "m_fighterBayObjectsToActivate": [ref("Intact/FighterBay")],
            "m_fighterBayObjectsToDeactivate": [ref("Intact/FighterBay/Lights")],
            "m_heatVentObjectsToActivate": [ref("Intact/HeatVents")],
            "m_heatVentObjectsToDeactivate": [ref("Intact/HeatVents/Heat")],
            "m_fighterBayDamageables": [ref(b, "DamageableHierarchy") for b in bay],
            "m_heatVentDamageables": [ref(v, "DamageableHierarchy") for v in vents],
            "m_destroyedHierarchyToDisable": [ref("Intact"), ref("FloatingShields")],
            "m_destroyedHierarchy": ref("Wreck"),
            "m_explosionsHierarchy": ref("Intact/Explosions"),
            "m_explosionForce": 4000.0,
            "m_explosionConfigCollider": ref("ExplosionCentre", "SphereCollider"),
            "m_eyeAnimator": ref("Intact/Eye", "Animator"),
            "m_eyeAnimStateHandler": ref("Intact/Eye", "AnimatorStateHandler"),
            "m_standaloneTurret": ref(ray, "ShipStandaloneTurret")}}],
        "children": children}}


def scripted_finale(here, steps):
    """A playlist of scripted world changes on the object at `here`: it runs from the moment the
    object shows, leaves the top bar's tips alone, and each step sits on an object of its own."""
    return {"name": here.split("/")[-1], "components": [
        {"type": "InstructionRunner", "fields": {"m_runStyle": 1}},
        {"type": "TutorialPlaylist", "fields": {
            "m_allInstructions": [ref(here + "/" + n, k) for n, k, _ in steps],
            "m_instructionRunner": ref(here, "InstructionRunner"), "m_blockTopBarHints": False}}],
        "children": [{"name": n, "components": [{"type": k, "fields": f}]} for n, k, f in steps]}


def base_finale():
    """Shown with the explosion effects once the heat vents fall: the base burns for a few
    seconds, then blows apart."""
    return scripted_finale("Intact/Explosions/Finale", [
        ("Burning", "TutorialInstructionWaitDuration", {"m_minTime": 4.0}),
        ("Blast", "TutorialInstructionDestroyReravidBase", {"m_androidBase": ref("", "RogueAndroidBase")})])


def megaweapon_finale():
    """C02_M14: once the megaweapon's reactors are all down, the weapon gives way to its wreck."""
    return scripted_finale("OrrinReach/MegaweaponFinale", [
        ("ReactorsDown", "TutorialInstructionWaitForObjective", {
            "m_objective": ref("_GlobalObjects/Objectives", "MissionObjectiveDestroyMegaweapon"),
            "m_waitForState": 1}),
        ("Destruction", "TutorialInstructionTriggerMegaweaponDestruction", {
            "m_androidMegaweapon": ref("OrrinReach/AndroidMegaweapon", "AndroidMegaweapon")})])


def megaweapon():
    """The android megaweapon: two reactors, each inside shielding (a door that opens) that its hack
    node opens while hacked."""
    children = [{"name": "Intact", "children": [{"name": "Model", "scale": [3, 1.2, 3], "components": [
        {"type": "ModelPlacement", "fields": {"m_model": "models/EngineCore.gltf", "m_tint": [0.5, 0.8, 0.75, 1]}}]}]},
        {"name": "Wreck", "active": False, "children": [{"name": "Model", "scale": [3, 1.2, 3], "components": [
            {"type": "ModelPlacement", "fields": {"m_model": "models/EngineCoreWreck.gltf"}}]}]},
        {"name": "Finale", "active": False, "components": [{"type": "SphereCollider", "fields": {
            "m_radius": 1.0, "m_isTrigger": True}}]}]
    setup = []
    for i, x in enumerate((-30, 30)):
        node, shielding, exposed = "Node%d" % i, "Shielding%d" % i, "Exposed%d" % i
        reactor = exposed + "/Reactor"
        children += [
            {"name": node, "position": [x, -14, -10], "components": [
                {"type": "HackCodeSource", "fields": {"m_sourceType": 0, "m_codeDifficulty": 0,
                                                      "m_generateLanguage": "hacking/HackLanguage_Glyphs.json",
                                                      "m_displayIfGenerated": True}},
                {"type": "HackableObject", "fields": {"m_hackLanguage": "hacking/HackLanguage_Glyphs.json",
                                                      "m_hackSource": ref(node, "HackCodeSource"),
                                                      "m_itemName": "hackable_megaweapon_node_name",
                                                      "m_useHackSuccessfulSpeech": False,
                                                      "m_autoUnhack": True, "m_autoUnhackTimer": 30.0}}] + hack_tag(
                node, "Approach"), "children": [{"name": "Approach", "position": [0, -20, -110]}]},
            {"name": shielding, "position": [x, 0, -12], "scale": [10, 10, 2], "components": [
                {"type": "ModelPlacement", "fields": {"m_model": "models/Door.gltf", "m_tint": [0.3, 0.5, 0.5, 1]}},
                {"type": "Animator", "fields": {"m_stateMachine": "animation/DoorAnimation.json"}}]},
            {"name": exposed, "position": [x, 0, 0], "children": [engine_core(reactor, (0, 0, 0), 400.0, 1.2)]}]
        setup.append({"m_hackNode": ref(node, "HackableObject"), "m_shieldingAnimator": ref(shielding, "Animator"),
                      "m_exposedHierarchy": ref(exposed), "m_damageablehierarchy": ref(reactor, "DamageableHierarchy")})
    return {"root": {"name": "AndroidMegaweapon", "components": [
        {"type": "AndroidMegaweapon", "fields": {
            "m_shieldSetup": setup, "m_preDestroyEnable": [ref("Finale")], "m_destroyDisable": [ref("Intact")],
            "m_destroyEnable": [ref("Wreck")]}}], "children": children}}


def arrival_rogue_base():
    """The android base stands 550 units out with the megaweapon 200 units to its side; its bay's
    fighters come in once the ship arrives."""
    here = "OrrinReach/"
    return {"children": [
        {"template": ROGUE_BASE, "name": "RogueAndroidBase", "position": [0, 0, 550]},
        {"template": MEGAWEAPON, "name": "AndroidMegaweapon", "position": [220, 0, 500]},
        {"name": "Defenders", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "DefendersArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "Defenders", "FighterSpawner")]}}]},
        megaweapon_finale()]}


ARRIVALS = {("C02_M09", "OrrinReach"): arrival_mothership, ("C02_M10", "KesslerDrift"): arrival_outpost,
            ("C02_M11", "OrrinReach"): arrival_armed_frigate, ("C02_M14", "OrrinReach"): arrival_rogue_base}
_MOTHERSHIP = ref("OrrinReach/EnemyMothership", "EnemyMothership")
_FRIGATE = ref("OrrinReach/ReravidFrigate", "ReravidFrigate")
# The outpost's own two objectives come from its template once the ship is there.
OBJECTIVES = {
    "C02_M14": [{"type": "MissionObjectiveDestroyMegaweapon", "fields": {
        "m_megaWeapon": ref("OrrinReach/AndroidMegaweapon", "AndroidMegaweapon")}}],
    "C02_M10": [{"type": "MissionObjectiveReachArea", "fields": {"m_forArea": "sector/areas/KesslerDrift.json"}}],
    "C02_M09": [
        {"type": "MissionObjectiveDestroyMothership", "fields": {"m_mothership": _MOTHERSHIP,
                                                                 "m_area": "sector/areas/OrrinReach.json"}},
        {"type": "MissionObjectiveDestroyMothershipGenerators", "fields": {"m_mothership": _MOTHERSHIP,
                                                                           "m_optional": True}}],
    "C02_M11": [
        {"type": "MissionObjectiveDestroyFrigate", "fields": {"m_frigate": _FRIGATE, "m_isOptional": False}},
        {"type": "MissionObjectiveDestroyFrigateGenerators", "fields": {"m_frigate": _FRIGATE, "m_isOptional": True}}],
}


# The Reravid queen (content/templates/space/capital/ReravidQueen.json): her model's clips under an
# animator with the four named parameters; her visible part shows only while she is enabled, and
# her spore clip's "EmitSpores" event releases the spore cloud. Reravidia carries her
# (tools/sector/set_pieces.py); C02_M21 wakes her.
QUEEN = "templates/space/capital/ReravidQueen.json"
QUEEN_MODEL = "models/ReravidQueen.gltf"
QUEEN_MACHINE = "animation/ReravidQueen.json"
QUEEN_AREA = "MeridianDeep"


def queen_machine():
    """Closed, unfurling, open and folding follow "IsOpen"; from open she releases spores or opens
    the wormhole on their triggers; "IsInAgony" takes her from any of them into agony for good."""
    def when(parameter, mode="If"):
        return [{"m_parameter": parameter, "m_mode": mode}]

    def go(to, conditions=None, exit_time=None):
        t = {"m_to": to, "m_duration": 0.25 if conditions else 0}
        if conditions:
            t["m_conditions"] = conditions
        if exit_time is not None:
            t["m_exitTime"] = exit_time
        return t
    agony = go("Agony", when("IsInAgony"))
    states = [
        ("Closed", "QueenClosed", [agony, go("Unfurling", when("IsOpen"))]),
        ("Unfurling", "QueenUnfurl", [agony, go("Open", exit_time=1.0)]),
        ("Open", "QueenOpen", [agony, go("Folding", when("IsOpen", "IfNot")),
                               go("ReleasingSpores", when("ReleaseSpores")),
                               go("WormholeOpening", when("ActivateWormhole"))]),
        ("Folding", "QueenFold", [agony, go("Closed", exit_time=1.0)]),
        ("ReleasingSpores", "QueenReleaseSpores", [agony, go("Open", exit_time=1.0)]),
        ("WormholeOpening", "QueenWormholeOpening", [agony, go("Wormhole", exit_time=1.0)]),
        ("Wormhole", "QueenWormhole", [agony]),
        ("Agony", "QueenAgony", [])]
    return {"type": "AnimationStateMachine", "name": "ReravidQueen", "fields": {
        "m_model": QUEEN_MODEL,
        "m_parameters": [{"m_name": "IsOpen", "m_type": "Bool"}, {"m_name": "IsInAgony", "m_type": "Bool"},
                         {"m_name": "ActivateWormhole", "m_type": "Trigger"},
                         {"m_name": "ReleaseSpores", "m_type": "Trigger"}],
        "m_layers": [{"m_name": "Base", "m_defaultState": "Closed", "m_states": [
            {"m_name": n, "m_clip": clip, "m_transitions": ts} for n, clip, ts in states]}]}}


def queen(particles):
    """The queen, asleep and hidden until a mission wakes her."""
    spores = particles(90.0, (2.0, 5.0), (0.7, 1.0, 0.4, 0.9), (2.0, 4.0), (10.0, 30.0), "Cone")
    spores["fields"].update({"m_looping": False, "m_duration": 1.5, "m_playOnAwake": False})
    return {"root": {"name": "ReravidQueen", "components": [
        {"type": "ReravidQueenController", "fields": {
            "m_animator": ref("Visible/Model", "Animator"), "m_activeNode": ref("Visible", "SetActiveWrapper")}}],
        "children": [{"name": "Visible", "active": False, "components": [{"type": "SetActiveWrapper"}], "children": [
            {"name": "Model", "components": [
                {"type": "ModelPlacement", "fields": {"m_model": QUEEN_MODEL}},
                {"type": "Animator", "fields": {"m_stateMachine": QUEEN_MACHINE}},
                {"type": "ReravidQueenEmitSporesTrigger", "fields": {
                    "m_particleSystem": ref("Visible/Spores", "ParticleSystem")}}]},
            {"name": "Spores", "position": [0, 0, 12], "components": [spores]}]}]}}


def queen_step(name, **flags):
    fields = {"m_area": "sector/areas/%s.json" % QUEEN_AREA}
    fields.update({"m_" + k: v for k, v in flags.items()})
    return (name, "TutorialInstructionSetReravidQueenParams", fields)


def arrival_queen():
    """C02_M21: in the Meridian Deep the queen wakes as the ship comes in, unfurls and sows her
    spores while her brood attacks; once the brood is gone she tears a wormhole open and the ship
    may go home."""
    here = QUEEN_AREA + "/"
    return {"children": [
        {"name": "Brood", "components": [{"type": "FighterSpawner", "fields": {
            "m_orderedPresets": ["spawners/presets/C01_FirstContact.json"], "m_distance": 700.0,
            "m_noXpUnlessFirstSpawner": True}}]},
        {"name": "QueenWakes", "components": [{"type": "MissionEventSetReravidQueenParams", "fields": {
            "m_area": "sector/areas/%s.json" % QUEEN_AREA, "m_setActive": True, "m_setOpen": True}}]},
        {"name": "BroodDefeated", "components": [{"type": "MissionObjectiveClearAllEnemies", "fields": {
            "m_forArea": "sector/areas/%s.json" % QUEEN_AREA, "m_waitForEnemiesToExist": True}}]},
        {"name": "BroodArrival", "components": [{"type": "MissionEventVisitArea", "fields": {
            "m_actionsToFire": [ref(here + "QueenWakes", "MissionEventSetReravidQueenParams"),
                                ref(here + "Brood", "FighterSpawner")]}}]},
        scripted_finale(here + "QueenFight", [
            ("Unfurled", "TutorialInstructionWaitDuration", {"m_minTime": 3.0}),
            queen_step("Spores", setActive=True, setOpen=True, doReleaseSpores=True),
            ("BroodCleared", "TutorialInstructionWaitForObjective", {
                "m_objective": ref(here + "BroodDefeated", "MissionObjectiveClearAllEnemies"), "m_waitForState": 1}),
            queen_step("Wormhole", setActive=True, setOpen=True, activateWormhole=True)])]}


MISSIONS["C02_M21"] = ["Haven", "OrrinReach", "CinderVeil", QUEEN_AREA]
ARRIVALS[("C02_M21", QUEEN_AREA)] = arrival_queen
OBJECTIVES["C02_M21"] = [{"type": "MissionObjectiveReachArea", "fields": {
    "m_forArea": "sector/areas/%s.json" % QUEEN_AREA}}]


def queen_outputs(files, sector):
    files[QUEEN] = sector.dump(queen(sector.particles))
    files[QUEEN_MACHINE] = sector.dump(queen_machine())


def register(sector):
    """Adds the three missions to the sector generator's tables."""
    for mission, areas in MISSIONS.items():
        sector.MISSIONS[mission] = areas
        sector.WRITTEN_MISSION_DATA.append(mission)
        if mission in OBJECTIVES:
            sector.MISSION_OBJECTIVES[mission] = OBJECTIVES[mission]
    sector.ARRIVAL_EVENTS.update(ARRIVALS)
    sector.WAVE_PRESETS.update(BAY_PRESETS)


def outputs(files, content, sector):
    dump = sector.dump
    files[MOTHERSHIP] = dump(mothership())
    files[OUTPOST] = dump(outpost(sector.particles))
    files[ARMED_FRIGATE] = dump(arm_with_curved_shells(armed_frigate(content)))
    files[CURVED_SHELL] = dump(curved_shell())
    files[CURVED_SHELL_GUN] = dump(curved_shell_gun())
    files[ROGUE_BASE] = dump(rogue_base(sector.particles))
    files[MEGAWEAPON] = dump(megaweapon())
    files[DEATH_RAY] = dump(death_ray())
    files[EYE_MACHINE] = dump(eye_machine())
    files[BAY_MACHINE] = dump(bay_machine())
    files["animation/clips/%s.json" % EYELIDS_CLIP] = dump(eyelids_clip())
    files["animation/clips/%s.json" % SHIELD_DOWN_CLIP] = dump(shield_clip(1.0, 0.01))
    files["animation/clips/%s.json" % SHIELD_UP_CLIP] = dump(shield_clip(0.01, 1.0))
    queen_outputs(files, sector)
