// What every fighter spawner does with one ship of a wave: built from its template under the
// area's spawning hierarchy, placed, and added to the wave's wing.
#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class FighterWing;
class NonPlayerShip;
class TargetIdentifier;

namespace SpawnedFighters {

// The current area's hierarchy (its toggle hierarchy when `permanent`), or none outside a mission.
engine::GameObject* SpawningParent(bool permanent);
// A copy of `source` under `parent` at the pose, in `wing` when it is a wing member; none when the
// template cannot be built.
engine::GameObject* Create(const engine::Template& source, const engine::Vector3& position,
                           const engine::Quaternion& rotation, engine::GameObject* parent,
                           const std::shared_ptr<FighterWing>& wing);
TargetIdentifier* TargetOf(engine::GameObject& ship);
// x and z uniform in -1..1, y 0, normalised; (1, 0, 0) when both draws are 0.
engine::Vector3 RandomHorizontalDirection();
// The ship turns to face its fighter finder's best target after an update; false without one.
bool FaceBestTarget(engine::GameObject& ship);
// The arrival from `distance` further out, for a ship that flies itself.
void DoIntroMovement(engine::GameObject& ship, float distance);
// The player ship's position, or the origin without one.
engine::Vector3 PlayerShipPosition();
// Whether the player ship is in the jump itself.
bool IsPlayerShipJumping();

}  // namespace SpawnedFighters
