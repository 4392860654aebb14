/*
 * Loads the design data of a shot type and hands out each template together with its pool
 * identity.
 */
#include "game/crew/combat/OnBoardProjectileType.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(OnBoardProjectileType);

namespace {
const PoolTemplate& Cached(const PoolTemplate& prefab, int32_t& cache, int32_t& poolId) {
    // Zero stands for "not asked yet". Once filled, the cache is not refreshed, so the template
    // fields have to be loaded before the first getter call. The identity is written out even for
    // an unset template; callers check IsSet on the returned one.
    if (cache == 0) cache = prefab.GetInstanceID();
    poolId = cache;
    return prefab;
}
}  // namespace

void OnBoardProjectileType::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damage", m_damage);
    engine::Field(v, "m_prefab", m_prefab);
    engine::Field(v, "m_impactWallPrefab", m_impactWallPrefab);
    engine::Field(v, "m_impactOtherPrefab", m_impactOtherPrefab);
    engine::Field(v, "m_speed", m_speed);
}

const PoolTemplate& OnBoardProjectileType::GetPrefab(int32_t& poolId) const {
    return Cached(m_prefab, m_orPrefab, poolId);
}
const PoolTemplate& OnBoardProjectileType::GetImpactWallPrefab(int32_t& poolId) const {
    return Cached(m_impactWallPrefab, m_orImpactWallPrefab, poolId);
}
const PoolTemplate& OnBoardProjectileType::GetImpactOtherPrefab(int32_t& poolId) const {
    return Cached(m_impactOtherPrefab, m_orImpactOtherPrefab, poolId);
}
