// Checks the shipped language data against the shipped fonts.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/text/Font.h"
#include "engine/text/Utf16.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/LanguageSelection.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

namespace {

// Loads the shipped languages folder once for the whole suite, so the fonts bake a single time,
// and keeps the chunks, the error count and the load time in static members. The tests only read
// these, so they can run in any order or alone.
class LanguageContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        runtime = new engine::Runtime();
        library = new engine::ContentLibrary(VELTRANIX_CONTENT_DIR);
        // The runtime must have its content before the first asset is loaded.
        runtime->SetContent(library);
        // The capture has to exist before loading starts, or errors from baking and parsing would
        // not be counted.
        engine::LogCapture log;
        auto started = std::chrono::steady_clock::now();
        for (engine::Asset* asset : library->LoadAllAssets("languages", typeid(ProcessedLanguageData)))
            chunks.push_back(dynamic_cast<ProcessedLanguageData*>(asset));
        // Wall-clock time of the whole load, so it depends on the machine; the Japanese test below
        // puts a five-second limit on it.
        loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        loadErrors = log.Count(engine::LogLevel::Error);
    }
    static void TearDownTestSuite() {
        // The library goes before the runtime it was given to. The chunk pointers are dropped, not
        // deleted: the tests do not own them.
        delete library;
        delete runtime;
        chunks.clear();
    }

    static std::map<std::string, PreProcessedStringPtr> Texts(
        const ProcessedLanguageData::ProcessedLanguage& language) {
        std::map<std::string, PreProcessedStringPtr> texts;
        // A repeated identifier overwrites the earlier entry, so the map can be smaller than the
        // list: strings a, b, a give two entries for three strings. The key test finds duplicates
        // by comparing the two sizes.
        for (const auto& text : language.GetAllStrings()) texts[text->GetIdentifier()] = text;
        return texts;
    }

    static inline engine::Runtime* runtime = nullptr;
    static inline engine::ContentLibrary* library = nullptr;
    static inline std::vector<ProcessedLanguageData*> chunks;
    static inline size_t loadErrors = 0;
    static inline double loadSeconds = 0;
};

TEST_F(LanguageContentTest, EveryLanguageHasEnglishsKeysWithTheSamePlaceholders) {
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(loadErrors, 0u) << "fonts bake and texts parse without errors";
    for (const ProcessedLanguageData* chunk : chunks) {
        const auto* english = chunk->GetLanguage("en");
        ASSERT_NE(english, nullptr) << chunk->GetIdentifierName();
        // With English alone the comparison below would only set English against itself.
        ASSERT_GE(chunk->GetAllLanguages().size(), 2u) << "a second language";
        auto reference = Texts(*english);
        for (const auto& language : chunk->GetAllLanguages()) {
            auto texts = Texts(language);
            EXPECT_EQ(texts.size(), language.GetAllStrings().size())
                << language.GetLanguageToken() << ": duplicate keys";
            for (const auto& [key, text] : reference) {
                auto found = texts.find(key);
                // Stops the test at an absent key, because the next two checks read through found.
                // Those are EXPECT checks, so they report a bad text and carry on.
                ASSERT_NE(found, texts.end()) << language.GetLanguageToken() << " lacks " << key;
                EXPECT_FALSE(found->second->HasFormatError()) << language.GetLanguageToken() << " " << key;
                EXPECT_TRUE(found->second->IsSubstitutionEquivalent(*text))
                    << language.GetLanguageToken() << " " << key << " has other placeholders than English";
            }
            // The opposite direction: the loop above finds keys a language lacks, this one finds
            // keys it has beyond English, so together they ask for equal key sets.
            for (const auto& [key, text] : texts)
                EXPECT_TRUE(reference.count(key))
                    << language.GetLanguageToken() << " has " << key << ", English does not";
        }
    }
}

TEST_F(LanguageContentTest, TheKeysTheGameNamesAreThere) {
    // Keys are pooled over the chunks, so it does not matter which chunk holds a key.
    std::set<std::string> keys;
    for (const ProcessedLanguageData* chunk : chunks)
        if (const auto* english = chunk->GetLanguage("en"))
            for (const auto& text : english->GetAllStrings()) keys.insert(text->GetIdentifier());
    for (const char* key :
         {"main_menu_title", "system_save_data_info", "backstory_legendary_01", "backstory_legendary_02",
          "backstory_format_trait", "stat_heading_fighters_destroyed", "consolesystem_new_dlc",
          "consolesystem_new_dlc_yes", "consolesystem_new_dlc_no", "ui_general_ok", "ui_general_cancel"})
        EXPECT_TRUE(keys.count(key)) << key;
}

