/*
 * Checks that code in the frame gets catalogue texts through the static NamedTextSource::Text and
 * through a save preview, without being handed the component. Each test builds a small world with
 * one chunk, sets the language with its culture, adds the chunk and creates the source component.
 */
#include "game/interface/localisation/LanguageNamedTextSource.h"

#include <gtest/gtest.h>

#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/SaveDataPreview.h"
#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

TEST(LanguageNamedTextSourceTest, FrameRecordsReadLanguageTextsWithSubstitutions) {
    LocalisationTestWorld world;
    world.AddChunk("Crew", {{"en", 0, 0, {{"greeting", u"Hello {0}"}, {"plain", u"Crew"}}}});
    LanguageSelection::SupportedLanguage en = LocalisationTestWorld::Record("en", "en-GB");
    world.catalogue->SetLanguage("en", &en);
    world.catalogue->AddLanguageData(world.chunks[0].get());
    world.runtime.CreateGameObject("Texts")->AddComponent<LanguageNamedTextSource>();

    EXPECT_EQ(NamedTextSource::Text("greeting", {"Ada"}), "Hello Ada");
    EXPECT_EQ(NamedTextSource::Text("plain"), "Crew");
    // The catalogue exists but lacks the key, so its missing-text marker comes back; the key
    // itself is returned only when there is no catalogue or no text.
    EXPECT_EQ(NamedTextSource::Text("absent"), "***MISSING***");
}

// A save slot's info text: missions as a plain number, credits grouped and the save time in the
// language's culture; built once.
TEST(LanguageNamedTextSourceTest, ASaveSlotsInfoTextIsFilledInTheLanguagesCulture) {
    // The same English text runs under two cultures, so a difference in the grouping marks can
    // come only from the culture and not from the language token.
    for (const auto& [culture, credits] : {std::pair{"en-GB", "1,234,567"}, std::pair{"de-DE", "1.234.567"}}) {
        LocalisationTestWorld world;
        world.AddChunk("System", {{"en", 0, 0, {{"system_save_data_info", u"Missions {0}, credits {1}, saved {2}"}}}});
        LanguageSelection::SupportedLanguage record = LocalisationTestWorld::Record("en", culture);
        world.catalogue->SetLanguage("en", &record);
        world.catalogue->AddLanguageData(world.chunks[0].get());
        auto* source = world.runtime.CreateGameObject("Texts")->AddComponent<LanguageNamedTextSource>();

        SaveDataPreview preview;
        JsonSaveReader reader(R"({"m_creditsCurrency":1234567,"m_stats":{"m_MissionsSuccessful":{"m_stat":6}},)"
                              R"("m_versionNumberSaveGame":13100,"m_saveTime":"2023-11-30T08:15:00-08:00"})");
        reader.ReadRecord(preview);
        const std::string text = preview.GetInfoText();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(text.rfind(std::string("Missions 6, credits ") + credits + ", saved ", 0), 0u) << text;
        // Only the year is looked for, as the rest of the date depends on how the culture writes
        // it.
        EXPECT_NE(text.find("2023"), std::string::npos) << text;
        // With the source destroyed, an equal second answer has to come from the string the
        // preview kept.
        world.runtime.DestroyImmediate(&source->GetGameObject());
        EXPECT_EQ(preview.GetInfoText(), text) << "built once";
    }
}

}  // namespace
