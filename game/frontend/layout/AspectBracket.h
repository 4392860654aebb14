// Finds the two authored settings that bracket an aspect ratio in a list ascending by aspect ratio:
// the first adjacent pair holding it, else the first and the last entry; t runs 0..1 between them
// (0 when both ratios are equal). Lists need two entries or more.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

struct AspectBracket {
    size_t lower = 0;
    size_t upper = 0;
    float t = 0.0f;

    template <typename Setting>
    static AspectBracket Find(const std::vector<Setting>& list, float aspect) {
        AspectBracket b{0, list.size() - 1, 0.0f};
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            if (list[i].aspectRatio <= aspect && aspect <= list[i + 1].aspectRatio) {
                b.lower = i;
                b.upper = i + 1;
                break;
            }
        }
        const float lo = list[b.lower].aspectRatio, hi = list[b.upper].aspectRatio;
        b.t = lo == hi ? 0.0f : std::clamp((aspect - lo) / (hi - lo), 0.0f, 1.0f);
        return b;
    }
};
