/*
 * Settles the start-up language in one pass: the asset's languages are filtered by build flags
 * into m_filteredLangs, the saved token or else the device language picks from that list, and the
 * token goes with its record to the catalogue. Filtering must come first, because the check of the
 * saved token and the device choice both read the filtered list. A subscription made after that
 * first choice writes later changes to the file, and m_savedToken tells which token needs no
 * writing.
 */
#include "game/interface/localisation/LanguageAutoSelection.h"

#include <exception>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/DeviceLocale.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(LanguageAutoSelection);

namespace {

// Starts with one piece, so back() is valid at the first character and empty text gives one empty
// piece. "OTHER;DESKTOP" gives two pieces; "A;" gives "A" and an empty one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

// Without a VersionInfo instance every flag counts as absent: hiding flags then hide nothing, and
// required flags are not met.
bool BuildHasFlag(const std::string& flag) {
    VersionInfo* version = VersionInfo::Instance();
    return version && version->ContainsFlag(flag);
}

// The token in a saved file: its text without surrounding white space.
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    // Text of white space alone has nothing to keep. For "ja\r\n", first is 0 and last is 1, so
    // two characters remain.
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void LanguageAutoSelection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_languageSelections", m_languageSelections);
    engine::Field(v, "m_pcLanguageSelectionFile", m_pcLanguageSelectionFile);
}

void LanguageAutoSelection::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with",
                                  &GetGameObject());
}

// Unsubscribes from the very catalogue subscribed to, and does nothing when no subscription was
// made or the handle no longer gives a catalogue.
void LanguageAutoSelection::OnDestroy() {
    if (LanguageCatalogue* catalogue = m_subscribedCatalogue.Get())
        catalogue->OnLanguageChanged.Unsubscribe(m_languageChangedSubscription);
}

// Rebuilds the offered list from scratch in asset order, which the last-match rules of the device
// and default choices depend on. The entries are copies, so a later change to the asset needs
// another call to show. Without an asset the list stays empty.
void LanguageAutoSelection::FilterLanguages() {
    m_filteredLangs.clear();
    if (!m_languageSelections) return;
    for (const auto& language : m_languageSelections->GetAllLanguages()) {
        // Any one listed flag that the build carries hides the language.
        if (!language.m_unavailableInBuildConfigurations.empty()) {
            bool hidden = false;
            for (const std::string& flag : Split(language.m_unavailableInBuildConfigurations, ';'))
                if (!flag.empty() && BuildHasFlag(flag)) hidden = true;
            if (hidden) continue;
        }
        // Here every listed flag must be present: "DESKTOP;CONSOLE" refuses the language on a
        // build that carries just DESKTOP.
        if (!language.m_onlyAvailableIfBuildConfigurations.empty()) {
            bool all = true;
            for (const std::string& flag : Split(language.m_onlyAvailableIfBuildConfigurations, ';'))
                if (!BuildHasFlag(flag)) all = false;
            if (!all) continue;
        }
        m_filteredLangs.push_back(language);
    }
}

std::optional<std::string> LanguageAutoSelection::GetFromFilteredByApplicationSystemLanguage(bool canUseDefault) const {
    const engine::SystemLanguage device = engine::DeviceLocale::GetSystemLanguage();
    std::optional<std::string> answer;
    // The loops run on after a match so that a later entry overrides an earlier one: with en and
    // then en-x both listed for English, the answer is en-x.
    for (const auto& language : m_filteredLangs)
        for (engine::SystemLanguage value : language.m_forLanaguages)
            if (value == device) answer = language.m_languageToken;
    // A match with an empty token counts as no match here, so a default may replace it.
    if ((!answer || answer->empty()) && canUseDefault)
        for (const auto& language : m_filteredLangs)
            if (language.m_isDefault) answer = language.m_languageToken;
    return answer;
}

bool LanguageAutoSelection::IsValid(const std::string& langTok) const {
    for (const auto& language : m_filteredLangs)
        if (language.m_languageToken == langTok) return true;
    return false;
}

std::optional<std::string> LanguageAutoSelection::GetCurrentLanguageSaved() const {
    // A missing or unreadable file leads to the device choice without a warning; a token that is
    // read but not offered is logged first.
    if (!m_pcLanguageSelectionFile.empty() && OstervaineCommon::FileSystem::Exists(m_pcLanguageSelectionFile)) {
        if (std::optional<std::string> text = OstervaineCommon::FileSystem::ReadAllText(m_pcLanguageSelectionFile)) {
            std::string token = Trim(*text);
            if (IsValid(token)) return token;
            DebugLogWrapper::LogWarning("[LANGUAGE] The saved language \"" + token +
                                        "\" is not offered; choosing again");
        }
    }
    return GetLanguageInternal();
}

// Searches the whole asset, not the offered list, and gives null for an unknown token or without
// an asset; SetLanguage then leaves the culture as it is.
const LanguageSelection::SupportedLanguage* LanguageAutoSelection::FindRecord(const std::string& token) const {
    const LanguageSelection::SupportedLanguage* record = nullptr;
    if (m_languageSelections)
        for (const auto& language : m_languageSelections->GetAllLanguages())
            if (language.m_languageToken == token) record = &language;
    return record;
}

void LanguageAutoSelection::StartLoad() {
    FilterLanguages();
    std::optional<std::string> token = GetCurrentLanguageSaved();
    // Remembered before the catalogue is set, so the start-up choice counts as already saved and a
    // device choice is not written as if the player had made it.
    m_savedToken = token;
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue) {
        DebugLogWrapper::LogError("[LANGUAGE] No language catalogue to set the language in", &GetGameObject());
    } else {
        // Without a token, on a catalogue that has none yet, the two are equal and SetLanguage
        // returns without an event.
        catalogue->SetLanguage(token, token ? FindRecord(*token) : nullptr);
        DebugLogWrapper::Log("[LANGUAGE] Language: " + token.value_or("(none)"), &GetGameObject());
        // Subscribing after the first SetLanguage keeps that change from the handler, and the
        // check keeps a second StartLoad from subscribing twice. The handler goes through a handle
        // and does nothing when it gives no object.
        if (!m_subscribedCatalogue) {
            engine::Handle<LanguageAutoSelection> self(this);
            m_languageChangedSubscription = catalogue->OnLanguageChanged.Subscribe([self] {
                if (LanguageAutoSelection* selection = self.Get()) selection->SaveCurrentLanguage();
            });
            m_subscribedCatalogue = catalogue;
        }
    }
    // Set on the path without a catalogue too, so the step still reports itself complete after the
    // error.
    m_isLoaded = true;
}

void LanguageAutoSelection::SaveCurrentLanguage() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue || m_pcLanguageSelectionFile.empty()) return;
    const std::optional<std::string>& token = catalogue->GetCurrentlyLoadedLanguageToken();
    // A cleared language is not written, so the file keeps the last choice.
    if (!token || token == m_savedToken) return;
    try {
        OstervaineCommon::FileSystem::WriteAllText(m_pcLanguageSelectionFile, *token);
        // Reached when the write did not throw. After a failure the old value stays, so a later
        // change to a token that differs from it tries again.
        m_savedToken = token;
        DebugLogWrapper::Log("[LANGUAGE] Saved language choice: " + *token, &GetGameObject());
    } catch (const std::exception& e) {
        DebugLogWrapper::LogError("[LANGUAGE] Could not save the language choice: " + std::string(e.what()),
                                  &GetGameObject());
    }
}
