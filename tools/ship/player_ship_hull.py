"""The player ship's hull sections and the armour plating on them (used by player_ship_layout.py).

Each section is a damage receiver over one face of the hull with an upgrade slot that spawns the
armour module; the module's plates lie on the section's face, and a lost plate goes off in a
breakaway debris piece. The module and the debris piece are templates of their own, written with
the ship's.
"""

EXTERIOR_LAYER = 17
ARMOUR_TEMPLATE = "templates/hull/HullArmourPlating.json"
DEBRIS_TEMPLATE = "templates/hull/HullPlateDebris.json"
PLATE_MODEL = "models/Crate.gltf"

# The sections in the order of their HullPlatingPosition (forward, rear, upper, lower): where the
# face's centre lies (ship-local) and the turn that points the module's +z out of that face.
HULL_SECTIONS = {
    "Forward": ((0.0, 1.2, 17.5), None),
    "Rear": ((0.0, 1.5, -17.7), (0, 180, 0)),
    "Upper": ((0.0, 4.15, 0.0), (-90, 0, 0)),
    "Lower": ((0.0, -1.75, 0.0), (90, 0, 0)),
}
# Health of the fitted hull upgrade, shared out to the sections; below a third of it the section
# shows its damage and has no armour left.
HULL_UPGRADE_HEALTH = 400.0
# The sections' faces are stand-in boxes: a hit's place on the plating's texture (the scorch mask's
# space) is found on the hull model's plating, its first sub-mesh.
PLATING_SUB_MESH = 0
# A whole section keeps nine tenths of a splash hit from the systems and crew behind it; worn to
# nothing it keeps a fifth.
HULL_SECTION_FIELDS = {"m_hitAudioEvent": "HULL_IMPACT", "m_healthShareMultiplier": 0.25,
                       "m_damageMeshHealthThreshold": 0.33, "m_damageAbsorbFactorMinHealth": 0.2,
                       "m_damageAbsorbFactorMaxHealth": 0.9, "m_damageAbsorbLerpCeiling": 100.0}
# The face each section takes hits on, in its own space (thin along its outward z): a trigger, so
# it stops nothing aboard, that the enemies' shots find.
HULL_SECTION_SIZES = {"Forward": [20.0, 6.0, 1.0], "Rear": [20.0, 6.0, 1.0], "Upper": [20.0, 35.0, 0.5],
                      "Lower": [20.0, 35.0, 0.5]}
# Four plates in a two-by-two block on the module's x-y plane; they are pushed off away from a
# point inside the hull, behind them.
PLATES = [(-1.6, 0.9), (1.6, 0.9), (-1.6, -0.9), (1.6, -0.9)]
PLATE_SCALE = [3.0, 1.6, 0.15]
PLATE_TINT = [0.55, 0.58, 0.62, 1]
DETACH_POINT = (0.0, 0.0, -3.0)
DEBRIS_FIELDS = {"m_detachVelocity": 5.0, "m_detachAngularVelocity": 1.5, "m_lifetimeMin": 8.0, "m_lifetimeMax": 12.0,
                 "m_doScaleAtEnd": True}


def hull_sections(root, ref, obj):
    sections = []
    for i, (name, (at, rotation)) in enumerate(HULL_SECTIONS.items()):
        sections.append(obj(name, at, [
            {"type": "BoxCollider", "fields": {"m_size": HULL_SECTION_SIZES[name], "m_isTrigger": True}},
            {"type": "DamageableShipHullSection", "fields": dict(
                HULL_SECTION_FIELDS, m_upgradeHealth=HULL_UPGRADE_HEALTH, m_uiDisplayShieldIndex=i,
                m_shipMotion=ref("", "GenericShipMotionController"),
                m_systemUpgrade=ref("Systems/UpgradeSlots/Hull", "ShipUpgradeSystemReference"),
                m_damageableSharedMask=ref("Exterior", "DamageableMeshSharedMask"),
                m_textureCoordinateMesh=ref("Exterior/Hull"), m_textureCoordinateSubMesh=PLATING_SUB_MESH)},
            {"type": "ShipUpgradeSystemReference", "fields": {"m_partTemplates": [ARMOUR_TEMPLATE]}}],
            layer=EXTERIOR_LAYER, rotation=rotation))
    root["children"].append(obj("HullSections", children=sections, layer=EXTERIOR_LAYER))
    fields = next(c for c in root["components"] if c["type"] == "ShipSystems")["fields"]
    fields["m_allHullSections"] = [ref("HullSections/" + name, "DamageableShipHullSection") for name in HULL_SECTIONS]


def armour_template(ref, obj, model):
    plates = []
    for i, (x, y) in enumerate(PLATES):
        plate = model("Plate%d" % i, PLATE_MODEL, (x, y, 0.0), scale=tuple(PLATE_SCALE), tint=tuple(PLATE_TINT))
        plate["layer"] = EXTERIOR_LAYER
        plates.append(plate)
    root = obj("HullArmourPlating", components=[
        {"type": "ShipUpgradeSpawnedBySystem"},
        {"type": "HullArmourPlatingDestroyable", "fields": {
            "m_destroyableParts": [ref("Plates/Plate%d" % i) for i in range(len(PLATES))],
            "m_detachFromPoint": ref("DetachPoint"),
            "m_systemSpawnedFrom": ref("", "ShipUpgradeSpawnedBySystem"),
            "m_reparentDetachPrefab": DEBRIS_TEMPLATE, "m_kickSizeMult": 2.0}}],
        children=[obj("Plates", children=plates, layer=EXTERIOR_LAYER),
                  obj("DetachPoint", DETACH_POINT, layer=EXTERIOR_LAYER)], layer=EXTERIOR_LAYER)
    return {"root": root}


def debris_template(obj):
    return {"root": obj("HullPlateDebris", components=[{"type": "DetachableDestroyableObject", "fields": DEBRIS_FIELDS}],
                        layer=EXTERIOR_LAYER)}


def templates(ref, obj, model):
    """The module and debris templates by content path."""
    return {ARMOUR_TEMPLATE: armour_template(ref, obj, model), DEBRIS_TEMPLATE: debris_template(obj)}
