/*
 * Each pool keeps a queue of its free instances and a list of all it made. PoolPrefab parks new
 * instances ahead of need, Take hands out the oldest free one or makes another, and Return parks
 * it again. The PooledObject on each instance holds its pool's key and version and whether it is
 * parked; Return uses these to find the pool, to destroy instances from before a clear and to
 * refuse a double return. Lists may hold handles to destroyed instances, so counting and taking
 * test each one.
 */
#include "game/frame/pools/PoolManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/pools/PooledObject.h"

VX_REGISTER_COMPONENT(PoolManager);

namespace {

const std::string c_prefix = "[POOLING] ";

// The physics world readies a record for each collider of an instance just woken and parked, so
// the frame the instance is taken, with more colliders in play than ever before, allocates none.
void ReservePhysicsRecords(const engine::GameObject& instance) {
    engine::PhysicsWorld* world = engine::PhysicsWorld::TryGet();
    if (!world) return;
    std::vector<engine::Collider*> colliders;
    instance.GetComponentsInChildren(colliders, true);
    world->ReserveRecords(static_cast<int>(colliders.size()));
}

// A handle can still give an object whose destruction is requested but not yet carried out; such
// an object already counts as gone.
bool Exists(const engine::Handle<engine::GameObject>& handle) {
    engine::GameObject* object = handle.Get();
    return object && !object->IsDestroyRequested();
}

}  // namespace

PoolManager::PoolManager() { m_poolDic.reserve(32); }
PoolManager::~PoolManager() = default;

void PoolManager::Awake() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        m_sceneLoadedSubscription = runtime->OnSceneLoaded.Subscribe(this, &PoolManager::OnSceneLoaded);
}

void PoolManager::OnDestroy() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        runtime->OnSceneLoaded.Unsubscribe(m_sceneLoadedSubscription);
}

void PoolManager::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    m_scenePoolObjects = engine::Runtime::Current().CreateGameObject(c_scenePoolName, scene);
}

// Makes the parent on demand when no scene load has supplied one yet or when it has been
// destroyed.
engine::GameObject* PoolManager::ScenePoolParent() {
    if (!Exists(m_scenePoolObjects)) m_scenePoolObjects = engine::Runtime::Current().CreateGameObject(c_scenePoolName);
    return m_scenePoolObjects.Get();
}

void PoolManager::Update() {
    if (!m_poolsWereCleared) return;
    // Lowered before the event fires, so a listener that clears the pools again causes another
    // event next frame. Several clears within one frame give a single event.
    m_poolsWereCleared = false;
    PoolsWereCleared.Invoke();
}

PoolManager::Pool* PoolManager::GetPool(int32_t prefabInstanceId) {
    auto it = m_poolDic.find(prefabInstanceId);
    return it == m_poolDic.end() ? nullptr : &it->second;
}

const PoolManager::Pool* PoolManager::GetPool(int32_t prefabInstanceId) const {
    auto it = m_poolDic.find(prefabInstanceId);
    return it == m_poolDic.end() ? nullptr : &it->second;
}

PoolManager::Pool* PoolManager::GetPool(PooledObject* pooledObject) {
    // An instance its pool already destroyed (a clear this frame) is not taken back either.
    if (!pooledObject || pooledObject->GetGameObject().IsDestroyRequested()) return nullptr;
    Pool* pool = GetPool(pooledObject->GetBasePrefabInstanceId());
    // An instance made at version 0 no longer matches once ClearPool has raised the pool to 1.
    if (!pool || pool->m_version != pooledObject->GetObjectVersion()) return nullptr;
    return pool;
}

// Ties the copy to its pool while it is still inactive. It enters no list here: MakeFreeInstance
// adds it to both, Take only to the list of all instances.
engine::GameObject* PoolManager::MakeInstance(const PoolTemplate& prefab, int32_t key, const Pool& pool,
                                              engine::GameObject* parent) {
    engine::GameObject* copy = prefab.InstantiateInactive(parent);
    if (!copy) return nullptr;
    copy->AddComponent<PooledObject>()->SetUp(this, key, pool.m_version);
    return copy;
}

void PoolManager::MakeFreeInstance(const PoolTemplate& prefab, int32_t key, Pool& pool) {
    engine::GameObject* copy = MakeInstance(prefab, key, pool, &GetGameObject());
    if (!copy) return;
    // Switched on and off once, hidden parts with it, so its components wake (texts and sprites
    // build their meshes) while the scene loads rather than when it is first taken or shows a
    // part. Start waits until it is really taken; what OnEnable sets up OnDisable takes down.
    Common::ActivationExtensions::WakeHidden(*copy);
    ReservePhysicsRecords(*copy);
    // The flag must change together with the free queue, since Return trusts it to detect a second
    // return.
    copy->GetComponent<PooledObject>()->SetInPool(true);
    pool.m_poolItems.emplace_back(copy);
    pool.m_poolItemsAll.emplace_back(copy);
}

