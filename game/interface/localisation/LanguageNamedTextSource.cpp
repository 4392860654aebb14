/*
 * Answers questions about texts, culture and Roman numerals from the current language catalogue. A
 * text is looked up by key, its substitutions are converted from UTF-8 and filled in, and the
 * result is converted back to UTF-8. Without a catalogue the key itself is returned.
 */
#include "game/interface/localisation/LanguageNamedTextSource.h"

#include "engine/culture/CultureInfo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"

VX_REGISTER_COMPONENT(LanguageNamedTextSource);

std::string LanguageNamedTextSource::GetNamedText(const std::string& key,
                                                  const std::vector<std::string>& substitutions) {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    if (!catalogue) return key;
    PreProcessedStringPtr text = catalogue->GetNamedText(key);
    if (!text) return key;
    std::vector<ProcessedStringPtr> processed;
    processed.reserve(substitutions.size());
    for (const std::string& s : substitutions) processed.push_back(ProcessedString::Make(engine::Utf16::FromUtf8(s)));
    // "Hello {0}" with "Ada" takes the second branch and gives "Hello Ada"; an empty list takes
    // the text without filling anything in.
    ProcessedStringPtr result = substitutions.empty() ? text->GetProcessed() : text->GetProcessed(processed);
    return result ? engine::Utf16::ToUtf8(result->GetString()) : key;
}

std::string LanguageNamedTextSource::GetCultureName() { return LanguageCatalogue::GetCurrentCultureInfo().GetName(); }

bool LanguageNamedTextSource::AllowsRomanNumerals() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // Roman numerals are allowed until loaded language data says otherwise.
    if (!catalogue || !catalogue->GetCurrentLanguageData()) return true;
    return catalogue->GetCurrentLanguageData()->m_allowRomanNumerals;
}
