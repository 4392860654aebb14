"""The player ship's smaller fittings, as objects of the ship template (used by player_ship_layout.py):
the power conduits on the walls with their health, damage receiver, repair point and fire square,
the security cameras (one per room), and the passenger seats in the access corridor's alcove.
Ship-local metres as in the layout: y up, +z towards the bow, +x to starboard.
"""
import math

import player_ship_systems

# Power conduits: name: (room, point on the wall (x, z), the way the conduit faces into the room
# (x, z), where the crew member stands to repair it (x, z)). Standing points sit on grid-square
# centres (see GRID_*), so the square in front that a destroyed conduit sets on fire is exact.
# The security cameras see the interior only: every layer but "Skybox" (10) and "ShipExterior" (17).
CCTV_CULLING_MASK = ~((1 << 10) | (1 << 17))
CONDUITS = {
    "PowerConduit0": ("MedicalBay", (4.8, 8.0), (0, -1), (4.8, 6.8)),
    "PowerConduit1": ("AccessCorridors", (-1.5, 0.4), (1, 0), (-0.8, 0.4)),
    "PowerConduit2": ("AccessCorridors", (1.5, -7.6), (-1, 0), (0.8, -7.6)),
    "PowerConduit3": ("Engineering", (-2.4, -16.0), (0, 1), (-2.4, -14.8)),
}
CONDUIT_HEALTH = 60.0
CONDUIT_NAME_KEY = "SYSTEM_NAME_POWER_CONDUIT"
CONDUIT_REPAIR_SECONDS = 5.0
CONDUIT_FIRE_TIME = 10.0  # seconds a destroyed conduit sparks before its square catches fire
CONDUIT_INVULNERABLE_TIME = 5.0  # seconds of protection after a repair
CONDUIT_COLLIDER_SIZE = (0.8, 2.0, 0.8)
CONDUIT_INTACT_TINT = (0.4, 1.4, 1.8, 1)
CONDUIT_BROKEN_TINT = (1.8, 0.35, 0.2, 1)
CONDUIT_SPARK_HEIGHT = 1.4
# Ranges are (min, max).
CONDUIT_SPARKS = {"m_startLifetime": [0.25, 0.5], "m_startSpeed": [2.0, 4.0], "m_startSize": [0.04, 0.08],
                  "m_gravity": 9.8,
                  "m_startColor": [1.0, 0.95, 0.6, 1], "m_endColor": [1.0, 0.4, 0.1, 0], "m_maxParticles": 60}
# The tactical grid's origin and square size (the layout's TACTICAL_GRID): squares are rounded
# half to even, so points on a square's centre name it exactly.
GRID_START = (-7.2, -15.6)
GRID_SIZE = 0.8

# Security cameras: one per room, in the rooms' visiting order, so the cargo bay's is camera 4 as
# the embark staging expects. Each hangs high in a corner and looks at the room's middle.
CCTV_ROOMS = ["Bridge", "AccessCorridors", "MedicalBay", "EscapePodBay", "CargoBay", "Engineering"]
CCTV_HEIGHT = 2.6
CCTV_INSET = 0.5
CCTV_FIELD_OF_VIEW = 75.0
CCTV_NEXT_CAMERA_DELAY = 5.0
CCTV_IDLE_DELAY = 60.0
CCTV_DEPTH = 1.0  # drawn over the mission's top-down view while shown
CCTV_BACKGROUND = (0.02, 0.02, 0.05, 1)

# Passenger seats: (x, z, facing yaw in degrees), against the access corridor's port wall aft of the
# cargo-bay door, standing points on grid-square centres inside the corridor.
PASSENGER_SEATS = [(-0.8, -5.2, 90.0), (-0.8, -6.8, 90.0), (-0.8, -8.4, 90.0)]
SEAT_TINT = (0.6, 0.6, 0.9, 1)


def grid_square(x, z):
    return (int(round((x - GRID_START[0]) / GRID_SIZE)), int(round((z - GRID_START[1]) / GRID_SIZE)))


def conduit_names():
    return list(CONDUITS)


