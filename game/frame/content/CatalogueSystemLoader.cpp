/*
 * Feeds catalogue items to their catalogues during start-up. Awake registers the component with
 * the system loader, which then calls StartLoad and, over the following frames, ContinueLoad until
 * IsLoadComplete is true. StartLoad picks the path, a bundle request or the item list, and
 * ContinueLoad follows it.
 */
#include "game/frame/content/CatalogueSystemLoader.h"

#include <filesystem>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/content/ContentBundleSource.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(CatalogueSystemLoader);

CatalogueSystemLoader::CatalogueSystemLoader() = default;
CatalogueSystemLoader::~CatalogueSystemLoader() = default;

void CatalogueSystemLoader::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_catalogueItemsToLoad", m_catalogueItemsToLoad);
    engine::Field(v, "m_assetBundle", m_assetBundle);
    engine::Field(v, "m_systemNameHint", m_systemNameHint);
    engine::Field(v, "m_allowEditorUpdate", m_allowEditorUpdate);
    engine::Field(v, "m_editorFilePath", m_editorFilePath);
    engine::Field(v, "m_reliesOnSystems", m_reliesOnSystems);
}

void CatalogueSystemLoader::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

std::vector<LoadableSystem*> CatalogueSystemLoader::GetDependencies() {
    std::vector<LoadableSystem*> dependencies;
    for (const auto& other : m_reliesOnSystems) dependencies.push_back(other.Get());
    dependencies.push_back(ContentBundleSource::Find());
    return dependencies;
}

void CatalogueSystemLoader::StartLoad() {
    if (!m_assetBundle.empty()) {
        if (ContentBundleSource* bundles = ContentBundleSource::Find()) {
            // A null request leaves the flag unset, so a bundle the source does not know falls
            // back to the item list.
            if (auto request = bundles->RequestCatalogueAssets(m_assetBundle)) {
                m_request = std::move(request);
                m_isAssetBundlePath = true;
            }
        }
    }
    m_isFinished = false;
}

void CatalogueSystemLoader::ContinueLoad() {
    if (m_isAssetBundlePath)
        ContinueBundlePath();
    else
        ContinueListPath();
}

void CatalogueSystemLoader::ContinueBundlePath() {
    if (!m_request->IsDone()) return;
    // Assets of other types give a null cast and are passed over.
    for (engine::Asset* asset : m_request->GetAssets())
        if (auto* item = dynamic_cast<CatalogueAsset*>(asset)) item->AddToCatalogue();
    m_isFinished = true;
}

void CatalogueSystemLoader::ContinueListPath() {
    int32_t count = static_cast<int32_t>(m_catalogueItemsToLoad.size());
    // One item per call: with three items the third call raises the index to 3 and finishes at
    // once, and an empty list finishes on the first call.
    if (m_loadingIndex < count) {
        if (CatalogueAsset* item = m_catalogueItemsToLoad[m_loadingIndex])
            item->AddToCatalogue();
        else
            DebugLogWrapper::LogError(GetName() + ": no item at index " + std::to_string(m_loadingIndex), this);
        // The index moves on after an empty entry too, so a gap costs one call but cannot stall
        // start-up.
        ++m_loadingIndex;
    }
    if (m_loadingIndex >= count) m_isFinished = true;
}

void CatalogueSystemLoader::DoScenePostProcess() {
    if (m_assetBundle.empty()) return;
    std::filesystem::path built = engine::Application::GetStreamingAssetsPath() / "BIAB" / m_assetBundle;
    std::error_code error;
    // The list is cleared only when the bundle file is really there; otherwise it stays as the
    // fallback. With the error_code overload a failed check reads as not existing instead of
    // throwing.
    if (!std::filesystem::exists(built, error)) return;
    DebugLogWrapper::Log("[BUILD] Clearing CSOs to use AB: " + m_assetBundle);
    m_catalogueItemsToLoad.clear();
}
