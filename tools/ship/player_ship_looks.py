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
