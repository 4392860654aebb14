/*
 * Checks the translators' round trip from language data to spreadsheets and back. Two plain tests
 * cover the sheet reader and writer, the text clean-up and the version counting in memory; the
 * fixture's tests run Export and then Import on a throwaway copy of the content folders. Those
 * keep one order: export, leave or change the Japanese sheet, import, then compare the data file
 * with what it held before.
 */
#include "game/interface/localisation/LanguageTranslationTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/interface/localisation/LanguageSpreadsheet.h"
#include "game/interface/localisation/RawLanguageData.h"
#include "game/interface/localisation/TextItem.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as stored, which the header check and the byte-for-byte comparisons
// with `original` rely on. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// The temporary stream closes at the end of the statement, so a read that follows sees the whole
// text.
void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(LanguageSpreadsheetTest, FieldsWithSeparatorsQuotesAndLineBreaksComeBackAsWritten) {
    const std::vector<LanguageSpreadsheet::Row> rows{
        {"key", "text"}, {"a,b", "say \"hi\""}, {"multi", "line one\nline two"}, {"", " padded "}, {"ja", "続ける"}};
    std::string error;
    auto back = LanguageSpreadsheet::Read(LanguageSpreadsheet::Write(rows), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, rows);
    // What spreadsheet programs save: a byte-order mark, LF line ends, no final line end.
    back = LanguageSpreadsheet::Read("\xEF\xBB\xBFk,v\nx,\"y\"\"z\"", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, (std::vector<LanguageSpreadsheet::Row>{{"k", "v"}, {"x", "y\"z"}}));
    // Three ways to break the quoting: a quote that is still open at the end of the input, a quote
    // inside a field that began without one, and text after a closing quote. The rfind at position
    // 0 is a prefix test, so each error has to begin with the line it speaks of.
    for (const char* broken : {"a,\"open\nb", "a,b\"c\nd", "\"x\"y,z"}) {
        EXPECT_FALSE(LanguageSpreadsheet::Read(broken, &error)) << broken;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
}

TEST(LanguageSpreadsheetTest, TypedLineBreaksAndCurlyQuotesAreCleanedAndChangedTextsCountUp) {
    TextItem item;
    // The doubled backslash puts a typed backslash and n in the text, two characters that the
    // clean-up must turn into one real line break.
    item.value = "It\xE2\x80\x99s\\nhere \xE2\x80\x98now\xE2\x80\x99";
    item.CleanUpFormattingBeforeSave();
    EXPECT_EQ(item.value, "It's\nhere 'now'");

    engine::LogCapture log;
    RawLanguageData data;
    data.SetName("Texts");
    data.UpdateStrings({{"", "a", "A", "", 3, false}, {"", "b", "B", "", 5, false}});
    // The incoming versions of known keys do not count: "a" is unchanged and stays at 3 although 0
    // comes in, and "b" has a new text and goes from its stored 5 to 6. The new key "c" enters
    // with its own 1.
    data.UpdateStrings({{"", "a", "A", "", 0, false}, {"", "b", "B2", "", 0, false}, {"", "c", "C", "", 1, false}});
    ASSERT_EQ(data.GetAllStrings().size(), 3u);
    EXPECT_EQ(data.GetAllStrings()[0].m_version, 3);
    EXPECT_EQ(data.GetAllStrings()[1].m_version, 6);
    EXPECT_EQ(data.GetAllStrings()[2].m_version, 1);
    EXPECT_TRUE(log.Contains("Raw Language Texts: 1 new, 1 updated, 1 unchanged"));
}

// A copy of the shipped language data and fonts to export from and import into.
class TranslationToolTest : public ::testing::Test {
public:
    TranslationToolTest() {
        // fs::copy creates the folder it copies to but not that folder's parents, so `content` has
        // to exist first.
        fs::create_directories(content);
        for (const char* folder : {"languages", "fonts", "materials"})
            if (fs::exists(fs::path(VELTRANIX_CONTENT_DIR) / folder))
                fs::copy(fs::path(VELTRANIX_CONTENT_DIR) / folder, content / folder, fs::copy_options::recursive);
        original = ReadAll(DataFile());
    }
    ~TranslationToolTest() override { fs::remove_all(root); }

    fs::path DataFile() const { return content / "languages" / "CommonText.json"; }
    fs::path Sheet(const std::string& token) const { return sheets / ("CommonLanguage_CommonText_" + token + ".csv"); }
    // Reads the file afresh on each call, so a result taken before an import can be compared with
    // one taken after it. An unknown token gives a null value.
    nlohmann::json Texts(const std::string& token) const {
        const nlohmann::json file = nlohmann::json::parse(ReadAll(DataFile()));
        for (const auto& language : file["fields"]["m_allLanguages"])
            if (language["m_languageToken"] == token) return language["m_texts"];
        return {};
    }
    static nlohmann::json Find(const nlohmann::json& texts, const std::string& key) {
        for (const auto& t : texts)
            if (t["m_key"] == key) return t;
        return {};
    }
    // The Japanese sheet with one row's text replaced.
    void EditJapanese(const std::string& key, const std::string& text) {
        // Needs an earlier Export, since it edits the sheet on disk. Columns are key, source,
        // text, notes and version, so row[2] is the translation; the version column stays as
        // exported.
        std::string error;
        auto rows = *LanguageSpreadsheet::Read(ReadAll(Sheet("ja")), &error);
        for (auto& row : rows)
            if (row[0] == key) row[2] = text;
        WriteAll(Sheet("ja"), LanguageSpreadsheet::Write(rows));
    }

    // Members are initialised in the order they are declared, so `root` must stay above the two
    // paths built from it.
    fs::path root = PersistenceTestWorld::MakeEmptyFolder();
    fs::path content = root / "content";
    fs::path sheets = root / "sheets";
    std::string original;
    std::ostringstream out;
};

TEST_F(TranslationToolTest, AnExportedSheetImportsBackWithTheSameTexts) {
    ASSERT_EQ(LanguageTranslationTool::Export(content, sheets, out), 0) << out.str();
    ASSERT_TRUE(fs::exists(Sheet("en")));
    ASSERT_TRUE(fs::exists(Sheet("ja")));
    const std::string sheet = ReadAll(Sheet("ja"));
    EXPECT_EQ(sheet.rfind("key,source,text,notes,version\r\n", 0), 0u);
    EXPECT_NE(sheet.find("main_menu_title,Veltranix,ヴェルトラニクス,,1"), std::string::npos);

    const nlohmann::json before = Texts("ja");
    ASSERT_EQ(LanguageTranslationTool::Import(content, sheets, out), 0) << out.str();
    EXPECT_EQ(Texts("ja"), before);
    // The base language is expected to be the first entry of m_allLanguages in the shipped data,
    // hence index 0.
    EXPECT_EQ(Texts("en"), nlohmann::json::parse(original)["fields"]["m_allLanguages"][0]["m_texts"]);
}

TEST_F(TranslationToolTest, AChangedTranslationReplacesTheTextAndCountsItsVersionUp) {
    ASSERT_EQ(LanguageTranslationTool::Export(content, sheets, out), 0) << out.str();
    // Read before the import, because the import rewrites the data file and the old count would be
    // gone.
    const int version = Find(Texts("ja"), "main_menu_quit")["m_version"];
    EditJapanese("main_menu_quit", "ゲーム終了");
    ASSERT_EQ(LanguageTranslationTool::Import(content, sheets, out), 0) << out.str();
    const nlohmann::json quit = Find(Texts("ja"), "main_menu_quit");
    EXPECT_EQ(quit["m_text"], "ゲーム終了");
    EXPECT_EQ(quit["m_version"], version + 1);
    EXPECT_EQ(Find(Texts("ja"), "main_menu_title")["m_version"], 1) << "untouched texts keep their version";
}

// Bad sheets are reported and change nothing: a key the game does not have, other placeholders
// than English, a broken quote, a character no font of its slot can show.
TEST_F(TranslationToolTest, AFaultyTranslationIsReportedAndChangesNothing) {
    // `spoil` damages a freshly exported sheet, and `reported` is a part of the message Import
    // must then print.
    struct Case {
        const char* what;
        std::function<void(TranslationToolTest&)> spoil;
        const char* reported;
    };
    const Case cases[] = {
        {"unknown key",
         [](TranslationToolTest& t) { WriteAll(t.Sheet("ja"), ReadAll(t.Sheet("ja")) + "no_such_key,,x,,1\r\n"); },
         "key \"no_such_key\" is not in the en texts"},
        {"placeholders", [](TranslationToolTest& t) { t.EditJapanese("util_formatting_x_of_y", "{0}"); },
         "ja util_formatting_x_of_y: other placeholders than the base language"},
        {"broken quote",
         [](TranslationToolTest& t) { WriteAll(t.Sheet("ja"), ReadAll(t.Sheet("ja")) + "a,\"open\r\n"); },
         "a quoted field is not closed"},
        {"missing glyph", [](TranslationToolTest& t) { t.EditJapanese("main_menu_quit", "終了 \xF0\x9F\x9A\x80"); },
         "ja main_menu_quit: U+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so each starts again from fresh sheets, the original data
        // file and an empty report. Without the cleared report, a message from an earlier case
        // could satisfy the search for this one.
        fs::remove_all(sheets);
        WriteAll(DataFile(), original);
        out.str("");
        ASSERT_EQ(LanguageTranslationTool::Export(content, sheets, out), 0) << out.str();
        c.spoil(*this);
        EXPECT_EQ(LanguageTranslationTool::Import(content, sheets, out), 1) << out.str();
        EXPECT_NE(out.str().find(c.reported), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("nothing was changed"), std::string::npos);
        // Compares bytes rather than parsed JSON, so even a rewrite with equal content but other
        // formatting would fail.
        EXPECT_EQ(ReadAll(DataFile()), original);
    }
}

}  // namespace
