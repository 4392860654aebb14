/*
 * Turns configured bundle names into a queue of paths and drains it in small steps: a ContinueLoad
 * call checks the bundle in flight, starts the next one, or marks the load complete. StartLoad
 * must run first, since it fills the queue. After Awake the steps are driven by the system loader,
 * or in manual mode by the manager's own routine. Bundles loaded here and bundles handed in by
 * other systems both end in Keep. Completion is held in the object and in a flag shared through
 * the runtime's services.
 */
#include "game/frame/content/AssetBundleManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetPackManager.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(AssetBundleManager);

namespace {

const std::string c_prefix = "[AssetBundleManager] ";

// Whether the built-in bundles were loaded once. Remembered per runtime: the game has one for
// the whole process, tests make many.
struct BuiltInLoadState {
    bool loadIsDone = false;
};

// Returns a reference so that MarkComplete can write through it. With no current services the
// static is set back to false on each call, so a completion written there is forgotten by the next
// call and m_done alone carries it.
bool& LoadIsDone() {
    engine::RuntimeServices* services = engine::RuntimeServices::Current();
    if (!services) {
        static BuiltInLoadState none;
        none.loadIsDone = false;
        return none.loadIsDone;
    }
    return services->Get<BuiltInLoadState>().loadIsDone;
}

}  // namespace

void AssetBundleManager::PlatformConfiguration::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_builtInStreamingAssetBundles", m_builtInStreamingAssetBundles);
}

// Defaulted here and not in the header, where AssetBundle is only declared: destroying the map's
// unique_ptrs needs the full type.
AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_platformSpecificBuiltIns", m_platformSpecificBuiltIns);
    engine::Field(v, "m_manualLoad", m_manualLoad);
}

void AssetBundleManager::Awake() {
    // Read once and kept: flipping the switch after Awake no longer changes StartLoad or
    // ContinueLoad, though GetDependencies asks it afresh.
    if (AssetPackManager::IsEnabled()) m_skipLoadingAssetBundles = true;
    // A manual manager must not register, or the system loader and ManualLoad would both step the
    // same queue.
    if (m_manualLoad || LoadIsDone()) return;
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

void AssetBundleManager::Start() {
    if (m_manualLoad) StartRoutine(ManualLoad());
}

engine::Routine AssetBundleManager::ManualLoad() {
    StartLoad();
    // If the run's load is already done, the loop is passed over and the scene is loaded at once.
    while (!IsLoadComplete()) {
        co_await engine::NextFrame();
        ContinueLoad();
    }
    engine::Runtime::Current().LoadScene("InitialLoad", engine::LoadSceneMode::Single);
}

bool AssetBundleManager::IsLoadComplete() { return m_done || LoadIsDone(); }

std::vector<LoadableSystem*> AssetBundleManager::GetDependencies() {
    if (!AssetPackManager::IsEnabled()) return {};
    return {AssetPackManager::Instance()};
}

void AssetBundleManager::StartLoad() {
    // Returns without completing; the next ContinueLoad does that, so a skipped load logs this
    // warning twice.
    if (m_skipLoadingAssetBundles) {
        DebugLogWrapper::LogWarning(c_prefix + "Skipping loading asset bundles", this);
        return;
    }
    const std::filesystem::path streaming = engine::Application::GetStreamingAssetsPath();
    for (const PlatformConfiguration& configuration : m_platformSpecificBuiltIns) {
        for (const std::string& name : configuration.m_builtInStreamingAssetBundles) {
            std::filesystem::path path = streaming.generic_string() + "/" + name;
            DebugLogWrapper::Log(c_prefix + "Loading AssetBundle: " + path.generic_string(), this);
            // The path is logged before this test, so a missing bundle still shows in the log but
            // takes no loading step.
            if (AssetBundle::Exists(path)) m_toLoad.push_back(path);
        }
    }
}

void AssetBundleManager::ContinueLoad() {
    if (m_skipLoadingAssetBundles) {
        DebugLogWrapper::LogWarning(c_prefix + "Skipping loading asset bundles", this);
        MarkComplete();
        return;
    }
    // The bundle in flight is dealt with before the queue, which keeps loading to one at a time.
    if (m_currentlyLoadingBundle) {
        if (!m_currentlyLoadingBundle->IsDone()) return;
        std::unique_ptr<AssetBundle> bundle = m_currentlyLoadingBundle->TakeAssetBundle();
        // A bundle folder that is there but cannot be read: start-up goes on without it.
        if (!bundle) {
            DebugLogWrapper::LogError(
                c_prefix + "Could not load AssetBundle: " + m_currentlyLoadingBundle->GetPath().generic_string(), this);
        } else {
            DebugLogWrapper::Log(c_prefix + "Finish Load: " + bundle->GetName() + " (" +
                                     std::to_string(bundle->GetAllAssetNames().size()) + " assets)",
                                 this);
            // Copied before the move: the order in which call arguments are evaluated is not
            // fixed, so reading the name inside the call could touch a pointer already moved from.
            const std::string name = bundle->GetName();
            Keep(name, std::move(bundle));
        }
        // Frees the slot after success and failure alike. The next bundle waits for the next call,
        // so two bundles that are each ready when first checked take five calls: start, finish,
        // start, finish, complete.
        m_currentlyLoadingBundle.reset();
        return;
    }
    if (!m_toLoad.empty()) {
        std::filesystem::path path = m_toLoad.front();
        m_toLoad.erase(m_toLoad.begin());
        DebugLogWrapper::Log(c_prefix + "Start Load: " + path.generic_string(), this);
        m_currentlyLoadingBundle = AssetBundle::LoadFromFileAsync(path);
        return;
    }
    MarkComplete();
}

void AssetBundleManager::MarkComplete() {
    // The shared flag tells managers created later in this runtime; m_done covers this one when
    // there are no services.
    LoadIsDone() = true;
    m_done = true;
}

std::shared_ptr<CatalogueAssetRequest> AssetBundleManager::RequestCatalogueAssets(const std::string& bundleName) {
    AssetBundle* bundle = GetAssetBundle(bundleName);
    if (!bundle) return nullptr;
    return bundle->LoadAllAssetsAsync(typeid(CatalogueAsset));
}

// The map keeps ownership. Keep neither replaces nor removes an entry, so the pointer holds for as
// long as the manager lives.
AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& assetBundle) const {
    auto it = m_assetBundles.find(assetBundle);
    return it == m_assetBundles.end() ? nullptr : it->second.get();
}

void AssetBundleManager::AddAssetBundle(const std::string& assetBundleName, std::unique_ptr<AssetBundle> bundle) {
    DebugLogWrapper::Log(c_prefix + "Adding AssetBundle from other system: " + assetBundleName, this);
    // Refused here so that the map holds no null entry, and nullptr from GetAssetBundle can only
    // mean an unknown name.
    if (!bundle) {
        DebugLogWrapper::LogError(c_prefix + "No bundle to add under " + assetBundleName, this);
        return;
    }
    Keep(assetBundleName, std::move(bundle));
}

void AssetBundleManager::Keep(const std::string& name, std::unique_ptr<AssetBundle> bundle) {
    // A bundle configured twice, or a pack listed in both asset-pack lists, must not stop start-up.
    if (m_assetBundles.count(name)) {
        DebugLogWrapper::LogWarning(c_prefix + "Already holding an AssetBundle named " + name + "; keeping the first",
                                    this);
        // The second bundle is destroyed with the parameter, while pointers already given out to
        // the first stay good.
        return;
    }
    m_assetBundles.emplace(name, std::move(bundle));
}
