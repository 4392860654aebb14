/*
 * Keeps text settings in one map for the whole process, backed by a JSON file in the data folder.
 * Reads, edits and Save first go through Loaded, which reads the file on first use and again when
 * the folder's path has changed. Edits touch only the map, and Save writes all of it through
 * FileIO. The state has no lock, so calls must not overlap between threads.
 */
#include "engine/platform/PlayerSettings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

struct SettingsState {
    bool loaded = false;
    std::filesystem::path path;
    std::map<std::string, std::string> values;
    // Set when the file on disk could be neither read nor moved aside: writing would destroy it.
    std::optional<std::string> saveBlockedReason;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// The values of a settings file, or the reason it is not one.
std::optional<std::string> Parse(const std::string& text, std::map<std::string, std::string>& out) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value. An
    // empty file counts as bad text too.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return "not valid JSON";
    if (!root.is_object()) return "not a JSON object";
    for (const auto& [key, value] : root.items()) {
        // One value of another type refuses the whole file. Entries before it are already in out
        // by then, which is why Load passes a local map and takes it over only on success.
        if (!value.is_string()) return "not a settings file (the value of \"" + key + "\" is not a text)";
        out[key] = value.get<std::string>();
    }
    return std::nullopt;
}

void MoveCorruptFileAside(SettingsState& state, const std::string& reason) {
    const std::filesystem::path aside = state.path.string() + PlayerSettings::kCorruptSuffix;
    try {
        // Replaces an earlier file of that name, so only the latest corrupt one is kept.
        FileIO::Rename(state.path, aside);
        Log::Warning("[PlayerSettings] " + state.path.string() + " is " + reason + "; it was moved to " +
                     aside.string() + " and the settings start empty");
    } catch (const FileIOError& e) {
        state.saveBlockedReason = state.path.string() + " is " + reason + " and could not be moved aside";
        Log::Warning("[PlayerSettings] " + *state.saveBlockedReason + " (" + e.what() +
                     "); the settings start empty and will not be saved over it");
    }
}

void Load(SettingsState& state, const std::filesystem::path& path) {
    // Starts from a clean state, dropping the values and any block on saving that belonged to the
    // former path. Marking it loaded before reading means a failed read is reported once and not
    // tried again at each call.
    state = SettingsState{};
    state.loaded = true;
    state.path = path;
    try {
        // No file is the normal first start: empty settings that may be saved.
        if (!FileIO::Exists(path)) return;
        const std::string text = FileIO::ReadAllText(path);
        std::map<std::string, std::string> values;
        if (std::optional<std::string> problem = Parse(text, values)) {
            MoveCorruptFileAside(state, *problem);
            return;
        }
        state.values = std::move(values);
    } catch (const FileIOError& e) {
        state.saveBlockedReason = path.string() + " could not be read";
        Log::Warning("[PlayerSettings] " + *state.saveBlockedReason + " (" + e.what() +
                     "); the settings start empty and will not be saved over it");
    }
}

SettingsState& Loaded() {
    SettingsState& state = State();
    const std::filesystem::path path = PlayerSettings::GetFilePath();
    if (!state.loaded || state.path != path) Load(state, path);
    return state;
}

}  // namespace

std::filesystem::path PlayerSettings::GetFilePath() { return Application::GetPersistentDataPath() / kFileName; }

bool PlayerSettings::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }

std::string PlayerSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const SettingsState& state = Loaded();
    auto it = state.values.find(key);
    return it == state.values.end() ? defaultValue : it->second;
}

void PlayerSettings::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }

void PlayerSettings::DeleteKey(const std::string& key) { Loaded().values.erase(key); }

bool PlayerSettings::Save() {
    SettingsState& state = Loaded();
    if (state.saveBlockedReason) {
        Log::Warning("[PlayerSettings] Not saved: " + *state.saveBlockedReason);
        return false;
    }
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : state.values) root[key] = value;
    try {
        // Text that is not valid UTF-8 is written with replacement characters. By default dump
        // would throw its own exception type, which the catch below does not handle.
        FileIO::WriteAllText(state.path, root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const FileIOError& e) {
        // A data folder that takes no file at all is told to the player once, not at every save.
        const bool inDataFolder = state.path.parent_path() == Application::GetPersistentDataPath();
        if (!inDataFolder || !Application::GetPersistentDataWriteProblem())
            Log::Warning("[PlayerSettings] Could not save " + state.path.string() + ": " + e.what());
        // The caller learns of the failure even when the warning was held back. The values stay in
        // memory, so a later Save can try again.
        return false;
    }
}

// Also lifts a block on saving, until the next load decides anew.
void PlayerSettings::Unload() { State() = SettingsState{}; }

}  // namespace engine
