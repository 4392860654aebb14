#include "game/interface/localisation/LanguageNamedTextSource.h"

#include <gtest/gtest.h>

#include "game/interface/localisation/LocalisationTestWorld.h"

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
    EXPECT_EQ(NamedTextSource::Text("absent"), "***MISSING***");
}

}  // namespace
