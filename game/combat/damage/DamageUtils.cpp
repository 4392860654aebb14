/*
 * Turns ray, sphere cast and overlap queries into calls on damage receivers. A ray query fills the
 * next hit buffer of the ring, the nearest suitable receiver is picked from it, and that receiver
 * gets a direct hit or is handed back to the caller. A splash overlaps a sphere, gathers its
 * receivers into a local list and only then calls them one by one, directly or with a damage
 * amount that falls off with distance. Waking copies the authored layer masks and size ratio into
 * the shared damage layers, and destruction resets them.
 */
#include "game/combat/damage/DamageUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(DamageUtils);

namespace {

// Lengths at or below this count as zero, so a vector too short to have a direction becomes the
// zero vector instead of being normalized.
constexpr float c_sameSpot = 1e-5f;

// The engine's liveness test: a receiver whose object is on its way out is missing too.
bool IsLive(const DamageReceiver* receiver) {
    return receiver && !receiver->IsDestroyRequested() && !receiver->GetGameObject().IsDestroyRequested();
}

// Sticking needs both conditions on top of accepting damage: an outside surface and one that
// allows it.
bool Passes(const DamageReceiver* receiver, bool stickOnly) {
    if (!receiver || !receiver->AcceptsDamage()) return false;
    return !stickOnly || (receiver->IsExternalCollider() && receiver->CanStick());
}

struct Nearest {
    DamageReceiver* receiver = nullptr;
    // Points into the span that was searched, so it is good only while that buffer keeps its
    // contents.
    const engine::RaycastHit* hit = nullptr;
};

// Of equal distances the first in the query's order wins. A walk ends at the first empty hit.
Nearest FindNearest(std::span<const engine::RaycastHit> hits, bool stickOnly, bool engineLiveness) {
    Nearest best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.GetCollider();
        if (!collider) break;
        DamageReceiver* receiver = DamageReceiver::On(*collider);
        // Tested before Passes, so a receiver on its way out is not even asked whether it accepts
        // damage.
        if (engineLiveness && !IsLive(receiver)) continue;
        if (!Passes(receiver, stickOnly)) continue;
        // The strict comparison is what keeps the first of two equals: with distances 4, 4 and 1
        // the second 4 changes nothing and the 1 then replaces the first.
        if (hit.distance < bestDistance) {
            bestDistance = hit.distance;
            best = {receiver, &hit};
        }
    }
    return best;
}

// The source position of a ray hit is the point of impact, not the ray's origin. Everything is
// copied, so the record no longer depends on the hit buffer.
DamageHitInfo HitRecord(const engine::RaycastHit& hit) {
    DamageHitInfo info;
    info.m_hasUVs = true;
    info.m_sourcePosition = hit.point;
    info.m_surfaceNormal = hit.normal;
    info.m_uv = hit.textureCoord;
    return info;
}

// A receiver a splash reaches, gathered before any is called: a receiver may destroy another's
// object, or splash in turn, while it takes its share.
struct SplashTarget {
    // A handle instead of a pointer, so that a receiver destroyed between gathering and its turn
    // can be noticed and passed over.
    engine::Handle<DamageReceiver> receiver;
    engine::Vector3 position;
    float distance = 0.0f;
};

}  // namespace

// Both buffers are allocated once here and reused by every query; the ring alone holds 10 x 255
// hits.
DamageUtils::DamageUtils()
    : m_results(std::make_unique<std::array<HitBuffer, c_bufferCount>>()),
      m_resultsSphere(std::make_unique<std::array<engine::Collider*, c_bufferSize>>()) {}

DamageUtils::~DamageUtils() = default;

void DamageUtils::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damageLayersAll", m_damageLayersAll);
    engine::Field(v, "m_damageLayersEnemySource", m_damageLayersEnemySource);
    engine::Field(v, "m_damageLayersPlayerSource", m_damageLayersPlayerSource);
    engine::Field(v, "m_damageSizeReductionRatio", m_damageSizeReductionRatio);
}

