/*
 * Moves texts between the game's language data file and one CSV sheet per language. Export writes
 * a row for each base-language key with the source text, the held translation, notes and version.
 * Import checks the sheets against the base language's keys and placeholders, merges them with the
 * held texts, rewrites the data file, then loads it again to check the glyphs. Both start from
 * Loaded and return 0 on success and 1 on failure. Import writes only when no sheet had a problem,
 * and writes the former text back if the glyph check fails.
 */
#include "game/interface/localisation/LanguageTranslationTool.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/core/Runtime.h"
#include "engine/text/Font.h"
#include "engine/text/Utf16.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/LanguageSpreadsheet.h"
#include "game/interface/localisation/LocalisationExportSettings.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/RawLanguageData.h"
#include "game/interface/localisation/TextItem.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Import compares a sheet's first row with this and reads the columns by position, so changing the
// names or their order makes sheets exported earlier unusable.
const LanguageSpreadsheet::Row kHeader{"key", "source", "text", "notes", "version"};

// A runtime reading the content, with the settings and their language data loaded.
struct Loaded {
    // The runtime gets its content before anything is loaded. If the settings do not load, chunk
    // stays null, so callers test chunk alone before they use settings.
    explicit Loaded(const fs::path& contentDir) : content(contentDir) {
        runtime.SetContent(&content);
        settings = content.Load<LocalisationExportSettings>(LanguageTranslationTool::kSettingsPath);
        chunk = settings ? settings->m_languageDataToExport : nullptr;
    }
    // Declared first, so it is built before the runtime and the content and destroyed after them,
    // and catches what they log in between.
    engine::LogCapture log;  // font baking and parsing speak through the log
    engine::Runtime runtime;
    engine::ContentLibrary content;
    LocalisationExportSettings* settings = nullptr;
    ProcessedLanguageData* chunk = nullptr;
};

// On failure the reason goes to error without the path; the callers add the file's name.
bool ReadFile(const fs::path& path, std::string& out, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = "not a readable file";
        return false;
    }
    // The size is checked before reading, so an oversized file is refused without being loaded
    // into memory.
    const auto size = fs::file_size(path, ec);
    if (ec || size > LanguageSpreadsheet::kMaxFileBytes) {
        error = ec ? ec.message() : "larger than " + std::to_string(LanguageSpreadsheet::kMaxFileBytes) + " bytes";
        return false;
    }
    // Binary mode keeps line ends as they are. Import relies on this when it writes the former
    // text back unchanged.
    std::ifstream in(path, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return true;
}

