// Design data of one kind of on-board shot: its damage, speed, the projectile template and the
// two impact effects (on a wall, on anything that takes damage). The templates' pool identities
// are asked for once and cached.
#pragma once

#include <cstdint>

#include "engine/content/Asset.h"
#include "game/frame/pools/PoolTemplate.h"

class OnBoardProjectileType : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    const PoolTemplate& GetPrefab(int32_t& poolId) const;
    const PoolTemplate& GetImpactWallPrefab(int32_t& poolId) const;
    const PoolTemplate& GetImpactOtherPrefab(int32_t& poolId) const;
    float GetSpeed() const { return m_speed; }
    int32_t GetDamge() const { return m_damage; }

    int32_t m_damage = 10;
    PoolTemplate m_prefab;
    PoolTemplate m_impactWallPrefab;
    PoolTemplate m_impactOtherPrefab;
    float m_speed = 20.0f;
    mutable int32_t m_orPrefab = 0;
    mutable int32_t m_orImpactWallPrefab = 0;
    mutable int32_t m_orImpactOtherPrefab = 0;
};
