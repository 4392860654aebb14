// Object pools, one per template, keyed by the template's instance id. Instances are inactive
// copies of the template parked under the pool manager's object, handed out activated (under the
// current scene's "LocalScenePool" object, which goes with the scene) and returned later, once per
// taking. Clearing a pool destroys every instance it made, free or handed out; every scene change
// clears all pools and forgets them, and an instance made before a clear is destroyed, not
// pooled, when it comes back.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/frame/pools/PoolFreeQueue.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/frame/startup/SceneChangeServices.h"
#include "game/frame/core/Singleton.h"

class PooledObject;

class PoolManager : public OstervaineCommon::Singleton<PoolManager>, public IObjectPoolClearing {
public:
    static constexpr const char* c_scenePoolName = "LocalScenePool";

    struct Pool {
        int32_t m_version = 0;
        PoolFreeQueue m_poolItems;                                       // free, oldest first
        std::vector<engine::Handle<engine::GameObject>> m_poolItemsAll;  // free and handed out
    };

    PoolManager();
    ~PoolManager() override;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Makes instances until the pool holds `count` free ones.
    void PoolPrefab(const PoolTemplate& prefab, int32_t count);
    // Makes `count` more instances, whatever the pool holds.
    void PoolPrefabAdditional(const PoolTemplate& prefab, int32_t count);
    // Free instances of the template's pool; 0 without a pool.
    int32_t GetPoolCount(const PoolTemplate& prefab) const;
    // Room under `parent` for every free instance of the template's pool as well as its children
    // now: a user that moves the instances it takes under one object then never grows its list
    // of children in play, however many it has out at once.
    void MakeRoomUnder(engine::GameObject& parent, const PoolTemplate& prefab) const;

    // The oldest free instance (a new one when none is free), activated, under "LocalScenePool".
    engine::GameObject* GetFromPool(const PoolTemplate& prefab, int32_t prefabInstanceId);
    engine::GameObject* GetFromPoolSlow(const PoolTemplate& prefab);
    engine::GameObject* GetFromPoolNoReparent(const PoolTemplate& prefab, int32_t prefabInstanceId);
    engine::GameObject* GetFromPoolSlowNoReparent(const PoolTemplate& prefab);
    engine::GameObject* GetFromPoolNoReparentNoSetActive(const PoolTemplate& prefab, int32_t prefabInstanceId);

    // Gives an instance back, deactivated. A second return of an instance already in its pool is
    // refused: it would later be handed to two users.
    void ReturnToPool(engine::GameObject* object);
    void ReturnToPoolDontDisable(engine::GameObject* object);
    void RevoveFromPool(int32_t prefabInstanceId, PooledObject* pooledObject);
    // Drops the instances that no longer exist from the pool's list of all instances.
    void RefreshPool(const PoolTemplate& prefab);
    void ClearPool(int32_t prefabInstanceId);
    void ClearAllPools() override;

    // Fired on the first frame after ClearAllPools.
    engine::Event<> PoolsWereCleared;

    // All instances of the template's pool, free or handed out, that still exist.
    int32_t GetAllCount(const PoolTemplate& prefab) const;
    engine::GameObject* GetScenePoolObject() const { return m_scenePoolObjects.Get(); }

private:
    engine::GameObject* Take(const PoolTemplate& prefab, int32_t prefabInstanceId, bool reparent, bool activate);
    void Return(engine::GameObject* object, bool disable);
    void MakeFreeInstance(const PoolTemplate& prefab, int32_t key, Pool& pool);
    engine::GameObject* MakeInstance(const PoolTemplate& prefab, int32_t key, const Pool& pool,
                                     engine::GameObject* parent);
    Pool* GetPool(int32_t prefabInstanceId);
    const Pool* GetPool(int32_t prefabInstanceId) const;
    Pool* GetPool(PooledObject* pooledObject);
    engine::GameObject* ScenePoolParent();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);

    std::unordered_map<int32_t, Pool> m_poolDic;
    bool m_poolsWereCleared = false;
    engine::Handle<engine::GameObject> m_scenePoolObjects;
    engine::SubscriptionId m_sceneLoadedSubscription = 0;
};