// Writes to a temporary file and renames it over the target, so a write that fails halfway leaves
// the old file as it was.
bool WriteFile(const fs::path& path, const std::string& text) {
    const fs::path temporary = engine::FileIO::TemporaryPathFor(path);
    {
        // The inner block closes the stream before the rename, which on Windows would otherwise
        // fail on the open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

// Accepts a null language and then finds nothing, so callers can pass the result of GetLanguage
// directly for a language the data does not hold yet.
const ProcessedLanguageData::RawText* FindRaw(const ProcessedLanguageData::ProcessedLanguage* language,
                                              const std::string& key) {
    if (!language) return nullptr;
    for (const auto& raw : language->GetRawTexts())
        if (raw.m_key == key) return &raw;
    return nullptr;
}

// The language data file with each language's texts replaced, in the shipped layout: one text
// per line.
std::string Serialise(const Json& file) {
    std::ostringstream out;
    // A std::function, because the lambda has to call itself for nested values. The key is passed
    // along so that the array branch can recognise m_texts.
    std::function<void(const Json&, int, const std::string&)> emit = [&](const Json& value, int depth,
                                                                         const std::string& key) {
        // One space of indent per level: members of the outermost object get one space, its
        // closing brace none.
        const std::string pad(static_cast<size_t>(depth + 1), ' ');
        const std::string closePad(static_cast<size_t>(depth), ' ');
        if (value.is_object() && !value.empty()) {
            out << "{\n";
            size_t n = 0;
            for (const auto& [k, v] : value.items()) {
                // Dumping the key as JSON adds the quotes and any escapes it needs.
                out << pad << Json(k).dump() << ": ";
                emit(v, depth + 1, k);
                out << (++n < value.size() ? ",\n" : "\n");
            }
            out << closePad << "}";
        } else if (value.is_array() && !value.empty() && (key == "m_texts" || value.front().is_structured())) {
            // An m_texts array gets one compact line per entry, and other arrays of objects or
            // arrays are opened up level by level. An array of plain values, such as [1, 2], stays
            // on one line through the last branch, as do empty objects and arrays.
            out << "[\n";
            for (size_t i = 0; i < value.size(); ++i) {
                out << pad;
                if (key == "m_texts")
                    out << value[i].dump();
                else
                    emit(value[i], depth + 1, "");
                out << (i + 1 < value.size() ? ",\n" : "\n");
            }
            out << closePad << "]";
        } else {
            out << value.dump();
        }
    };
    emit(file, 0, "");
    out << "\n";
    return out.str();
}

// Each character of each text must have a glyph in the font of its slot, for every prompt family.
std::vector<std::string> MissingGlyphs(ProcessedLanguageData& chunk, const std::vector<FontGroup*>& groups) {
    std::vector<std::string> problems;
    // Neither the family nor the group is part of the message, so the same gap found in four
    // families, or twice in one text, is listed once. The vector keeps the order in which gaps
    // were found.
    std::set<std::string> seen;
    for (FontGroup* group : groups) {
        if (!group) continue;
        for (int family = 0; family < 4; ++family) {
            const auto& fonts = group->GetFontList(family);
            for (const auto& language : chunk.GetAllLanguages())
                for (const auto& text : language.GetAllStrings())
                    for (const ProcessedStringPtr& part : text->GetProcessedStringFragments())
                        for (int i = 0; i < part->GetLength(); ++i) {
                            const int slot = part->GetFontLookup(i);
                            const char16_t c = part->GetCharacterSimple(i);
                            // A slot outside the font list counts as a missing font and is
                            // reported like a missing glyph, so the check goes on to the other
                            // characters.
                            const engine::Font* font =
                                static_cast<size_t>(slot) < fonts.size() ? fonts[static_cast<size_t>(slot)] : nullptr;
                            // A no-break space is looked up as an ordinary space.
                            if (font && font->HasGlyph(c == 0xA0 ? u' ' : c)) continue;
                            std::ostringstream line;
                            line << language.GetLanguageToken() << " " << text->GetIdentifier() << ": U+" << std::hex
                                 << std::uppercase << int(c) << std::dec << " has no glyph in font slot " << slot;
                            if (seen.insert(line.str()).second) problems.push_back(line.str());
                        }
        }
    }
    return problems;
}

}  // namespace

// Writes one sheet per language in the export settings and stops at the first file it cannot
// write; sheets written before that stay.
int LanguageTranslationTool::Export(const fs::path& contentDir, const fs::path& folder, std::ostream& out) {
    Loaded loaded(contentDir);
    if (!loaded.chunk) {
        out << "Export: no language data to export (" << kSettingsPath << ")\n";
        return 1;
    }
    const LocalisationExportSettings& settings = *loaded.settings;
    const auto* base = loaded.chunk->GetLanguage(settings.m_baseLanguage.m_languageToken);
    if (!base) {
        out << "Export: the language data has no base language " << settings.m_baseLanguage.m_languageToken << "\n";
        return 1;
    }
    // Notes come from the raw source text, as the processed data does not supply them here.
    // Without a source text the column stays empty; for a repeated key, emplace keeps the first
    // entry.
    std::map<std::string, const RawLanguageData::RawLanguageString*> notes;
    if (settings.m_sourceText)
        for (const auto& s : settings.m_sourceText->GetAllStrings()) notes.emplace(s.m_languageKey, &s);
    // The error code is not looked at: if the folder could not be made, writing the first sheet
    // fails and is reported there.
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& language : settings.GetAllLanguages()) {
        // Null for a language the data does not hold yet; its sheet then lists the keys with empty
        // texts, ready for a first translation.
        const auto* texts = loaded.chunk->GetLanguage(language.m_languageToken);
        std::vector<LanguageSpreadsheet::Row> rows{kHeader};
        // Rows follow the base language's keys and order, so a key that only the translation holds
        // is not exported. An untranslated key k with the source OK and no note becomes k,OK,,,0.
        for (const auto& raw : base->GetRawTexts()) {
            const auto* own = FindRaw(texts, raw.m_key);
            auto note = notes.find(raw.m_key);
            rows.push_back({raw.m_key, raw.m_text, own ? own->m_text : "",
                            note != notes.end() ? note->second->m_notes : "",
                            std::to_string(own ? own->m_version : 0)});
        }
        const fs::path file =
            folder / settings.GetFileName(loaded.chunk->GetIdentifierName(), language.m_languageToken);
        if (!WriteFile(file, LanguageSpreadsheet::Write(rows))) {
            out << "Export: cannot write " << file.string() << "\n";
            return 1;
        }
        // One less than the row count, as the header is a row too.
        out << "Exported " << rows.size() - 1 << " texts of " << language.m_languageToken << " to " << file.string()
            << "\n";
    }
    return 0;
}

