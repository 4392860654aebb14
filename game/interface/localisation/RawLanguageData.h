// The raw texts of one language as the translation tooling handles them: per key its category,
// text with tags, translator notes, version and whether it is left untranslated. Updating from a
// newer set of texts raises the version of each text that changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

class RawLanguageData : public engine::Asset {
public:
    struct RawLanguageString {
        std::string m_categoryPath;
        std::string m_languageKey;
        std::string m_containedText;
        std::string m_notes;
        int32_t m_version = 0;
        bool m_doNotTranslate = false;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<RawLanguageString>& GetAllStrings() const { return m_allLanguageStrings; }
    const std::string& GetXlsFile() const { return m_xlsFileImport; }
    const std::string& GetCategoryNameHint() const { return m_categoryNameHint; }
    void SetXlsFile(std::string file) { m_xlsFileImport = std::move(file); }
    // The texts as they are, without comparing (the held state before an update).
    void SetAllStrings(std::vector<RawLanguageString> strings) { m_allLanguageStrings = std::move(strings); }

    // Takes the incoming texts; a held text of the same key whose text differs gives its version
    // plus 1, an identical one keeps its version, a new key keeps its own. Logs the three counts.
    void UpdateStrings(std::vector<RawLanguageString> strings);

private:
    std::vector<RawLanguageString> m_allLanguageStrings;
    std::string m_xlsFileImport;  // the spreadsheet file the texts came from
    std::string m_categoryNameHint;
};
