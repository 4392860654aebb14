// What every freighter step asks of the mission around it: the player's and the freighter's
// areas, the gates between areas, and moving the freighter into an area's hierarchy.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class AreaData;
class GenericShipMotionController;
class HyperspaceWaypoint;
class JumpGate;
class NonPlayerShipFreighterBehaviour;
class NonPlayerShipHyperspaceAnimRig;
class NonPlayerShipMovementBehaviour;

namespace FreighterWorld {
// The area the mission shows now.
AreaData* PlayerArea();
bool SameArea(const AreaData* a, const AreaData* b);
bool IsInPlayerArea(const NonPlayerShipFreighterBehaviour& freighter);
// The gate of `in` leading to `to`; none without either or without such a gate.
HyperspaceWaypoint* Gate(const AreaData* in, const AreaData* to);
JumpGate* FlightGate(HyperspaceWaypoint* gate);
// A gate's arrival point, and 100 past it (against the gate's forward), where ships come out.
engine::Vector3 SpawnPosition(HyperspaceWaypoint& gate);
engine::Vector3 Forward(HyperspaceWaypoint& gate);
engine::Vector3 PastSpawn(HyperspaceWaypoint& gate);
// The first central point of the area, the origin without one.
engine::Vector3 AreaCentre(const AreaData* area);
// The freighter's ship's transform (its scene object's).
engine::Transform& ShipTransform(NonPlayerShipFreighterBehaviour& freighter);
NonPlayerShipMovementBehaviour* Movement(const NonPlayerShipFreighterBehaviour& freighter);
GenericShipMotionController* Motion(const NonPlayerShipFreighterBehaviour& freighter);
float MaxSpeed(const NonPlayerShipFreighterBehaviour& freighter);
// Under the area's permanent spawning hierarchy, keeping the world pose.
void MoveIntoArea(NonPlayerShipFreighterBehaviour& freighter, AreaData* area);
void Place(NonPlayerShipFreighterBehaviour& freighter, const engine::Vector3& position,
           const engine::Quaternion& rotation);
// The shared rig held by the player ship's animations: the jump's, or with `arrival` the arrival's
// (the jump's when the scene has no arrival rig); none outside a mission scene.
NonPlayerShipHyperspaceAnimRig* Rig(bool arrival = false);
float DeltaTime();
}  // namespace FreighterWorld
