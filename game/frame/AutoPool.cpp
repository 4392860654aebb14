/*
 * Fills one template's pool, either directly from Awake or when the system loader calls StartLoad.
 * Both routes go through Fill, which grows the pool in one call or starts a routine that spreads
 * the work over frames; m_isLoaded reports completion. Pools run as loader steps are also kept in
 * a static list, which RepoolAllToSize walks to mark the undersized ones.
 */
#include "game/frame/AutoPool.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/DebugLogWrapper.h"
#include "game/frame/PoolManager.h"
#include "game/frame/SystemLoader.h"

VX_REGISTER_COMPONENT(AutoPool);

namespace {

// Every auto pool registered as a start-up step.
std::vector<engine::Handle<AutoPool>>& AllAutoPools() {
    static std::vector<engine::Handle<AutoPool>> s_allAutoPools;
    return s_allAutoPools;
}

}  // namespace

void AutoPool::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prefabToPool", m_prefabToPool);
    engine::Field(v, "m_numberToPool", m_numberToPool);
    engine::Field(v, "m_instant", m_instant);
    engine::Field(v, "m_asLoadableSystem", m_asLoadableSystem);
}

void AutoPool::SetUp(PoolTemplate prefab, int32_t number, bool instant, bool asLoadableSystem) {
    m_prefabToPool = prefab;
    m_numberToPool = number;
    m_instant = instant;
    m_asLoadableSystem = asLoadableSystem;
}

void AutoPool::Awake() {
    // Stored now so that OnDestroy can clear the pool by id without going back to the template.
    m_prefabInstanceId = m_prefabToPool.GetInstanceID();
    if (!m_asLoadableSystem) {
        Fill();
        return;
    }
    AllAutoPools().emplace_back(this);
    if (SystemLoader* loader = SystemLoader::Instance()) loader->RegisterLoadableSystem(this);
    else DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

void AutoPool::OnDestroy() {
    auto& all = AllAutoPools();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const engine::Handle<AutoPool>& h) { return !h || h.Get() == this; }),
              all.end());
    if (PoolManager* pools = PoolManager::InstanceDontFetch()) pools->ClearPool(m_prefabInstanceId);
}

void AutoPool::Fill() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) {
        DebugLogWrapper::LogError("[POOLING] No pool manager to fill " + GetName() + " in", this);
        // Marked complete despite the error, since IsLoadComplete would otherwise stay false for a
        // step that has nothing left to do.
        m_isLoaded = true;
        return;
    }
    if (!m_instant) {
        StartRoutine(FillOverFrames());
        return;
    }
    m_prefabToPool.Deactivate();
    pools->PoolPrefab(m_prefabToPool, m_numberToPool);
    m_isLoaded = true;
}

engine::Routine AutoPool::FillOverFrames() {
    PoolManager* pools = PoolManager::Instance();
    // A missing manager makes start equal to the wanted size, so the loop is skipped and the step
    // still completes.
    const int32_t start = pools ? pools->GetPoolCount(m_prefabToPool) : m_numberToPool;
    m_prefabToPool.Deactivate();
    // The second argument of PoolPrefab is a total, so each pass raises the size by one. With 5
    // pooled and 50 wanted, i runs from 6 to 50 and yields after 20 and 40, making 15, 20 and 10
    // instances per frame.
    for (int32_t i = start + 1; i <= m_numberToPool; ++i) {
        // Fetched again on each pass because the manager may have gone while the routine was
        // suspended.
        pools = PoolManager::Instance();
        if (!pools) break;
        pools->PoolPrefab(m_prefabToPool, i);
        if (i % c_instancesPerFrame == 0) co_await engine::NextFrame();
    }
    if ((pools = PoolManager::Instance())) pools->RefreshPool(m_prefabToPool);
    m_isLoaded = true;
}

void AutoPool::ResetLoaded() {
    PoolManager* pools = PoolManager::Instance();
    if (pools && pools->GetPoolCount(m_prefabToPool) < m_numberToPool) m_isLoaded = false;
}

void AutoPool::RepoolAllToSize() {
    std::vector<engine::Handle<AutoPool>> all = AllAutoPools();
    for (const engine::Handle<AutoPool>& autoPool : all)
        if (AutoPool* pool = autoPool.Get()) pool->ResetLoaded();
    // Must follow the loop: the flags have to be lowered before the loader is told that not
    // everything has loaded.
    if (SystemLoader* loader = SystemLoader::Instance()) loader->ResetHaveAllLoaded();
}
