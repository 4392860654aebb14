"""The campaign ship at the hub's dock (used by home_base.py): the upgrade screen's model of the
ship, dressed from the campaign's ship record. Its hull (models/DockShipHull.gltf from
tools/modelgen) draws the livery through one shared livery material; each slot seen from outside
has a place with the slot's system reference, whose nodes take the item's parts.
"""

DOCK_POSITION = (0, -6, -50)
LIVERY_MATERIAL = "materials/ship/ShipLivery.json"
# The livery material's own colours, before a record sets them; "_Color1" marks it as one the
# livery colours are written into.
LIVERY_COLOURS = {"_Color": (1, 1, 1, 1), "_Color1": (1, 1, 1, 1), "_Color2": (1, 1, 1, 1), "_Color3": (1, 1, 1, 1)}
# Slots seen from outside: slot name, place on the ship (ship-local), the nodes its parts go under
# (ship-local offsets from the place; none: the place itself).
SLOTS = [
    ("Hull", (0, 0, 0), []),
    ("Shields", (0, 4.6, 2), []),
    ("Reactor", (0, 3.6, -11), []),
    ("Engines", (0, 0, -12), []),
    ("EscapePods", (0, 0, 0), []),
    ("Weapon01", (-9, -1.0, 8), [(-0.9, 0, 0), (0.9, 0, 0)]),
    ("Weapon02", (9, -1.0, 8), [(-0.9, 0, 0), (0.9, 0, 0)]),
]


def material():
    return {"type": "Material", "fields": {"m_colorProperties": [
        {"m_name": name, "m_value": list(value)} for name, value in LIVERY_COLOURS.items()]}}


BOOTH_TEMPLATE = "templates/ships/CampaignShipPhotoBooth.json"
BOOTH_LAYER = 30  # the photo booths' cameras see this layer only


def ship_model(ref, obj, comp, booth=False):
    """The dock's ship (an object of the hub's scene, set up by the upgrade screen's hooks), or with
    `booth` the photo booths' ship (a template: set from outside only, on the booths' layer)."""
    root = "" if booth else "DockShip"
    path = (lambda p: p) if booth else (lambda p: "%s/%s" % (root, p) if p else root)
    extra = {"layer": BOOTH_LAYER} if booth else {}
    holder = ref(path(""), "SharedMaterialHolder")
    slots = []
    for name, position, nodes in SLOTS:
        mounts = [obj("Mount%d" % i, at, **extra) for i, at in enumerate(nodes)]
        components = [comp(
            "ShipUpgradeSystemReference", m_upgradeSlotReference=name, m_dontAutoSet=booth,
            m_spawnTemplateUnder=[ref(path("Slots/%s/Mount%d" % (name, i))) for i in range(len(nodes))])]
        if name.startswith("Weapon") and not booth:
            # The upgrade screen shows off a two-weapon pod by switching its turrets.
            components.append(comp("ShipUpgradeDemoSwitchWeapons", m_systemReference=ref(
                path("Slots/" + name), "ShipUpgradeSystemReference")))
        slots.append(obj(name, position, components, mounts, **extra))
    components = [
        comp("SharedMaterialHolder"),
        comp("SetShipLiveryTexture", m_sharedMaterialHolder=holder, m_materialsToUpdate=[LIVERY_MATERIAL],
             m_isPhotobooth=booth),
        comp("ShipGraphics", m_livery=ref(path(""), "SetShipLiveryTexture"))]
    if not booth:
        components.append(comp("ShipUpgradeScreenShip", m_shipRoot=ref(root), m_shipGraphics=ref(root, "ShipGraphics")))
    return obj("CampaignShip" if booth else root, None if booth else DOCK_POSITION, components=components,
               children=[obj("Hull", components=[comp("ModelPlacement", m_model="models/DockShipHull.gltf"),
                                                 comp("MaterialFromSharedHolder", m_sharedMaterialHolder=holder)],
                             **extra),
                         obj("Slots", children=slots, **extra)], **extra)


def dock_ship(ref, obj, comp):
    return ship_model(ref, obj, comp)


def booth_template(ref, obj, comp):
    return {"root": ship_model(ref, obj, comp, booth=True)}
