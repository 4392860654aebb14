// The start-up step that feeds catalogue items to their catalogues: every catalogue asset of a
// content bundle at once, or the items of its list one per frame when it has no bundle. Loaders it
// relies on, and the content bundle loader, run first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/activation/ScenePostProcessable.h"

class CatalogueAsset;
class CatalogueAssetRequest;

class CatalogueSystemLoader : public ScenePostProcessable, public LoadableSystem {
public:
    CatalogueSystemLoader();
    ~CatalogueSystemLoader() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsLoadComplete() override { return m_isFinished; }
    void StartLoad() override;
    void ContinueLoad() override;
    std::string GetName() override { return "CatalogueLoader:" + m_systemNameHint; }
    std::vector<LoadableSystem*> GetDependencies() override;

    // A build whose bundle carries the items ships without the list.
    void DoScenePostProcess() override;

    // Editor-side settings.
    const std::string& GetAssetBundleName() const { return m_assetBundle; }
    void SetItems(std::vector<CatalogueAsset*> items) { m_catalogueItemsToLoad = std::move(items); }
    bool CanEditorUpdate() const { return m_allowEditorUpdate; }
    const std::string& GetEditorFilePath() const { return m_editorFilePath; }

private:
    void ContinueBundlePath();
    void ContinueListPath();

    std::vector<CatalogueAsset*> m_catalogueItemsToLoad;
    std::string m_assetBundle;
    std::string m_systemNameHint;
    bool m_allowEditorUpdate = false;
    std::string m_editorFilePath;
    std::vector<engine::Handle<CatalogueSystemLoader>> m_reliesOnSystems;
    bool m_isFinished = false;
    int32_t m_loadingIndex = 0;
    bool m_isAssetBundlePath = false;
    std::shared_ptr<CatalogueAssetRequest> m_request;
};
