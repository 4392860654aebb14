/*
 * Logs the chosen keys once in the current language, then in the other languages of the loaded
 * chunks. Update runs each frame but does nothing until the catalogue has a loaded language; after
 * one full report it disables the component. Keys are logged even when no text is found, so a gap
 * shows up in the log.
 */
#include "game/interface/localisation/LanguageTextReport.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

VX_REGISTER_COMPONENT(LanguageTextReport);

namespace {
// No substitution values exist here, so a text that is not simple is shown in its original form
// with its placeholders.
std::string Shown(const PreProcessedString& text) {
    return engine::Utf16::ToUtf8(text.IsSimple() ? text.GetProcessed()->GetString() : text.GetOriginalText());
}
}  // namespace

void LanguageTextReport::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_keys", m_keys); }

void LanguageTextReport::Update() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue || !catalogue->GetCurrentlyLoadedLanguageToken()) return;
    const std::string current = *catalogue->GetCurrentlyLoadedLanguageToken();
    for (const std::string& key : m_keys)
        DebugLogWrapper::Log("[LANGUAGE] " + current + " " + key + ": " + Shown(*catalogue->GetNamedText(key)),
                             &GetGameObject());

    // Collects tokens in the order they are first met; a language spread over several chunks is
    // listed once.
    std::vector<std::string> others;
    for (const auto& chunk : catalogue->GetLoadedChunks())
        if (chunk)
            for (const auto& language : chunk->GetAllLanguages())
                if (language.GetLanguageToken() != current &&
                    std::find(others.begin(), others.end(), language.GetLanguageToken()) == others.end())
                    others.push_back(language.GetLanguageToken());
    for (const std::string& token : others) {
        for (const std::string& key : m_keys) {
            // Starts from the missing-text marker, which stays if no chunk has the key; if several
            // have it, the last one found is logged.
            PreProcessedStringPtr found = PreProcessedString::Missing();
            for (const auto& chunk : catalogue->GetLoadedChunks())
                if (const auto* language = chunk ? chunk->GetLanguage(token) : nullptr)
                    for (const auto& text : language->GetAllStrings())
                        if (text->GetIdentifier() == key) found = text;
            DebugLogWrapper::Log("[LANGUAGE] " + token + " " + key + ": " + Shown(*found), &GetGameObject());
        }
    }
    // Without this the same lines would be logged again on the next frame.
    SetEnabled(false);
}
