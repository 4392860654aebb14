// Loads design-data assets, text assets, models, textures (PNG pictures under textures/) and
// templates from content files and owns them: each path is loaded once (a broken file stays
// broken, without repeating its errors), and the same path always answers the same object. Assets referring to assets load them first; a loop of
// such references is reported instead of followed.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Asset;
class ContentReport;
class JsonPrefetcher;
struct FieldLocation;

class AssetLoader {
public:
    enum class Outcome { Loaded, Missing, Broken, WrongType, Cycle, NotAnAsset };
    struct Result {
        Asset* asset = nullptr;  // only when Loaded
        Outcome outcome = Outcome::Missing;
        std::string actualType;  // WrongType: what the file holds
    };

    // `readAheadThreads` parse the JSON files that loaded ones name before they are asked for
    // (JsonPrefetcher); 0 reads every file only when it is loaded.
    explicit AssetLoader(std::filesystem::path root, int readAheadThreads = 0);
    ~AssetLoader();
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // The asset at a content path, of `expected` or a type derived from it. Problems inside the
    // file (and the assets it loads) go to `report`; the outcome itself is not reported.
    Result Load(const std::string& path, const std::type_info& expected, ContentReport& report);
    // Why a load failed, for an error line ("missing asset \"a.json\"").
    static std::string Explain(const Result& result, const std::string& path, const std::type_info& expected);
    // A field's asset value (a content path string): false with the error reported on failure.
    bool ResolveField(const nlohmann::json& value, const std::type_info& expected, const FieldLocation& where,
                      ContentReport& report, Asset*& out);

    // Content paths of every asset file below a folder, in path order (scenes, the streaming
    // folder and README files are not assets).
    std::vector<std::string> ListAssetFiles(const std::string& folder) const;
    static bool IsAssetPath(const std::string& path);
    // Every asset loaded so far, in path order.
    std::vector<Asset*> GetLoadedAssets() const;
    // Starts reading ahead the asset files a document names (`path`: its content path).
    void ReadAhead(const nlohmann::json& document, const std::string& path = {});
    // Returns once every file queued for reading ahead has been read (tests).
    void WaitForReadAhead();

private:
    struct Entry {
        std::unique_ptr<Asset> asset;  // null when the file is broken
        bool loading = false;
    };

    // `prepared` (optional) receives what the document's type prepared on a read-ahead thread.
    bool ReadJson(const std::string& path, ContentReport& report, nlohmann::json& out,
                  std::shared_ptr<void>* prepared = nullptr);
    std::unique_ptr<Asset> LoadTemplate(const std::string& path, ContentReport& report);
    std::unique_ptr<Asset> CreateTypedAsset(const std::string& path, const nlohmann::json& file, ContentReport& report);

    std::filesystem::path m_root;
    std::map<std::string, Entry> m_entries;
    std::unique_ptr<JsonPrefetcher> m_prefetch;  // null without read-ahead threads
};

}  // namespace engine