// Walks family, language, text, fragment and character, and takes the font from the character's
// own slot, not from the language's default font. One text can mix slots, for example a mouse icon
// among Japanese words, so checking a single font per language would not be enough.
TEST_F(LanguageContentTest, EveryCharacterHasAGlyphInTheFontOfItsSlot) {
    for (const ProcessedLanguageData* chunk : chunks) {
        FontGroup* group = chunk->GetFontGroup();
        ASSERT_NE(group, nullptr);
        for (int family = 0; family < 4; ++family) {
            const auto& fonts = group->GetFontList(family);
            for (const auto& language : chunk->GetAllLanguages()) {
                for (const auto& text : language.GetAllStrings()) {
                    for (const ProcessedStringPtr& part : text->GetProcessedStringFragments()) {
                        for (int i = 0; i < part->GetLength(); ++i) {
                            const int slot = part->GetFontLookup(i);
                            // The cast turns a negative slot into a huge number, so this one
                            // comparison refuses both ends of the range before the slot is used as
                            // an index.
                            ASSERT_LT(static_cast<size_t>(slot), fonts.size());
                            const engine::Font* font = fonts[static_cast<size_t>(slot)];
                            ASSERT_NE(font, nullptr) << text->GetIdentifier() << " slot " << slot;
                            const char16_t c = part->GetCharacterSimple(i);
                            // A no-break space (U+00A0) is looked up as an ordinary space, so a
                            // font needs no separate glyph for it. The translation tool's glyph
                            // check uses the same rule.
                            EXPECT_TRUE(font->HasGlyph(c == 0xA0 ? u' ' : c))
                                << language.GetLanguageToken() << " " << text->GetIdentifier() << ": U+" << std::hex
                                << int(c) << " in slot " << std::dec << slot << " family " << family;
                        }
                    }
                }
            }
        }
    }
}

TEST_F(LanguageContentTest, TheSecondLanguageUsesItsOwnScriptFontAndBreakingRules) {
    // The common texts' chunk; other chunks load beside it.
    const ProcessedLanguageData::ProcessedLanguage* japanese = nullptr;
    // The null check must come before Texts reads the language, as a chunk may lack Japanese. If
    // several chunks matched, the last would be used.
    for (const ProcessedLanguageData* chunk : chunks)
        if (const auto* ja = chunk->GetLanguage("ja"); ja && Texts(*ja).count("main_menu_title")) japanese = ja;
    ASSERT_NE(japanese, nullptr);
    // The lookup cannot fail here, as the chunk was picked for having this key.
    auto title = Texts(*japanese).at("main_menu_title")->GetProcessed();
    EXPECT_EQ(title->GetDefaultFontIndex(), static_cast<int>(FontGroup::FontTypeHint::CharactersJapanese));
    EXPECT_EQ(title->GetLineBreakStyle(0), 1);
    // This key was not part of the choice above; if it is absent, at throws and the test fails
    // here.
    auto hint = Texts(*japanese).at("hint_select_crew")->GetProcessed();
    EXPECT_TRUE(hint->IsMultiFont()) << "mouse icons from the control-icon slot";
    // Index 0 is the first character, so the hint has to open with an icon.
    EXPECT_EQ(hint->GetFontLookup(0), static_cast<int>(FontGroup::FontTypeHint::ControlIcons));
    EXPECT_LT(loadSeconds, 5.0) << "baking the fonts at load time stays quick";
}

TEST_F(LanguageContentTest, TheLanguageListOffersADefault) {
    auto* selection = library->Load<LanguageSelection>("languages/LanguageSelection.json");
    ASSERT_NE(selection, nullptr);
    bool hasDefault = false;
    for (const auto& language : selection->GetAllLanguages()) {
        // A default counts only when both build settings are empty: one that is hidden in some
        // configuration would leave that build without a fallback.
        hasDefault |= language.m_isDefault && language.m_unavailableInBuildConfigurations.empty() &&
                      language.m_onlyAvailableIfBuildConfigurations.empty();
        // One chunk holding the language is enough; it need not be in each of them.
        bool present = false;
        for (const ProcessedLanguageData* chunk : chunks)
            present |= chunk->GetLanguage(language.m_languageToken) != nullptr;
        EXPECT_TRUE(present) << language.m_languageToken << " has no texts";
    }
    EXPECT_TRUE(hasDefault) << "every build must offer a default language";
}

}  // namespace
