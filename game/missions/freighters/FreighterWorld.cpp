/*
 * Shared lookups and small moves for the freighter steps, with no state of their own: the area
 * manager and the player ship's animations are asked again on each call. The gate helpers build on
 * one another: FlightGate finds the jump gate component, SpawnPosition and Forward prefer it and
 * otherwise use the waypoint's transform, and PastSpawn combines those two. Where a link in a
 * chain of lookups is absent, the answer is null, zero or no move, so callers test the result
 * instead of the steps before it.
 */
#include "game/missions/freighters/FreighterWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/flight/anims/PlayerShipAnims.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/freighters/NonPlayerShipHyperspaceAnimRig.h"

using engine::Vector3;

namespace FreighterWorld {

AreaData* PlayerArea() {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

// Two nothings are the same area; otherwise the identifier names decide.
bool SameArea(const AreaData* a, const AreaData* b) {
    if (a == b) return true;
    // The pointers differ here, so at most one is null, and an area never matches a missing one.
    return a && b && a->GetIdentifierName() == b->GetIdentifierName();
}

// A freighter without an area counts as being in the player's area while the mission shows none
// either, since both sides are then null.
bool IsInPlayerArea(const NonPlayerShipFreighterBehaviour& freighter) {
    return SameArea(freighter.GetCurrentArea(), PlayerArea());
}

HyperspaceWaypoint* Gate(const AreaData* in, const AreaData* to) {
    const AreaManager* areas = AreaManager::Instance();
    if (!areas || !in || !to) return nullptr;
    const AreaInformation* info = areas->GetAreaInformation(in);
    return info ? info->FindWaypoint(to) : nullptr;
}

JumpGate* FlightGate(HyperspaceWaypoint* gate) { return gate ? gate->GetComponent<JumpGate>() : nullptr; }

Vector3 SpawnPosition(HyperspaceWaypoint& gate) {
    // The jump gate's own arrival point wins; a waypoint without that component uses its plain
    // position.
    if (JumpGate* flight = FlightGate(&gate)) return flight->GetIncomingSpawnPosition();
    return gate.GetTransform().GetPosition();
}

Vector3 Forward(HyperspaceWaypoint& gate) {
    if (JumpGate* flight = FlightGate(&gate)) return flight->GetForwardDirection();
    return gate.GetTransform().GetForward();
}

// With the spawn at (0, 0, 500) and a forward of (0, 0, 1) the result is (0, 0, 400).
Vector3 PastSpawn(HyperspaceWaypoint& gate) { return SpawnPosition(gate) - Forward(gate) * 100.0f; }

Vector3 AreaCentre(const AreaData* area) {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas && area ? areas->GetAreaInformation(area) : nullptr;
    if (!info || info->GetCentralPoint().empty()) return {};
    // The point is added as a plain offset, without the area's rotation or scale: a position of
    // (100, 0, 0) and a point of (5, 0, 0) give (105, 0, 0).
    return info->GetTransform().GetPosition() + info->GetCentralPoint().front();
}

// A freighter without a ship is moved by its own transform, so the result is always usable as a
// reference.
engine::Transform& ShipTransform(NonPlayerShipFreighterBehaviour& freighter) {
    if (NonPlayerShip* ship = freighter.GetShip()) return ship->GetTransform();
    return freighter.GetTransform();
}

NonPlayerShipMovementBehaviour* Movement(const NonPlayerShipFreighterBehaviour& freighter) {
    const NonPlayerShip* ship = freighter.GetShip();
    return ship ? ship->GetMovementBehaviour() : nullptr;
}

GenericShipMotionController* Motion(const NonPlayerShipFreighterBehaviour& freighter) {
    const NonPlayerShipMovementBehaviour* movement = Movement(freighter);
    return movement ? movement->GetGenericMotionController() : nullptr;
}

// The speed is 0 when the ship, its movement or its controller is absent, so check it before
// dividing by it.
float MaxSpeed(const NonPlayerShipFreighterBehaviour& freighter) {
    const NonPlayerShipMovementBehaviour* movement = Movement(freighter);
    const ShipMotionControllerBase* controller = movement ? movement->GetMotionController() : nullptr;
    return controller ? controller->GetMaxSpeed() : 0.0f;
}

void MoveIntoArea(NonPlayerShipFreighterBehaviour& freighter, AreaData* area) {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* parent = areas && area ? areas->GetSpawningHierarchy(area, true) : nullptr;
    // Without a manager, an area or a hierarchy the ship keeps the parent it had.
    if (parent) ShipTransform(freighter).SetParent(&parent->GetTransform(), true);
}

void Place(NonPlayerShipFreighterBehaviour& freighter, const Vector3& position, const engine::Quaternion& rotation) {
    ShipTransform(freighter).SetPositionAndRotation(position, rotation);
}

NonPlayerShipHyperspaceAnimRig* Rig(bool arrival) {
    const PlayerShipAnims* anims = PlayerShipAnims::Instance();
    if (!anims) return nullptr;
    // The cast gives null both for an absent animation and for one of another type, and either
    // case falls through to the jump's rig.
    if (arrival)
        if (auto* rig = dynamic_cast<NonPlayerShipHyperspaceAnimRig*>(anims->GetNonPlayerHyperjumpArriveAnim()))
            return rig;
    return dynamic_cast<NonPlayerShipHyperspaceAnimRig*>(anims->GetNonPlayerHyperjumpAnim());
}

float DeltaTime() { return static_cast<float>(engine::Time::DeltaTime()); }

}  // namespace FreighterWorld
