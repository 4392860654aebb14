// A stable sort for the short lists sorted every frame (alerts, speech requests, a frame's new
// components). std::stable_sort borrows a buffer from the heap on every call, however short the
// list; an insertion sort needs none and is as quick for a few dozen entries. Longer lists out of
// order still go to std::stable_sort, which gives the same order.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

inline constexpr std::ptrdiff_t kSmallStableSortLimit = 48;

template <class RandomIt, class Less>
void SmallStableSort(RandomIt first, RandomIt last, Less less) {
    if (last - first > kSmallStableSortLimit) {
        // A long list that is in order already (most frames' batches) keeps its order either way.
        if (!std::is_sorted(first, last, less)) std::stable_sort(first, last, less);
        return;
    }
    for (RandomIt i = first + (first != last); i < last; ++i) {
        // Walking back only past strictly greater entries keeps equal ones in their order.
        auto value = std::move(*i);
        RandomIt j = i;
        for (; j != first && less(value, *(j - 1)); --j) *j = std::move(*(j - 1));
        *j = std::move(value);
    }
}

}  // namespace engine
