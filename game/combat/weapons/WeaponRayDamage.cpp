/*
 * Searches one window of a shared hit list for the nearest collider whose receiver accepts damage,
 * then sends that receiver a single direct hit built from the ray's point, normal and texture
 * coordinate.
 */
#include "game/combat/weapons/WeaponRayDamage.h"

#include <limits>

#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageReceiver.h"

namespace WeaponRayDamage {

bool DoRaycastDamageExternalFromList(std::span<const engine::RaycastHit> hits, int startIndex, int max,
                                     const DamageInformation& info, engine::Vector3& hitPoint,
                                     DamageReceiver*& receiver) {
    hitPoint = engine::Vector3{};
    receiver = nullptr;
    if (max <= 0 || startIndex < 0) return false;
    const engine::RaycastHit* best = nullptr;
    DamageReceiver* bestReceiver = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // Both ints are widened before they are added, so a large `max` cannot overflow. With 5 hits,
    // startIndex 3 and max 4, `end` is min(5, 7) = 5.
    const size_t end = std::min(hits.size(), static_cast<size_t>(startIndex) + static_cast<size_t>(max));
    for (size_t i = static_cast<size_t>(startIndex); i < end; ++i) {
        const engine::Collider* collider = hits[i].GetCollider();
        if (!collider) break;
        DamageReceiver* r = DamageReceiver::On(*collider);
        if (!r || !r->AcceptsDamage()) continue;
        // List order is not relied on: distances 7, 3, 5 pick the second hit.
        if (hits[i].distance < bestDistance) {
            bestDistance = hits[i].distance;
            best = &hits[i];
            bestReceiver = r;
        }
    }
    if (!best) return false;
    DamageHitInfo hit;
    hit.m_hasUVs = true;
    hit.m_sourcePosition = best->point;
    hit.m_surfaceNormal = best->normal;
    hit.m_uv = best->textureCoord;
    hitPoint = best->point;
    receiver = bestReceiver;
    bestReceiver->DoDirectDamage(hit, info);
    return true;
}

}  // namespace WeaponRayDamage