// This is a copy: a mask changed on the instance later affects GetLayersForTeam at once, but not
// the shared damage layers.
void DamageUtils::Awake() {
    DamageLayers& layers = DamageLayers::Get();
    layers.m_damageLayersAll = m_damageLayersAll;
    layers.m_damageLayersEnemySource = m_damageLayersEnemySource;
    layers.m_damageLayersPlayerSource = m_damageLayersPlayerSource;
    layers.m_damageSizeReductionRatio = m_damageSizeReductionRatio;
    m_installed = true;
    DamageSphere::ReserveSearchLists(c_splashListRoom);
}

void DamageUtils::OnDestroy() {
    // A scene loaded after this one must not inherit its layers.
    if (m_installed) DamageLayers::Get() = DamageLayers{};
    m_installed = false;
}

int32_t DamageUtils::GetLayersForTeam(DamageTeam team) const {
    switch (team) {
        case DamageTeam::PlayerSource:
            return m_damageLayersPlayerSource;
        case DamageTeam::EnemySource:
            return m_damageLayersEnemySource;
        // Any team other than the two named ones gets the mask for all damage layers.
        default:
            return m_damageLayersAll;
    }
}

std::span<engine::RaycastHit> DamageUtils::NextBuffer() {
    // The index moves before use, so the first cast fills buffer 1 and buffer 0 comes round on the
    // tenth.
    m_hitBuffer = (m_hitBuffer + 1) % c_bufferCount;
    HitBuffer& buffer = (*m_results)[static_cast<size_t>(m_hitBuffer)];
    return {buffer.data(), buffer.size()};
}

bool DamageUtils::RaycastDamage(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                                const DamageInformation& di, engine::Vector3& hitPoint, Filter filter) {
    // Cleared before the ray is built, so a miss leaves zero; hitPoint must not be the same
    // variable as origin or direction.
    hitPoint = {};
    const int32_t mask = GetLayersForTeam(di.m_damageTeam);
    std::span<engine::RaycastHit> buffer = NextBuffer();
    const int count = engine::Physics::RaycastNonAlloc(engine::Ray(origin, direction), buffer, maxDistance, mask);
    // Only the first count entries belong to this cast. The rest of the buffer may still hold hits
    // from an earlier one.
    const Nearest nearest =
        FindNearest(buffer.first(static_cast<size_t>(count)), filter == Filter::StickOnly, filter == Filter::Accepting);
    if (!nearest.receiver) return false;
    // The point is stored and the hit copied before the receiver runs, so nothing is read from the
    // buffer after its code has had a chance to cast again.
    hitPoint = nearest.hit->point;
    nearest.receiver->DoDirectDamage(HitRecord(*nearest.hit), di);
    return true;
}

bool DamageUtils::DoRaycastDamageExternal(const engine::Vector3& origin, const engine::Vector3& direction,
                                          float maxDistance, const DamageInformation& di, engine::Vector3& hitPoint) {
    return RaycastDamage(origin, direction, maxDistance, di, hitPoint, Filter::Accepting);
}

bool DamageUtils::DoRaycastDamageExternalStickOnly(const engine::Vector3& origin, const engine::Vector3& direction,
                                                   float maxDistance, const DamageInformation& di,
                                                   engine::Vector3& hitPoint) {
    return RaycastDamage(origin, direction, maxDistance, di, hitPoint, Filter::StickOnly);
}

DamageReceiver* DamageUtils::GetDamageColliderFromRayStickOnly(const engine::Vector3& origin,
                                                               const engine::Vector3& direction, float maxDistance,
                                                               DamageTeam team, engine::Vector3& hitPoint,
                                                               engine::Collider*& collider) {
    hitPoint = {};
    collider = nullptr;
    // The cast gets a unit direction whatever length the caller passes: {0, 0, 2} becomes {0, 0,
    // 1}.
    const engine::Vector3 unit = direction.Magnitude() > c_sameSpot ? direction.Normalized() : engine::Vector3{};
    std::span<engine::RaycastHit> buffer = NextBuffer();
    const int count = engine::Physics::SphereCastNonAlloc(engine::Ray(origin, unit), c_stickCastRadius, buffer,
                                                          maxDistance, GetLayersForTeam(team));
    const Nearest nearest = FindNearest(buffer.first(static_cast<size_t>(count)), true, false);
    if (!nearest.receiver) return nullptr;
    hitPoint = nearest.hit->point;
    collider = nearest.hit->GetCollider();
    return nearest.receiver;
}

