/*
 * Turns content paths into typed assets through one cache keyed by normalised path. Load picks a
 * way to read the file by extension and top folder, then checks the result against the type asked
 * for. Fields of a JSON asset lead back into Load through AssetFieldLinks and ResolveField, so
 * loading recurses depth first, and the loading flag on each entry marks the chain in progress.
 * ReadJson prefers a document the prefetcher has already parsed and otherwise reads the file on
 * the calling thread, then queues what it names.
 */
#include "engine/content/AssetLoader.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/content/Asset.h"
#include "engine/content/AssetFileLoaders.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentReport.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonPrefetcher.h"
#include "engine/content/TemplateData.h"
#include "engine/content/TypeNames.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// An asset's fields may name other assets, never scene objects.
class AssetFieldLinks final : public FieldLinks {
public:
    AssetFieldLinks(AssetLoader& loader, ContentReport& report) : m_loader(loader), m_report(report) {}

    void Reference(const json&, const ReferenceSlot&, const FieldLocation& where) override {
        m_report.Error(where.file, where.subject, where.field, "an asset cannot refer to scene objects");
    }
    bool AssetValue(const json& value, const std::type_info& expected, const FieldLocation& where,
                    Asset*& out) override {
        // This closes the recursion: the reader calls here for an asset value, and ResolveField
        // calls Load again while the outer asset's entry is still marked loading.
        return m_loader.ResolveField(value, expected, where, m_report, out);
    }

private:
    AssetLoader& m_loader;
    ContentReport& m_report;
};

// "items/sword.json" gives "sword", the name an asset gets when its file does not set one.
std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// Hands the asset what its type prepared while the file was read ahead (only files whose type
// has steps ever carry something).
void AdoptPrepared(Asset& asset, const json& file, std::shared_ptr<void> prepared) {
    auto type = file.find("type");
    if (type == file.end() || !type->is_string()) return;
    if (const AssetDocumentSteps* steps = AssetFileLoaders::FindDocumentSteps(type->get_ref<const std::string&>()))
        steps->adopt(asset, std::move(prepared));
}

}  // namespace

AssetLoader::AssetLoader(fs::path root, int readAheadThreads) : m_root(std::move(root)) {
    if (readAheadThreads > 0) m_prefetch = std::make_unique<JsonPrefetcher>(m_root, readAheadThreads);
}

// Defined here because Asset and JsonPrefetcher are only declared in the header, and unique_ptr
// needs the complete types to delete them.
AssetLoader::~AssetLoader() = default;

void AssetLoader::ReadAhead(const json& document, const std::string& path) {
    if (m_prefetch) m_prefetch->QueueReferencesOf(document, path);
}

void AssetLoader::WaitForReadAhead() {
    if (m_prefetch) m_prefetch->WaitUntilIdle();
}

bool AssetLoader::ReadJson(const std::string& path, ContentReport& report, json& out, std::shared_ptr<void>* prepared) {
    if (m_prefetch) {
        std::string problem;
        // A document read ahead is handed over here, and a failure met while reading ahead is
        // reported only now, against the path being loaded.
        switch (m_prefetch->Take(path, out, problem, prepared)) {
            case JsonPrefetcher::Outcome::Parsed:
                return true;  // its references were queued when it was parsed
            case JsonPrefetcher::Outcome::Failed:
                report.Error(path, "", "", problem);
                return false;
            case JsonPrefetcher::Outcome::NotReadAhead:
                // Falls through to the direct read below, so a file that was never queued still
                // loads.
                break;
        }
    }
    if (!ContentFile::ReadJson(m_root, path, report, out)) return false;
    ReadAhead(out, path);
    return true;
}

// Judges by extension and top folder alone, without looking at the disk. "textures/a.png" passes
// and "sprites/a.png" does not; "scenes/Main.json" is refused, while "Main.json" has no top folder
// and passes.
bool AssetLoader::IsAssetPath(const std::string& path) {
    if (ContentFile::HasExtension(path, ".txt")) return true;
    if (ContentFile::HasExtension(path, ".gltf") || ContentFile::HasExtension(path, ".glb")) return true;
    // Pictures elsewhere (sprite sheets) belong to the asset that reads them.
    if (ContentFile::HasExtension(path, ".png")) return ContentFile::TopFolder(path) == "textures";
    return ContentFile::HasExtension(path, ".json") && ContentFile::TopFolder(path) != "scenes";
}

std::vector<Asset*> AssetLoader::GetLoadedAssets() const {
    std::vector<Asset*> loaded;
    // The map keeps its keys sorted, which gives the path order. Entries without an asset are
    // broken files, so callers never meet a null pointer.
    for (const auto& [path, entry] : m_entries)
        if (entry.asset) loaded.push_back(entry.asset.get());
    return loaded;
}

