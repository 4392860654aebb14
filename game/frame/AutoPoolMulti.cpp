/*
 * Fills the pools of several templates to one shared size, from Awake or as a system loader step.
 * A single m_isLoaded flag covers the whole set: it rises once every template has been gone
 * through and falls again when ResetLoaded finds any pool short. Steps run by the loader are also
 * listed statically, so that RepoolAllToSize can reach them.
 */
#include "game/frame/AutoPoolMulti.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/DebugLogWrapper.h"
#include "game/frame/PoolManager.h"
#include "game/frame/SystemLoader.h"

VX_REGISTER_COMPONENT(AutoPoolMulti);

namespace {

// Every multi auto pool registered as a start-up step.
std::vector<engine::Handle<AutoPoolMulti>>& AllAutoPools() {
    static std::vector<engine::Handle<AutoPoolMulti>> s_allAutoPools;
    return s_allAutoPools;
}

}  // namespace

void AutoPoolMulti::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prefabToPool", m_prefabToPool);
    engine::Field(v, "m_numberToPool", m_numberToPool);
    engine::Field(v, "m_instant", m_instant);
    engine::Field(v, "m_asLoadableSystem", m_asLoadableSystem);
}

void AutoPoolMulti::SetUp(std::vector<PoolTemplate> prefabs, int32_t number, bool instant, bool asLoadableSystem) {
    m_prefabToPool = std::move(prefabs);
    m_numberToPool = number;
    m_instant = instant;
    m_asLoadableSystem = asLoadableSystem;
}

std::string AutoPoolMulti::GetName() { return "AutopoolMulti(" + GetGameObject().GetName() + ")"; }

void AutoPoolMulti::Awake() {
    m_prefabInstanceId.clear();
    // Ids are collected up front because OnDestroy clears the pools by id, whatever the template
    // list holds by then.
    for (const PoolTemplate& prefab : m_prefabToPool) m_prefabInstanceId.push_back(prefab.GetInstanceID());
    if (!m_asLoadableSystem) {
        Fill();
        return;
    }
    AllAutoPools().emplace_back(this);
    if (SystemLoader* loader = SystemLoader::Instance()) loader->RegisterLoadableSystem(this);
    else DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

void AutoPoolMulti::OnDestroy() {
    auto& all = AllAutoPools();
    // Handles that have expired are swept out together with this object's own entry.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const engine::Handle<AutoPoolMulti>& h) { return !h || h.Get() == this; }),
              all.end());
    if (PoolManager* pools = PoolManager::InstanceDontFetch())
        for (int32_t id : m_prefabInstanceId) pools->ClearPool(id);
}

void AutoPoolMulti::Fill() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) {
        DebugLogWrapper::LogError("[POOLING] No pool manager to fill " + GetName() + " in", this);
        // The flag is raised on failure too, so a loader step does not stay incomplete for want of
        // a manager.
        m_isLoaded = true;
        return;
    }
    if (!m_instant) {
        StartRoutine(FillOverFrames());
        return;
    }
    for (const PoolTemplate& prefab : m_prefabToPool) {
        prefab.Deactivate();
        pools->PoolPrefab(prefab, m_numberToPool);
    }
    // An empty template list arrives here directly and counts as loaded.
    m_isLoaded = true;
}

engine::Routine AutoPoolMulti::FillOverFrames() {
    int32_t made = 0;
    for (size_t t = 0; t < m_prefabToPool.size(); ++t) {
        PoolManager* pools = PoolManager::Instance();
        if (!pools) break;
        // A copy, not a reference: the routine can be suspended below, and SetUp may replace the
        // vector in the meantime.
        const PoolTemplate prefab = m_prefabToPool[t];
        const int32_t start = pools->GetPoolCount(prefab);
        prefab.Deactivate();
        for (int32_t i = start + 1; i <= m_numberToPool; ++i) {
            // This leaves just the inner loop; the outer one tests the manager again before it
            // takes another template.
            if (!(pools = PoolManager::Instance())) break;
            pools->PoolPrefab(prefab, i);
            // The count runs across templates, so the frame budget is shared. Two empty pools of
            // 15 yield once, after the fifth instance of the second; counting per template would
            // make all 30 in one frame.
            if (++made % c_instancesPerFrame == 0) co_await engine::NextFrame();
        }
        // Runs for each template the loop reaches, even one whose pool was already full and gained
        // nothing.
        if ((pools = PoolManager::Instance())) pools->RefreshPool(prefab);
    }
    m_isLoaded = true;
}

void AutoPoolMulti::ResetLoaded() {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return;
    // One short pool reopens the whole step. With 10 wanted and counts of 10 and 7, the flag
    // falls; a rerun over frames skips the first template, as i would start at 11, and adds 3 to
    // the second.
    for (const PoolTemplate& prefab : m_prefabToPool)
        if (pools->GetPoolCount(prefab) < m_numberToPool) m_isLoaded = false;
}

void AutoPoolMulti::RepoolAllToSize() {
    // Walking a copy keeps the iteration valid should the static list change during the loop.
    std::vector<engine::Handle<AutoPoolMulti>> all = AllAutoPools();
    for (const engine::Handle<AutoPoolMulti>& autoPool : all)
        if (AutoPoolMulti* pool = autoPool.Get()) pool->ResetLoaded();
    // The loader is reset last, when the short steps already report themselves incomplete.
    if (SystemLoader* loader = SystemLoader::Instance()) loader->ResetHaveAllLoaded();
}
