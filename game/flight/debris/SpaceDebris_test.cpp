// Which debris sets a spawner or a game mode may use, and how many pieces a patch gets.
#include <gtest/gtest.h>

#include <set>

#include "game/flight/SpaceDebris.h"
#include "game/flight/debris/SpawnSpaceDebris.h"

namespace {

constexpr int32_t UDF = SpaceDebris::UDF, Reravid = SpaceDebris::Reravid, Android = SpaceDebris::Android;

// The set's kinds come first, the wanted kinds second. The check is one-way: a set may hold more
// than was asked for, but not less.
TEST(SpaceDebrisSets, ASpawnerTakesOnlySetsHoldingEveryKindItAsksFor) {
    EXPECT_TRUE(SpaceDebris::HoldsEveryKind(UDF, UDF));
    EXPECT_TRUE(SpaceDebris::HoldsEveryKind(UDF | Reravid, UDF));
    EXPECT_FALSE(SpaceDebris::HoldsEveryKind(Reravid, UDF));
    EXPECT_FALSE(SpaceDebris::HoldsEveryKind(UDF, UDF | Android));
    // Asking for no kind takes any set.
    EXPECT_TRUE(SpaceDebris::HoldsEveryKind(Android, SpaceDebris::None));
    // Nothing asked of a set without kinds: 0 & 0 equals 0, so it is taken as well.
    EXPECT_TRUE(SpaceDebris::HoldsEveryKind(SpaceDebris::None, SpaceDebris::None));
}

// The opposite direction to the test above: here a set may hold fewer kinds than the mode allows,
// but not one more.
TEST(SpaceDebrisSets, AGameModeAllowsOnlySetsWithinItsKinds) {
    const int32_t mode = UDF | Android;
    EXPECT_TRUE(SpaceDebris::AllowedBy(UDF, mode));
    EXPECT_TRUE(SpaceDebris::AllowedBy(Android, mode));
    EXPECT_TRUE(SpaceDebris::AllowedBy(UDF | Android, mode));
    // One allowed kind is not enough, because Reravid lies outside the mode.
    EXPECT_FALSE(SpaceDebris::AllowedBy(UDF | Reravid, mode));
    EXPECT_FALSE(SpaceDebris::AllowedBy(Reravid, mode));
    // The main campaign's kinds (UDF and Reravid) leave the android set out.
    EXPECT_FALSE(SpaceDebris::AllowedBy(Android, UDF | Reravid));
}

TEST(SpawnSpaceDebrisCount, DrawsFromTheMinimumUpToButNotIncludingTheMaximum) {
    std::set<int> seen;
    // With three possible counts, 400 draws make it practically certain that each turns up;
    // comparing the whole set also catches a 6 that should not occur.
    for (int i = 0; i < 400; ++i) seen.insert(SpawnSpaceDebris::PieceCount(3, 6, nullptr));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(SpawnSpaceDebris::PieceCount(3, 0, nullptr), 3) << "no maximum: the count itself";
    EXPECT_EQ(SpawnSpaceDebris::PieceCount(4, 4, nullptr), 4) << "an empty range: the count itself";
    int askedMin = 0, askedMax = 0;
    // A given range function replaces the shared random source. Returning hi - 1 yields 5, the
    // highest count that can be drawn.
    EXPECT_EQ(SpawnSpaceDebris::PieceCount(3, 6,
                                           [&](int lo, int hi) {
                                               askedMin = lo;
                                               askedMax = hi;
                                               return hi - 1;
                                           }),
              5);
    // The bounds reach the function unchanged, with the maximum still exclusive.
    EXPECT_EQ(askedMin, 3);
    EXPECT_EQ(askedMax, 6);
}

}  // namespace
