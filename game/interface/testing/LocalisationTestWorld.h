// For the localisation tests: a runtime with a language catalogue, fonts built in code (every
// glyph 10 units wide, lines 12 high), a font group over them and a glyph and colour table, and
// a way to add language chunks. Fonts: slot 0 Latin (printable ASCII), slot 1 kana (a few kana,
// "。", "、", "「", "」", "ー", "!"), slot 4 icons (U+E000, U+E001); slots 2, 3 and 5 are empty.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "game/interface/localisation/FontGlyphSubstitutionTable.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/FontPromptFamily.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"

class LocalisationTestWorld {
public:
    static constexpr float kAdvance = 10.0f;
    static constexpr float kLineHeight = 12.0f;
    static constexpr float kBaseline = 2.0f;

    LocalisationTestWorld() {
        FontPromptFamily::Set(0);
        LanguageCatalogue::ResetCurrentCulture();
        ProcessedString::SetReferenceFontGroup(nullptr);
        catalogue = runtime.CreateGameObject("SystemPrefab")->AddComponent<LanguageCatalogue>();
        latin = MakeFont(
            u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~");
        kana = MakeFont(u"あいうえおかきくけこさしすせそ。、「」ー!");
        icons = MakeFont(u"\uE000\uE001");
        group.SetMaterialBase(&material);
        FontGroup::FontChoice slot0, slot1, empty, slot4;
        slot0.m_fontDefault = latin.get();
        slot1.m_fontDefault = kana.get();
        slot4.m_fontSteamButtons = icons.get();
        slot4.m_fontXboxButtons = icons.get();
        group.SetFonts({slot0, slot1, empty, empty, slot4, empty});
        table.SetSubstitutions(
            {{u"[Confirm]", u"\uE000", 4}, {u"[MouseClickLeft]", u"\uE001", 4}, {u"[MouseClickRight]", u"\uE000", 4}},
            {{u"[red]", false, engine::Color(1, 0, 0, 1)}, {u"[/c]", true, engine::Color()}});
    }

    ~LocalisationTestWorld() {
        engine::DeviceLocale::SetLocaleOverride(std::nullopt);
        ProcessedString::SetReferenceFontGroup(nullptr);
        LanguageCatalogue::ResetCurrentCulture();
        FontPromptFamily::Set(0);
    }

    // A font with the given glyphs plus a line feed and a fallback glyph 0 (advance 7).
    static std::unique_ptr<engine::Font> MakeFont(const std::u16string& glyphs) {
        auto font = std::make_unique<engine::Font>();
        font->SetKeyedTable(true);
        font->SetMetrics(kLineHeight, kBaseline);
        float u = 0.0f;
        for (char16_t c : glyphs) {
            engine::FontGlyph glyph{{0, 8}, {8, -2}, {u, 1}, {u + 0.01f, 0.9f}, kAdvance, false};
            if (c == u' ') glyph.p1 = glyph.p0 = {0, 0};
            font->SetGlyph(c, glyph);
            u += 0.01f;
        }
        font->SetGlyph(0, engine::FontGlyph{{0, 8}, {6, 0}, {0, 0}, {0, 0}, 7.0f, false});
        font->EnsureControlGlyphs();
        return font;
    }

    // Adds a chunk with one language per entry: (token, default slot, line-break style, texts).
    struct Language {
        std::string token;
        int defaultFont = 0;
        int lineBreakStyle = 0;
        std::vector<std::pair<std::string, std::u16string>> texts;
    };
    ProcessedLanguageData* AddChunk(const std::string& identifier, const std::vector<Language>& languages) {
        auto chunk = std::make_unique<ProcessedLanguageData>();
        chunk->SetIdentifierName(identifier);
        for (const Language& l : languages) {
            std::vector<PreProcessedStringPtr> strings;
            for (const auto& [key, text] : l.texts)
                strings.push_back(std::make_shared<PreProcessedString>(key, text, &table, 1, l.defaultFont, &group,
                                                                       l.lineBreakStyle));
            chunk->GetLanguageCreate(l.token).SetAllStrings(std::move(strings));
        }
        chunks.push_back(std::move(chunk));
        return chunks.back().get();
    }

    static LanguageSelection::SupportedLanguage Record(std::string token, std::string culture) {
        LanguageSelection::SupportedLanguage record;
        record.m_languageToken = std::move(token);
        record.m_cultureInfoString = std::move(culture);
        return record;
    }

    engine::Runtime runtime;
    LanguageCatalogue* catalogue = nullptr;
    std::unique_ptr<engine::Font> latin;
    std::unique_ptr<engine::Font> kana;
    std::unique_ptr<engine::Font> icons;
    engine::Material material;
    FontGroup group;
    FontGlyphSubstitutionTable table;
    std::vector<std::unique_ptr<ProcessedLanguageData>> chunks;
};
