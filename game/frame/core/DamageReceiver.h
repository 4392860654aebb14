// What takes damage from a hit on a collider: the component on the collider's own object that
// weapons hand their damage record to. The space-combat receivers (standard, engine, hull
// sections) and the characters' own derive from it, so that on-board weapons of the crew layer
// damage them without knowing them. Also the sphere search that spreads a record around a point.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Event.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"

namespace engine {
class Collider;
}

class DamageReceiver : public engine::Component {
public:
    // The receiver on the collider's own object, or none.
    static DamageReceiver* On(const engine::Collider& collider);

    virtual void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) = 0;
    // Splash that reached it: the amount is already scaled by distance and ratio.
    virtual void DoPassThroughDamage(const DamageInformation& info, float amount) = 0;
    // On the outside of a ship: on-board shots fly through it.
    virtual bool IsExternalCollider() const { return false; }
    virtual bool AcceptsDamage() const { return true; }
    // The share of a direct hit it keeps from the receivers around it: 0 passes all splash on, 1 none.
    virtual float GetDamageAbsorbance() const { return 1.0f; }
    virtual engine::Vector3 GetVelocity() const { return {}; }
    // Whether sticking projectiles (mines) may attach to it.
    virtual bool CanStick() const { return true; }

    // (record, amount, source position, surface normal, is direct)
    using DamageEvent = engine::Event<const DamageInformation&, float, engine::Vector3, engine::Vector3, bool>;
    // The event a receiver raises for every hit it takes, for listeners below combat (a personal
    // shield's bubble); none for receivers that raise nothing.
    virtual DamageEvent* GetDamageEvent() { return nullptr; }
};

// The layers each source team's splash reaches; every layer until combat sets them.
struct DamageLayers {
    int32_t m_damageLayersAll = ~0;
    int32_t m_damageLayersEnemySource = ~0;
    int32_t m_damageLayersPlayerSource = ~0;
    // How far the search radius grows from size x ratio toward the full size.
    float m_damageSizeReductionRatio = 0.0f;

    // The current runtime's (defaults without a runtime).
    static DamageLayers& Get();
    int32_t ForTeam(DamageTeam team) const;
};

namespace DamageSphere {
// Room for `receivers` colliders in the search's kept lists, made at set-up so that the first
// splashes of a mission take no memory.
void ReserveSearchLists(size_t receivers);
// Every receiver on the layers within the splash size s of the centre (any distance with loose
// distance set), once each, takes pass-through damage lerp(max, min, (d / s)^10) x ratio.
void DoSphereDamageSecondary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                             const DamageReceiver* ignore, int32_t layerMask);
// The same search; each receiver takes a direct hit from the centre instead.
void DoSphereDamagePrimary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                           const DamageReceiver* ignore, int32_t layerMask);
}  // namespace DamageSphere
