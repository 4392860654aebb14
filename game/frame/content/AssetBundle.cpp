/*
 * Turns a bundle folder into a list of content paths by reading its manifest, and loads those
 * paths through the current content library on request. A bundle stores only its name and paths;
 * the assets it returns are plain pointers it does not own. The asynchronous calls do their work
 * at once and merely withhold the result until a later frame, so they do not spread the cost of
 * loading.
 */
#include "game/frame/content/AssetBundle.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/content/Asset.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentReport.h"
#include "engine/content/TypeNames.h"
#include "engine/core/Time.h"
#include "game/frame/core/DebugLogWrapper.h"

namespace fs = std::filesystem;

namespace {

const std::string c_prefix = "[AssetBundle] ";

// Compared as written, not resolved: a bundle folder may be a link into another tree.
fs::path Normal(const fs::path& path) {
    // With an error code, a failed lookup of the working folder does not throw; the path is then
    // normalised as given.
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    return (ec ? path : full).lexically_normal();
}

// The bundle folder's content path, empty when it is not inside the content folder.
std::string ContentPathOf(const fs::path& folder, const fs::path& root) {
    // With the root /content, /content/streaming/bundle_b becomes "streaming/bundle_b", while
    // /other becomes "../other", which leads out of the root.
    fs::path relative = Normal(folder).lexically_relative(Normal(root));
    return engine::ContentFile::Normalise(relative.generic_string());
}

std::string NameOf(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // A path ending in a separator has no file name: "streaming/bundle_b/" is first cut to
    // "streaming/bundle_b", which gives "bundle_b".
    if (!normal.has_filename()) normal = normal.parent_path();
    return normal.filename().string();
}

// The manifest's asset list as content paths; false when it cannot be used at all.
bool ReadManifest(const fs::path& root, const std::string& folder, std::vector<std::string>& out) {
    const std::string manifest = folder + "/" + AssetBundle::c_manifestName;
    engine::ContentReport report(engine::ContentReport::Mode::Log);
    nlohmann::json file;
    if (!engine::ContentFile::ReadJson(root, manifest, report, file)) return false;
    if (!file.is_object()) {
        report.Error(manifest, "", "", "expected { \"assets\": [ ... ] }");
        return false;
    }
    // An unknown key is reported but does not stop the bundle from loading.
    for (const auto& [key, value] : file.items())
        if (key != "assets") report.Error(manifest, "", key, "unknown key");
    auto assets = file.find("assets");
    if (assets == file.end() || !assets->is_array()) {
        report.Error(manifest, "", "assets", "expected an array of file names");
        return false;
    }
    for (size_t i = 0; i < assets->size(); ++i) {
        const nlohmann::json& entry = (*assets)[i];
        const std::string field = "assets[" + std::to_string(i) + "]";
        // Entries that are not strings become empty here, so they share the error below with names
        // that Normalise empties.
        std::string inside = entry.is_string() ? engine::ContentFile::Normalise(entry.get<std::string>()) : "";
        if (inside.empty()) {
            report.Error(manifest, "", field, "expected a file name inside the bundle");
            continue;
        }
        const std::string path = folder + "/" + inside;
        std::error_code ec;
        if (!fs::is_regular_file(root / path, ec)) {
            report.Error(manifest, "", field, "no such file \"" + inside + "\"");
            continue;
        }
        // Compared after normalising, as full content paths. The first mention keeps its place in
        // the order.
        if (std::find(out.begin(), out.end(), path) != out.end()) {
            report.Error(manifest, "", field, "\"" + inside + "\" is listed twice");
            continue;
        }
        out.push_back(path);
    }
    return true;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::string> assetPaths)
    : m_name(std::move(name)), m_assetPaths(std::move(assetPaths)) {}

// Tells only that the manifest file is present; LoadFromFile can still fail on its contents.
bool AssetBundle::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path / c_manifestName, ec);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& path) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content) {
        DebugLogWrapper::LogError(c_prefix + "No content library to read " + path.string() + " through");
        return nullptr;
    }
    // Checked before the content path is worked out, so a missing bundle gets its own message.
    if (!Exists(path)) {
        DebugLogWrapper::LogError(c_prefix + "No bundle at " + path.string());
        return nullptr;
    }
    const std::string folder = ContentPathOf(path, content->GetRoot());
    if (folder.empty()) {
        DebugLogWrapper::LogError(c_prefix + path.string() + " is outside the content folder " +
                                  content->GetRoot().string());
        return nullptr;
    }
    std::vector<std::string> assets;
    if (!ReadManifest(content->GetRoot(), folder, assets)) return nullptr;
    return std::make_unique<AssetBundle>(NameOf(path), std::move(assets));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const fs::path& path) {
    // The file is read during this call, and the request receives the finished bundle or nullptr.
    return std::make_shared<AssetBundleCreateRequest>(path, LoadFromFile(path));
}

std::vector<engine::Asset*> AssetBundle::LoadAllAssets(const std::type_info& type) {
    std::vector<engine::Asset*> assets;
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content) {
        DebugLogWrapper::LogError(c_prefix + "No content library to load the assets of " + m_name + " from");
        return assets;
    }
    for (const std::string& path : m_assetPaths) {
        // Loaded as the base type and filtered afterwards, so assets of other types are passed
        // over. The result can thus be shorter than the path list, and its indexes need not match
        // those of GetAllAssetNames.
        engine::Asset* asset = content->LoadAsset(path, typeid(engine::Asset));
        if (asset && engine::TypeNames::IsInstanceOf(*asset, type)) assets.push_back(asset);
    }
    return assets;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const std::type_info& type) {
    return std::make_shared<AssetBundleRequest>(LoadAllAssets(type));
}

// Loads the bundle's assets of the type on each call before comparing names. The name is the
// asset's own, not its path, and the earliest in manifest order wins.
engine::Asset* AssetBundle::LoadAsset(const std::string& name, const std::type_info& type) {
    for (engine::Asset* asset : LoadAllAssets(type))
        if (asset->GetName() == name) return asset;
    return nullptr;
}

AssetBundleCreateRequest::AssetBundleCreateRequest(fs::path path, std::unique_ptr<AssetBundle> bundle)
    : m_path(std::move(path)), m_bundle(std::move(bundle)), m_requestFrame(engine::Time::FrameCount()) {}

// Strictly greater: a request made in frame 10 is done from frame 11 on.
bool AssetBundleCreateRequest::IsDone() const { return engine::Time::FrameCount() > m_requestFrame; }

// Taking too early returns nullptr and leaves the bundle in the request. After a successful take,
// a further take or GetAssetBundle gives nullptr.
std::unique_ptr<AssetBundle> AssetBundleCreateRequest::TakeAssetBundle() {
    return IsDone() ? std::move(m_bundle) : nullptr;
}

AssetBundleRequest::AssetBundleRequest(std::vector<engine::Asset*> assets)
    : m_assets(std::move(assets)), m_requestFrame(engine::Time::FrameCount()) {}

bool AssetBundleRequest::IsDone() const { return engine::Time::FrameCount() > m_requestFrame; }

// An empty list can mean "not done yet" as well as "no assets", so callers need IsDone to tell
// them apart.
std::vector<engine::Asset*> AssetBundleRequest::GetAssets() const {
    return IsDone() ? m_assets : std::vector<engine::Asset*>{};
}
