/*
 * Turns a locale name into a language, a region and a culture code. The name comes from the
 * override if one is set, otherwise from the environment, and it is read afresh on each request.
 * Split does the parsing for all of them and yields lower-case parts, so the comparisons here use
 * lower-case codes and GetCultureName raises the region again.
 */
#include "engine/platform/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

// An override holding an empty string still counts as set: it stands for an unknown locale and
// keeps the environment from being read.
std::optional<std::string>& Override() {
    static std::optional<std::string> value;
    return value;
}

// "ja_JP.UTF-8@euro" -> ("ja", "JP", ""), "zh-Hant-TW" -> ("zh", "TW", "hant").
struct Parts {
    std::string language;
    std::string region;
    std::string script;
};

Parts Split(const std::string& name) {
    Parts parts;
    // Cuts off the encoding and modifier. Without either, find_first_of returns npos and substr
    // keeps the whole name.
    std::string base = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> pieces;
    std::string current;
    for (char c : base) {
        if (c == '_' || c == '-') {
            pieces.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    // The last piece has no separator after it. This push also guarantees at least one piece, so
    // pieces[0] exists even for an empty name.
    pieces.push_back(current);
    parts.language = pieces[0];
    for (size_t i = 1; i < pieces.size(); ++i) {
        // Length tells a region from a script, and the first of each is kept. In "zh-Hans-CN",
        // "hans" has four letters and becomes the script, "cn" has two and becomes the region.
        // Pieces of other lengths are ignored.
        if (pieces[i].size() == 2 && parts.region.empty())
            parts.region = pieces[i];
        else if (pieces[i].size() == 4 && parts.script.empty())
            parts.script = pieces[i];
    }
    return parts;
}

}  // namespace

void DeviceLocale::SetLocaleOverride(std::optional<std::string> localeName) { Override() = std::move(localeName); }

std::string DeviceLocale::LocaleName() {
    if (Override()) return *Override();
    // The first variable with a non-empty value wins, so LC_ALL overrides LC_MESSAGES, which
    // overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

SystemLanguage DeviceLocale::LanguageOf(const std::string& localeName) {
    Parts parts = Split(localeName);
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},   {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"fr", SystemLanguage::French},    {"de", SystemLanguage::German},     {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},   {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"pl", SystemLanguage::Polish},    {"nl", SystemLanguage::Dutch},      {"sv", SystemLanguage::Swedish},
        {"da", SystemLanguage::Danish},    {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian}, {"fi", SystemLanguage::Finnish},    {"tr", SystemLanguage::Turkish},
        {"cs", SystemLanguage::Czech},     {"hu", SystemLanguage::Hungarian},  {"el", SystemLanguage::Greek},
        {"uk", SystemLanguage::Ukrainian}, {"ar", SystemLanguage::Arabic},     {"he", SystemLanguage::Hebrew},
        {"th", SystemLanguage::Thai},      {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian},
        {"hi", SystemLanguage::Hindi},
    };
    // Chinese is decided apart from the table because the language code alone does not settle the
    // script. "zh_TW" counts as traditional through its region, "zh-Hant" through its script, and
    // a plain "zh" as simplified.
    if (parts.language == "zh") {
        bool traditional =
            parts.script == "hant" || parts.region == "tw" || parts.region == "hk" || parts.region == "mo";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Names such as "C", "POSIX" or an empty one match no code and end up as Unknown.
    for (const auto& [code, language] : table)
        if (parts.language == code) return language;
    return SystemLanguage::Unknown;
}

std::string DeviceLocale::RegionOf(const std::string& localeName) { return Split(localeName).region; }

SystemLanguage DeviceLocale::GetSystemLanguage() { return LanguageOf(LocaleName()); }

std::string DeviceLocale::GetRegion() { return RegionOf(LocaleName()); }

std::string DeviceLocale::GetCultureName() {
    Parts parts = Split(LocaleName());
    // "C" and "POSIX" parse as if they were languages, so they are ruled out by name here.
    if (parts.language.empty() || parts.language == "c" || parts.language == "posix") return {};
    std::string region = parts.region;
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A script is left out: "zh-Hant-TW" gives "zh-TW", and a name without a region gives just the
    // language.
    return region.empty() ? parts.language : parts.language + "-" + region;
}

}  // namespace engine
