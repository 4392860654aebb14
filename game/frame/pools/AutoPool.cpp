/*
 * Awake reads the template, count and flags, so content fields or SetUp must have supplied them
 * before it runs.
 */
#include "game/frame/pools/AutoPool.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AutoPool);

void AutoPool::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prefabToPool", m_prefabToPool);
    VisitCountFields(v);
}

void AutoPool::SetUp(PoolTemplate prefab, int32_t number, bool instant, bool asLoadableSystem) {
    m_prefabToPool = prefab;
    SetUpCounts(number, instant, asLoadableSystem);
}
