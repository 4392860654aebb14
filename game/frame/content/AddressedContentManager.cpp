/*
 * Loads templates by reference and holds the handles that keep them wanted, in separate lists for
 * queued, current, previous and permanent content. References are queued, then one run of the load
 * coroutine moves the current entries to the previous list and loads the queue as the new current
 * content. The old content therefore stays loaded until UnloadPreviousAssets is called. Permanent
 * entries are registered one at a time and take no part in that rotation.
 */
#include "game/frame/content/AddressedContentManager.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/content/AddressedContentLayer.h"
#include "game/frame/content/ContentLibraryAddressedLayer.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(AddressedContentManager);

AddressedContentManager::AddressedContentManager() : m_layer(std::make_shared<ContentLibraryAddressedLayer>()) {}

AddressedContentManager::~AddressedContentManager() = default;

// A null layer brings back the default one. Handles are released through whichever layer is set at
// that time, so change it before the first load.
void AddressedContentManager::SetContentLayer(std::shared_ptr<AddressedContentLayer> layer) {
    m_layer = layer ? std::move(layer) : std::make_shared<ContentLibraryAddressedLayer>();
}

// Matches by the address of the reference, not its GUID, so callers must ask with the same object
// they queued. The result points into the list and holds only until the list changes.
const AddressedContentManager::Entry* AddressedContentManager::Find(const Entries& entries, const AssetReference* key) {
    auto it = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.key == key; });
    return it == entries.end() ? nullptr : &*it;
}

void AddressedContentManager::Release(Entry& entry) {
    if (!entry.handle) return;
    DebugLogWrapper::Log("Release Asset: " + entry.reference.ToString(), this);
    m_layer->Release(entry.handle);
    // Dropping the handle makes a second call on this entry return early, so the layer is asked to
    // release it once.
    entry.handle.reset();
}

void AddressedContentManager::QueueLoadAsset(const AssetReference* reference) {
    if (!reference) {
        DebugLogWrapper::LogError("QueueLoadAsset assetReference is null", this);
        return;
    }
    if (!reference->RuntimeKeyIsValid()) {
        DebugLogWrapper::LogError("QueueLoadAsset assetReference has no assetGUID", this);
        return;
    }
    if (Find(m_toLoadQueue, reference)) {
        DebugLogWrapper::LogError("QueueLoadAsset assetReference is already queued", this);
        return;
    }
    // The address serves as the key, while the copy of the reference is what later gets loaded and
    // logged.
    m_toLoadQueue.push_back(Entry{reference, *reference, nullptr});
}

engine::Routine AddressedContentManager::LoadQueueAssetsCoroutine() {
    // The previous content may still hold a reference when two loads ran without a release
    // between them: that older load is released, not overwritten and lost.
    for (Entry& current : m_handles) {
        auto previous = std::find_if(m_previousHandles.begin(), m_previousHandles.end(),
                                     [&](const Entry& e) { return e.key == current.key; });
        // Take a reference loaded in three runs with no release between: run 2 moves load 1 to the
        // previous list, then run 3 releases load 1 and puts load 2 in its place.
        if (previous != m_previousHandles.end()) {
            Release(*previous);
            *previous = std::move(current);
        } else {
            m_previousHandles.push_back(std::move(current));
        }
    }
    m_handles.clear();

    // References queued while these load wait for the next load.
    std::vector<Entry> queue;
    // Swapping empties the member queue before any wait, so a reference can be queued again while
    // this run is still loading.
    queue.swap(m_toLoadQueue);
    for (Entry& entry : queue) {
        DebugLogWrapper::Log("Load Asset Async: " + entry.reference.ToString(), this);
        // Every load is started before the first wait, so they run side by side and the loop below
        // only waits for the slowest.
        entry.handle = m_layer->LoadAssetAsync(entry.reference);
        m_handles.push_back(entry);
    }

    engine::Handle<AddressedContentManager> self(this);
    // An index is used because m_handles can change during a wait, which would invalidate an
    // iterator.
    for (size_t i = 0; i < m_handles.size(); ++i) {
        // This share keeps the operation alive through the wait even if its entry is unloaded
        // meanwhile.
        std::shared_ptr<AddressedLoadOperation> handle = m_handles[i].handle;
        if (!handle) continue;
        {
            engine::WaitAsync loaded(*handle);
            co_await loaded;
        }
        // The component may have been destroyed during the wait; no member may be touched before
        // this check.
        if (!self) co_return;
        if (handle->GetStatus() == AddressedLoadOperation::Status::Succeeded && handle->GetResult())
            DebugLogWrapper::Log("Load Asset Success: " + handle->GetResult()->GetName(), this);
        else
            DebugLogWrapper::LogWarning("Load Asset Failed: " + handle->GetErrorMessage(), this);
    }
}

