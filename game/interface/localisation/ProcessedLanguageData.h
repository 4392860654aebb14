// One chunk of language keys with their texts in every language, a catalogue item that enters the
// language catalogue at start-up. Content holds each language's raw texts with the default font
// slot and line-break style they are parsed with; they are parsed when the chunk loads, against
// the chunk's font group and glyph substitution table.
#pragma once

#include <string>
#include <vector>

#include "game/frame/content/CatalogueAsset.h"
#include "game/interface/localisation/PreProcessedString.h"

class FontGlyphSubstitutionTable;
class FontGroup;

class ProcessedLanguageData final : public CatalogueAsset {
public:
    // Content: one key's raw text.
    struct RawText {
        std::string m_key;
        std::string m_text;
        int32_t m_version = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    class ProcessedLanguage {
    public:
        // The shared format-error text: "***FORMAT ERROR***" in slot 0.
        static const ProcessedStringPtr& FormatError();

        void VisitFields(engine::FieldVisitor& v);
        // Parses the raw texts into m_allStrings, in their order.
        void Parse(const FontGlyphSubstitutionTable* substitutions, FontGroup* searchFontGroup);

        const std::string& GetLanguageToken() const { return m_languageToken; }
        const std::vector<PreProcessedStringPtr>& GetAllStrings() const { return m_allStrings; }
        void SetAllStrings(std::vector<PreProcessedStringPtr> strings) { m_allStrings = std::move(strings); }
        void SetLanguageToken(std::string token) { m_languageToken = std::move(token); }
        int GetDefaultFontIndex() const { return m_defaultFontIndex; }
        int GetLineBreakStyle() const { return m_lineBreakStyle; }
        const std::vector<RawText>& GetRawTexts() const { return m_texts; }

    private:
        std::string m_languageToken;
        std::vector<PreProcessedStringPtr> m_allStrings;
        int32_t m_defaultFontIndex = 0;
        int32_t m_lineBreakStyle = 0;
        std::vector<RawText> m_texts;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    std::string GetIdentifierName() const override { return m_identifierName; }
    // Makes the chunk's font group the reference group of free text (the last chunk with one wins)
    // and adds the chunk to the language catalogue.
    void AddToCatalogue() override;

    // The first language with the token, or nullptr.
    const ProcessedLanguage* GetLanguage(const std::string& token) const;
    ProcessedLanguage& GetLanguageCreate(const std::string& token);
    const std::vector<ProcessedLanguage>& GetAllLanguages() const { return m_allLanguages; }
    FontGroup* GetFontGroup() const { return m_fontGroup; }

    // Building in code (tests).
    void SetIdentifierName(std::string name) { m_identifierName = std::move(name); }
    void SetFontGroup(FontGroup* group) { m_fontGroup = group; }

private:
    std::string m_identifierName;
    std::vector<ProcessedLanguage> m_allLanguages;
    FontGroup* m_fontGroup = nullptr;
    FontGlyphSubstitutionTable* m_substitutions = nullptr;
};
