// The reactor displays' rules that need no scene: the orders they put the unit lists in (which the
// allocator's moves then walk), the pool's columns, the health bars and the engineer's efficiency.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/control/panels/engineer/EngineerStationPanel.h"
#include "game/control/panels/reactor/ReactorStatusDisplay.h"
#include "game/control/panels/reactor/ReactorStatusDisplayCurrentPips.h"
#include "game/control/panels/reactor/ReactorUnitOrder.h"

namespace {

// The three flags the orders depend on: active or knocked out, taken by a system or free, and
// boost or plain.
struct UnitSpec {
    bool active;
    bool registered;
    bool boost;
};

std::vector<std::unique_ptr<ShipReactorPowerUnit>> MakeUnits(const std::vector<UnitSpec>& specs) {
    std::vector<std::unique_ptr<ShipReactorPowerUnit>> units;
    for (const UnitSpec& s : specs) {
        auto unit = std::make_unique<ShipReactorPowerUnit>(s.boost);
        unit->SetActive(s.active);
        unit->m_isRegisteredToSystem = s.registered;
        units.push_back(std::move(unit));
    }
    return units;
}

// Gives the sorted list as positions in the original one, matched by address. &*unit yields a
// plain pointer for both unique_ptr and raw pointer lists, so one helper serves both sorts.
template <class List>
std::vector<int> OrderOf(const List& sorted, const std::vector<const ShipReactorPowerUnit*>& original) {
    std::vector<int> order;
    for (const auto& unit : sorted)
        for (int i = 0; i < static_cast<int>(original.size()); ++i)
            if (&*unit == original[i]) order.push_back(i);
    return order;
}

TEST(ReactorUnitOrder, ThePoolPutsKnockedOutUnitsFirstThenFreeOnesThenBoostUnitsKeepingTiesInPlace) {
    auto units = MakeUnits({{true, true, false},     // 0 in use
                            {false, true, false},    // 1 knocked out, in use
                            {true, false, false},    // 2 free
                            {true, true, true},      // 3 boost, in use
                            {false, false, false},   // 4 knocked out, free
                            {true, false, true},     // 5 boost, free
                            {true, true, false},     // 6 in use
                            {true, false, false}});  // 7 free
    // Raw pointers are noted before sorting; the sort moves the unique_ptrs but not the units, so
    // the addresses still identify them.
    std::vector<const ShipReactorPowerUnit*> original;
    for (const auto& u : units) original.push_back(u.get());
    ReactorUnitOrder::SortReactorUnits(units);
    // Knocked-out units come first, free 4 before used 1; then the active free ones, boost 5
    // before 2 and 7; then the active used ones, boost 3 before 0 and 6.
    EXPECT_EQ(OrderOf(units, original), (std::vector<int>{4, 1, 5, 2, 7, 3, 0, 6}));
    // The pool display sorts again on each frame while the reactor is normal, so a second pass
    // must leave sorted units alone.
    ReactorUnitOrder::SortReactorUnits(units);
    EXPECT_EQ(OrderOf(units, original), (std::vector<int>{4, 1, 5, 2, 7, 3, 0, 6})) << "sorting again moves nothing";
}

TEST(ReactorUnitOrder, ASystemPutsActiveUnitsFirstBoostUnitsLeadingKeepingTiesInPlace) {
    auto owned = MakeUnits({{false, true, false},
                            {true, true, false},
                            {true, true, true},
                            {false, true, true},
                            {true, true, false},
                            {true, true, true}});
    std::vector<ShipReactorPowerUnit*> units;
    std::vector<const ShipReactorPowerUnit*> original;
    for (const auto& u : owned) {
        units.push_back(u.get());
        original.push_back(u.get());
    }
    ReactorUnitOrder::SortSystemUnits(units);
    // Active boost units 2 and 5 lead, then active plain 1 and 4, then the knocked-out pair with
    // boost 3 before 0.
    EXPECT_EQ(OrderOf(units, original), (std::vector<int>{2, 5, 1, 4, 3, 0}));
}

struct ColumnRow {
    int units;
    int first;
    int second;
};

class ReactorPoolColumns : public ::testing::TestWithParam<ColumnRow> {};

TEST_P(ReactorPoolColumns, TenUnitsOrMoreSplitInTwo) {
    // Starting at -1 makes a column that SplitColumns leaves unwritten show up as a failure, as no
    // expected value is negative.
    int first = -1;
    int second = -1;
    ReactorStatusDisplayCurrentPips::SplitColumns(GetParam().units, first, second);
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(second, GetParam().second);
}

// 9 and 10 sit on either side of the split, and 11 shows the odd unit going to the first column.
INSTANTIATE_TEST_SUITE_P(Counts, ReactorPoolColumns,
                         ::testing::Values(ColumnRow{0, 0, 0}, ColumnRow{9, 9, 0}, ColumnRow{10, 5, 5},
                                           ColumnRow{11, 6, 5}, ColumnRow{12, 6, 6}));

TEST(ReactorStatusDisplay, BarsFollowTheRemainingSectionsAndTheSubCriticalTimer) {
    EXPECT_FLOAT_EQ(ReactorStatusDisplay::SubCriticalBarValue(0.5f, 0.0f), 0.5f);
    // Both factors at one half multiply to 0.25, while a countdown of 1 empties the bar.
    EXPECT_FLOAT_EQ(ReactorStatusDisplay::SubCriticalBarValue(0.5f, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ReactorStatusDisplay::SubCriticalBarValue(1.0f, 0.0f), 0.0f);
    const float bars[] = {ReactorStatusDisplay::HealthBarValue(0, 1, 0.4f),
                          ReactorStatusDisplay::HealthBarValue(1, 1, 0.4f),
                          ReactorStatusDisplay::HealthBarValue(2, 1, 0.4f)};
    EXPECT_FLOAT_EQ(bars[0], 1.0f);
    EXPECT_FLOAT_EQ(bars[1], 0.4f);
    EXPECT_FLOAT_EQ(bars[2], 0.0f);
}

TEST(EngineerStationPanel, EfficiencyCountsActiveUnitsOverTheNonBoostOnesAndSurvivesABoostOnlyReactor) {
    // Two of three plain units are active, 66.7 percent, rounded to 67.
    EXPECT_EQ(EngineerStationPanel::ReactorEfficiencyPercent(
                  MakeUnits({{true, true, false}, {true, true, false}, {false, true, false}})),
              67);
    // Three active units over two plain ones; the boost unit counts although no system uses it.
    EXPECT_EQ(EngineerStationPanel::ReactorEfficiencyPercent(
                  MakeUnits({{true, true, false}, {true, true, false}, {true, false, true}})),
              150)
        << "boost units lift it above 100";
    // Without plain units there is nothing to divide by, and the result is 0.
    EXPECT_EQ(EngineerStationPanel::ReactorEfficiencyPercent(MakeUnits({{true, false, true}})), 0);
    EXPECT_EQ(EngineerStationPanel::ReactorEfficiencyPercent({}), 0);
}

}  // namespace
