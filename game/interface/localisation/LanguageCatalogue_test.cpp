/*
 * Checks the lookup, the merging of chunks, the change event and the culture against a real
 * catalogue in a test world. Chunks made with AddChunk belong to the world and reach the catalogue
 * when a test adds them, so tests can choose whether the chunk or the language comes first. A
 * counter subscribed to the change event shows which SetLanguage calls took effect.
 */
#include "game/interface/localisation/LanguageCatalogue.h"

#include <gtest/gtest.h>

#include "engine/culture/CultureInfo.h"
#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

class LanguageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        changes = 0;
        world.catalogue->OnLanguageChanged.Subscribe([this] { ++changes; });
        en = LocalisationTestWorld::Record("en", "en-GB");
        ja = LocalisationTestWorld::Record("ja", "ja-JP");
    }
    // Goes through the processed form, so it compares what would be displayed; an absent key gives
    // "***MISSING***" rather than a null pointer.
    std::u16string Text(const std::string& key) {
        return world.catalogue->GetNamedText(key)->GetProcessed()->GetString();
    }

    LocalisationTestWorld world;
    int changes = 0;
    LanguageSelection::SupportedLanguage en;
    LanguageSelection::SupportedLanguage ja;
};

TEST_F(LanguageCatalogueTest, EmptyAndUnknownKeysAnswerTheMissingText) {
    world.AddChunk("A", {{"en", 0, 0, {{"known", u"Known"}}}});
    // The chunk exists in the world but has not been added to the catalogue, and no language is
    // set.
    EXPECT_EQ(world.catalogue->GetNamedText("known"), PreProcessedString::Missing()) << "no language yet";
    world.catalogue->SetLanguage("en", &en);
    // With "en" already current, the texts enter through AddLanguageData itself, without a
    // rebuild.
    world.catalogue->AddLanguageData(world.chunks[0].get());
    EXPECT_EQ(Text("known"), u"Known") << "a chunk added after the language enters at once";
    EXPECT_EQ(world.catalogue->GetNamedText(""), PreProcessedString::Missing());
    EXPECT_EQ(world.catalogue->GetNamedText("Known"), PreProcessedString::Missing()) << "keys are case-sensitive";
    EXPECT_EQ(Text("nope"), u"***MISSING***");
}

TEST_F(LanguageCatalogueTest, TheChunkAddedLastWinsAlsoAfterALanguageChange) {
    auto* first =
        world.AddChunk("First", {{"en", 0, 0, {{"k", u"first"}, {"only", u"one"}}}, {"ja", 1, 1, {{"k", u"いち"}}}});
    auto* second = world.AddChunk("Second", {{"en", 0, 0, {{"k", u"second"}}}, {"ja", 1, 1, {{"k", u"に"}}}});
    // Both chunks are added before a language is set, so the first SetLanguage fills the map from
    // them, First and then Second, and "k" ends as "second".
    world.catalogue->AddLanguageData(first);
    world.catalogue->AddLanguageData(second);
    world.catalogue->SetLanguage("en", &en);
    EXPECT_EQ(Text("k"), u"second");
    EXPECT_EQ(Text("only"), u"one");
    // The map is cleared before it is filled with Japanese; otherwise the English text of "only"
    // would remain.
    world.catalogue->SetLanguage("ja", &ja);
    EXPECT_EQ(Text("k"), u"に");
    EXPECT_EQ(Text("only"), u"***MISSING***") << "the Japanese chunks lack it";
    world.catalogue->SetLanguage("en", &en);
    EXPECT_EQ(Text("k"), u"second");
}

TEST_F(LanguageCatalogueTest, AChunkWithAHeldIdentifierIsIgnored) {
    auto* original = world.AddChunk("Same", {{"en", 0, 0, {{"k", u"original"}}}});
    // The name alone decides: this chunk has a different text but the same identifier, so it is
    // dropped and "original" stays.
    auto* copy = world.AddChunk("Same", {{"en", 0, 0, {{"k", u"copy"}}}});
    world.catalogue->SetLanguage("en", &en);
    world.catalogue->AddLanguageData(original);
    world.catalogue->AddLanguageData(copy);
    EXPECT_EQ(world.catalogue->GetLoadedChunks().size(), 1u);
    EXPECT_EQ(Text("k"), u"original");
}

TEST_F(LanguageCatalogueTest, SettingTheCurrentLanguageAgainChangesNothing) {
    world.catalogue->SetLanguage("en", &en);
    EXPECT_EQ(changes, 1);
    // Same token with another culture: the call returns before looking at the record, so "fr-FR"
    // has no effect.
    auto other = LocalisationTestWorld::Record("en", "fr-FR");
    world.catalogue->SetLanguage("en", &other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LanguageCatalogue::GetCurrentCultureInfo().GetName(), "en-GB") << "the culture stays";
    // Going from "en" to no token is a real change and fires the event; the repeat below compares
    // two empty optionals and does not.
    world.catalogue->SetLanguage(std::nullopt, nullptr);
    EXPECT_EQ(changes, 2);
    world.catalogue->SetLanguage(std::nullopt, nullptr);
    EXPECT_EQ(changes, 2) << "two nulls are equal";
    EXPECT_EQ(LanguageCatalogue::GetCurrentCultureInfo().GetName(), "en-GB") << "no record keeps the culture";
}