def conduit_objects(ref, obj, model):
    """One object per conduit under Systems: health, receiver, repair point and the two looks."""
    objects = []
    for name, (room, (wx, wz), (fx, fz), (sx, sz)) in CONDUITS.items():
        base = "Systems/" + name
        yaw = math.degrees(math.atan2(fx, fz))
        fire_x, fire_z = grid_square(sx, sz)
        conduit = {"type": "PowerConduitInteractive", "fields": {
            "m_repairedHierarchy": ref(base + "/Intact"), "m_damagedHierarchy": ref(base + "/Broken"),
            "m_systemHealth": ref(base, "ShipSystemHealth"), "m_damageableObject": ref(base + "/DamageCollider"),
            "m_fireTime": CONDUIT_FIRE_TIME, "m_invulnerableTime": CONDUIT_INVULNERABLE_TIME,
            "m_particleSystem": ref(base + "/Sparks", "ParticleSystem"), "m_shipSystems": ref("", "ShipSystems"),
            "m_repairableInteractive": ref(base + "/Repair", "RepairableInteractiveItem"),
            "m_fireX": fire_x, "m_fireZ": fire_z}}
        health = {"type": "ShipSystemHealth", "fields": {
            "m_maxHealth": CONDUIT_HEALTH, "m_systemNameLanguageKey": CONDUIT_NAME_KEY}}
        receiver = {"type": "DamageableStandard", "fields": {"m_systemHealth": ref(base, "ShipSystemHealth")}}
        # Children are placed relative to the conduit on the wall (not turned with it). As with the
        # ship's systems, shots find the conduit where it is repaired (and boarders aim there).
        stand = (sx - wx, 0.0, sz - wz)
        collider = obj("DamageCollider", stand, [
            {"type": "BoxCollider", "fields": {"m_center": [0, CONDUIT_COLLIDER_SIZE[1] / 2, 0],
                                               "m_size": list(CONDUIT_COLLIDER_SIZE), "m_isTrigger": True}},
            {"type": "DamageableCollider", "fields": {"m_damageable": ref(base, "DamageableStandard")}}],
            layer=player_ship_systems.ONBOARD_PLAYER_TEAM_LAYER)
        touch_fields, touch_target = player_ship_systems.repair_touch_target(ref, obj, base + "/Repair")
        repair = obj("Repair", stand, [{"type": "RepairableInteractiveItem", "fields": {
            "m_interactionStartPositions": [ref(base + "/Repair/InteractionPosition", "InteractionPosition")],
            "m_containerAreaOverride": ref("NavAreas/Interior", "NavMeshArea"),
            "m_healthSystem": ref(base, "ShipSystemHealth"),
            "m_repairTimeSecondsStandard": CONDUIT_REPAIR_SECONDS, "m_isFloorRepair": False,
            "m_repairOverlayPrefab": player_ship_systems.OVERLAY, **touch_fields}}],
            [obj("InteractionPosition", components=[{"type": "InteractionPosition"}]), touch_target])
        # A thin panel proud of the wall, 2 m tall: cyan while whole, red once broken.
        proud = (fx * 0.15, 0.0, fz * 0.15)
        looks = [model(look, "models/Wall.gltf", proud, yaw, (0.15, 0.8, 0.5), tint)
                 for look, tint in (("Intact", CONDUIT_INTACT_TINT), ("Broken", CONDUIT_BROKEN_TINT))]
        # The sparks burst by hand (the conduit emits a handful each time), never on their own.
        sparks = obj("Sparks", (fx * 0.2, CONDUIT_SPARK_HEIGHT, fz * 0.2), [{"type": "ParticleSystem", "fields": dict(
            CONDUIT_SPARKS, m_playOnAwake=False, m_looping=False, m_emissionEnabled=False)}], rotation=(0, yaw, 0))
        objects.append(obj(name, (wx, 0.0, wz), [conduit, health, receiver], [collider, repair, sparks] + looks))
    return objects


def conduit_targets(ref, obj):
    """Boarders may go for the conduits too, at their repair points."""
    targets = []
    for name, (room, _, _, (sx, sz)) in CONDUITS.items():
        targets.append(obj("Target_" + name, (sx, 0.0, sz), components=[{"type": "OnBoardSystemTarget", "fields": {
            "m_systemHealth": ref("Systems/" + name, "ShipSystemHealth"),
            "m_systemInteractive": ref("Systems/%s/Repair" % name, "RepairableInteractiveItem"),
            "m_relatedRoom": ref("Rooms/" + room, "ShipRoomArea"),
            "m_isConduit": True, "m_systemName": CONDUIT_NAME_KEY}}]))
    return targets


def cctv_fields(ref):
    return {"m_cctvCameras": [ref("Systems/CCTV/Camera_" + room) for room in CCTV_ROOMS],
            "m_nextCamDelay": CCTV_NEXT_CAMERA_DELAY, "m_inactiveDelay": CCTV_IDLE_DELAY}


def cctv_cameras(obj, rooms):
    """The camera objects, switched off until the view shows them; `rooms` is the layout's room table."""
    cameras = []
    for room in CCTV_ROOMS:
        x0, x1, z0, z1, _ = rooms[room]
        # The aft port corner, looking forward and to starboard across the room and down at its middle.
        px, pz = x0 + CCTV_INSET, z0 + CCTV_INSET
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        yaw = math.degrees(math.atan2(cx - px, cz - pz))
        pitch = math.degrees(math.atan2(CCTV_HEIGHT, math.hypot(cx - px, cz - pz)))
        camera = obj("Camera_" + room, (px, CCTV_HEIGHT, pz), [{"type": "Camera", "fields": {
            "m_fieldOfView": CCTV_FIELD_OF_VIEW, "m_nearClipPlane": 0.1, "m_farClipPlane": 60,
            "m_depth": CCTV_DEPTH, "m_clearFlags": "SolidColor", "m_backgroundColor": list(CCTV_BACKGROUND),
            "m_cullingMask": CCTV_CULLING_MASK}}],
            rotation=(round(pitch, 3), round(yaw, 3), 0))
        camera["active"] = False
        cameras.append(camera)
    return cameras


def passenger_seats(ref, obj, model):
    """The seats object under Stations (hidden until a mission carries passengers) and the
    registry's two fields for it."""
    seats = []
    for i, (x, z, yaw) in enumerate(PASSENGER_SEATS):
        base = "Stations/PassengerSeats/Seat%d" % i
        seats.append(obj("Seat%d" % i, (x, 0, z), [{"type": "PassengerSeatStation", "fields": {
            "m_stationType": "PassengerSeat",
            "m_enterStationTrigger": "EnterStation", "m_exitStationTrigger": "ExitStation",
            "m_interactionStartPositions": [ref(base + "/InteractionPosition", "InteractionPosition")],
            "m_containerAreaOverride": ref("NavAreas/Interior", "NavMeshArea")}}], [
            obj("InteractionPosition", components=[{"type": "InteractionPosition"}]),
            model("Seat", "models/Crate.gltf", (0, 0, -0.25), 0, (1, 0.75, 0.8), SEAT_TINT)],
            rotation=(0, yaw, 0)))
    fields = {"m_passengerSeatHierarchy": ref("Stations/PassengerSeats"),
              "m_passengerStations": [ref("Stations/PassengerSeats/Seat%d" % i, "PassengerSeatStation")
                                      for i in range(len(PASSENGER_SEATS))]}
    return obj("PassengerSeats", children=seats), fields
