/*
 * Looks up an impact effect in a table by surface and hint, then spawns it from the common pools.
 * Show calls Choose first and gives up quietly when the hint has no effect or the scene has no
 * pools. Shifted only computes a position.
 */
#include "game/combat/damage/DamageImpactEffects.h"

#include <array>

namespace DamageImpactEffects {

namespace {
using Fx = CommonObjectPoolReferences::Fx;

// Per surface: energy, explosive, heavy laser, projectile and punch. The pools hold no heavy
// laser against a hull.
struct Row {
    Fx energy, explosive, heavyLaser, projectile;
};
// Indexed by the numeric value of Surface, so the rows must stay in the enum's order and a new
// surface needs its row here.
constexpr std::array<Row, 6> c_rows = {{
    {Fx::EnergyVsHull, Fx::ExplosiveVsHull, Fx::HeavyLaserVsShield, Fx::ProjectileVsHull},        // engine
    {Fx::EnergyVsHull, Fx::ExplosiveVsHull, Fx::HeavyLaserVsArmour, Fx::ProjectileVsHull},        // hull section
    {Fx::EnergyVsHull, Fx::ExplosiveVsHull, Fx::HeavyLaserVsShield, Fx::ProjectileVsHull},        // fighter hull
    {Fx::EnergyVsArmour, Fx::ExplosiveVsArmour, Fx::HeavyLaserVsArmour, Fx::ProjectileVsArmour},  // armour
    {Fx::EnergyVsShield, Fx::ExplosiveVsShield, Fx::HeavyLaserVsShield, Fx::ProjectileVsShield},  // null, shield
    {Fx::EnergyVsHull, Fx::ExplosiveVsHull, Fx::HeavyLaserVsArmour, Fx::ProjectileVsHull},        // null, hull
}};
}  // namespace

// Armour is 3, so with HeavyLaserType it picks the fourth row's HeavyLaserVsArmour. On false fx is
// left unwritten and must not be read.
bool Choose(Surface surface, EffectHintType hint, Fx& fx) {
    const Row& row = c_rows[static_cast<size_t>(surface)];
    switch (hint) {
        case EffectHintType::EnergyType:
            fx = row.energy;
            return true;
        case EffectHintType::ExplosiveType:
            fx = row.explosive;
            return true;
        case EffectHintType::HeavyLaserType:
            fx = row.heavyLaser;
            return true;
        case EffectHintType::ProjectileType:
        case EffectHintType::PunchEffect:
            fx = row.projectile;
            return true;
        default:
            return false;
    }
}

void Show(Surface surface, EffectHintType hint, engine::Transform* parent, const engine::Vector3& position,
          const engine::Vector3& normal) {
    Fx fx;
    if (!Choose(surface, hint, fx)) return;
    CommonObjectPoolReferences* pools = CommonObjectPoolReferences::Instance();
    if (!pools) return;
    pools->DoFX(pools->Template(fx), pools->GetKey(fx), parent, position, normal);
}

// With a unit normal the effect sits 0.05 off the surface; a ship doing 100 units a second over a
// 0.02 s frame adds 2 units along its velocity.
engine::Vector3 Shifted(const engine::Vector3& position, const engine::Vector3& normal,
                        const engine::Vector3& shipVelocity, float deltaTime) {
    return position + normal * 0.05f + shipVelocity * deltaTime;
}

}  // namespace DamageImpactEffects
