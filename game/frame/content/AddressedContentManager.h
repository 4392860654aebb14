// Addressed templates in two lifetimes. Scene content: references queued for the coming scene
// load together while the scene changes (the scene loader runs the load routine, loads the scene,
// then releases the previous scene's content), so two scenes' content overlaps during a change.
// Permanent content: references registered once and held for the manager's life. Loads are kept
// per reference object; every handle is released exactly once.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/frame/content/AssetReference.h"
#include "game/frame/startup/SceneChangeServices.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Template;
}

class AddressedContentLayer;
class AddressedLoadOperation;

class AddressedContentManager : public OstervaineCommon::Singleton<AddressedContentManager>,
                                public ISceneContentLoading {
public:
    AddressedContentManager();
    ~AddressedContentManager() override;

    // Queues a reference for the next load; refuses none, an empty identifier and a repeat.
    void QueueLoadAsset(const AssetReference* reference);
    // Moves the current content to the previous content, then loads the queue; callers wait for it.
    engine::Routine LoadQueueAssetsCoroutine();
    // The loaded template of a current reference, or nullptr.
    engine::Template* GetPrefab(const AssetReference* reference) const;
    // Releases a current reference's load.
    void UnloadAsset(const AssetReference* reference);
    // Releases every load of the previous content.
    void UnloadPreviousAssets() override;
    // Loads a reference as permanent content (once per reference).
    engine::Routine RegisterAndLoadAsset(const AssetReference* reference);
    engine::Template* GetPermanentPrefab(const AssetReference* reference) const;

    engine::Routine LoadQueuedContent() override { return LoadQueueAssetsCoroutine(); }

    // The layer loads go through: the content library's unless set.
    void SetContentLayer(std::shared_ptr<AddressedContentLayer> layer);

    size_t GetQueuedCount() const { return m_toLoadQueue.size(); }
    size_t GetCurrentCount() const { return m_handles.size(); }
    size_t GetPreviousCount() const { return m_previousHandles.size(); }

private:
    // A reference (by identity, with a copy for the log lines) and its load.
    struct Entry {
        const AssetReference* key = nullptr;
        AssetReference reference;
        std::shared_ptr<AddressedLoadOperation> handle;
    };
    using Entries = std::vector<Entry>;

    static const Entry* Find(const Entries& entries, const AssetReference* key);
    void Release(Entry& entry);

    std::vector<Entry> m_toLoadQueue;  // without handles
    Entries m_handles;
    Entries m_previousHandles;
    Entries m_permanentHandles;
    std::shared_ptr<AddressedContentLayer> m_layer;
};
