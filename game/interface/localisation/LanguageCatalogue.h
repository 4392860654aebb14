// The game's one text lookup: the parsed texts of the current language by key, gathered from the
// language data chunks it holds (a key in several chunks takes the text of the chunk added last),
// the current language's record and culture, and the event that every display holding language
// texts refreshes on. Lives for the whole run.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/localisation/LanguageSelection.h"
#include "game/interface/localisation/PreProcessedString.h"

namespace engine {
class CultureInfo;
}
class FontGlyphSubstitutionTable;
class ProcessedLanguageData;

class LanguageCatalogue final : public OstervaineCommon::Singleton<LanguageCatalogue> {
public:
    void Awake() override;

    // Adds a chunk unless one with the same identifier name is held; its texts of the current
    // language enter at once.
    void AddLanguageData(ProcessedLanguageData* chunk);
    void AddStrings(const ProcessedLanguageData& chunk);
    void Rebuild();

    // Nothing happens for the current token. Otherwise the token and record become current, the
    // culture follows the record (an "en-GB" record on a device in the US region gives "en-US"),
    // the texts are rebuilt and OnLanguageChanged fires.
    void SetLanguage(const std::optional<std::string>& languageToken,
                     const LanguageSelection::SupportedLanguage* record);

    // The missing text for an empty or unknown key; nothing is logged.
    PreProcessedStringPtr GetNamedText(const std::string& key) const;
    // The keyed text with the tags replOriginal and replAlt swapped, parsed once and kept under
    // keyAlt until the next rebuild.
    PreProcessedStringPtr GetAltNamedText(const std::string& keyOriginal, const std::string& keyAlt,
                                          const std::u16string& replOriginal, const std::u16string& replAlt,
                                          const FontGlyphSubstitutionTable* glyphSubs);

    static const engine::CultureInfo& GetCurrentCultureInfo();
    const std::optional<LanguageSelection::SupportedLanguage>& GetCurrentLanguageData() const {
        return m_currentLoadedLanguageSelection;
    }
    const std::optional<std::string>& GetCurrentlyLoadedLanguageToken() const { return m_currentLoadedLanguageToken; }
    const std::vector<engine::Handle<ProcessedLanguageData>>& GetLoadedChunks() const {
        return m_loadedLanugageDataChunks;
    }

    engine::Event<> OnLanguageChanged;

    // The culture a record's culture code gives on a device in `region` (lower-case ISO 3166).
    static std::string CultureForRecord(const std::string& cultureInfoString, const std::string& region);
    // Back to the start-up culture "en-GB" (tests).
    static void ResetCurrentCulture();

private:
    std::vector<engine::Handle<ProcessedLanguageData>> m_loadedLanugageDataChunks;
    std::unordered_map<std::string, PreProcessedStringPtr> m_currentLanguage;
    std::optional<std::string> m_currentLoadedLanguageToken;
    std::optional<LanguageSelection::SupportedLanguage> m_currentLoadedLanguageSelection;
};
