// Application and device facts the game asks for: product name and version, where the persistent
// data folder and the streaming folder are, and the quit request. Set up once by the executable
// (or a test) before the game runs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Application {
public:
    static const std::string& GetProductName();
    static const std::string& GetIdentifier();
    static const std::string& GetVersion();

    // The user's data folder: $XDG_DATA_HOME/veltranix (or ~/.local/share/veltranix) unless set.
    static std::filesystem::path GetPersistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // Why nothing can be written into the data folder (read-only, not creatable), or nothing when
    // it can. Tried once per folder, on the first ask: the game tells the player once and keeps
    // playing, and the writers skip their writes quietly rather than fail one by one.
    static std::optional<std::string> GetPersistentDataWriteProblem();
    // Content bundles and packs live here: <content root>/streaming unless set.
    static std::filesystem::path GetStreamingAssetsPath();
    static void SetStreamingAssetsPath(const std::filesystem::path& path);

    static bool IsHeadless();
    static void SetHeadless(bool headless);

    static void Quit();  // asks the current runtime to stop after this frame
};

}  // namespace engine
