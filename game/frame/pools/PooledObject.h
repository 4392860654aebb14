// The mark of a pooled instance: which pool made it (the template's instance id), the pool's
// version at the time, and whether it is in its pool now or handed out. An instance that is
// destroyed takes itself out of its pool.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PoolManager;

class PooledObject : public engine::Component {
public:
    void OnDestroy() override;

    int32_t GetObjectVersion() const { return m_objectVersion; }
    int32_t GetBasePrefabInstanceId() const { return m_basePrefabInstanceId; }
    bool IsInPool() const { return m_isInPool; }

    // The pool manager's side.
    void SetUp(PoolManager* manager, int32_t basePrefabInstanceId, int32_t objectVersion);
    void SetInPool(bool inPool) { m_isInPool = inPool; }

private:
    int32_t m_objectVersion = 0;
    int32_t m_basePrefabInstanceId = 0;
    bool m_isInPool = false;
    engine::Handle<PoolManager> m_manager;
};
