// The belt's dense squares (those with enough asteroids to launch from), for finding the one
// nearest a sparse square: the smallest squared cell distance, and on equal distances the lowest
// square index. Kept by row (one z, one y), each row's x values ascending, and each slice's rows
// that hold any, so a search looks at one or two squares of each such row, nearest rows first,
// and stops at rows and slices too far away, instead of looking at every square.
#pragma once

#include <cstdint>
#include <vector>

class AsteroidBeltDenseSquares {
public:
    // `side` squares a side; square index = (z * side + y) * side + x.
    explicit AsteroidBeltDenseSquares(int32_t side);

    // Squares must be added in ascending index order.
    void Add(int32_t x, int32_t y, int32_t z);
    // The nearest dense square's index, or -1 when there is none.
    int32_t Nearest(int32_t x, int32_t y, int32_t z) const;

private:
    int32_t m_side;
    std::vector<std::vector<int32_t>> m_rows;       // [z * side + y]: x values, ascending
    std::vector<std::vector<int32_t>> m_sliceRows;  // [z]: the y of each row holding any, ascending
};
