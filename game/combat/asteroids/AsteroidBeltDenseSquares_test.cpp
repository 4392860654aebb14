#include "game/combat/asteroids/AsteroidBeltDenseSquares.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The definition, square by square: the smallest squared cell distance, then the lowest index.
int32_t NearestByFullScan(int32_t side, const std::vector<bool>& dense, int32_t x, int32_t y, int32_t z) {
    int32_t best = -1;
    int64_t bestDistance = 0;
    for (int32_t i = 0; i < side * side * side; ++i) {
        if (!dense[static_cast<size_t>(i)]) continue;
        const int64_t dx = i % side - x, dy = i / side % side - y, dz = i / (side * side) - z;
        const int64_t distance = dx * dx + dy * dy + dz * dz;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

struct Grid {
    const char* name;
    int32_t side;
    double density;  // share of dense squares
    unsigned seed;
};

// Every square of each grid, the search against the full scan: sparse and crowded belts, a
// single dense square, none, and small grids where ties at equal distance are the rule.
TEST(AsteroidBeltDenseSquares, FindsTheSquareAFullScanFindsOnEveryGrid) {
    const Grid grids[] = {
        {"none", 6, 0.0, 1},
        {"all", 5, 1.0, 2},
        {"one in a small grid", 3, 0.04, 3},
        {"sparse", 12, 0.01, 4},
        {"a few", 10, 0.05, 5},
        {"half", 8, 0.5, 6},
        {"crowded", 9, 0.9, 7},
        {"the belt's size", 20, 0.2, 8},
        {"ties everywhere", 4, 0.3, 9},
        {"one square", 1, 1.0, 10},
    };
    for (const Grid& grid : grids) {
        std::mt19937 random(grid.seed);
        std::bernoulli_distribution pick(grid.density);
        const int32_t n = grid.side;
        std::vector<bool> dense(static_cast<size_t>(n) * n * n);
        AsteroidBeltDenseSquares squares(n);
        for (int32_t i = 0; i < n * n * n; ++i)
            if (pick(random)) {
                dense[static_cast<size_t>(i)] = true;
                squares.Add(i % n, i / n % n, i / (n * n));
            }
        for (int32_t i = 0; i < n * n * n; ++i) {
            const int32_t x = i % n, y = i / n % n, z = i / (n * n);
            ASSERT_EQ(squares.Nearest(x, y, z), NearestByFullScan(n, dense, x, y, z))
                << grid.name << " at " << x << "," << y << "," << z;
        }
    }
}

// Two squares at the same distance on either side in x, in y and in z: the lower index wins.
TEST(AsteroidBeltDenseSquares, EqualDistancesGoToTheLowerIndex) {
    struct Tie {
        int32_t a[3], b[3], query[3];
    };
    const Tie ties[] = {
        {{1, 2, 2}, {3, 2, 2}, {2, 2, 2}},  // either side in x
        {{2, 1, 2}, {2, 3, 2}, {2, 2, 2}},  // in y
        {{2, 2, 1}, {2, 2, 3}, {2, 2, 2}},  // in z
        {{4, 2, 2}, {2, 2, 4}, {2, 2, 2}},  // a row and a slice away
        {{2, 4, 1}, {4, 0, 3}, {2, 2, 3}},  // a far row of a far slice against the own slice
    };
    const int32_t n = 5;
    for (const Tie& tie : ties) {
        AsteroidBeltDenseSquares squares(n);
        const int32_t ia = (tie.a[2] * n + tie.a[1]) * n + tie.a[0];
        const int32_t ib = (tie.b[2] * n + tie.b[1]) * n + tie.b[0];
        const int32_t* first = ia < ib ? tie.a : tie.b;
        const int32_t* second = ia < ib ? tie.b : tie.a;
        squares.Add(first[0], first[1], first[2]);
        squares.Add(second[0], second[1], second[2]);
        EXPECT_EQ(squares.Nearest(tie.query[0], tie.query[1], tie.query[2]), std::min(ia, ib))
            << tie.query[0] << "," << tie.query[1] << "," << tie.query[2];
    }
}

}  // namespace
