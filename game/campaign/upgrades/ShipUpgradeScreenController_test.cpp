/*
 * Tests three static functions of the upgrade screen's controller: the price after a trade-in, the
 * step from one art flip to the next, and the order of catalogue items. The first two run tables
 * of inputs and expected results, and the third builds four items that differ in one sort key at a
 * time.
 */
#include "game/campaign/upgrades/ShipUpgradeScreenController.h"

#include <gtest/gtest.h>

#include <string>

#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"

namespace {

TEST(ShipUpgradeScreenController, TheTradeInTakesTheFactorOfTheFittedPriceRoundedHalfToEven) {
    struct Case {
        int32_t price, fitted;
        float factor;
        int32_t expected;
    };
    // The expected value is the price less the rounded credit: 1001 * 0.5 = 500.5 gives 500, and
    // 1000 - 500 = 500. The two ties work as a pair: rounding half up would make the first 499,
    // and truncating would make the second 499.
    const Case cases[] = {
        {1500, 1000, 0.5f, 1000},  // a dearer item costs the difference
        {300, 1000, 0.5f, -200},   // a cheaper one refunds
        {0, 400, 1.0f, -400},      // a rack's item comes back whole
        {1000, 1001, 0.5f, 500},   // 500.5 rounds to 500
        {1000, 1003, 0.5f, 498},   // 501.5 rounds to 502
        {1000, 0, 0.5f, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShipUpgradeScreenController::TradeInPrice(c.price, c.fitted, c.factor), c.expected)
            << c.price << " for " << c.fitted << " at " << c.factor;
}

TEST(ShipUpgradeScreenController, ArtFlipsRoundFourWaysAndAnythingElseStartsAgain) {
    const std::pair<std::string, std::string> steps[] = {{"", "0"},  {"0", "1"}, {"1", "2"}, {"2", "3"},
                                                         {"3", "0"}, {"7", "0"}, {"x", "0"}};
    for (const auto& [from, to] : steps) EXPECT_EQ(ShipUpgradeScreenController::NextFlip(from), to) << from;
}

TEST(ShipUpgradeScreenController, ItemsSortByForceIndexThenResearchThenName) {
    // Items a and d keep the default threshold, which must be below 100 for a to come before b.
    ShipUpgradeEquippableCatalogueItem a, b, c, d;
    a.SetName("B");
    a.m_forceSortIndex = 1;
    b.SetName("A");
    b.m_forceSortIndex = 1;
    b.m_researchUnlockThreshold = 100;
    c.SetName("A");
    c.m_forceSortIndex = 2;
    d.SetName("A");
    d.m_forceSortIndex = 1;
    EXPECT_TRUE(ShipUpgradeScreenController::SortsBefore(&a, &b));  // threshold before name
    EXPECT_TRUE(ShipUpgradeScreenController::SortsBefore(&b, &c));  // force index first
    EXPECT_TRUE(ShipUpgradeScreenController::SortsBefore(&d, &a));  // then name
    // An item must not sort before itself, as std::sort requires of a comparison.
    EXPECT_FALSE(ShipUpgradeScreenController::SortsBefore(&a, &a));
}

}  // namespace
