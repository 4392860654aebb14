/*
 * Stateless helpers shared by code that spawns ships. Create does the building, placing and wing
 * joining, usually with the parent from SpawningParent; the others aim a ship, start its arrival
 * or ask about the player ship. A missing manager, component or target leads to a null, false,
 * zero or no-op result, so callers need to check only what they depend on.
 */
#include "game/missions/spawners/SpawnedFighters.h"

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/finders/TargetFinderFighter.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/PlayerShipTargetIdentifier.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/missions/areas/AreaManager.h"

namespace SpawnedFighters {

engine::GameObject* SpawningParent(bool permanent) {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentSpawningHierarchy(permanent) : nullptr;
}

engine::GameObject* Create(const engine::Template& source, const engine::Vector3& position,
                           const engine::Quaternion& rotation, engine::GameObject* parent,
                           const std::shared_ptr<FighterWing>& wing) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    engine::GameObject* ship = content ? content->Instantiate(source, parent) : nullptr;
    if (!ship) return nullptr;
    ship->GetTransform().SetPositionAndRotation(position, rotation);
    // Joining a wing is optional on both sides: a ship without the component, or a null wing,
    // still yields a placed ship.
    if (auto* member = ship->GetComponent<FighterWingMember>(); member && wing) member->AddToWing(wing);
    return ship;
}

// The target named by the NonPlayerShip wins; the ship's own component is the fallback when there
// is no such ship component or it names none. The result can still be null.
TargetIdentifier* TargetOf(engine::GameObject& ship) {
    if (const auto* npc = ship.GetComponent<NonPlayerShip>())
        if (TargetIdentifier* target = npc->GetTargetIdentifier()) return target;
    return ship.GetComponent<TargetIdentifier>();
}

// Draws of 0.3 and -0.4 have length 0.5 and give (0.6, 0, -0.8). Both draws are made before any
// test, so a call takes two values from the shared random sequence whatever the outcome.
engine::Vector3 RandomHorizontalDirection() {
    const float x = engine::SharedRandom::Range(-1.0f, 1.0f);
    const float z = engine::SharedRandom::Range(-1.0f, 1.0f);
    if (x == 0.0f && z == 0.0f) return {1.0f, 0.0f, 0.0f};
    const float length = std::sqrt(x * x + z * z);
    // Draws this small but not both zero give a zero vector, so the result is not of unit length
    // in that case.
    if (length <= 0.00001f) return {};
    return {x / length, 0.0f, z / length};
}

bool FaceBestTarget(engine::GameObject& ship) {
    auto* finder = ship.GetComponent<TargetFinderFighter>();
    if (!finder) return false;
    // The update has to precede GetBestTarget, so that the choice reflects the ship's present
    // position.
    finder->DoTargetUpdate();
    const TargetIdentifier* best = finder->GetBestTarget();
    if (!best) return false;
    engine::Transform& transform = ship.GetTransform();
    const engine::Vector3 toTarget = best->GetPosition() - transform.GetPosition();
    // A target at the very same point gives no direction to look along; the rotation is kept and
    // the call still returns true.
    if (toTarget.SqrMagnitude() > 0.0f) transform.SetRotation(engine::Quaternion::LookRotation(toTarget));
    return true;
}

void DoIntroMovement(engine::GameObject& ship, float distance) {
    if (auto* motion = ship.GetComponent<GenericShipMotionController>()) motion->DoIntroMovement(distance);
}

// The origin is also a possible real position, so the result alone does not tell a caller whether
// a player ship exists.
engine::Vector3 PlayerShipPosition() {
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* player = targets ? targets->GetPlayerShip() : nullptr;
    return player ? player->GetPosition() : engine::Vector3{};
}

bool IsPlayerShipJumping() {
    const TargetManager* targets = TargetManager::Instance();
    // The cast gives null for a player target of another type, which then counts as not jumping.
    const auto* player = targets ? dynamic_cast<const PlayerShipTargetIdentifier*>(targets->GetPlayerShip()) : nullptr;
    const PlayerShipMotionControl* flight = player ? player->m_shipMotionController.Get() : nullptr;
    return flight && flight->GetHyperspaceState() == HyperspaceState::Jumping;
}

}  // namespace SpawnedFighters
