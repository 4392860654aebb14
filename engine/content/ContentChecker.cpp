#include "engine/content/ContentChecker.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <map>
#include <unordered_set>

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace fs = std::filesystem;

struct ContentChecker::Session {
    Runtime& runtime;
    AssetLoader& assets;
    ContentReport& report;
    Scene& scene;  // not one of the runtime's scenes: nothing outside the check sees its objects
};

namespace {

// Builds inside a batch and destroys before closing it: no component is awoken, so none gets
// OnEnable or OnDestroy either.
template <class Build>
void BuildAndDiscard(Runtime& runtime, ObjectBuilder& builder, Build&& build) {
    runtime.BeginCreationBatch();
    build();
    builder.ResolveReferences();
    for (const auto& root : builder.GetRoots())
        if (GameObject* object = root.Get()) runtime.DestroyImmediate(object);
    runtime.EndCreationBatch();
}

}  // namespace

ContentChecker::ContentChecker(fs::path root, ContentLibrary& library) : m_root(std::move(root)), m_library(library) {}

std::vector<std::string> ContentChecker::Run() {
    ContentReport report(ContentReport::Mode::Collect);
    AssetLoader assets(m_root);

    // A scratch runtime resets the current one to none when it goes, so only make one when none
    // is running; otherwise the check borrows the running one (its scenes stay untouched).
    std::unique_ptr<Runtime> scratch;
    if (!Runtime::TryCurrent()) {
        scratch = std::make_unique<Runtime>();
        scratch->SetContent(&m_library);
    }
    Runtime& runtime = Runtime::Current();
    Scene scene("(content check)", -1);
    Session session{runtime, assets, report, scene};

    // Error lines game code logs while its types load (an asset checking itself in OnLoaded).
    LogCapture capture;
    size_t seenLogLines = 0;

    std::error_code ec;
    if (!fs::is_directory(m_root, ec)) report.Error(m_root.string(), "", "", "the content folder does not exist");
    for (const std::string& path : ContentFile::ListFiles(m_root, "")) {
        const std::string top = ContentFile::TopFolder(path);
        if (fs::path(path).filename() == "README.md" || top == "streaming") continue;
        if (top == "scenes") {
            bool sceneFile = ContentFile::HasExtension(path, ".json") && fs::path(path).parent_path() == "scenes";
            if (sceneFile)
                CheckScene(session, path);
            else
                report.Error(path, "", "", "not a scene: scenes are \"scenes/<Name>.json\"");
        } else if (top == "templates" && ContentFile::HasExtension(path, ".json")) {
            CheckTemplate(session, path);
        } else if (AssetLoader::IsAssetPath(path)) {
            assets.Load(path, typeid(Asset), report);  // a broken file has reported why
        }
        const auto& lines = capture.GetLines();
        for (; seenLogLines < lines.size(); ++seenLogLines)
            if (lines[seenLogLines].level == LogLevel::Error) report.Error(path + ": " + lines[seenLogLines].message);
    }

    CheckIdentifiers(assets, report);

    // A template's problems show again in every scene that uses it: keep the first of each.
    std::vector<std::string> problems;
    std::unordered_set<std::string> seen;
    for (const std::string& line : report.GetLines())
        if (seen.insert(line).second) problems.push_back(line);
    return problems;
}

void ContentChecker::CheckIdentifiers(const AssetLoader& assets, ContentReport& report) {
    // The identifier names of each catalogue, gathered when a field first names it.
    std::map<bool (*)(const Asset&), std::unordered_set<std::string>> catalogues;
    const std::vector<Asset*> loaded = assets.GetLoadedAssets();
    for (const ContentReport::IdentifierUse& use : report.GetIdentifierUses()) {
        auto [at, added] = catalogues.try_emplace(use.holds);
        if (added)
            for (const Asset* asset : loaded)
                if (use.holds(*asset)) at->second.insert(asset->GetIdentifierName());
        if (!at->second.count(use.identifier))
            report.Error(use.file, use.subject, use.field,
                         std::string("unknown ") + use.catalogueName + " \"" + use.identifier + "\": no " +
                             use.catalogueName + " has that identifier");
    }
}

void ContentChecker::CheckScene(Session& session, const std::string& path) {
    nlohmann::json file;
    if (!ContentFile::ReadJson(m_root, path, session.report, file)) return;
    ObjectBuilder builder(session.runtime, session.assets, session.report);
    BuildAndDiscard(session.runtime, builder, [&] { builder.BuildSceneObjects(file, path, session.scene); });
}

void ContentChecker::CheckTemplate(Session& session, const std::string& path) {
    AssetLoader::Result loaded = session.assets.Load(path, typeid(Template), session.report);
    if (loaded.outcome != AssetLoader::Outcome::Loaded) {
        if (loaded.outcome != AssetLoader::Outcome::Broken)
            session.report.Error(path, "", "", AssetLoader::Explain(loaded, path, typeid(Template)));
        return;
    }
    ObjectBuilder builder(session.runtime, session.assets, session.report);
    BuildAndDiscard(session.runtime, builder,
                    [&] { builder.BuildTemplate(*static_cast<Template*>(loaded.asset), nullptr, &session.scene); });
}

}  // namespace engine
