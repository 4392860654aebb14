#include "game/frame/core/DamageReceiver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

DamageReceiver* DamageReceiver::On(const engine::Collider& collider) {
    return collider.GetGameObject().GetComponent<DamageReceiver>();
}

DamageLayers& DamageLayers::Get() {
    if (engine::RuntimeServices* services = engine::RuntimeServices::Current()) return services->Get<DamageLayers>();
    static DamageLayers none;
    none = DamageLayers{};
    return none;
}

int32_t DamageLayers::ForTeam(DamageTeam team) const {
    switch (team) {
        case DamageTeam::EnemySource:
            return m_damageLayersEnemySource;
        case DamageTeam::PlayerSource:
            return m_damageLayersPlayerSource;
        default:
            return m_damageLayersAll;
    }
}

namespace {

// Handles: a receiver may destroy another's object as it takes its share.
struct SphereHit {
    engine::Handle<DamageReceiver> receiver;
    engine::Vector3 colliderCentre;
    float distance;
};

// Every receiver the search reaches, once each, in the order found.
std::vector<SphereHit> FindReceivers(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                                     const DamageReceiver* ignore, int32_t layerMask) {
    const float s = info.m_splashSize;
    // A splash of no size deals only its direct share.
    if (!(s > 0.0f)) return {};
    const float reduction = engine::Mathf::Clamp01(DamageLayers::Get().m_damageSizeReductionRatio);
    const float radius = s * ratio + (s - s * ratio) * reduction;
    std::vector<SphereHit> hits;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, layerMask)) {
        DamageReceiver* receiver = collider ? DamageReceiver::On(*collider) : nullptr;
        if (!receiver || receiver == ignore || !receiver->AcceptsDamage()) continue;
        if (std::any_of(hits.begin(), hits.end(), [receiver](const SphereHit& h) { return h.receiver == receiver; }))
            continue;
        const float d = std::sqrt(collider->GetBounds().SqrDistance(centre));
        if (!info.m_looseDistance && !(d < s)) continue;
        hits.push_back({receiver, collider->GetBounds().center, d});
    }
    return hits;
}

}  // namespace

namespace DamageSphere {

void DoSphereDamageSecondary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                             const DamageReceiver* ignore, int32_t layerMask) {
    const float s = info.m_splashSize;
    for (const SphereHit& h : FindReceivers(centre, info, ratio, ignore, layerMask)) {
        DamageReceiver* receiver = h.receiver.Get();
        if (!receiver) continue;
        const float t = s > 0.0f ? engine::Mathf::Clamp01(std::pow(h.distance / s, 10.0f)) : 1.0f;
        receiver->DoPassThroughDamage(info, engine::Mathf::Lerp(info.m_maxDamage, info.m_minDamage, t) * ratio);
    }
}

void DoSphereDamagePrimary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                           const DamageReceiver* ignore, int32_t layerMask) {
    for (const SphereHit& h : FindReceivers(centre, info, ratio, ignore, layerMask)) {
        DamageReceiver* receiver = h.receiver.Get();
        if (!receiver) continue;
        DamageHitInfo hit;
        hit.m_sourcePosition = centre;
        const engine::Vector3 toCentre = centre - h.colliderCentre;
        hit.m_surfaceNormal = toCentre.Magnitude() > 0.00001f ? toCentre.Normalized() : engine::Vector3{};
        receiver->DoDirectDamage(hit, info);
    }
}

}  // namespace DamageSphere
