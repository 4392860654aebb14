// A start-up step that enters the catalogue items of downloadable-content catalogue loaders, one
// item per frame. With a content bundle named it waits for the bundle's loaders and walks those
// instead of the ones set in the scene (when the bundle holds any).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/activation/ScenePostProcessable.h"

class AssetBundle;
class CatalogueAssetRequest;
class CatalogueSystemLoader;
class DLCCatalogueLoader;

class LoadDLCCatalogueRolled : public ScenePostProcessable, public LoadableSystem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void DoScenePostProcess() override;

    bool IsLoadComplete() override { return m_isFinished; }
    void StartLoad() override;
    void ContinueLoad() override;
    std::string GetName() override { return "[DLCCatalogueLoader]"; }
    std::vector<LoadableSystem*> GetDependencies() override;

    void SetLoaders(std::vector<DLCCatalogueLoader*> loaders) { m_dlcCatalogueLoader = std::move(loaders); }

private:
    std::vector<DLCCatalogueLoader*> m_dlcCatalogueLoader;
    std::vector<engine::Handle<CatalogueSystemLoader>> m_dependsOnSystems;
    std::string m_assetBundle;
    int32_t m_catalogueIndex = 0;
    int32_t m_subIndex = 0;
    bool m_isAssetBundlePath = false;
    AssetBundle* m_loadedBundle = nullptr;  // held by the bundle manager
    std::shared_ptr<CatalogueAssetRequest> m_request;
    bool m_isFinished = false;
};
