// "Asset Bundle Loader": loads the game's built-in content bundles from the streaming folder, one
// at a time in the configured order, while the game starts, and keeps them by bundle name for the
// catalogue and audio loaders. A configured bundle that is not there is passed over. With the
// asset-pack switch on it loads nothing itself and keeps the bundles the asset-pack loader hands
// over. Completion is remembered for the run: a manager created again later (its scene loaded
// again) registers nothing and is complete at once, and holds no bundles.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "game/frame/content/ContentBundleSource.h"
#include "game/frame/core/Singleton.h"

class AssetBundle;
class AssetBundleCreateRequest;

class AssetBundleManager : public OstervaineCommon::Singleton<AssetBundleManager>, public ContentBundleSource {
public:
    // The bundles of one platform, by file name in the streaming folder.
    struct PlatformConfiguration {
        std::vector<std::string> m_builtInStreamingAssetBundles;
        void VisitFields(engine::FieldVisitor& v);
    };

    AssetBundleManager();
    ~AssetBundleManager() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    bool IsLoadComplete() override;
    void StartLoad() override;
    void ContinueLoad() override;
    std::string GetName() override { return "Asset Bundle Loader"; }
    // The asset-pack loader when the switch is on, else none.
    std::vector<LoadableSystem*> GetDependencies() override;

    std::shared_ptr<CatalogueAssetRequest> RequestCatalogueAssets(const std::string& bundleName) override;

    // The loaded bundle of that name, or nullptr.
    AssetBundle* GetAssetBundle(const std::string& assetBundle) const;
    // Keeps a bundle that another system loaded. A name already held keeps its first bundle.
    void AddAssetBundle(const std::string& assetBundleName, std::unique_ptr<AssetBundle> bundle);

    void SetPlatformConfigurations(std::vector<PlatformConfiguration> configurations) {
        m_platformSpecificBuiltIns = std::move(configurations);
    }

private:
    engine::Routine ManualLoad();
    void MarkComplete();
    void Keep(const std::string& name, std::unique_ptr<AssetBundle> bundle);

    std::vector<PlatformConfiguration> m_platformSpecificBuiltIns;
    bool m_manualLoad = false;
    bool m_done = false;
    std::shared_ptr<AssetBundleCreateRequest> m_currentlyLoadingBundle;
    std::map<std::string, std::unique_ptr<AssetBundle>> m_assetBundles;
    std::vector<std::filesystem::path> m_toLoad;
    bool m_skipLoadingAssetBundles = false;
};
