/*
 * Registers with the system loader in Awake, then works through StartLoad and repeated
 * ContinueLoad calls until m_isFinished is set. StartLoad must come first, because it decides
 * whether ContinueLoad waits for a bundle request or goes straight to the list already held. Two
 * indices keep the place between calls: one for the loader, one for the item within it.
 * DoScenePostProcess can empty the scene's list beforehand, leaving the bundle to supply the
 * loaders.
 */
#include "game/frame/content/LoadDLCCatalogueRolled.h"

#include <filesystem>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetBundleManager.h"
#include "game/frame/content/CatalogueSystemLoader.h"
#include "game/frame/content/DLCCatalogueLoader.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(LoadDLCCatalogueRolled);

void LoadDLCCatalogueRolled::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_dlcCatalogueLoader", m_dlcCatalogueLoader);
    engine::Field(v, "m_dependsOnSystems", m_dependsOnSystems);
    engine::Field(v, "m_assetBundle", m_assetBundle);
}

void LoadDLCCatalogueRolled::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

std::vector<LoadableSystem*> LoadDLCCatalogueRolled::GetDependencies() {
    std::vector<LoadableSystem*> dependencies;
    for (const auto& system : m_dependsOnSystems) dependencies.push_back(system.Get());
    return dependencies;
}

void LoadDLCCatalogueRolled::StartLoad() {
    // Each early return leaves m_isAssetBundlePath false, so ContinueLoad walks the scene's list
    // without waiting.
    if (m_assetBundle.empty()) return;
    AssetBundleManager* manager = AssetBundleManager::Instance();
    AssetBundle* bundle = manager ? manager->GetAssetBundle(m_assetBundle) : nullptr;
    if (!bundle) return;
    m_loadedBundle = bundle;
    m_request = bundle->LoadAllAssetsAsync(typeid(engine::Asset));
    m_isAssetBundlePath = true;
}

void LoadDLCCatalogueRolled::ContinueLoad() {
    if (m_isAssetBundlePath) {
        // Wait for the bundle, so no item enters twice (once from the scene's list, once from the bundle's).
        if (!m_request || !m_request->IsDone()) return;
        std::vector<DLCCatalogueLoader*> fromBundle;
        for (engine::Asset* asset : m_request->GetAssets())
            if (auto* loader = dynamic_cast<DLCCatalogueLoader*>(asset)) fromBundle.push_back(loader);
        // A bundle without catalogue loaders leaves the scene's list in place.
        if (!fromBundle.empty()) m_dlcCatalogueLoader = std::move(fromBundle);
        // Clearing the flag makes the swap happen once; later calls go straight to the walk.
        m_isAssetBundlePath = false;
        m_request.reset();
    }
    const auto count = static_cast<int32_t>(m_dlcCatalogueLoader.size());
    while (m_catalogueIndex < count) {
        DLCCatalogueLoader* loader = m_dlcCatalogueLoader[static_cast<size_t>(m_catalogueIndex)];
        // If a loader answers false for 0, 1 and 2 and true for 3, three calls end at the return
        // below; the fourth resets the sub-index and asks the next loader for 0 at once. A null
        // entry counts as done and costs no frame.
        const bool done = !loader || loader->LoadIsDone(m_subIndex);
        ++m_subIndex;
        if (!done) return;  // one item entered this frame
        ++m_catalogueIndex;
        m_subIndex = 0;
    }
    // An empty list gets here on the first walk, so the step still completes.
    m_isFinished = true;
}

void LoadDLCCatalogueRolled::DoScenePostProcess() {
    if (m_assetBundle.empty()) return;
    const std::filesystem::path built = engine::Application::GetStreamingAssetsPath() / "BIAB" / m_assetBundle;
    // With the error code, a failed file check reports false instead of throwing, and the scene's
    // list is kept.
    std::error_code error;
    if (!std::filesystem::exists(built, error)) return;
    DebugLogWrapper::Log("[BUILD] Clearing CSOs to use AB: " + m_assetBundle);
    // From here on the items depend on StartLoad getting the bundle from the manager.
    m_dlcCatalogueLoader.clear();
}
