/*
 * Checks SmallStableSort against std::stable_sort over sizes around the limit, then on elements
 * that cannot be copied.
 */
#include "engine/SmallStableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Entry = std::pair<int, int>;  // key, then the order it came in

bool ByKey(const Entry& a, const Entry& b) { return a.first < b.first; }

// Against std::stable_sort on both sides of the short-list limit: the same order, ties included.
TEST(SmallStableSortTest, OrdersAsStableSortDoesWithTiesInArrivalOrder) {
    // The fixed seed makes each run sort the same lists.
    std::mt19937 random(11);
    for (int size : {0, 1, 2, 3, 7, 31, int(kSmallStableSortLimit), int(kSmallStableSortLimit) + 1, 200}) {
        // One key makes every entry tie, three give many ties, and 1000 leave few in short lists.
        for (int keys : {1, 3, 1000}) {
            std::vector<Entry> entries;
            // ByKey ignores the arrival index, but the comparison below includes it, so swapped
            // ties show up.
            for (int i = 0; i < size; ++i) entries.emplace_back(static_cast<int>(random() % keys), i);
            std::vector<Entry> expected = entries;
            std::stable_sort(expected.begin(), expected.end(), ByKey);
            SmallStableSort(entries.begin(), entries.end(), ByKey);
            EXPECT_EQ(entries, expected) << size << " entries, " << keys << " keys";
        }
    }
}

TEST(SmallStableSortTest, SortsMoveOnlyEntries) {
    std::vector<std::unique_ptr<int>> entries;
    for (int v : {5, 1, 4, 1, 3}) entries.push_back(std::make_unique<int>(v));
    // Two entries hold 1, so only the address can tell which came first.
    const int* firstOne = entries[1].get();
    SmallStableSort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return *a < *b; });
    std::vector<int> values;
    for (const auto& e : entries) values.push_back(*e);
    EXPECT_EQ(values, (std::vector<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(entries[0].get(), firstOne);
}

}  // namespace
}  // namespace engine
