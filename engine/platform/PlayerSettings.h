// The device's stored key-value settings: text values by key, kept in "settings.json" (a JSON
// object of strings) in the persistent data folder. The file is read on first use, changes stay
// in memory until Save, and Save replaces the file atomically. A file that cannot be read as
// settings is moved aside to "settings.json.corrupt" with a warning, and the settings start
// empty; if it cannot be moved aside, saving is refused so that it is never overwritten unseen.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class PlayerSettings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kCorruptSuffix = ".corrupt";

    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);

    // False, with a warning logged, when the file could not be written.
    static bool Save();

    // The file in the current persistent data folder. The settings follow that folder: when it
    // changes, the next call reads the new folder's file (changes not saved are dropped).
    static std::filesystem::path GetFilePath();
    // Forgets what was read, so the next call reads the file again (a new run, in tests).
    static void Unload();
};

}  // namespace engine