std::vector<std::string> AssetLoader::ListAssetFiles(const std::string& folder) const {
    std::vector<std::string> assets;
    for (const std::string& path : ContentFile::ListFiles(m_root, ContentFile::Normalise(folder))) {
        // IsAssetPath alone would let "streaming/a.json" through, so the folder is left out here;
        // this concerns listing only, and Load does not test for it.
        if (fs::path(path).filename() == "README.md" || ContentFile::TopFolder(path) == "streaming") continue;
        if (IsAssetPath(path)) assets.push_back(path);
    }
    return assets;
}

AssetLoader::Result AssetLoader::Load(const std::string& rawPath, const std::type_info& expected,
                                      ContentReport& report) {
    Result result;
    // Entries are keyed by normal asset paths, so a path found as it is needs no checking: most
    // loads are of assets already loaded, and the path checks cost more than the look-up.
    auto it = m_entries.find(rawPath);
    std::string path = it != m_entries.end() ? rawPath : ContentFile::Normalise(rawPath);
    // Normalise answers an empty string for a path it refuses, so the empty test covers absolute
    // paths and those that leave the root.
    if (it == m_entries.end() && (path.empty() || !IsAssetPath(path))) {
        result.outcome = Outcome::NotAnAsset;
        return result;
    }
    // The raw spelling may have missed an entry that exists: "data/./a.json" is found here as
    // "data/a.json".
    if (it == m_entries.end()) it = m_entries.find(path);
    if (it == m_entries.end()) {
        std::error_code ec;
        if (!fs::is_regular_file(m_root / path, ec)) {
            // Returned before an entry is made, so a missing file is not remembered and a later
            // Load looks at the disk again.
            result.outcome = Outcome::Missing;
            return result;
        }
        // This reference is used across nested Loads that insert entries of their own. That works
        // because std::map never moves its elements; a container that relocates them on insertion
        // would leave it dangling.
        Entry& entry = m_entries[path];
        entry.loading = true;
        if (ContentFile::HasExtension(path, ".txt")) {
            auto text = std::make_unique<TextAsset>();
            std::string contents;
            if (ContentFile::ReadText(m_root / path, contents)) {
                text->SetText(std::move(contents));
                text->SetName(Stem(path));
                text->SetContentPath(path);
                text->OnLoaded();
                entry.asset = std::move(text);
            } else {
                report.Error(path, "", "", "cannot be read");
            }
        } else if (const AssetFileReader* reader = AssetFileLoaders::Find(path)) {
            const AssetFileSteps* steps = m_prefetch ? AssetFileLoaders::FindSteps(path) : nullptr;
            // When the prefetcher has nothing prepared for this path the pointer is null and the
            // reader does the whole job on this thread.
            if (std::shared_ptr<void> parsed = steps ? m_prefetch->TakePrepared(path) : nullptr)
                entry.asset = steps->build(parsed, path, report);
            else
                entry.asset = (*reader)(m_root / path, path, report);
        } else if (!ContentFile::HasExtension(path, ".json")) {
            // A model or picture whose reader is not linked in: never read it as design data.
            report.Error(path, "", "", "no reader for this kind of file");
        } else if (ContentFile::TopFolder(path) == "templates") {
            entry.asset = LoadTemplate(path, report);
        } else {
            json file;
            std::shared_ptr<void> prepared;
            if (ReadJson(path, report, file, &prepared)) {
                // Cached before its fields are read, so a reference back to it is seen as a loop.
                entry.asset = CreateTypedAsset(path, file, report);
                // Errors in single fields do not make the asset broken: once created it stays
                // cached, and Load can answer Loaded with the problems in the report. Only a
                // failure to read the document or create the object leaves the entry null.
                if (Asset* asset = entry.asset.get()) {
                    // Stands in for "fields" when the key is absent or not an object, so the asset
                    // is visited the same way with no values given. It must outlive the reader,
                    // which is built from it.
                    const json none;
                    auto fields = file.find("fields");
                    AssetFieldLinks links(*this, report);
                    JsonFieldReader reader(fields != file.end() && fields->is_object() ? *fields : none, path, "",
                                           report, links);
                    asset->VisitFields(reader);
                    reader.Finish();
                    if (prepared) AdoptPrepared(*asset, file, std::move(prepared));
                    // Runs last, when the name, path, fields and any prepared data are in place,
                    // so a type can check or derive from them here.
                    asset->OnLoaded();
                }
            }
        }
        // Cleared after a failure too. The entry then has no asset, and later calls answer Broken
        // without reading the file or reporting its errors again.
        entry.loading = false;
        it = m_entries.find(path);
    } else if (it->second.loading) {
        // If a.json names b.json and b.json names a.json, the inner Load of a.json stops here.
        // ResolveField reports the loop at the field in b.json, and both assets can still finish
        // loading without that link.
        result.outcome = Outcome::Cycle;
        return result;
    }
    Asset* asset = it->second.asset.get();
    if (!asset) {
        result.outcome = Outcome::Broken;
        return result;
    }
    // A mismatch concerns this request only: the asset stays cached, and a later Load asking for a
    // type it does have succeeds.
    if (!TypeNames::IsInstanceOf(*asset, expected)) {
        result.outcome = Outcome::WrongType;
        result.actualType = TypeNames::Of(typeid(*asset));
        return result;
    }
    result.outcome = Outcome::Loaded;
    result.asset = asset;
    return result;
}

