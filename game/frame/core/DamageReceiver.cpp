/*
 * Finds the receivers around a point and deals them a damage record, either as splash weakened by
 * distance or as full direct hits. Both public functions first let FindReceivers fill a list and
 * only then deal, so damage that changes the scene cannot disturb the physics results being
 * walked. The lists borrow storage kept per thread, and the shared DamageLayers settings widen the
 * search radius.
 */
#include "game/frame/core/DamageReceiver.h"

#include <algorithm>
#include <cmath>
#include <utility>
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
    // Reset on each call, so a change made through the returned reference does not last into the
    // next call without a runtime.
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
    // Becomes null if an earlier hit in the same splash destroyed this receiver.
    engine::Handle<DamageReceiver> receiver;
    engine::Vector3 colliderCentre;
    float distance;
};

// A list whose storage is kept for the next splash. A splash set off while the hits are dealt
// (a receiver that explodes) finds the spare taken and makes its own list.
template <class T>
class ReusedList {
public:
    // Moving from the spare leaves it empty, which is why a nested list starts without storage
    // instead of sharing this one.
    ReusedList() : m_items(std::move(Spare())) { m_items.clear(); }
    ~ReusedList() {
        m_items.clear();
        // With nested lists the outer one finishes last, so its storage is the one kept.
        Spare() = std::move(m_items);
    }
    ReusedList(const ReusedList&) = delete;
    ReusedList& operator=(const ReusedList&) = delete;
    std::vector<T>& Items() { return m_items; }
    // Gives the kept storage room ahead of the first splash.
    static void ReserveSpare(size_t count) {
        if (Spare().capacity() < count) Spare().reserve(count);
    }

private:
    static std::vector<T>& Spare() {
        static thread_local std::vector<T> spare;
        return spare;
    }
    std::vector<T> m_items;
};
using ReusedHitList = ReusedList<SphereHit>;

// Every receiver the search reaches, once each, in the order found.
void FindReceivers(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                   const DamageReceiver* ignore, int32_t layerMask, std::vector<SphereHit>& hits) {
    const float s = info.m_splashSize;
    // A splash of no size deals only its direct share.
    if (!(s > 0.0f)) return;
    const float reduction = engine::Mathf::Clamp01(DamageLayers::Get().m_damageSizeReductionRatio);
    // With size 10, ratio 0.5 and reduction 0.2 the radius is 5 + 5 x 0.2 = 6; a reduction of 1
    // gives the full 10.
    const float radius = s * ratio + (s - s * ratio) * reduction;
    ReusedList<engine::Collider*> touched;
    engine::Physics::OverlapSphere(centre, radius, touched.Items(), layerMask);
    for (engine::Collider* collider : touched.Items()) {
        DamageReceiver* receiver = collider ? DamageReceiver::On(*collider) : nullptr;
        if (!receiver || receiver == ignore || !receiver->AcceptsDamage()) continue;
        // An object with several colliders turns up several times; the first one found fixes its
        // distance and centre.
        if (std::any_of(hits.begin(), hits.end(), [receiver](const SphereHit& h) { return h.receiver == receiver; }))
            continue;
        const float d = std::sqrt(collider->GetBounds().SqrDistance(centre));
        // Matters when a ratio above 1 makes the radius larger than the size. Loose distance lifts
        // this limit, yet the search radius still bounds what is found.
        if (!info.m_looseDistance && !(d < s)) continue;
        hits.push_back({receiver, collider->GetBounds().center, d});
    }
}

}  // namespace

namespace DamageSphere {

void ReserveSearchLists(size_t receivers) {
    ReusedList<engine::Collider*>::ReserveSpare(receivers);
    ReusedHitList::ReserveSpare(receivers);
}

void DoSphereDamageSecondary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                             const DamageReceiver* ignore, int32_t layerMask) {
    const float s = info.m_splashSize;
    ReusedHitList list;
    FindReceivers(centre, info, ratio, ignore, layerMask, list.Items());
    for (const SphereHit& h : list.Items()) {
        DamageReceiver* receiver = h.receiver.Get();
        if (!receiver) continue;
        // The tenth power keeps damage near the maximum until close to the edge: at 9 of 10 it is
        // about 0.35, so 100 to 20 gives about 72 before the ratio. The clamp holds loose hits
        // beyond the size at the minimum.
        const float t = s > 0.0f ? engine::Mathf::Clamp01(std::pow(h.distance / s, 10.0f)) : 1.0f;
        receiver->DoPassThroughDamage(info, engine::Mathf::Lerp(info.m_maxDamage, info.m_minDamage, t) * ratio);
    }
}

void DoSphereDamagePrimary(const engine::Vector3& centre, const DamageInformation& info, float ratio,
                           const DamageReceiver* ignore, int32_t layerMask) {
    ReusedHitList list;
    FindReceivers(centre, info, ratio, ignore, layerMask, list.Items());
    for (const SphereHit& h : list.Items()) {
        DamageReceiver* receiver = h.receiver.Get();
        if (!receiver) continue;
        DamageHitInfo hit;
        hit.m_sourcePosition = centre;
        const engine::Vector3 toCentre = centre - h.colliderCentre;
        // A centre that coincides with the collider's has no direction, so the normal stays at its
        // default.
        hit.m_surfaceNormal = toCentre.Magnitude() > 0.00001f ? toCentre.Normalized() : engine::Vector3{};
        // The whole record goes out unscaled; here the ratio affects only the search radius.
        receiver->DoDirectDamage(hit, info);
    }
}

}  // namespace DamageSphere