// Looks only at the current content: a reference that is merely queued, still loading, failed or
// already moved to the previous list gives nullptr.
engine::Template* AddressedContentManager::GetPrefab(const AssetReference* reference) const {
    if (!reference) {
        DebugLogWrapper::Log("Get loaded prefab: ", this);
        DebugLogWrapper::LogError("Get loaded prefab is null", this);
        return nullptr;
    }
    DebugLogWrapper::Log("Get loaded prefab: " + reference->ToString(), this);
    const Entry* entry = Find(m_handles, reference);
    if (!entry || !entry->handle || entry->handle->GetStatus() != AddressedLoadOperation::Status::Succeeded)
        return nullptr;
    return entry->handle->GetResult();
}

void AddressedContentManager::UnloadAsset(const AssetReference* reference) {
    auto it =
        std::find_if(m_handles.begin(), m_handles.end(), [reference](const Entry& e) { return e.key == reference; });
    if (it == m_handles.end()) return;
    // Released before the erase, since dropping the entry alone would not tell the layer.
    Release(*it);
    m_handles.erase(it);
}

void AddressedContentManager::UnloadPreviousAssets() {
    DebugLogWrapper::Log("Unload previous assets: " + std::to_string(m_previousHandles.size()), this);
    for (Entry& entry : m_previousHandles) Release(entry);
    m_previousHandles.clear();
}

// Returns at once for an asset already loaded, and otherwise waits for its load to end.
engine::Routine AddressedContentManager::RegisterAndLoadAsset(const AssetReference* reference) {
    if (!reference) {
        DebugLogWrapper::LogError("RegisterAndLoadAsset assetReference is null", this);
        co_return;
    }
    if (!reference->RuntimeKeyIsValid()) {
        DebugLogWrapper::LogError("RegisterAndLoadAsset assetReference has no assetGUID", this);
        co_return;
    }
    // Copied so that the log after the wait doesn't depend on the reference still existing.
    const std::string id = reference->GetAssetGUID();
    std::shared_ptr<AddressedLoadOperation> handle;
    if (const Entry* held = Find(m_permanentHandles, reference)) {
        DebugLogWrapper::Log("RegisterAndLoadAsset: Asset already registered: " + id, this);
        handle = held->handle;
        if (handle->IsValid() && handle->GetStatus() == AddressedLoadOperation::Status::Succeeded) {
            DebugLogWrapper::Log("RegisterAndLoadAsset: Asset already loaded: " + id, this);
            co_return;
        }
    } else {
        DebugLogWrapper::Log("RegisterAndLoadAsset: Registering new asset: " + id, this);
        handle = m_layer->LoadAssetAsync(*reference);
        // Stored before the wait, so a second call during the load finds this entry and waits on
        // the same operation instead of starting another.
        m_permanentHandles.push_back(Entry{reference, *reference, handle});
    }
    engine::Handle<AddressedContentManager> self(this);
    {
        engine::WaitAsync loaded(*handle);
        co_await loaded;
    }
    if (!self) co_return;
    DebugLogWrapper::Log("RegisterAndLoadAsset: Asset loaded: " + id, this);
}

engine::Template* AddressedContentManager::GetPermanentPrefab(const AssetReference* reference) const {
    if (!reference) {
        DebugLogWrapper::Log("Get loaded permanent prefab: ", this);
        DebugLogWrapper::LogError("Get loaded permanent prefab is null", this);
        return nullptr;
    }
    DebugLogWrapper::Log("Get loaded permanent prefab: " + reference->ToString(), this);
    const Entry* entry = Find(m_permanentHandles, reference);
    if (!entry || !entry->handle) return nullptr;
    // GetResult is checked as well as the status, because a handle made invalid keeps its
    // Succeeded status but gives no template.
    if (entry->handle->GetStatus() == AddressedLoadOperation::Status::Succeeded && entry->handle->GetResult())
        return entry->handle->GetResult();
    DebugLogWrapper::Log("Get Permanent Prefab Failed: " + entry->reference.GetAssetGUID() +
                             " status: " + AddressedLoadOperation::StatusName(entry->handle->GetStatus()),
                         this);
    return nullptr;
}
