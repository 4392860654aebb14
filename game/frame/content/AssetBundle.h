// A content bundle: a folder in the streaming folder holding the manifest "bundle.json", which
// lists the bundle's assets in order ({ "assets": ["Language_CoreText.json", "DLCVersionNumber.txt"] },
// paths inside the folder). The assets are ordinary design-data and text asset files, read through
// the content library under their content paths ("streaming/<bundle>/<file>"), so a bundle must lie
// inside the content folder, and its assets may refer to each other and to the rest of the content
// by content path. The bundle's name is its folder's name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/routines/AsyncOperation.h"
#include "game/frame/content/ContentBundleSource.h"

namespace engine {
class Asset;
}

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle {
public:
    static constexpr const char* c_manifestName = "bundle.json";

    // A bundle built from content paths (bundles that arrive by other roads than a file).
    AssetBundle(std::string name, std::vector<std::string> assetPaths);

    // Whether a bundle (its manifest) is at the path.
    static bool Exists(const std::filesystem::path& path);
    // Reads the manifest now; nullptr, with the reason logged, when there is no readable bundle.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    // The same, done on the next frame.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);

    const std::string& GetName() const { return m_name; }
    // Content paths of the assets, in manifest order.
    const std::vector<std::string>& GetAllAssetNames() const { return m_assetPaths; }

    // The assets of the type (or derived from it), in manifest order; broken files are left out
    // with their errors logged.
    std::vector<engine::Asset*> LoadAllAssets(const std::type_info& type);
    // The same, done on the next frame.
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const std::type_info& type);
    // The first asset of that name and type, or nullptr.
    engine::Asset* LoadAsset(const std::string& name, const std::type_info& type);
    template <class T>
    T* LoadAsset(const std::string& name) {
        return dynamic_cast<T*>(LoadAsset(name, typeid(T)));
    }

private:
    std::string m_name;
    std::vector<std::string> m_assetPaths;
};

// A bundle read from its folder, done on the frame after it was asked for.
class AssetBundleCreateRequest : public engine::AsyncOperation {
public:
    AssetBundleCreateRequest(std::filesystem::path path, std::unique_ptr<AssetBundle> bundle);
    bool IsDone() const override;
    const std::filesystem::path& GetPath() const { return m_path; }
    // Once done: the bundle, or nullptr when it could not be read. Taking it hands it over.
    AssetBundle* GetAssetBundle() const { return IsDone() ? m_bundle.get() : nullptr; }
    std::unique_ptr<AssetBundle> TakeAssetBundle();

private:
    std::filesystem::path m_path;
    std::unique_ptr<AssetBundle> m_bundle;
    int64_t m_requestFrame;
};

// The assets of a bundle, done on the frame after they were asked for. The catalogue loaders wait
// for it as their request for a bundle's catalogue assets.
class AssetBundleRequest : public CatalogueAssetRequest {
public:
    explicit AssetBundleRequest(std::vector<engine::Asset*> assets);
    bool IsDone() const override;
    // Once done: the assets, in manifest order.
    std::vector<engine::Asset*> GetAssets() const override;

private:
    std::vector<engine::Asset*> m_assets;
    int64_t m_requestFrame;
};
