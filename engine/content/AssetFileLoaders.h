// Readers of the asset files that are neither JSON nor text (models, pictures), by extension. Each
// lives with its asset type, above the content layer, and registers itself from its .cpp with
// VX_REGISTER_ASSET_FILE, so the asset loader reads every kind without including them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace engine {

class Asset;
class ContentReport;

// Reads `file` (at content path `path`); on failure reports why and returns null.
using AssetFileReader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, const std::string& path,
                                                             ContentReport& report)>;

// A reader in two steps, for kinds worth reading ahead (JsonPrefetcher): `parse` touches nothing
// but the file (and files it names) and may run on another thread; `build` makes the asset from
// what it parsed, on the loader's thread, reporting as the one-step reader does.
struct AssetFileSteps {
    std::function<std::shared_ptr<void>(const std::filesystem::path& file)> parse;
    std::function<std::unique_ptr<Asset>(const std::shared_ptr<void>& parsed, const std::string& path,
                                         ContentReport& report)>
        build;
};

// Work a JSON asset type may start ahead of its load (JsonPrefetcher), for a type whose load does
// something costly with its fields alone (a navigation mesh build). `prepare` runs on a read-ahead
// thread with the document's "fields": it returns what the asset is handed before OnLoaded (null
// for nothing) and may set `work`, run on that thread once the document is handed over, so the
// loader reads the fields meanwhile. `work` must not throw and must always finish what the asset
// may wait for. `adopt` hands the result to the asset on the loader's thread; the asset must check
// it against its own fields (the file may have changed) and do the work itself when it is unusable.
struct AssetDocumentSteps {
    std::function<std::shared_ptr<void>(const nlohmann::json& fields, std::function<void()>& work)> prepare;
    std::function<void(Asset& asset, std::shared_ptr<void> prepared)> adopt;
};

class AssetFileLoaders {
public:
    // `extension` with its dot, lower case (".gltf").
    static void Register(const std::string& extension, AssetFileReader reader);
    // The reader for a content path's extension, or null.
    static const AssetFileReader* Find(const std::string& path);
    // A kind with a reader may also register its two steps.
    static void RegisterSteps(const std::string& extension, AssetFileSteps steps);
    static const AssetFileSteps* FindSteps(const std::string& path);
    // By the type name a JSON asset file gives ("type").
    static void RegisterDocumentSteps(const std::string& typeName, AssetDocumentSteps steps);
    static const AssetDocumentSteps* FindDocumentSteps(const std::string& typeName);
};

namespace detail {
struct AssetFileRegistrar {
    AssetFileRegistrar(const char* extension, AssetFileReader reader) {
        AssetFileLoaders::Register(extension, std::move(reader));
    }
};
struct AssetFileStepsRegistrar {
    AssetFileStepsRegistrar(const char* extension, const AssetFileSteps& steps) {
        AssetFileLoaders::RegisterSteps(extension, steps);
    }
};
struct AssetDocumentStepsRegistrar {
    AssetDocumentStepsRegistrar(const char* typeName, const AssetDocumentSteps& steps) {
        AssetFileLoaders::RegisterDocumentSteps(typeName, steps);
    }
};
}  // namespace detail

}  // namespace engine

#define VX_REGISTER_ASSET_FILE(Extension, Reader) \
    static const ::engine::detail::AssetFileRegistrar VX_CONCAT(s_assetFileRegistrar_, __LINE__)(Extension, Reader)
#define VX_REGISTER_ASSET_FILE_STEPS(Extension, Steps)                                                                \
    static const ::engine::detail::AssetFileStepsRegistrar VX_CONCAT(s_assetFileStepsRegistrar_, __LINE__)(Extension, \
                                                                                                           Steps)
#define VX_REGISTER_ASSET_DOCUMENT_STEPS(TypeName, Steps)                                                           \
    static const ::engine::detail::AssetDocumentStepsRegistrar VX_CONCAT(s_assetDocumentStepsRegistrar_, __LINE__)( \
        TypeName, Steps)