DamageReceiver* DamageUtils::GetDamageColliderFromRayStickOnlyFromList(std::span<const engine::RaycastHit> hits,
                                                                       int start, int max, engine::Vector3& hitPoint,
                                                                       engine::Collider*& collider) {
    hitPoint = {};
    collider = nullptr;
    // A negative max has to be refused before the conversion to size_t, where it would become a
    // huge count and let the walk run to the end of the list.
    if (max <= 0 || start < 0 || static_cast<size_t>(start) >= hits.size()) return nullptr;
    // Of 5 hits with start 3 and max 10, min(10, 5 - 3) leaves 2 to search.
    const size_t count = std::min(static_cast<size_t>(max), hits.size() - static_cast<size_t>(start));
    const Nearest nearest = FindNearest(hits.subspan(static_cast<size_t>(start), count), true, false);
    if (!nearest.receiver) return nullptr;
    hitPoint = nearest.hit->point;
    collider = nearest.hit->GetCollider();
    return nearest.receiver;
}

bool DamageUtils::DoRaycastDamageExternalFromList(std::span<const engine::RaycastHit> hits, int startIndex, int max,
                                                  const DamageInformation& di, engine::Vector3& hitPoint,
                                                  DamageReceiver*& receiver) {
    hitPoint = {};
    receiver = nullptr;
    if (max <= 0 || startIndex < 0 || static_cast<size_t>(startIndex) >= hits.size()) return false;
    const size_t count = std::min(static_cast<size_t>(max), hits.size() - static_cast<size_t>(startIndex));
    // No layer mask is applied here, not even the team's: which layers count was settled by the
    // cast that produced the hits.
    const Nearest nearest = FindNearest(hits.subspan(static_cast<size_t>(startIndex), count), false, false);
    if (!nearest.receiver) return false;
    hitPoint = nearest.hit->point;
    receiver = nearest.receiver;
    nearest.receiver->DoDirectDamage(HitRecord(*nearest.hit), di);
    return true;
}

// A blend weight from maximum towards minimum damage, not a factor on the damage. The tenth power
// keeps it near 0 until close to the edge: about 0.001 at half the range and 0.35 at nine tenths.
float DamageUtils::GetSplashRangeDamageMultiplier(float distance, float range) {
    // A splash of no size has every receiver at its edge.
    if (!(range > 0.0f)) return 1.0f;
    return std::pow(engine::Mathf::Clamp01(distance / range), 10.0f);
}

float DamageUtils::GetSplashQueryRadius(float splashSize, float ratio) const {
    // With the default reduction ratio of 0.8, a size of 10 gives 8 at ratio 0, 9 at ratio 0.5 and
    // 10 at ratio 1. A reduction ratio of 1 would make the radius ignore the ratio.
    return engine::Mathf::Lerp(splashSize * ratio, splashSize, engine::Mathf::Clamp01(m_damageSizeReductionRatio));
}

namespace {

// The receivers of one splash, in the order the overlap returned their colliders, each once.
int GatherSplash(std::span<engine::Collider* const> colliders, const engine::Vector3& centre,
                 const DamageInformation& di, const DamageReceiver* toIgnore, bool measureBounds,
                 std::span<SplashTarget> out) {
    const float s = di.m_splashSize;
    int count = 0;
    for (engine::Collider* collider : colliders) {
        DamageReceiver* receiver = collider ? DamageReceiver::On(*collider) : nullptr;
        // A null toIgnore excludes nobody, since the receiver is known to be non-null by then.
        if (!receiver || !receiver->AcceptsDamage() || receiver == toIgnore) continue;
        const auto gathered = out.first(static_cast<size_t>(count));
        // Several colliders can lead to one receiver. The first one that passes the range test
        // sets its distance; one that failed was not recorded, so a later collider can still bring
        // the receiver in.
        if (std::any_of(gathered.begin(), gathered.end(),
                        [receiver](const SplashTarget& t) { return t.receiver == receiver; }))
            continue;
        const engine::Vector3 position = receiver->GetTransform().GetPosition();
        // The measure decides edge cases: a unit box centred 10 away has its near face at 9.5, so
        // a splash of size 10 reaches it by bounds but not by position.
        const float d =
            measureBounds ? std::sqrt(collider->GetBounds().SqrDistance(centre)) : (position - centre).Magnitude();
        // A distance equal to the size is already outside. Loose distance lifts this limit but not
        // the overlap query's, so only colliders the sphere found can profit.
        if (!(d < s) && !di.m_looseDistance) continue;
        // Cannot overrun as long as out is at least as long as colliders; both callers pass arrays
        // of c_bufferSize.
        out[static_cast<size_t>(count++)] = {receiver, position, d};
    }
    return count;
}

}  // namespace

