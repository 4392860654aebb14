/*
 * Queues pack names in StartLoad, then empties the queue with routines that fetch a pack from the
 * service and pass its bundle to the bundle manager. The routines share the queue and two
 * counters. Loading is done when as many packs have been answered as were queued, whether or not a
 * bundle came, so a failed pack is logged and does not hold up start-up.
 */
#include "game/frame/content/AssetPackManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetBundleManager.h"
#include "game/frame/content/AssetPackService.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(AssetPackManager);

namespace {
const std::string c_prefix = "[AssetPackManager] ";
}  // namespace

bool AssetPackManager::s_enabled = false;

void AssetPackManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_installtimeAssetPackNameList", m_installtimeAssetPackNameList);
    engine::Field(v, "m_fastfallowAssetPackNameList", m_fastfallowAssetPackNameList);
}

void AssetPackManager::SetPackNames(std::vector<std::string> installTime, std::vector<std::string> fastFollow) {
    m_installtimeAssetPackNameList = std::move(installTime);
    m_fastfallowAssetPackNameList = std::move(fastFollow);
}

void AssetPackManager::Awake() {
    // With the switch off it does not register, so the system loader does not drive it.
    if (!IsEnabled()) return;
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

void AssetPackManager::StartLoad() {
    DebugLogWrapper::Log(c_prefix + "Loading asset bundles from asset packs", this);
    m_totalItemsToLoad = 0;
    m_currentItemsLoaded = 0;
    m_assetBundleQueue.clear();
    for (const std::string& pack : m_fastfallowAssetPackNameList) {
        m_assetBundleQueue.push_back(pack);
        ++m_totalItemsToLoad;
    }
    for (const std::string& pack : m_installtimeAssetPackNameList) {
        // Install-time packs are queued only if the service reports them downloaded, so without a
        // service they drop out silently. Fast-follow packs are queued regardless and then fail
        // one by one with an error.
        if (!m_service || !m_service->IsPackDownloaded(pack)) continue;
        m_assetBundleQueue.push_back(pack);
        ++m_totalItemsToLoad;
    }
    // With nothing queued CountAnswered would not run, so completion has to be set here.
    if (m_totalItemsToLoad == 0) m_isDoneLoading = true;
}

// Repeated calls overlap: a new routine may start while earlier ones still wait. One that finds
// the queue empty ends at once.
void AssetPackManager::ContinueLoad() { StartRoutine(RetrieveQueuedPacks()); }

engine::Routine AssetPackManager::RetrieveQueuedPacks() {
    while (!m_assetBundleQueue.empty()) {
        // Copied and popped before the wait below, so no other routine can take the same queue
        // entry in the meantime.
        const std::string pack = m_assetBundleQueue.front();
        m_assetBundleQueue.pop_front();
        DebugLogWrapper::Log(c_prefix + "Retrieving asset pack: " + pack, this);
        std::shared_ptr<AssetPackRetrieval> retrieval = m_service ? m_service->RetrieveAssetBundleAsync(pack) : nullptr;
        if (!retrieval) {
            DebugLogWrapper::LogError(c_prefix + "No asset-pack service to retrieve " + pack + " from", this);
            // A pack that cannot be requested still counts, or the total would not be reached and
            // loading would not end.
            CountAnswered();
            continue;
        }
        {
            engine::WaitAsync retrieved(*retrieval);
            co_await retrieved;
        }
        if (int32_t error = retrieval->GetError()) {
            DebugLogWrapper::LogError(
                c_prefix + "Could not retrieve asset pack " + pack + ": error " + std::to_string(error), this);
        } else if (std::unique_ptr<AssetBundle> bundle = retrieval->TakeAssetBundle()) {
            if (AssetBundleManager* bundles = AssetBundleManager::Instance())
                bundles->AddAssetBundle(pack, std::move(bundle));
            else
                DebugLogWrapper::LogError(c_prefix + "No bundle manager to hand " + pack + " to", this);
        } else {
            DebugLogWrapper::LogError(c_prefix + "Asset pack " + pack + " arrived without a bundle", this);
        }
        // Comes after the hand-over, so the last bundle is already with the manager when loading
        // is reported done.
        CountAnswered();
    }
}

void AssetPackManager::CountAnswered() {
    ++m_currentItemsLoaded;
    // With three packs of which one fails, the count still goes 1, 2, 3 and the third answer
    // completes the load.
    if (m_currentItemsLoaded != m_totalItemsToLoad) return;
    DebugLogWrapper::Log(c_prefix + "All asset bundles loaded from asset packs", this);
    m_isDoneLoading = true;
}
