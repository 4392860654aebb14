/*
 * Keeps the key-to-text map of the current language in step with two inputs: the chunks handed in
 * and the token set. A new chunk is merged into the map at once, while a new token clears the map
 * and merges the held chunks again in the order they were added. Swapped texts made on demand live
 * in the same map and so vanish with it at a rebuild. The culture is static and separate from the
 * instance.
 */
#include "game/interface/localisation/LanguageCatalogue.h"

#include "engine/core/TypeRegistry.h"
#include "engine/culture/CultureInfo.h"
#include "engine/platform/DeviceLocale.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

VX_REGISTER_COMPONENT(LanguageCatalogue);

namespace {
// Returns a reference to the pointer so that callers can switch the culture by assigning to it.
// The pointer owns nothing and relies on the object from CultureInfo::Get staying alive.
const engine::CultureInfo*& CurrentCulture() {
    static const engine::CultureInfo* culture = &engine::CultureInfo::Get("en-GB");
    return culture;
}

void ReplaceAll(std::u16string& text, const std::u16string& from, const std::u16string& to) {
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again and the loop ends.
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void LanguageCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

// A chunk added before a language is set is still held; its texts enter when SetLanguage rebuilds.
// Handles that no longer give a chunk are skipped in the name check.
void LanguageCatalogue::AddLanguageData(ProcessedLanguageData* chunk) {
    if (!chunk) return;
    for (const auto& held : m_loadedLanugageDataChunks)
        if (held && held->GetIdentifierName() == chunk->GetIdentifierName()) return;
    m_loadedLanugageDataChunks.emplace_back(chunk);
    AddStrings(*chunk);
}

void LanguageCatalogue::AddStrings(const ProcessedLanguageData& chunk) {
    if (!m_currentLoadedLanguageToken) return;
    const ProcessedLanguageData::ProcessedLanguage* language = chunk.GetLanguage(*m_currentLoadedLanguageToken);
    if (!language) return;
    // Assignment overwrites a text already held under the key, which is what lets the later chunk
    // win.
    for (const PreProcessedStringPtr& text : language->GetAllStrings()) m_currentLanguage[text->GetIdentifier()] = text;
}

void LanguageCatalogue::Rebuild() {
    m_currentLanguage.clear();
    for (const auto& chunk : m_loadedLanugageDataChunks)
        if (chunk) AddStrings(*chunk);
}

std::string LanguageCatalogue::CultureForRecord(const std::string& cultureInfoString, const std::string& region) {
    // The region must be lower case: "en-GB" with "us" gives "en-US", while "fr-FR" with "us"
    // stays "fr-FR".
    return cultureInfoString == "en-GB" && region == "us" ? "en-US" : cultureInfoString;
}

void LanguageCatalogue::SetLanguage(const std::optional<std::string>& languageToken,
                                    const LanguageSelection::SupportedLanguage* record) {
    // Only the token is compared, so a different record under the current token is ignored.
    if (languageToken == m_currentLoadedLanguageToken) return;
    m_currentLoadedLanguageToken = languageToken;
    m_currentLoadedLanguageSelection = record ? std::optional(*record) : std::nullopt;
    if (record) {
        std::string region;
        if (record->m_cultureInfoString == "en-GB") {
            region = engine::DeviceLocale::GetRegion();
            DebugLogWrapper::Log("[LANGUAGE] Device region: " + region);
        }
        // The culture and the texts are both in place before the event fires, so its handlers read
        // the new language throughout.
        CurrentCulture() = &engine::CultureInfo::Get(CultureForRecord(record->m_cultureInfoString, region));
    }
    Rebuild();
    OnLanguageChanged.Invoke();
}

PreProcessedStringPtr LanguageCatalogue::GetNamedText(const std::string& key) const {
    if (key.empty()) return PreProcessedString::Missing();
    auto it = m_currentLanguage.find(key);
    return it == m_currentLanguage.end() ? PreProcessedString::Missing() : it->second;
}

PreProcessedStringPtr LanguageCatalogue::GetAltNamedText(const std::string& keyOriginal, const std::string& keyAlt,
                                                         const std::u16string& replOriginal,
                                                         const std::u16string& replAlt,
                                                         const FontGlyphSubstitutionTable* glyphSubs) {
    // An entry under keyAlt is returned as it is, whether a chunk supplied it or an earlier call
    // built it; the tags of this call then play no part.
    if (auto held = m_currentLanguage.find(keyAlt); held != m_currentLanguage.end()) return held->second;
    auto original = m_currentLanguage.find(keyOriginal);
    if (original == m_currentLanguage.end()) return PreProcessedString::Missing();
    const PreProcessedString& source = *original->second;
    static const std::u16string placeholder = u"[TTMMPPTTMMPP]";
    std::u16string text = source.GetOriginalText();
    // The placeholder keeps the two tags apart. "[R] go, [L] pick" becomes "[TTMMPPTTMMPP] go, [L]
    // pick", then "[TTMMPPTTMMPP] go, [R] pick", then "[L] go, [R] pick". Replacing directly would
    // turn both into the same tag.
    ReplaceAll(text, replOriginal, placeholder);
    ReplaceAll(text, replAlt, replOriginal);
    ReplaceAll(text, placeholder, replAlt);
    auto alt = std::make_shared<PreProcessedString>(
        keyAlt, std::move(text), glyphSubs, source.GetVersion(), source.GetDefaultFontIndex(),
        ProcessedString::GetReferenceFontGroup(), source.GetLineBreakStyle());
    m_currentLanguage[keyAlt] = alt;
    return alt;
}

const engine::CultureInfo& LanguageCatalogue::GetCurrentCultureInfo() { return *CurrentCulture(); }

void LanguageCatalogue::ResetCurrentCulture() { CurrentCulture() = &engine::CultureInfo::Get("en-GB"); }
