/*
 * Awake notes the ids of the templates, then either fills their pools itself or registers with the
 * system loader, which reaches Fill through StartLoad. Fill sets m_isLoaded directly or leaves
 * that to FillOverFrames, and IsLoadComplete reports it. RepoolAllToSize takes the flag back from
 * registered pools that ran low and resets the loader, so those steps run again.
 */
#include "game/frame/pools/AutoPoolBase.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/startup/SystemLoader.h"

namespace {

// Every auto pool of the runtime registered as a start-up step.
struct AutoPoolRegistry {
    std::vector<engine::Handle<AutoPoolBase>> all;
};

// Null while there are no runtime services, so callers test it before touching the list.
std::vector<engine::Handle<AutoPoolBase>>* AllAutoPools() {
    engine::RuntimeServices* services = engine::RuntimeServices::Current();
    return services ? &services->Get<AutoPoolRegistry>().all : nullptr;
}

}  // namespace

void AutoPoolBase::VisitCountFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_numberToPool", m_numberToPool);
    engine::Field(v, "m_instant", m_instant);
    engine::Field(v, "m_asLoadableSystem", m_asLoadableSystem);
}

void AutoPoolBase::SetUpCounts(int32_t number, bool instant, bool asLoadableSystem) {
    m_numberToPool = number;
    m_instant = instant;
    m_asLoadableSystem = asLoadableSystem;
}

void AutoPoolBase::Awake() {
    m_prefabInstanceIds.clear();
    for (const PoolTemplate& prefab : GetTemplates()) m_prefabInstanceIds.push_back(prefab.GetInstanceID());
    if (!m_asLoadableSystem) {
        Fill();
        return;
    }
    if (auto* all = AllAutoPools()) all->emplace_back(this);
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

void AutoPoolBase::OnDestroy() {
    // Handles whose auto pool is already gone are dropped in the same pass.
    if (auto* all = AllAutoPools())
        all->erase(std::remove_if(all->begin(), all->end(),
                                  [this](const engine::Handle<AutoPoolBase>& h) { return !h || h.Get() == this; }),
                   all->end());
    if (PoolManager* pools = PoolManager::InstanceDontFetch())
        for (int32_t id : m_prefabInstanceIds) pools->ClearPool(id);
}

void AutoPoolBase::Fill() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) {
        DebugLogWrapper::LogError("[POOLING] No pool manager to fill " + GetName() + " in", this);
        // No routine is started on this path, so without this the step would never report itself
        // complete.
        m_isLoaded = true;
        return;
    }
    if (!m_instant) {
        StartRoutine(FillOverFrames());
        return;
    }
    for (const PoolTemplate& prefab : GetTemplates()) {
        prefab.Deactivate();
        pools->PoolPrefab(prefab, m_numberToPool);
    }
    m_isLoaded = true;
}

engine::Routine AutoPoolBase::FillOverFrames() {
    const std::vector<PoolTemplate> templates = GetTemplates();
    int32_t made = -1;  // set from the first template's free count
    for (const PoolTemplate& prefab : templates) {
        PoolManager* pools = PoolManager::Instance();
        if (!pools) break;
        const int32_t start = pools->GetPoolCount(prefab);
        // With 15 free and 50 wanted, made runs from 16: the pauses come at 20 and 40, and the
        // last 10 follow without one.
        if (made < 0) made = start;
        prefab.Deactivate();
        for (int32_t i = start + 1; i <= m_numberToPool; ++i) {
            // Fetched again on each turn because the manager may have gone during the pause.
            if (!(pools = PoolManager::Instance())) break;
            // The argument is a running target, not an amount: it adds one instance while the pool
            // is untouched, and none if enough came back during a pause.
            pools->PoolPrefab(prefab, i);
            if (++made % c_instancesPerFrame == 0) co_await engine::NextFrame();
        }
        if ((pools = PoolManager::Instance())) pools->RefreshPool(prefab);
    }
    // Also reached after a break, so losing the pool manager still completes the step.
    m_isLoaded = true;
}

void AutoPoolBase::ResetLoaded() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return;
    // One short pool is enough to repeat the whole step; pools already at size gain nothing from
    // it.
    for (const PoolTemplate& prefab : GetTemplates())
        if (pools->GetPoolCount(prefab) < m_numberToPool) m_isLoaded = false;
}

void AutoPoolBase::RepoolAllToSize(bool (*isOfType)(AutoPoolBase& pool)) {
    auto* registered = AllAutoPools();
    if (!registered) return;
    // Walks a copy, so the loop stays valid should the registered list change meanwhile.
    const std::vector<engine::Handle<AutoPoolBase>> all = *registered;
    for (const engine::Handle<AutoPoolBase>& autoPool : all)
        if (AutoPoolBase* pool = autoPool.Get(); pool && isOfType(*pool)) pool->ResetLoaded();
    if (SystemLoader* loader = SystemLoader::Instance()) loader->ResetHaveAllLoaded();
}
