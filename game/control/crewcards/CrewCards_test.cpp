// The crew card's stacked bars: health, then health with the oxygen loss, then with the radiation
// loss as well, each a fraction of the starting health; nothing while the member is down.
#include <gtest/gtest.h>

#include "game/control/panels/CrewMemberDisplayUIPanel.h"

namespace {

struct BarRow {
    const char* name;
    bool normal;
    float health, maxHealth, oxygen, radiation;
    float healthBar, oxygenBar, radiationBar;
};

class CrewCardBars : public ::testing::TestWithParam<BarRow> {};

TEST_P(CrewCardBars, StackHealthOxygenAndRadiation) {
    const BarRow& row = GetParam();
    const auto bars =
        CrewMemberDisplayUIPanel::ComputeBars(row.normal, row.health, row.maxHealth, row.oxygen, row.radiation);
    EXPECT_FLOAT_EQ(bars.health, row.healthBar);
    EXPECT_FLOAT_EQ(bars.oxygen, row.oxygenBar);
    EXPECT_FLOAT_EQ(bars.radiation, row.radiationBar);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrewCardBars,
                         ::testing::Values(BarRow{"SixtyOfAHundred", true, 60, 100, 30, 30, 0.6f, 0.9f, 1.0f},
                                           BarRow{"LossesPastTheStartCapAtFull", true, 50, 100, 40, 40, 0.5f, 0.9f,
                                                  1.0f},
                                           BarRow{"Unhurt", true, 120, 120, 0, 0, 1.0f, 1.0f, 1.0f},
                                           BarRow{"OnlyRadiation", true, 80, 100, 0, 10, 0.8f, 0.8f, 0.9f},
                                           BarRow{"DownShowsNothing", false, 0, 100, 30, 30, 0, 0, 0},
                                           BarRow{"NoStartingHealth", true, 10, 0, 0, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<BarRow>& info) { return info.param.name; });

}  // namespace
