/*
 * Connects the content folder to the running engine: scenes, assets and templates are all loaded
 * through the one AssetLoader in Impl, so they share its cache. Each public operation makes its
 * own report that logs problems as they arise, then answers null, false or a shorter list on
 * failure. Building and copying objects need a current Runtime, while loading assets does not.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentChecker.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/content/JsonPrefetcher.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/ObjectCloner.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_ASSET(TextAsset);

namespace fs = std::filesystem;

struct ContentLibrary::Impl {
    explicit Impl(const fs::path& root) : assets(root, JsonPrefetcher::GetDefaultThreadCount()) {}
    AssetLoader assets;
};

namespace {

// Separators and dot names are refused so that ScenePath always names a file directly inside
// scenes/: "Menu" gives "scenes/Menu.json", and "../Menu" is turned away.
bool IsSceneName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

std::string ScenePath(const std::string& name) { return "scenes/" + name + ".json"; }

}  // namespace

// The loader is built from m_root because `root` has been moved from by then, so m_root has to be
// declared before m_impl in the class.
ContentLibrary::ContentLibrary(fs::path root) : m_root(std::move(root)), m_impl(std::make_unique<Impl>(m_root)) {}

ContentLibrary::~ContentLibrary() {
    // The running engine must not keep reading a library that is gone.
    if (Runtime* runtime = Runtime::TryCurrent()) {
        // Each pointer is compared first, so a different library installed since then stays in
        // place.
        if (runtime->GetContent() == this) runtime->SetContent(nullptr);
        if (runtime->GetSceneSource() == this) runtime->SetSceneSource(nullptr);
    }
}

// Tests only that the file exists; BuildScene can still fail on its contents.
bool ContentLibrary::HasScene(const std::string& name) const {
    std::error_code ec;
    return IsSceneName(name) && fs::is_regular_file(m_root / ScenePath(name), ec);
}

bool ContentLibrary::BuildScene(const std::string& name, Scene& scene) {
    ContentReport report(ContentReport::Mode::Log);
    const std::string path = IsSceneName(name) ? ScenePath(name) : name;
    nlohmann::json file;
    if (!IsSceneName(name)) {
        report.Error(path, "", "", "not a scene name");
        return false;
    }
    if (!ContentFile::ReadJson(m_root, path, report, file)) return false;
    // Queued before building starts, so the read-ahead threads can parse the named assets while
    // the builder works towards them.
    m_impl->assets.ReadAhead(file);
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        report.Error(path, "", "", "no engine runtime is running to build the scene in");
        return false;
    }
    ObjectBuilder builder(*runtime, m_impl->assets, report);
    builder.BuildSceneObjects(file, path, scene);
    // Comes after the objects are built, so a reference can point at an object that appears later
    // in the file.
    builder.ResolveReferences();
    // Errors do not undo the build: objects already made stay in the scene, and false tells the
    // caller that something was logged.
    return report.GetErrorCount() == 0;
}

Asset* ContentLibrary::LoadAsset(const std::string& path, const std::type_info& expected) {
    ContentReport report(ContentReport::Mode::Log);
    AssetLoader::Result result = m_impl->assets.Load(path, expected, report);
    if (result.outcome == AssetLoader::Outcome::Loaded) return result.asset;
    // A broken file that reported its problems just now needs no summary line.
    if (result.outcome != AssetLoader::Outcome::Broken || report.GetErrorCount() == 0)
        report.Error(AssetLoader::Explain(result, path, expected));
    return nullptr;
}

std::vector<Asset*> ContentLibrary::LoadAllAssets(const std::string& folder, const std::type_info& expected) {
    ContentReport report(ContentReport::Mode::Log);
    std::vector<Asset*> found;
    for (const std::string& path : m_impl->assets.ListAssetFiles(folder)) {
        AssetLoader::Result result = m_impl->assets.Load(path, expected, report);
        // Files of another type are passed over without an error, though they have been loaded and
        // stay cached.
        if (result.outcome == AssetLoader::Outcome::Loaded) found.push_back(result.asset);
    }
    return found;
}

// Finds a resource by name without its extension. For "ui/icon" it looks in resources/ui for files
// with the stem "icon"; given icon.png and icon.txt it takes icon.txt, since a PNG outside
// textures/ is not an asset path.
Asset* ContentLibrary::LoadResource(const std::string& name, const std::type_info& expected) {
    const std::string wanted = ContentFile::Normalise("resources/" + name);
    // "../data/a" normalises to "data/a", which stays inside the root but leaves resources/, so
    // the top folder is checked as well.
    if (wanted.empty() || ContentFile::TopFolder(wanted) != "resources") {
        Log::Error("\"" + name + "\" is not a resource name");
        return nullptr;
    }
    const fs::path folder = fs::path(wanted).parent_path();
    const std::string stem = fs::path(wanted).filename().string();
    std::vector<std::string> candidates;
    std::error_code ec;
    for (fs::directory_iterator it(m_root / folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().stem().string() != stem) continue;
        std::string path = (folder / it->path().filename()).generic_string();
        if (AssetLoader::IsAssetPath(path)) candidates.push_back(path);
    }
    if (candidates.empty()) {
        Log::Error(wanted + ": no such resource");
        return nullptr;
    }
    // Sorting makes the choice independent of directory order. Only the first candidate is tried:
    // if it has the wrong type, the load fails even when a later one would fit.
    std::sort(candidates.begin(), candidates.end());
    return LoadAsset(candidates.front(), expected);
}

GameObject* ContentLibrary::Instantiate(const Template& source, GameObject* parent, Scene* scene) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Log::Error(source.GetContentPath() + ": cannot instantiate, no engine runtime is running");
        return nullptr;
    }
    ContentReport report(ContentReport::Mode::Log);
    runtime->BeginCreationBatch();
    ObjectBuilder builder(*runtime, m_impl->assets, report);
    Handle<GameObject> copy = builder.BuildTemplate(source, parent, scene);
    // References are resolved before the batch closes, because closing it awakens the components
    // and they should find their links set.
    builder.ResolveReferences();
    runtime->EndCreationBatch();
    return copy.Get();  // its own Awake may have destroyed it
}

GameObject* ContentLibrary::Instantiate(GameObject& original, GameObject* parent, Scene* scene) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Log::Error("Cannot copy " + original.GetName() + ": no engine runtime is running");
        return nullptr;
    }
    ContentReport report(ContentReport::Mode::Log);
    runtime->BeginCreationBatch();
    // Held as a handle because Awake runs when the batch ends and may destroy the copy; Get then
    // answers null.
    Handle<GameObject> copy = ObjectCloner(*runtime, report).Clone(original, parent, scene);
    runtime->EndCreationBatch();
    return copy.Get();
}

// The checker loads everything through an AssetLoader of its own, so this library's cache is
// neither used nor filled, and problems are returned instead of logged.
std::vector<std::string> ContentLibrary::CheckAll() { return ContentChecker(m_root, *this).Run(); }

ContentLibrary* ContentLibrary::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetContent() : nullptr;
}

}  // namespace engine
