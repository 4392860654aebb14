/*
 * Checks the layout's random draws by reseeding the shared generator before each one and repeating
 * over 100 or 200 fixed seeds, so a failure can be reproduced from its seed. Small layouts built
 * from JSON pin down the exact set of possible results, while the layout loaded from real content
 * is held only to the rules a draw must keep. Slot titles are checked against a text source that
 * echoes its keys.
 */
#include "game/frame/startup/ShipUpgradeLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/testing/CrewMemberTestServices.h"
#include "game/frame/testing/TestFields.h"

namespace {

using Groups = std::vector<const ShipUpgradeLayout::RandomLiverySetGroup*>;

// A layout whose art groups fill the given slot lists (and whose text groups are the same).
std::unique_ptr<ShipUpgradeLayout> LayoutWithGroups(const std::vector<std::vector<std::string>>& groups) {
    nlohmann::json list = nlohmann::json::array();
    // Only slot references are filled in, since drawing groups never looks at their item names.
    for (const auto& slots : groups) list.push_back({{"m_slotReferences", slots}});
    auto layout = std::make_unique<ShipUpgradeLayout>();
    TestFields fields;
    EXPECT_EQ(fields.Apply(*layout, {{"m_liverySetGroups", list}, {"m_liverySetGroupsText", list}}), "");
    return layout;
}

// Keeps the drawn order, so {A, B} then {C} counts as a different result from {C} then {A, B}.
std::vector<std::vector<std::string>> SlotsOf(const Groups& groups) {
    std::vector<std::vector<std::string>> slots;
    for (const auto* group : groups) slots.push_back(group->m_slotReferences);
    return slots;
}

TEST(ShipUpgradeLayoutTest, ArtGroupsStopAtTheirSlotLimit) {
    using Slots = std::vector<std::vector<std::string>>;
    struct Case {
        const char* what;
        Slots groups;
        // Every draw gives one of these, and over many draws each of them shows.
        std::set<Slots> possible;
    };
    // The cases share one call: one or two groups, at most three slots. In the second case a count
    // of 1 gives either group alone, and a count of 2 gives both in either order, since 2 + 1 just
    // fits. In the third, {A} is pruned after {A, B} and the other way round, so a count of 2
    // still ends with one group.
    const std::vector<Case> cases = {
        {"two-slot groups: a second would pass three slots",
         {{"A", "B"}, {"C", "D"}, {"E", "F"}},
         {{{"A", "B"}}, {{"C", "D"}}, {{"E", "F"}}}},
        {"a one-slot group sharing no slot joins a two-slot one",
         {{"A", "B"}, {"C"}},
         {{{"A", "B"}}, {{"C"}}, {{"A", "B"}, {"C"}}, {{"C"}, {"A", "B"}}}},
        {"a group sharing a slot never joins", {{"A", "B"}, {"A"}}, {{{"A", "B"}}, {{"A"}}}},
        {"a first group of three slots ends the draw", {{"A", "B", "C"}, {"D"}}, {{{"A", "B", "C"}}, {{"D"}}}},
    };
    for (const Case& c : cases) {
        const auto layout = LayoutWithGroups(c.groups);
        std::set<Slots> seen;
        for (int seed = 0; seed < 200; ++seed) {
            engine::SharedRandom::InitState(seed);
            const Slots drawn = SlotsOf(layout->GetLiverySetGroups(1, 2, 3, false));
            EXPECT_TRUE(c.possible.count(drawn)) << c.what << ", seed " << seed;
            seen.insert(drawn);
        }
        // Equality works both ways: nothing unlisted was drawn, and each listed result turned up
        // for at least one seed.
        EXPECT_EQ(seen, c.possible) << c.what;
    }
}

TEST(ShipUpgradeLayoutTest, TextGroupsMayBeNone) {
    // Two one-slot groups with different slots under a limit of two: neither the limit nor a
    // shared slot cuts the draw short, so the result's size is the drawn count itself.
    const auto layout = LayoutWithGroups({{"MainText"}, {"ExtraText01"}});
    std::set<size_t> counts;
    for (int seed = 0; seed < 100; ++seed) {
        engine::SharedRandom::InitState(seed);
        counts.insert(layout->GetLiverySetGroups(0, 2, 2, true).size());
    }
    EXPECT_EQ(counts, (std::set<size_t>{0, 1, 2}));
    // The count is at least 1 here, but the pool starts empty and the drawing loop never runs.
    EXPECT_TRUE(LayoutWithGroups({})->GetLiverySetGroups(1, 2, 3, false).empty()) << "no groups, nothing drawn";
}

TEST(ShipUpgradeLayoutTest, LiveryGroupsNeverShareASlotOrExceedTheSlotLimit) {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    auto* layout = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_Main.json");
    ASSERT_NE(layout, nullptr);
    for (int seed = 0; seed < 200; ++seed) {
        engine::SharedRandom::InitState(seed);
        auto groups = layout->GetLiverySetGroups(1, 2, 3, false);
        ASSERT_FALSE(groups.empty());
        EXPECT_LE(groups.size(), 2u);
        // A multiset keeps duplicates, so a slot shared by two groups shows up as a count of 2; a
        // plain set would hide it.
        std::multiset<std::string> slots;
        for (const auto* group : groups) slots.insert(group->m_slotReferences.begin(), group->m_slotReferences.end());
        EXPECT_LE(slots.size(), 3u);
        for (const std::string& slot : slots) EXPECT_EQ(slots.count(slot), 1u) << "seed " << seed;
    }
    EXPECT_TRUE(layout->IsFlipSlot("ArtNose"));
    EXPECT_FALSE(layout->IsFlipSlot("ArtFlank"));
    // An unknown name falls through the search to false instead of failing.
    EXPECT_FALSE(layout->IsFlipSlot("NoSuchSlot"));
}

TEST(ShipUpgradeLayoutTest, SlotTitlesTakeTheTextsOfTheirSubstitutionKeys) {
    engine::Runtime runtime;
    // This component answers with the key itself and appends substitutions in brackets, separated
    // by "|". The expected strings therefore show which keys were looked up and in what order.
    runtime.CreateGameObject("Text", runtime.CreateScene("Test"))->AddComponent<crew_test::KeyEchoText>();
    ShipUpgradeLayout::ShipSlotLayout slot;
    slot.m_namedText = "shipupgrade_slot_weapon";
    EXPECT_EQ(slot.GetFullString(), "shipupgrade_slot_weapon");
    slot.m_substitutions = {"shipupgrade_slot_side_port", "x"};
    EXPECT_EQ(slot.GetFullString(), "shipupgrade_slot_weapon(shipupgrade_slot_side_port|x)");
}

TEST(ShipUpgradeLayoutTest, RandomShipNamesCoverEveryIndexBelowTheCount) {
    std::set<std::string> names;
    // Loaded from nothing, so the member defaults apply: the default name format and a count of
    // 16.
    ShipUpgradeLayout layout;
    for (int seed = 0; seed < 200; ++seed) {
        engine::SharedRandom::InitState(seed);
        names.insert(layout.GetRandomShipName());
    }
    EXPECT_EQ(layout.GetMaxShipNames(), 16);
    // Sixteen distinct names, with both 0 and 15 among them, show that the draw reaches each end
    // of the range.
    EXPECT_EQ(names.size(), 16u);
    EXPECT_TRUE(names.count("playership_default_name_0") && names.count("playership_default_name_15"));
}

}  // namespace