void PoolManager::PoolPrefab(const PoolTemplate& prefab, int32_t count) {
    const int32_t key = prefab.GetInstanceID();
    if (key == 0) {
        DebugLogWrapper::LogError(c_prefix + "Nothing to pool: the template is not set", this);
        return;
    }
    // Creates the pool on first use. References into an unordered_map survive insertions, so this
    // one holds even if waking a copy adds other pools.
    Pool& pool = m_poolDic[key];
    // The count is a total: with 7 free and 10 asked for, three are made; with 10 or more free,
    // none.
    while (GetPoolCount(prefab) < count) {
        // MakeFreeInstance reports no failure, so an unchanged queue length is the sign of one;
        // without this test the loop would never end.
        const size_t before = pool.m_poolItems.size();
        MakeFreeInstance(prefab, key, pool);
        if (pool.m_poolItems.size() == before) return;  // the template cannot be copied
    }
}

void PoolManager::PoolPrefabAdditional(const PoolTemplate& prefab, int32_t count) {
    const int32_t key = prefab.GetInstanceID();
    if (key == 0) {
        DebugLogWrapper::LogError(c_prefix + "Nothing to pool: the template is not set", this);
        return;
    }
    Pool& pool = m_poolDic[key];
    for (int32_t i = 0; i < count; ++i) MakeFreeInstance(prefab, key, pool);
}

int32_t PoolManager::GetPoolCount(const PoolTemplate& prefab) const {
    const Pool* pool = GetPool(prefab.GetInstanceID());
    if (!pool) return 0;
    return static_cast<int32_t>(std::count_if(pool->m_poolItems.begin(), pool->m_poolItems.end(), Exists));
}

void PoolManager::MakeRoomUnder(engine::GameObject& parent, const PoolTemplate& prefab) const {
    // The free list's length, not a count of the instances still existing: taken at every shot,
    // and a little room too many costs nothing. Twice that, so a pool that grows or other children
    // joining do not make it grow in small steps.
    const Pool* pool = GetPool(prefab.GetInstanceID());
    const size_t free = pool ? pool->m_poolItems.size() : 0;
    // With 3 children and 10 free instances, room is reserved for 26.
    parent.ReserveChildren(2 * (parent.GetChildCount() + free));
}

int32_t PoolManager::GetAllCount(const PoolTemplate& prefab) const {
    const Pool* pool = GetPool(prefab.GetInstanceID());
    if (!pool) return 0;
    return static_cast<int32_t>(std::count_if(pool->m_poolItemsAll.begin(), pool->m_poolItemsAll.end(), Exists));
}

engine::GameObject* PoolManager::Take(const PoolTemplate& prefab, int32_t prefabInstanceId, bool reparent,
                                      bool activate) {
    if (prefabInstanceId == 0) {
        DebugLogWrapper::LogError(c_prefix + "Error - trying to pool with 0 prefabInstanceId!", this);
        // A missing id is logged, but the taking still goes ahead under the template's own id if
        // it has one.
        prefabInstanceId = prefab.GetInstanceID();
        if (prefabInstanceId == 0) return nullptr;
    }
    // Makes an empty pool if there is none, so filling ahead is optional.
    Pool& pool = m_poolDic[prefabInstanceId];
    engine::GameObject* instance = nullptr;
    // Instances destroyed while parked and not yet dropped from the list are passed over.
    while (!instance && !pool.m_poolItems.empty()) {
        engine::Handle<engine::GameObject> oldest = pool.m_poolItems.front();
        pool.m_poolItems.pop_front();
        if (Exists(oldest)) instance = oldest.Get();
    }
    if (!instance) {
        // A new instance skips the free queue and joins only the list of all instances, so a later
        // clear still finds it while it is handed out.
        instance = MakeInstance(prefab, prefabInstanceId, pool, nullptr);
        if (!instance) return nullptr;
        pool.m_poolItemsAll.emplace_back(instance);
    }
    instance->GetComponent<PooledObject>()->SetInPool(false);
    // Activation comes before the move, so whatever SetActive triggers still sees the old parent.
    // Without reparenting, a formerly parked instance stays under this object until the caller
    // moves it.
    if (activate) instance->SetActive(true);
    if (reparent) instance->GetTransform().SetParent(&ScenePoolParent()->GetTransform());
    return instance;
}

engine::GameObject* PoolManager::GetFromPool(const PoolTemplate& prefab, int32_t prefabInstanceId) {
    return Take(prefab, prefabInstanceId, true, true);
}