// The ratio only affects how far this splash reaches; each receiver gets the full damage record.
void DamageUtils::DoSphereDamagePrimary(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                                        const DamageReceiver* toIgnore, int32_t useLayerMask) {
    // A splash of no size deals only its direct share.
    if (!(di.m_splashSize > 0.0f)) return;
    const float radius = GetSplashQueryRadius(di.m_splashSize, ratio);
    const int found = engine::Physics::OverlapSphereNonAlloc(startPoint, radius, *m_resultsSphere, useLayerMask);
    // Local to the call, because a receiver may start another splash that overwrites the shared
    // collider buffer.
    std::array<SplashTarget, c_bufferSize> targets;
    const int count = GatherSplash(std::span(*m_resultsSphere).first(static_cast<size_t>(found)), startPoint, di,
                                   toIgnore, false, targets);
    for (int i = 0; i < count; ++i) {
        const SplashTarget& t = targets[static_cast<size_t>(i)];
        DamageReceiver* receiver = t.receiver.Get();
        if (!receiver) continue;
        DamageHitInfo hit;
        hit.m_sourcePosition = startPoint;
        // The normal points from the receiver to the centre, using the position at gathering time:
        // a receiver at x = 2 of a splash at 0 gets -1 on x.
        const engine::Vector3 toCentre = startPoint - t.position;
        hit.m_surfaceNormal = t.distance > c_sameSpot ? toCentre.Normalized() : engine::Vector3{};
        receiver->DoDirectDamage(hit, di);
    }
}

void DamageUtils::SecondarySplash(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                                  const DamageReceiver* toIgnore, int32_t mask, Measure measure) {
    if (!(di.m_splashSize > 0.0f)) return;
    const float radius = GetSplashQueryRadius(di.m_splashSize, ratio);
    const int found = engine::Physics::OverlapSphereNonAlloc(startPoint, radius, *m_resultsSphere, mask);
    std::array<SplashTarget, c_bufferSize> targets;
    const int count = GatherSplash(std::span(*m_resultsSphere).first(static_cast<size_t>(found)), startPoint, di,
                                   toIgnore, measure == Measure::Bounds, targets);
    for (int i = 0; i < count; ++i) {
        const SplashTarget& t = targets[static_cast<size_t>(i)];
        DamageReceiver* receiver = t.receiver.Get();
        if (!receiver) continue;
        const float falloff = engine::Mathf::Clamp01(GetSplashRangeDamageMultiplier(t.distance, di.m_splashSize));
        // The ratio counts twice, in the reach and in the amount. With damage 40 to 4, size 10,
        // distance 5 and ratio 0.5, the blend gives about 39.96 and the receiver gets 19.98. At
        // ratio 0 receivers are still called, with an amount of 0.
        receiver->DoPassThroughDamage(di, engine::Mathf::Lerp(di.m_maxDamage, di.m_minDamage, falloff) * ratio);
    }
}

void DamageUtils::DoSphereDamageSecondary(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                                          const DamageReceiver* toIgnore) {
    // Uses the mask for all layers whatever team the damage record names.
    SecondarySplash(startPoint, di, ratio, toIgnore, m_damageLayersAll, Measure::Bounds);
}

void DamageUtils::DoSphereDamageSecondary(const engine::Vector3& startPoint, const DamageInformation& di, float ratio,
                                          const DamageReceiver* toIgnore, int32_t useLayerMask) {
    SecondarySplash(startPoint, di, ratio, toIgnore, useLayerMask, Measure::Position);
}
