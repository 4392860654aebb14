/*
 * Turns a chunk's stored raw texts into parsed strings and hands the chunk to the language
 * catalogue. The field visitors fill the content fields first, then OnLoaded parses every language
 * against the same substitution table and font group. AddToCatalogue publishes the chunk, and
 * lookups by token scan the language list in order.
 */
#include "game/interface/localisation/ProcessedLanguageData.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/FontGlyphSubstitutionTable.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_ASSET(ProcessedLanguageData);

void ProcessedLanguageData::RawText::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_key", m_key);
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_version", m_version);
}

// Built on the first call and shared from then on, so an in-place edit by one holder would show
// for every other holder.
const ProcessedStringPtr& ProcessedLanguageData::ProcessedLanguage::FormatError() {
    static const ProcessedStringPtr text = ProcessedString::Make(u"***FORMAT ERROR***", 0);
    return text;
}

// The parsed strings are not visited because Parse derives them from m_texts.
void ProcessedLanguageData::ProcessedLanguage::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_languageToken", m_languageToken);
    engine::Field(v, "m_defaultFontIndex", m_defaultFontIndex);
    engine::Field(v, "m_lineBreakStyle", m_lineBreakStyle);
    engine::Field(v, "m_texts", m_texts);
}

void ProcessedLanguageData::ProcessedLanguage::Parse(const FontGlyphSubstitutionTable* substitutions,
                                                     FontGroup* searchFontGroup) {
    // Clearing first makes a second parse replace the strings instead of appending duplicates.
    // Strings already handed out live on through their shared pointers.
    m_allStrings.clear();
    m_allStrings.reserve(m_texts.size());
    for (const RawText& raw : m_texts)
        m_allStrings.push_back(std::make_shared<PreProcessedString>(raw.m_key, engine::Utf16::FromUtf8(raw.m_text),
                                                                    substitutions, raw.m_version, m_defaultFontIndex,
                                                                    searchFontGroup, m_lineBreakStyle));
}

void ProcessedLanguageData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_identifierName", m_identifierName);
    engine::Field(v, "m_allLanguages", m_allLanguages);
    engine::Field(v, "m_fontGroup", m_fontGroup);
    engine::Field(v, "m_substitutions", m_substitutions);
}

void ProcessedLanguageData::OnLoaded() {
    for (ProcessedLanguage& language : m_allLanguages) language.Parse(m_substitutions, m_fontGroup);
}

void ProcessedLanguageData::AddToCatalogue() {
    // A chunk without a font group leaves the current reference group in place.
    if (m_fontGroup) ProcessedString::SetReferenceFontGroup(m_fontGroup);
    if (LanguageCatalogue* catalogue = LanguageCatalogue::Instance())
        catalogue->AddLanguageData(this);
    else
        DebugLogWrapper::LogError("[LANGUAGE] No language catalogue to add " + m_identifierName + " to");
}

// Tokens must match exactly, including case. The pointer leads into m_allLanguages, so adding a
// language through GetLanguageCreate can invalidate it.
const ProcessedLanguageData::ProcessedLanguage* ProcessedLanguageData::GetLanguage(const std::string& token) const {
    for (const ProcessedLanguage& language : m_allLanguages)
        if (language.GetLanguageToken() == token) return &language;
    return nullptr;
}

ProcessedLanguageData::ProcessedLanguage& ProcessedLanguageData::GetLanguageCreate(const std::string& token) {
    for (ProcessedLanguage& language : m_allLanguages)
        if (language.GetLanguageToken() == token) return language;
    // Growing the vector can move the languages, so references from earlier calls may dangle. The
    // new entry has font index 0, line-break style 0 and no texts.
    m_allLanguages.emplace_back();
    m_allLanguages.back().SetLanguageToken(token);
    return m_allLanguages.back();
}