TEST_F(LanguageCatalogueTest, TheCultureFollowsTheRecordAndTheDeviceRegion) {
    struct Case {
        const char* locale;
        const char* recordCulture;
        const char* expected;
    };
    // The region matters for "en-GB" records alone: a US device turns that one into "en-US" but
    // leaves "fr-FR". The "C" locale does not give the region "us", so "en-GB" stays.
    const Case cases[] = {
        {"en_US.UTF-8", "en-GB", "en-US"}, {"en_GB.UTF-8", "en-GB", "en-GB"}, {"fr_FR.UTF-8", "fr-FR", "fr-FR"},
        {"en_US.UTF-8", "fr-FR", "fr-FR"}, {"C", "en-GB", "en-GB"},
    };
    int token = 0;
    for (const Case& c : cases) {
        // Must come before SetLanguage, which reads the device region during the call.
        engine::DeviceLocale::SetLocaleOverride(c.locale);
        // Each case needs a token of its own, t0 to t4, because setting the current token again
        // would do nothing. The five tokens account for the five changes counted at the end.
        auto record = LocalisationTestWorld::Record("t" + std::to_string(token), c.recordCulture);
        world.catalogue->SetLanguage(record.m_languageToken, &record);
        EXPECT_EQ(LanguageCatalogue::GetCurrentCultureInfo().GetName(), c.expected)
            << c.locale << " " << c.recordCulture;
        ++token;
    }
    // The stored record keeps its own culture code; a culture derived from the region goes to the
    // current culture and not into the record.
    EXPECT_EQ(world.catalogue->GetCurrentLanguageData()->m_cultureInfoString, "en-GB");
    EXPECT_EQ(changes, 5);
}

TEST_F(LanguageCatalogueTest, AltTextsSwapTwoTagsAndAreBuiltAgainAfterALanguageChange) {
    auto* chunk = world.AddChunk("Hints", {{"en", 0, 0, {{"hint", u"[MouseClickRight] go, [MouseClickLeft] pick"}}}});
    world.catalogue->AddLanguageData(chunk);
    world.catalogue->SetLanguage("en", &en);
    auto alt = world.catalogue->GetAltNamedText("hint", "hint_altcontrols_mouse", u"[MouseClickRight]",
                                                u"[MouseClickLeft]", &world.table);
    EXPECT_EQ(alt->GetOriginalText(), u"[MouseClickLeft] go, [MouseClickRight] pick");
    EXPECT_EQ(alt->GetIdentifier(), "hint_altcontrols_mouse");
    EXPECT_EQ(alt->GetProcessed()->GetString(), u"\uE001 go, \uE000 pick");
    // The second call finds the text under the alternative key and returns the same object, so
    // nothing is parsed again.
    EXPECT_EQ(world.catalogue->GetAltNamedText("hint", "hint_altcontrols_mouse", u"[MouseClickRight]",
                                               u"[MouseClickLeft]", &world.table),
              alt);
    EXPECT_EQ(world.catalogue->GetNamedText("hint_altcontrols_mouse"), alt);
    // Without an original there is nothing to swap, and the missing text is not stored under the
    // new key, so a later call can still succeed once the original is there.
    EXPECT_EQ(world.catalogue->GetAltNamedText("absent", "absent_alt", u"a", u"b", &world.table),
              PreProcessedString::Missing());
    EXPECT_EQ(world.catalogue->GetNamedText("absent_alt"), PreProcessedString::Missing()) << "nothing stored";

    // Leaving English and coming back rebuilds the map twice, which drops the swapped text.
    world.catalogue->SetLanguage("ja", &ja);
    world.catalogue->SetLanguage("en", &en);
    auto rebuilt = world.catalogue->GetAltNamedText("hint", "hint_altcontrols_mouse", u"[MouseClickRight]",
                                                    u"[MouseClickLeft]", &world.table);
    // The local alt keeps the old object alive, so its address cannot be reused and the inequality
    // proves that a new object was built.
    EXPECT_NE(rebuilt, alt);
    EXPECT_EQ(rebuilt->GetOriginalText(), alt->GetOriginalText());
}

TEST_F(LanguageCatalogueTest, AddToCatalogueSetsTheReferenceFontGroup) {
    auto* chunk = world.AddChunk("WithGroup", {{"en", 0, 0, {{"k", u"v"}}}});
    // The group must be set before AddToCatalogue, which makes it the reference group as well as
    // adding the chunk. GetAltNamedText passes that reference group to the texts it builds.
    chunk->SetFontGroup(&world.group);
    chunk->AddToCatalogue();
    EXPECT_EQ(ProcessedString::GetReferenceFontGroup(), &world.group);
    EXPECT_EQ(world.catalogue->GetLoadedChunks().size(), 1u);
}

}  // namespace
