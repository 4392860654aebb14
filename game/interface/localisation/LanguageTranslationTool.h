// The translators' road in and out of the language data, as commands of the executable:
// Export writes one spreadsheet per language (key, base-language text, the language's text,
// notes, version); Import reads them back, parses each language's texts with its default font
// slot and line-break style, checks keys, placeholders and glyphs, and only then rewrites the
// language data file. A failed import changes nothing. Both answer 0 or 1, reporting to `out`.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

class LanguageTranslationTool {
public:
    static constexpr const char* kSettingsPath = "languages/LocalisationExportSettings.json";

    static int Export(const std::filesystem::path& contentDir, const std::filesystem::path& folder, std::ostream& out);
    static int Import(const std::filesystem::path& contentDir, const std::filesystem::path& folder, std::ostream& out);
};
