// The impact effect a receiver shows for a hit, chosen by the record's effect hint and the
// receiver's surface, spawned from the scene's common effect pools under the receiver.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/frame/core/DamageInformation.h"

namespace engine {
class Transform;
}

namespace DamageImpactEffects {

enum class Surface : int32_t { Engine, HullSection, FighterHull, Armour, NullShield, NullHull };

// The effect for the hint on the surface; false for NoEffect (or a hint outside the kinds).
bool Choose(Surface surface, EffectHintType hint, CommonObjectPoolReferences::Fx& fx);
// Spawns it when the scene has the pools.
void Show(Surface surface, EffectHintType hint, engine::Transform* parent, const engine::Vector3& position,
          const engine::Vector3& normal);
// Where an effect on a moving ship shows on its surface: a little out along the normal, and ahead
// by this frame's travel.
engine::Vector3 Shifted(const engine::Vector3& position, const engine::Vector3& normal,
                        const engine::Vector3& shipVelocity, float deltaTime);

}  // namespace DamageImpactEffects