// Stores the JSON of the root object and builds no game objects; that happens for each copy in
// ObjectBuilder::BuildTemplate. Unknown keys are reported without stopping the load, but a missing
// or non-object root makes the template broken.
std::unique_ptr<Asset> AssetLoader::LoadTemplate(const std::string& path, ContentReport& report) {
    json file;
    if (!ReadJson(path, report, file)) return nullptr;
    if (!file.is_object()) {
        report.Error(path, "", "", "expected { \"root\": <object> }");
        return nullptr;
    }
    for (const auto& [key, value] : file.items())
        if (key != "root") report.Error(path, "", key, "unknown key");
    auto root = file.find("root");
    if (root == file.end() || !root->is_object()) {
        report.Error(path, "", "root", "expected an object");
        return nullptr;
    }
    auto result = std::make_unique<Template>();
    result->SetName(Stem(path));
    result->SetContentPath(path);
    result->GetMutableData().file = path;
    // Moves the tree out of the local document instead of copying it, so `file` must not be read
    // for its root after this. The const pointer keeps the shared tree unchanged by its holders.
    result->GetMutableData().root = std::make_shared<const json>(std::move(*root));
    result->OnLoaded();
    return result;
}

// Creates the object and gives it a name and path, but reads no field values: Load does that once
// the asset is in its entry. A wrong "name" or "fields" is reported and the asset is still made; a
// wrong or unknown "type" returns null.
std::unique_ptr<Asset> AssetLoader::CreateTypedAsset(const std::string& path, const json& file, ContentReport& report) {
    if (!file.is_object()) {
        report.Error(path, "", "", "expected { \"type\": ..., \"fields\": { ... } }");
        return nullptr;
    }
    for (const auto& [key, value] : file.items())
        if (key != "type" && key != "name" && key != "fields") report.Error(path, "", key, "unknown key");
    auto type = file.find("type");
    if (type == file.end() || !type->is_string()) {
        report.Error(path, "", "type", type == file.end() ? "missing" : "expected a string");
        return nullptr;
    }
    const AssetTypeInfo* info = TypeRegistry::FindAsset(type->get<std::string>());
    if (!info) {
        report.Error(path, "", "type", "unknown asset type \"" + type->get<std::string>() + "\"");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = info->create();
    std::string name = Stem(path);
    if (auto it = file.find("name"); it != file.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            report.Error(path, "", "name", "expected a string");
    }
    if (auto it = file.find("fields"); it != file.end() && !it->is_object())
        report.Error(path, "", "fields", "expected an object");
    // Set before Load visits the fields, so the asset already knows its name and path in
    // VisitFields and OnLoaded.
    asset->SetName(name);
    asset->SetContentPath(path);
    return asset;
}

// The switch has no default, so a compiler can warn when a new outcome lacks a message. The return
// after it covers values outside the enumerators.
std::string AssetLoader::Explain(const Result& result, const std::string& path, const std::type_info& expected) {
    switch (result.outcome) {
        case Outcome::Loaded:
            return {};
        case Outcome::Missing:
            return "missing asset \"" + path + "\"";
        case Outcome::Broken:
            return "asset \"" + path + "\" could not be loaded";
        case Outcome::WrongType:
            return "\"" + path + "\" is a " + result.actualType + ", not a " + TypeNames::Of(expected);
        case Outcome::Cycle:
            return "asset reference loop through \"" + path + "\"";
        case Outcome::NotAnAsset:
            return "\"" + path + "\" is not an asset path";
    }
    return {};
}

bool AssetLoader::ResolveField(const json& value, const std::type_info& expected, const FieldLocation& where,
                               ContentReport& report, Asset*& out) {
    // A JSON null fails this test as well, so a caller that accepts null has to deal with it
    // before calling.
    if (!value.is_string()) {
        report.Error(where.file, where.subject, where.field, "expected an asset path or null");
        return false;
    }
    const std::string& path = value.get_ref<const std::string&>();
    Result result = Load(path, expected, report);
    if (result.outcome != Outcome::Loaded) {
        // Names the field that asked, on top of whatever Load reported about the inside of the
        // named file. `out` is left as it was on failure.
        report.Error(where.file, where.subject, where.field, Explain(result, path, expected));
        return false;
    }
    out = result.asset;
    return true;
}

}  // namespace engine
