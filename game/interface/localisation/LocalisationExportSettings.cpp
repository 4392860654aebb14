/*
 * Binds the export settings to their serialised field names, builds the file name of each
 * language's sheet and lists the languages to process. The strings given to Field are the keys of
 * the stored settings, so renaming one cuts it off from existing files.
 */
#include "game/interface/localisation/LocalisationExportSettings.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/FontGlyphSubstitutionTable.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/RawLanguageData.h"

VX_REGISTER_ASSET(LocalisationExportSettings);

void LocalisationExportSettings::LanguageImportSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_languageToken", m_languageToken);
    engine::Field(v, "m_defaultFontIndex", m_defaultFontIndex);
    engine::Field(v, "m_lineBreakStyle", m_lineBreakStyle);
}

void LocalisationExportSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_importFolder", m_importFolder);
    engine::Field(v, "m_exportFolder", m_exportFolder);
    engine::Field(v, "m_filenaming", m_filenaming);
    engine::Field(v, "m_sourceText", m_sourceText);
    engine::Field(v, "m_languageDataToExport", m_languageDataToExport);
    engine::Field(v, "m_baseLanguage", m_baseLanguage);
    engine::Field(v, "m_nonBaseLanguages", m_nonBaseLanguages);
    engine::Field(v, "m_substitutions", m_substitutions);
    engine::Field(v, "m_fontGroupsToCheck", m_fontGroupsToCheck);
    engine::Field(v, "m_textAssetsToIncludeInFontCheck", m_textAssetsToIncludeInFontCheck);
}

std::string LocalisationExportSettings::GetFileName(const std::string& chunkIdentifier,
                                                    const std::string& languageToken) const {
    std::string out;
    // One pass over the pattern: "CommonLanguage_{0}_{1}.xls" with CommonText and ja gives
    // "CommonLanguage_CommonText_ja.xls". Inserted text is not scanned again, so a token
    // containing "{0}" stays as it is.
    for (size_t i = 0; i < m_filenaming.size(); ++i) {
        if (m_filenaming.compare(i, 3, "{0}") == 0) {
            out += chunkIdentifier;
            // Together with the loop's own ++i this steps over all three characters of the
            // placeholder.
            i += 2;
        } else if (m_filenaming.compare(i, 3, "{1}") == 0) {
            out += languageToken;
            i += 2;
        } else {
            out += m_filenaming[i];
        }
    }
    return out;
}

std::vector<LocalisationExportSettings::LanguageImportSettings> LocalisationExportSettings::GetAllLanguages() const {
    // Returns copies, and there is at least one entry even when no other languages are set.
    std::vector<LanguageImportSettings> all{m_baseLanguage};
    all.insert(all.end(), m_nonBaseLanguages.begin(), m_nonBaseLanguages.end());
    return all;
}
