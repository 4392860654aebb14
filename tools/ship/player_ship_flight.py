"""The player ship's flight: the motion model on the ship's root and the "Flight" object with the
flight controller, the navigation layer, their two hand-run queues and the slots other ships
align in (used by player_ship_layout.py). Tuning lives in the tables below.
"""

# The motion model: thrust and drag in units per second (squared), turning in degrees.
MOTION = {
    "m_acceleration": 90.0,
    "m_slowdown": 0.5,
    "m_rotateSlowdown": 2.0,
    "m_maxRotateVel": 120.0,
    "m_returnToUpSpeed": 20.0,
    "m_angRotMaxNorm": 15.0,
    "m_rcsMovementMaxSpeed": 12.0,
    "m_rcsMovementAcceleration": 20.0,
}

# What each engine gives until engine upgrades are fitted; left engine first, then the right.
ENGINE = {
    "m_engineMaxSpeed": 60.0,
    "m_rotateAcceleration": 360.0,
    "m_evasionRateMax": 0.4,
    "m_effectivenessWhenDamagedMultiplier": 0.5,
}

# Orbit satisfaction over the orbit band: turning out toward its inner edge, the tangent through its
# middle half, turning in toward its outer edge. (time, value, in tangent, out tangent)
ORBIT_SATISFACTION = [(0.0, 0.0, 2.0, 2.0), (0.25, 0.5, 0.0, 0.0), (0.75, 0.5, 0.0, 0.0), (1.0, 1.0, 2.0, 2.0)]

MANUAL_RUN_STYLE = 1
# The mission starts with the ship landed at its start place; it takes off from there.
LANDED = 0
NACELLES = ["LeftNacelle", "RightNacelle"]

# The stations other ships take up beside this one: (kind, offset in the ship's frame). Kinds:
# 0 cargo-bay dock, 1 above, 2 below, 3 right, 4 left, 5 behind, 6 in front, 8 front above,
# 9 rear above.
ALIGNMENT_SLOTS = [
    (0, (0.0, -18.0, -6.0)),
    (1, (0.0, 35.0, 0.0)),
    (2, (0.0, -35.0, 0.0)),
    (3, (45.0, 0.0, 0.0)),
    (4, (-45.0, 0.0, 0.0)),
    (5, (0.0, 0.0, -70.0)),
    (6, (0.0, 0.0, 70.0)),
    (8, (0.0, 30.0, 45.0)),
    (9, (0.0, 30.0, -45.0)),
]


def curve(keys):
    return {"m_keys": [{"time": t, "value": v, "inTangent": i, "outTangent": o} for t, v, i, o in keys]}


def motion_component(ref):
    """The motion model, on the ship's root so that it moves the whole ship; it drives the two
    exhausts' burn from the speed along the ship's heading."""
    fields = dict(MOTION)
    fields["m_leftEngine"] = ref("Exterior/LeftExhaust", "EffectEngineExhaustController")
    fields["m_rightEngine"] = ref("Exterior/RightExhaust", "EffectEngineExhaustController")
    return {"type": "GenericShipMotionController", "fields": fields}


def flight_object(ref, obj):
    controller = {
        "m_pilotStation": ref("Stations/Captain", "PilotStation"),
        "m_navigationSystem": ref("Flight", "ShipNavigationSystem"),
        "m_controller": ref("", "GenericShipMotionController"),
        "m_orbitSatisfactionCurve": curve(ORBIT_SATISFACTION),
        "m_shipSystems": ref("", "ShipSystems"),
        "m_shipMotionInstructionRunner": ref("Flight/MotionQueue", "InstructionRunner"),
        "m_shipMovementReactorSetting": ref("Systems/Power/EnginePower", "ReactorDrivenSystem"),
        "m_hyperspaceReactorSystem": ref("Systems/Power/HyperdrivePower", "ReactorDrivenSystem"),
        "m_engineUpgrades": [dict(ENGINE), dict(ENGINE)],
        "m_engineUpgradeSlots": [ref("Systems/UpgradeSlots/Engines", "ShipUpgradeSystemReference")] * 2,
        "m_engines": [ref("StatusVisuals/Nacelles/" + n, "ShipEngineNacelle") for n in NACELLES],
        "m_currentShipState": LANDED,
    }
    navigation = {
        "m_instructionRunner": ref("Flight/NavigationQueue", "InstructionRunner"),
        "m_motionControl": ref("Flight", "PlayerShipMotionControl"),
        "m_shipSystems": ref("", "ShipSystems"),
    }
    queue = [{"type": "InstructionRunner", "fields": {"m_runStyle": MANUAL_RUN_STYLE}}]
    slots = {"m_defaultAlignments": [{"m_offset": list(o), "m_alignmentType": k} for k, o in ALIGNMENT_SLOTS]}
    return obj("Flight", components=[{"type": "PlayerShipMotionControl", "fields": controller},
                                     {"type": "ShipNavigationSystem", "fields": navigation},
                                     # The player's waypoint, placed ahead of the tagging view.
                                     {"type": "CustomWaypointManager",
                                      "fields": {"m_customWaypointPrefab": "templates/space/CustomWaypoint.json"}},
                                     {"type": "ShipAlignmentSlotBooking", "fields": slots},
                                     {"type": "PilotPanelFlightLink"}],
               children=[obj("MotionQueue", components=queue), obj("NavigationQueue", components=list(queue))])
