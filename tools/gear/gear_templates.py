#!/usr/bin/env python3
"""Writes the templates of the crew's carryable gear (content/templates/gear/<Name>.json).

Every piece shares one shape: a physics body with its collider object, the visual the loose
motion animates, the grip and rack attach points, the sensing collider that tells the item which
room it is in, the marker shown while it lies loose, the soft collider used in space and the
point where a crew member stands to pick it up. The table below holds what differs.
Run it again after changing the table; the JSON is what the game reads. With --check it writes
nothing and fails when a committed file differs from what it would write (ctest runs that).
Usage: gear_templates.py [--check] [content folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import generated_files  # noqa: E402

# name: (category, carried-item panel, model, model scale, tint, grip, rack attach point, default hand)
GEAR = {
    "PhaseRifle": ("ProjectileWeapon", "CarryableItemPanelGeneric", "models/Crate.gltf", (0.15, 0.2, 1.1),
                   (0.35, 0.4, 0.5, 1), (0.0, 0.1, -0.15), (0.0, 0.06, 0.0), "Right"),
    "FireExtinguisher": ("FireExtinguisher", "CarryableItemPanelGeneric", "models/Extinguisher.gltf", (1, 1, 1),
                         (1, 1, 1, 1), (0.0, 0.55, 0.0), (0.0, 0.3, -0.08), "Right"),
    "MedicalKit": ("MedicalKit", "CarryableItemPanelGeneric", "models/Crate.gltf", (0.5, 0.35, 0.35),
                   (0.95, 0.95, 0.95, 1), (0.0, 0.21, 0.0), (0.0, 0.1, -0.1), "Right"),
    "SpaceSuit": ("SpaceSuit", "CarryableItemPanelGeneric", "models/Crate.gltf", (0.8, 1.2, 0.4),
                  (0.9, 0.75, 0.3, 1), (0.0, 0.72, 0.0), (0.0, 0.5, -0.08), "Right"),
}
# The item's enums as content stores them.
CATEGORIES = {"ProjectileWeapon": 0, "FireExtinguisher": 1, "MedicalKit": 2, "SpaceSuit": 3}
HANDS = {"Right": 0, "Left": 1}
MEDICAL_KIT_CHARGES = 2
# The extinguisher's spray.
EXTINGUISHER = {"m_extinguishRange": 1.75, "m_fireExtinguishTime": 1.5, "m_coneAngleDeg": 30,
                "m_extinguishAtCharacterBaseRadius": 0.2, "m_kickStrength": 0.5,
                "m_audioEventStart": "EXTINGUISHER_START", "m_audioEventStop": "EXTINGUISHER_STOP"}
# The rifle's shot and its muzzle, just beyond the barrel: a shot starts a whole step and a bit
# behind its muzzle, which must still lie ahead of a wall at the shooter's back.
RIFLE_SHOT = "crew/weapons/PhaseRifleShot.json"
RIFLE_MUZZLE = (0.0, 0.06, 0.55)
# Held, the rifle lies along the forearm (the hand's down axis), so it points where the arm aims.
RIFLE_GRIP_ROTATION = (-90, 0, 0)
# Loose motion: resting height of the visual, its floating band without gravity, the suction speed
# towards a breach, and the drop bounce (height from 1 = where it was let go to 0 = resting).
NORMAL_HEIGHT = 0.0
NO_GRAVITY_HEIGHT = (0.3, 1.2)
VACUUM_SPEED = 2.0
DROP_BOUNCE_TIME = 0.5
ROTATION_COMPLETE_AT = 0.5
DROP_CURVE = [(0.0, 1.0), (0.6, 0.0), (0.8, 0.15), (1.0, 0.0)]
SENSOR_RADIUS = 0.2
PICK_UP_NEARNESS = 0.9
FOLDER = "templates/gear"


# The reach of a tap on an item, in metres round its middle.
PICK_RADIUS = 0.45


def ref(path, component=None):
    r = {"object": path}
    if component:
        r["component"] = component
    return r


def obj(name, position=(0, 0, 0), components=None, children=None, active=True, scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if any(position):
        o["position"] = list(position)
    if rotation:
        o["rotation"] = list(rotation)
    if scale:
        o["scale"] = list(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sphere(radius, centre=(0, 0, 0), trigger=False):
    fields = {"m_center": list(centre), "m_radius": radius}
    if trigger:
        fields["m_isTrigger"] = True
    return {"type": "SphereCollider", "fields": fields}


def gear(name):
    category, panel, model, scale, tint, grip, attach, hand = GEAR[name]
    size = [0.6 * s for s in scale] if model == "models/Crate.gltf" else [0.2, 0.6, 0.2]
    centre = [0, size[1] / 2, 0]
    keys = [{"time": t, "value": v} for t, v in DROP_CURVE]
    components = [
        {"type": "RigidBody", "fields": {"m_useGravity": False}},
        {"type": "CarryableItem", "fields": {
            "m_interactionStartPositions": [ref("InteractionPosition", "InteractionPosition")],
            "m_rigidBody": ref("", "RigidBody"),
            "m_physicsEnabledTransform": ref("Physics"),
            "m_hoverWithinCylinderTransform": ref("Visual"),
            "m_normalHeight": NORMAL_HEIGHT,
            "m_noGravityHeightMin": NO_GRAVITY_HEIGHT[0],
            "m_noGravityHeightMax": NO_GRAVITY_HEIGHT[1],
            "m_category": CATEGORIES[category],
            "m_handOffsetTransform": ref("Visual/Grip"),
            "m_rackAttackTransform": ref("Visual/RackAttach"),
            "m_carryableItemPanel": panel,
            "m_iconName": "Icon_Item_" + name,
            "m_vacuumSpeed": VACUUM_SPEED,
            "m_itemDroppedOnBoardHierarchy": ref("DroppedMarker"),
            "m_yDropCurve": {"m_keys": keys},
            "m_rotationCompleteAt": ROTATION_COMPLETE_AT,
            "m_dropBounceTime": DROP_BOUNCE_TIME,
            "m_softColliderHierarchy": ref("SoftCollider"),
            "m_tractorBeamObject": ref("", "TractorBeamGrabbableObject"),
            "m_namedPointable": ref("", "HintArrowNamedPointable"),
            "m_carryingHand": HANDS[hand],
            "m_spawnedBySystem": ref("", "ShipUpgradeSpawnedBySystem"),
            "m_selectableItem": ref("Pick", "InteractiveItemUISelectable"),
            "m_turnOffHierarchyWhenCarried": ref("Pick")}},
        {"type": "HintArrowNamedPointable"},
        # An upgrade slot that spawns the item marks it here; the item then goes onto its rack.
        {"type": "ShipUpgradeSpawnedBySystem"},
        # Lost in space, the tractor beam can fetch it back; aboard there is nothing to grab.
        {"type": "TractorBeamGrabbableObject", "fields": {"m_startGrabbable": False}},
    ]
    grip_rotation = RIFLE_GRIP_ROTATION if category == "ProjectileWeapon" else None
    visual_children = [obj("Grip", grip, rotation=grip_rotation), obj("RackAttach", attach)]
    if category == "MedicalKit":
        components.append({"type": "MedicalKit", "fields": {"m_item": ref("", "CarryableItem"),
                                                            "m_charges": MEDICAL_KIT_CHARGES}})
    if category == "FireExtinguisher":
        components.append({"type": "FireExtinguisher", "fields": dict({
            "m_carryable": ref("", "CarryableItem"),
            "m_particleSystem": ref("Visual/Nozzle/Spray", "ParticleSystem"),
            "m_nozzlePosition": ref("Visual/Nozzle")}, **EXTINGUISHER)})
        visual_children.append(obj("Nozzle", (0, 0.5, 0.15), children=[
            obj("Spray", components=[{"type": "ParticleSystem"}])]))
    if category == "ProjectileWeapon":
        components.append({"type": "OnBoardProjectileLauncher", "fields": {
            "m_projectileType": RIFLE_SHOT, "m_fireOriginTransform": ref("Visual/Muzzle")}})
        visual_children.append(obj("Muzzle", RIFLE_MUZZLE))
    model_scale = list(scale) if scale != (1, 1, 1) else None
    children = [
        obj("Visual", children=[obj("Model", components=[{"type": "ModelPlacement", "fields": {
            "m_model": model, "m_tint": list(tint)}}], scale=model_scale)] + visual_children),
        obj("Physics", components=[{"type": "BoxCollider", "fields": {"m_center": centre, "m_size": size}}]),
        obj("Sensor", components=[sphere(SENSOR_RADIUS, centre, trigger=True),
                                  {"type": "CarryableItemTrigger", "fields": {
                                      "m_carriableItem": ref("", "CarryableItem")}}]),
        obj("DroppedMarker", (0, 0.01, 0)),
        obj("SoftCollider", components=[sphere(0.5, centre, trigger=True)], active=False),
        obj("InteractionPosition", components=[{"type": "InteractionPosition", "fields": {
            "m_nearnessThreshold": PICK_UP_NEARNESS}}]),
        # A tap on the item sends the selected member to pick it up; its own sphere takes the tap,
        # racked or not (the item's physics box is off while it sits in a rack). Carried, it is off:
        # a tap on the carrier selects the carrier.
        obj("Pick", components=[sphere(PICK_RADIUS, centre, trigger=True), {
            "type": "InteractiveItemUISelectable", "fields": {
                "shouldCheckSpecificCollider": True, "m_expectedCollider": ref("Pick", "SphereCollider")}}]),
    ]
    return {"root": obj(name, components=components, children=children)}


def outputs():
    """Every file this script writes, by content path."""
    return {FOLDER + "/" + name + ".json": json.dumps(gear(name), indent=1) + "\n" for name in GEAR}


def main():
    return generated_files.run(outputs(), "tools/gear/gear_templates.py", "change the table and run it again")


if __name__ == "__main__":
    sys.exit(main())
