/*
 * Checks sound content by parsing the JSON files directly instead of loading them as assets. One
 * path walks the sound table's events and tries to read each sound as a WAV file. The other walks
 * the remaining JSON, gathers strings that look like event names under audio-like keys, and drops
 * those the table maps. JSON that can't be parsed is passed over without a report.
 */
#include "engine/audio/AudioContentCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioEventTable.h"
#include "engine/audio/WavFile.h"
#include "engine/content/ContentFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

bool ReadJson(const fs::path& file, nlohmann::json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line turns into false.
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

// Accepts capitals, digits and underscores, starting with a capital and holding at least one
// underscore: "ALARM_ON" passes, "ALARM" and "lower_case" don't. The casts matter because isupper
// and isdigit are undefined for negative char values.
bool IsEventName(const std::string& s) {
    if (s.size() < 3 || !std::isupper(static_cast<unsigned char>(s[0]))) return false;
    bool underscore = false;
    for (char c : s) {
        if (c == '_')
            underscore = true;
        else if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return underscore;
}

// Takes the key by value to lower-case it, then looks for the words anywhere inside, so
// "m_alarmStart" matches through "alarm".
bool IsAudioKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"audio", "event", "alarm", "jabber", "yelp", "cue", "music", "sound"})
        if (key.find(word) != std::string::npos) return true;
    return false;
}

// audioField comes from the nearest key: array elements inherit it, while each object member is
// judged by its own key. A string under "object" inside "m_audioVoice" is therefore not collected.
// Sharing seen across files keeps only the first file for each name.
void Collect(const nlohmann::json& node, bool audioField, const std::string& file, std::set<std::string>& seen,
             std::vector<AudioContentCheck::NamedEvent>& out) {
    if (node.is_string()) {
        const std::string& value = node.get_ref<const std::string&>();
        if (audioField && IsEventName(value) && seen.insert(value).second) out.push_back({value, file});
    } else if (node.is_array()) {
        for (const auto& element : node) Collect(element, audioField, file, seen, out);
    } else if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) Collect(it.value(), IsAudioKey(it.key()), file, seen, out);
    }
}

}  // namespace

std::vector<std::string> AudioContentCheck::CheckTable(const fs::path& contentRoot) {
    std::vector<std::string> problems;
    const fs::path tablePath = contentRoot / AudioEventTable::c_contentPath;
    std::error_code ec;
    if (!fs::is_regular_file(tablePath, ec)) return problems;
    nlohmann::json table;
    if (!ReadJson(tablePath, table)) return problems;  // the asset load reports a broken file
    std::set<std::string> checked;
    const nlohmann::json* events = nullptr;
    if (table.contains("fields") && table["fields"].contains("m_events")) events = &table["fields"]["m_events"];
    if (!events || !events->is_array()) return problems;
    for (const auto& e : *events) {
        if (!e.is_object() || !e.contains("m_sounds") || !e["m_sounds"].is_array()) continue;
        for (const auto& sound : e["m_sounds"]) {
            // A sound used by several events is read once and gives at most one problem line.
            if (!sound.is_string() || !checked.insert(sound.get<std::string>()).second) continue;
            WavData wav;
            std::string error;
            if (!WavFile::Read(contentRoot / sound.get<std::string>(), wav, &error))
                problems.push_back(std::string(AudioEventTable::c_contentPath) + ": " + error);
        }
    }
    return problems;
}

std::vector<AudioContentCheck::NamedEvent> AudioContentCheck::FindNamedEvents(const fs::path& contentRoot) {
    std::vector<NamedEvent> named;
    std::set<std::string> seen;
    for (const std::string& path : ContentFile::ListFiles(contentRoot, "")) {
        if (!ContentFile::HasExtension(path, ".json") || path == AudioEventTable::c_contentPath) continue;
        nlohmann::json doc;
        if (ReadJson(contentRoot / path, doc)) Collect(doc, false, path, seen, named);
    }
    return named;
}

std::vector<AudioContentCheck::NamedEvent> AudioContentCheck::FindUnmapped(const fs::path& contentRoot) {
    // Stays empty when the table is absent or can't be parsed, and then every name found counts as
    // unmapped.
    std::set<std::string> mapped;
    nlohmann::json table;
    if (ReadJson(contentRoot / AudioEventTable::c_contentPath, table) && table.contains("fields") &&
        table["fields"].contains("m_events") && table["fields"]["m_events"].is_array())
        for (const auto& e : table["fields"]["m_events"])
            if (e.is_object() && e.contains("m_name") && e["m_name"].is_string())
                mapped.insert(e["m_name"].get<std::string>());
    std::vector<NamedEvent> unmapped;
    for (NamedEvent& e : FindNamedEvents(contentRoot))
        if (!mapped.count(e.name)) unmapped.push_back(std::move(e));
    return unmapped;
}

}  // namespace engine
