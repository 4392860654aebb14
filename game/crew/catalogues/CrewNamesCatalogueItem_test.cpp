/*
 * Tests the path from raw name text to drawn name: first the splitter alone on awkward line
 * endings, then an item that registers its lists in the catalogue, from which names are drawn.
 */
#include "game/crew/catalogues/CrewNamesCatalogueItem.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/math/SeededRandom.h"
#include "game/crew/catalogues/CrewNamesCatalogue.h"
#include "game/crew/testing/CrewTestWorld.h"

namespace {

using Names = std::vector<std::string>;

TEST(CrewNamesCatalogueItem, EveryLineBreakEndsOneNameAndNothingEmptyIsKept) {
    struct Case {
        const char* text;
        Names names;
    };
    // The byte-order mark is a literal of its own because the letters of "Ada" are hex digits and
    // would otherwise extend the last escape.
    for (const Case& c : {Case{"Ada\r\nKole", {"Ada", "Kole"}}, Case{"Ada\nKole\n", {"Ada", "Kole"}},
                          Case{"Ada\rKole\r", {"Ada", "Kole"}},
                          Case{"\xEF\xBB\xBF"
                               "Ada\n\n\n  Van der Berg \t\r\n",
                               {"Ada", "Van der Berg"}},
                          Case{"", {}}, Case{"\r\n \n", {}}}) {
        EXPECT_EQ(CrewNamesCatalogueItem::SplitNames(c.text), c.names) << c.text;
    }
}

TEST(CrewNamesCatalogueItem, ListsAreRegisteredInOrderAndDrawnUniformlyOrBySeed) {
    CrewTestWorld world;
    world.Make<engine::TextAsset>("S")->SetText("Okafor\nLindqvist\nPark\n");
    world.Make<engine::TextAsset>("M")->SetText("Tobias\r\nKofi\r\n");
    // The text fields are given by asset name, so S and M are made first; the two lists left out
    // stay null.
    auto* names = world.Make<CrewNamesCatalogueItem>("Names", {{"m_surnamesText", "S"}, {"m_firstNamesMaleText", "M"}});
    names->AddToCatalogue();
    // The second call shows that registration appends without removing duplicates: three surnames
    // become six.
    names->AddToCatalogue();
    CrewNamesCatalogue& catalogue = world.Names();
    EXPECT_EQ(catalogue.GetSurnames(), (Names{"Okafor", "Lindqvist", "Park", "Okafor", "Lindqvist", "Park"}));
    EXPECT_EQ(catalogue.GetFirstNamesMale(), (Names{"Tobias", "Kofi", "Tobias", "Kofi"}));
    EXPECT_TRUE(catalogue.GetFirstNamesFemale().empty());

    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(catalogue.GetSurname());
    // Each name appears twice, so the chances stay equal; 100 draws miss one of three names with a
    // probability of roughly (2/3)^100.
    EXPECT_EQ(drawn, (std::set<std::string>{"Okafor", "Lindqvist", "Park"}));
    for (int32_t seed : {0, 5, -12}) {
        engine::SeededRandom r(seed), check(seed);
        // The modulus is 6, the doubled list's size, and one seed is negative to cover that case
        // as well.
        EXPECT_EQ(catalogue.GetSurname(r), catalogue.GetSurnames()[static_cast<size_t>(check.NextInt()) % 6]);
    }
    // Capturing starts before the draw, since the error is logged during the call.
    engine::LogCapture log;
    EXPECT_EQ(catalogue.GetFirstNameFemale(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No female first names to draw from"));
}

}  // namespace