engine::GameObject* PoolManager::GetFromPoolSlow(const PoolTemplate& prefab) {
    return Take(prefab, prefab.GetInstanceID(), true, true);
}

engine::GameObject* PoolManager::GetFromPoolNoReparent(const PoolTemplate& prefab, int32_t prefabInstanceId) {
    return Take(prefab, prefabInstanceId, false, true);
}

engine::GameObject* PoolManager::GetFromPoolSlowNoReparent(const PoolTemplate& prefab) {
    return Take(prefab, prefab.GetInstanceID(), false, true);
}

engine::GameObject* PoolManager::GetFromPoolNoReparentNoSetActive(const PoolTemplate& prefab,
                                                                  int32_t prefabInstanceId) {
    return Take(prefab, prefabInstanceId, false, false);
}

void PoolManager::ReturnToPool(engine::GameObject* object) { Return(object, true); }

void PoolManager::ReturnToPoolDontDisable(engine::GameObject* object) { Return(object, false); }

// Has three outcomes besides parking: an object without a PooledObject is logged and left alone,
// one whose pool is gone or was cleared is destroyed, and one already parked is refused with an
// error.
void PoolManager::Return(engine::GameObject* object, bool disable) {
    PooledObject* pooled = object ? object->GetComponent<PooledObject>() : nullptr;
    if (!pooled) {
        DebugLogWrapper::Log("Trying to pool the unpoolable...", object);
        return;
    }
    Pool* pool = GetPool(pooled);
    if (!pool) {
        engine::Runtime::Current().Destroy(object);
        return;
    }
    if (pooled->IsInPool()) {
        DebugLogWrapper::LogError(c_prefix + object->GetName() + " was returned to its pool twice; ignored", object);
        return;
    }
    if (disable) object->SetActive(false);
    object->GetTransform().SetParent(&GetTransform());
    pooled->SetInPool(true);
    // Joins the back of the queue, so it is handed out again only after those already waiting.
    pool->m_poolItems.emplace_back(object);
}

// Takes the instance out of both lists without destroying it, so a later clear of the pool no
// longer reaches it.
void PoolManager::RevoveFromPool(int32_t prefabInstanceId, PooledObject* pooledObject) {
    Pool* pool = GetPool(prefabInstanceId);
    if (!pool || !pooledObject) return;
    engine::Handle<engine::GameObject> object(&pooledObject->GetGameObject());
    pool->m_poolItems.Remove(object);
    pool->m_poolItemsAll.erase(std::remove(pool->m_poolItemsAll.begin(), pool->m_poolItemsAll.end(), object),
                               pool->m_poolItemsAll.end());
}

void PoolManager::RefreshPool(const PoolTemplate& prefab) {
    Pool* pool = GetPool(prefab.GetInstanceID());
    if (!pool) return;
    // Only handles that no longer give an object go; one awaiting destruction stays until a later
    // refresh. The free queue is left alone, as Take passes over dead entries itself.
    pool->m_poolItemsAll.erase(std::remove_if(pool->m_poolItemsAll.begin(), pool->m_poolItemsAll.end(),
                                              [](const engine::Handle<engine::GameObject>& h) { return !h.Get(); }),
                               pool->m_poolItemsAll.end());
}

// The pool's entry stays in the map, because its raised version is what marks older instances as
// outdated.
void PoolManager::ClearPool(int32_t prefabInstanceId) {
    Pool* pool = GetPool(prefabInstanceId);
    if (!pool) return;
    ++pool->m_version;
    std::vector<engine::Handle<engine::GameObject>> all;
    // Both lists are emptied before anything is destroyed, so a call back into this pool during
    // the loop cannot disturb the vector being walked.
    all.swap(pool->m_poolItemsAll);
    pool->m_poolItems.clear();
    for (const engine::Handle<engine::GameObject>& instance : all)
        if (engine::GameObject* object = instance.Get()) engine::Runtime::Current().Destroy(object);
}

void PoolManager::ClearAllPools() {
    size_t instances = 0;
    for (auto& [key, pool] : m_poolDic) instances += pool.m_poolItemsAll.size();
    DebugLogWrapper::Log(c_prefix + "Clearing all pools: " + std::to_string(m_poolDic.size()) + " pools, " +
                             std::to_string(instances) + " instances",
                         this);
    // The keys are copied so that the map itself is not being walked while ClearPool runs.
    std::vector<int32_t> keys;
    keys.reserve(m_poolDic.size());
    for (const auto& entry : m_poolDic) keys.push_back(entry.first);
    for (int32_t key : keys) ClearPool(key);
    // The versions go with the entries, and a pool made later starts at 0 again. From then on the
    // destroy request tested in GetPool, not the version, keeps an older instance out.
    m_poolDic.clear();
    // Listeners hear of it from Update, not from within this call.
    m_poolsWereCleared = true;
}
