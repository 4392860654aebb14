// What the translation tooling exports and imports: the folders, the file naming ({0} the chunk's
// identifier, {1} the language token), the language data, the base language and the others with
// the default font slot and line-break style their texts are parsed with, and what the font check
// covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

class FontGlyphSubstitutionTable;
class FontGroup;
class ProcessedLanguageData;
class RawLanguageData;

class LocalisationExportSettings : public engine::Asset {
public:
    struct LanguageImportSettings {
        std::string m_languageToken;
        int32_t m_defaultFontIndex = 0;
        int32_t m_lineBreakStyle = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // The file of one language: m_filenaming with the chunk's identifier and the token.
    std::string GetFileName(const std::string& chunkIdentifier, const std::string& languageToken) const;
    // The base language first, then the others.
    std::vector<LanguageImportSettings> GetAllLanguages() const;

    std::string m_importFolder = "Import";
    std::string m_exportFolder = "Export";
    std::string m_filenaming = "CommonLanguage_{0}_{1}.xls";
    RawLanguageData* m_sourceText = nullptr;
    ProcessedLanguageData* m_languageDataToExport = nullptr;
    LanguageImportSettings m_baseLanguage;
    std::vector<LanguageImportSettings> m_nonBaseLanguages;
    FontGlyphSubstitutionTable* m_substitutions = nullptr;
    std::vector<FontGroup*> m_fontGroupsToCheck;
    std::vector<engine::TextAsset*> m_textAssetsToIncludeInFontCheck;
};
