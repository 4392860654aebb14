// A difficulty tier's boarders per docking ship: the total and how many of them are tough, each
// an inclusive range.
#pragma once

#include <cstdint>

struct DifficultyBoarderCounts {
    int32_t minTotal = 2;
    int32_t maxTotal = 3;
    int32_t minTougher = 0;
    int32_t maxTougher = 1;
};