// Works in three stages: read and check the sheets in memory, write the data file, then reload it
// for the glyph check. A sheet's mistakes are gathered in problems, so one run can show the
// translator many of them together.
int LanguageTranslationTool::Import(const fs::path& contentDir, const fs::path& folder, std::ostream& out) {
    std::vector<std::string> problems;
    // Declared outside the block because they are needed after the first runtime is gone. That
    // runtime ends with the block, before the data file is written and loaded anew.
    Json file;
    fs::path dataPath;
    std::string previousText;
    std::vector<FontGroup*> groupsToCheck;
    {
        Loaded loaded(contentDir);
        if (!loaded.chunk) {
            out << "Import: no language data to import into (" << kSettingsPath << ")\n";
            return 1;
        }
        const LocalisationExportSettings& settings = *loaded.settings;
        ProcessedLanguageData& chunk = *loaded.chunk;
        const auto* base = chunk.GetLanguage(settings.m_baseLanguage.m_languageToken);
        if (!base) {
            out << "Import: the language data has no base language " << settings.m_baseLanguage.m_languageToken << "\n";
            return 1;
        }
        dataPath = contentDir / chunk.GetContentPath();
        std::string readError;
        // Besides being parsed, this text is kept as the copy to go back to if the glyph check
        // fails.
        if (!ReadFile(dataPath, previousText, readError)) {
            out << "Import: " << dataPath.string() << ": " << readError << "\n";
            return 1;
        }
        // With exceptions switched off, a syntax error gives a discarded value, which is tested
        // first. Each contains test guards the next access, so nothing is looked up in a part that
        // is absent. The ordered JSON type keeps the file's members in their order when it is
        // written again.
        file = Json::parse(previousText, nullptr, false);
        if (file.is_discarded() || !file.contains("fields") || !file["fields"].contains("m_allLanguages")) {
            out << "Import: " << dataPath.string() << " is not language data\n";
            return 1;
        }
        // The base language's parsed texts, for their placeholders.
        std::map<std::string, PreProcessedStringPtr> reference;
        for (const auto& text : base->GetAllStrings()) reference[text->GetIdentifier()] = text;

        for (const auto& language : settings.GetAllLanguages()) {
            const std::string& token = language.m_languageToken;
            const fs::path sheet = folder / settings.GetFileName(chunk.GetIdentifierName(), token);
            std::string text, error;
            // A missing sheet is no problem: translators may send back some languages, and the
            // others keep their entries in the file.
            if (!fs::exists(sheet)) {
                out << "Import: no file for " << token << " (" << sheet.string() << "); its texts stay\n";
                continue;
            }
            std::optional<std::vector<LanguageSpreadsheet::Row>> rows;
            // Whichever of the two calls fails leaves its reason in error, and rows stays empty.
            if (ReadFile(sheet, text, error)) rows = LanguageSpreadsheet::Read(text, &error);
            if (!rows) {
                problems.push_back(sheet.filename().string() + ": " + error);
                continue;
            }
            // An empty sheet is caught before its first row is read.
            if (rows->empty() || (*rows)[0] != kHeader) {
                problems.push_back(sheet.filename().string() + ": the first row must be key,source,text,notes,version");
                continue;
            }
            const auto* held = chunk.GetLanguage(token);
            std::map<std::string, TextItem> items;
            for (size_t r = 1; r < rows->size(); ++r) {
                const auto& row = (*rows)[r];
                // An empty line is read as a row with one empty field, so it is skipped before the
                // column count is checked.
                if (row.size() == 1 && row[0].empty()) continue;  // a blank line
                // Row numbers count the header as 1, as a spreadsheet shows them: index 1 is row
                // 2. They can differ from line numbers, since a quoted field may hold line breaks.
                const std::string where = sheet.filename().string() + " row " + std::to_string(r + 1);
                if (row.size() != kHeader.size()) {
                    problems.push_back(where + ": " + std::to_string(row.size()) + " columns instead of 5");
                    continue;
                }
                // The source and version columns are not read: the base text and the version come
                // from the language data, so edits to these two columns have no effect.
                TextItem item;
                item.key = row[0];
                item.value = row[2];
                item.notes = row[3];
                // A key unknown to the base language has no placeholders to compare with and no
                // place in the order, so it is refused.
                if (!reference.count(item.key)) {
                    problems.push_back(where + ": key \"" + item.key + "\" is not in the " +
                                       settings.m_baseLanguage.m_languageToken + " texts");
                    continue;
                }
                item.CleanUpFormattingBeforeSave();
                // The first row for a key is kept and the second is reported, which stops the
                // import, so neither silently wins.
                if (!items.emplace(item.key, item).second)
                    problems.push_back(where + ": key \"" + item.key + "\" again");
            }
            // The language's texts in the base language's key order; a key left empty keeps its text.
            std::vector<RawLanguageData::RawLanguageString> incoming;
            // Stands in for the language's raw data: it is filled with the held texts and their
            // versions, then UpdateStrings merges the incoming ones into it.
            RawLanguageData record;
            record.SetName(chunk.GetIdentifierName() + "_" + token);
            std::vector<RawLanguageData::RawLanguageString> heldStrings;
            // A language new to the data has no held texts, so the loop runs over an empty list.
            for (const auto& raw : held ? held->GetRawTexts() : std::vector<ProcessedLanguageData::RawText>{}) {
                RawLanguageData::RawLanguageString s;
                s.m_languageKey = raw.m_key;
                s.m_containedText = raw.m_text;
                s.m_version = raw.m_version;
                heldStrings.push_back(std::move(s));
            }
            record.SetAllStrings(std::move(heldStrings));
            // Runs over the base keys, not the sheet's rows, so a key the translator left out is
            // still dealt with.
            for (const auto& raw : base->GetRawTexts()) {
                RawLanguageData::RawLanguageString s;
                s.m_languageKey = raw.m_key;
                auto item = items.find(raw.m_key);
                // The held text is the fallback when the sheet has no row for the key or its text
                // is empty. With a held "OK" and an empty cell, "OK" stays; with neither, the key
                // is reported as having no text.
                const auto* own = FindRaw(held, raw.m_key);
                if (item != items.end() && !item->second.value.empty())
                    s.m_containedText = item->second.value;
                else if (own)
                    s.m_containedText = own->m_text;
                else {
                    problems.push_back(token + " " + raw.m_key + ": no text");
                    continue;
                }
                s.m_notes = item != items.end() ? item->second.notes : "";
                // A text not held before starts at version 1; a held one goes into the merge with
                // its present version.
                s.m_version = own ? own->m_version : 1;
                incoming.push_back(std::move(s));
            }
            record.UpdateStrings(incoming);
            Json texts = Json::array();
            for (const auto& s : record.GetAllStrings()) {
                // Parsed with the font slot, break style and substitutions the language is
                // exported with, only to check the placeholders; the file stores the plain text.
                auto parsed = std::make_shared<PreProcessedString>(
                    s.m_languageKey, engine::Utf16::FromUtf8(s.m_containedText), settings.m_substitutions, s.m_version,
                    language.m_defaultFontIndex, chunk.GetFontGroup(), language.m_lineBreakStyle);
                if (parsed->HasFormatError())
                    problems.push_back(token + " " + s.m_languageKey + ": a malformed placeholder");
                else if (!parsed->IsSubstitutionEquivalent(*reference.at(s.m_languageKey)))
                    problems.push_back(token + " " + s.m_languageKey + ": other placeholders than the base language");
                // Added even when the check above found a problem; the problem itself stops the
                // file from being written.
                texts.push_back(
                    Json{{"m_key", s.m_languageKey}, {"m_text", s.m_containedText}, {"m_version", s.m_version}});
            }
            bool placed = false;
            // An existing entry is changed in place, so the languages keep their order and the
            // entry keeps its other members. Up to here only the JSON in memory changes.
            for (Json& entry : file["fields"]["m_allLanguages"])
                if (entry.value("m_languageToken", "") == token) {
                    // The font index and break style are taken from the export settings and
                    // replace what the file had.
                    entry["m_defaultFontIndex"] = language.m_defaultFontIndex;
                    entry["m_lineBreakStyle"] = language.m_lineBreakStyle;
                    entry["m_texts"] = texts;
                    placed = true;
                }
            // A language the file does not hold yet is added at the end.
            if (!placed)
                file["fields"]["m_allLanguages"].push_back(Json{{"m_languageToken", token},
                                                                {"m_defaultFontIndex", language.m_defaultFontIndex},
                                                                {"m_lineBreakStyle", language.m_lineBreakStyle},
                                                                {"m_texts", texts}});
            out << "Read " << items.size() << " texts of " << token << " from " << sheet.string() << "\n";
        }
    }
    // One problem in one sheet holds back the whole import, including the sheets that were read
    // without complaint.
    if (!problems.empty()) {
        for (const std::string& p : problems) out << "Import: " << p << "\n";
        out << "Import: nothing was changed\n";
        return 1;
    }
    // The glyph check has to come after this write, because the fonts bake their characters from
    // the file as it is loaded.
    if (!WriteFile(dataPath, Serialise(file))) {
        out << "Import: cannot write " << dataPath.string() << "\n";
        return 1;
    }
    // Fonts bake the characters of the language data when they load: load them again over the
    // new file and check that every character found a glyph.
    Loaded reloaded(contentDir);
    std::vector<std::string> glyphs;
    // New data that does not load is handled like a missing glyph, so it takes the same way back
    // below.
    if (!reloaded.chunk) {
        glyphs.push_back("the new language data does not load");
    } else {
        std::vector<FontGroup*> groups = reloaded.settings->m_fontGroupsToCheck;
        // Without a list of groups in the settings, the chunk's own font group is checked.
        if (groups.empty()) groups.push_back(reloaded.chunk->GetFontGroup());
        glyphs = MissingGlyphs(*reloaded.chunk, groups);
    }
    if (!glyphs.empty()) {
        // Writes back the text read at the start, byte for byte, not the JSON serialised again.
        WriteFile(dataPath, previousText);
        for (const std::string& g : glyphs) out << "Import: " << g << "\n";
        out << "Import: nothing was changed\n";
        return 1;
    }
    out << "Imported into " << dataPath.string() << "\n";
    return 0;
}
