/*
 * Exercises the clusterer through its public interface with the real library behind it. One
 * synthetic set of 30 positions serves as the solvable input; the other cases are built to be
 * refused, and their outputs are filled beforehand so that a stray write would show. Cluster order
 * is not assumed when results are compared with the expected groups.
 */
#include "game/combat/targeting/KMeansClusterer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

// Three well separated groups of enemies at different heights, in list order mixed up.
std::vector<Vector3> ThreeGroups() {
    const Vector3 centres[] = {{-200, 10, 0}, {150, -20, 150}, {100, 40, -250}};
    std::vector<Vector3> positions;
    for (int i = 0; i < 30; ++i) {
        const Vector3& c = centres[i % 3];
        // Members of one group are three indices apart, which is 6.3 radians or just over a full
        // turn. Each group is therefore a short arc about 8 units to one side of its listed
        // centre, so the expected centre has to be computed from the points.
        const float a = static_cast<float>(i) * 2.1f;
        // The ten members of a group meet each value of i % 5 twice, which raises the mean height
        // by 2: the first group averages 12, not 10.
        positions.push_back({c.x + 8 * std::cos(a), c.y + static_cast<float>(i % 5), c.z + 8 * std::sin(a)});
    }
    return positions;
}

TEST(KMeansClusterer, RecoversThreeSeparatedGroupsWithTheirMeanHeights) {
    auto clusterer = KMeansClusterer::Create();
    const std::vector<Vector3> positions = ThreeGroups();
    std::array<Vector3, 3> centres{};
    std::array<int, 3> counts{};
    ASSERT_TRUE(clusterer->ClusterPositions(positions, centres, counts));

    // Each group's centre is the mean (x, z) of its members, its height their mean height.
    Vector3 expected[3] = {};
    // Each group has 30 / 3 = 10 members, so adding a tenth of each position yields the mean.
    for (size_t i = 0; i < positions.size(); ++i) expected[i % 3] = expected[i % 3] + positions[i] * 0.1f;
    for (const Vector3& e : expected) {
        SCOPED_TRACE(::testing::Message() << "group at " << e.x << ", " << e.z);
        // The library may number the clusters in any order, so each group is looked up by its (x,
        // z).
        const auto found = std::find_if(centres.begin(), centres.end(), [&](const Vector3& c) {
            return std::fabs(c.x - e.x) < 0.01f && std::fabs(c.z - e.z) < 0.01f;
        });
        // Has to stop the test on failure, since the lines below use the iterator.
        ASSERT_NE(found, centres.end());
        EXPECT_EQ(counts[static_cast<size_t>(found - centres.begin())], 10);
        EXPECT_NEAR(found->y, e.y, 1e-3f);
    }

    // The same input gives the same clusters (a fixed seed, not the process's random state).
    std::array<Vector3, 3> again{};
    std::array<int, 3> againCounts{};
    ASSERT_TRUE(clusterer->ClusterPositions(positions, again, againCounts));
    // Exact equality, order included, since the same seed and input repeat the same arithmetic.
    EXPECT_EQ(again, centres);
    EXPECT_EQ(againCounts, counts);
}

TEST(KMeansClusterer, ARunThatCannotSucceedLeavesThePreviousCentres) {
    auto clusterer = KMeansClusterer::Create();
    const std::array<Vector3, 3> previous{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    const std::array<int, 3> previousCounts{4, 5, 6};
    struct Case {
        const char* what;
        std::vector<Vector3> positions;
    };
    // Three centres are asked for in each case. The repeated spots differ only in height, which
    // clustering ignores, so five positions count as two points. The last case has three usable
    // points besides the NaN, so only the NaN can cause the refusal.
    const Case cases[] = {
        {"no enemy", {}},
        {"one enemy", {{10, 0, 10}}},
        {"two enemies", {{10, 0, 10}, {-50, 0, 30}}},
        {"many enemies on two distinct spots", {{10, 0, 10}, {10, 5, 10}, {-50, 0, 30}, {-50, 9, 30}, {10, 1, 10}}},
        {"a position that is not a number", {{10, 0, 10}, {NAN, 0, 0}, {-50, 0, 30}, {80, 0, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<Vector3, 3> centres = previous;
        std::array<int, 3> counts = previousCounts;
        EXPECT_FALSE(clusterer->ClusterPositions(c.positions, centres, counts));
        EXPECT_EQ(centres, previous);
        EXPECT_EQ(counts, previousCounts);
    }
    // The clusterer is still usable after those.
    std::array<Vector3, 3> centres = previous;
    std::array<int, 3> counts = previousCounts;
    EXPECT_TRUE(clusterer->ClusterPositions(ThreeGroups(), centres, counts));
}

TEST(KMeansClusterer, BadArgumentsAreRefusedWithoutARun) {
    auto clusterer = KMeansClusterer::Create();
    const std::vector<Vector2> points{{0, 0}, {1, 1}, {5, 5}};
    KMeansClusterer::Result result;
    // A recognisable centre, so that a refused run that cleared or resized the result would be
    // noticed.
    result.m_centres = {{9, 9}};
    EXPECT_FALSE(clusterer->Run(points, 0, {}, result));
    EXPECT_FALSE(clusterer->Run(points, -2, {}, result));
    EXPECT_EQ(result.m_centres, (std::vector<Vector2>{{9, 9}}));
    // Limits below the library's minimum are raised to it rather than thrown at the caller.
    EXPECT_TRUE(clusterer->Run(points, 3, {0, -1}, result));
    // Three distinct points with k = 3 can be solved, so only the limits could have made this run
    // fail.
    EXPECT_EQ(result.m_centres.size(), 3u);
}

}  // namespace
