// Damage from a slice of batched ray hits: the nearest receiver that accepts damage among them takes
// the record as a direct hit. The projectile batch's shots, beams and meteors use this.
#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/core/DamageInformation.h"

class DamageReceiver;

namespace WeaponRayDamage {
// Walks hits[startIndex] on for at most `max` hits, stopping at the first empty collider; of equal
// distances the first wins. True when a receiver was damaged; `hitPoint` and `receiver` then say
// where and whom (zero and none otherwise).
bool DoRaycastDamageExternalFromList(std::span<const engine::RaycastHit> hits, int startIndex, int max,
                                     const DamageInformation& info, engine::Vector3& hitPoint,
                                     DamageReceiver*& receiver);
}  // namespace WeaponRayDamage
