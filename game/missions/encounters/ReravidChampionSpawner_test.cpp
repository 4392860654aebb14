/*
 * Pins the balance draw on both sides of its limit, with no mission or scene needed.
 */
#include "game/missions/encounters/ReravidChampionSpawner.h"

#include <gtest/gtest.h>

namespace {

TEST(ChampionBalanceDraw, StopsTheSpawnMoreOftenTheWorseTheMissionGoes) {
    struct Case {
        float adjust;
        float draw;
        bool stops;
    };
    // The limits are 0.5 at adjust 0 and 0.45 at -0.1; -0.2 itself must already let the lowest
    // draw through.
    for (const Case& c :
         {Case{-0.2f, 0.0f, false}, Case{-1.0f, 0.0f, false}, Case{0.0f, 0.49f, true}, Case{0.0f, 0.51f, false},
          Case{1.0f, 0.999f, true}, Case{-0.1f, 0.44f, true}, Case{-0.1f, 0.46f, false}})
        EXPECT_EQ(ReravidChampionSpawner::BalanceStopsSpawn(c.adjust, c.draw), c.stops)
            << "adjust " << c.adjust << ", draw " << c.draw;
}

}  // namespace
