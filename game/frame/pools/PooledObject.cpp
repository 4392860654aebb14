/*
 * Stores which pool and version an instance belongs to, and reports its destruction to that pool.
 */
#include "game/frame/pools/PooledObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(PooledObject);

void PooledObject::SetUp(PoolManager* manager, int32_t basePrefabInstanceId, int32_t objectVersion) {
    m_manager = manager;
    m_basePrefabInstanceId = basePrefabInstanceId;
    m_objectVersion = objectVersion;
}

void PooledObject::OnDestroy() {
    // The handle gives null once the manager is gone.
    if (PoolManager* manager = m_manager.Get()) manager->RevoveFromPool(m_basePrefabInstanceId, this);
}
