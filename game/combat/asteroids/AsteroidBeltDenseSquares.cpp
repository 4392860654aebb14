#include "game/combat/asteroids/AsteroidBeltDenseSquares.h"

#include <algorithm>

AsteroidBeltDenseSquares::AsteroidBeltDenseSquares(int32_t side)
    : m_side(std::max(side, 0)),
      m_rows(static_cast<size_t>(m_side) * static_cast<size_t>(m_side)),
      m_sliceRows(static_cast<size_t>(m_side)) {}

void AsteroidBeltDenseSquares::Add(int32_t x, int32_t y, int32_t z) {
    m_rows[static_cast<size_t>(z) * static_cast<size_t>(m_side) + static_cast<size_t>(y)].push_back(x);
    std::vector<int32_t>& rows = m_sliceRows[static_cast<size_t>(z)];
    if (rows.empty() || rows.back() != y) rows.push_back(y);
}

int32_t AsteroidBeltDenseSquares::Nearest(int32_t x, int32_t y, int32_t z) const {
    int32_t best = -1;
    int64_t bestDistance = 0;
    // Equal distances go to the lower index; a candidate only ever competes on (distance, index).
    auto consider = [&](int64_t distance, int32_t index) {
        if (best < 0 || distance < bestDistance || (distance == bestDistance && index < best)) {
            best = index;
            bestDistance = distance;
        }
    };
    // Slices and rows are visited outwards; a slice or row whose distance alone exceeds the best
    // found holds nothing better, and nor does any further one.
    for (int32_t dz = 0; dz < m_side; ++dz) {
        const int64_t dz2 = static_cast<int64_t>(dz) * dz;
        if (best >= 0 && dz2 > bestDistance) break;
        for (int32_t sz : {z - dz, z + dz}) {
            if (sz >= 0 && sz < m_side) {
                // The slice's rows outwards from y: the nearer of the next row below and above.
                const std::vector<int32_t>& rows = m_sliceRows[static_cast<size_t>(sz)];
                auto above = std::lower_bound(rows.begin(), rows.end(), y);
                auto below = above;
                while (below != rows.begin() || above != rows.end()) {
                    const bool takeBelow =
                        above == rows.end() || (below != rows.begin() && y - *(below - 1) <= *above - y);
                    const int32_t sy = takeBelow ? *--below : *above++;
                    const int64_t dy = sy - y;
                    const int64_t dzy2 = dz2 + dy * dy;
                    if (best >= 0 && dzy2 > bestDistance) break;
                    const std::vector<int32_t>& row =
                        m_rows[static_cast<size_t>(sz) * static_cast<size_t>(m_side) + static_cast<size_t>(sy)];
                    // The nearest x on each side; on equal |dx| the lower x (the lower index).
                    auto right = std::lower_bound(row.begin(), row.end(), x);
                    const int32_t rowStart = (sz * m_side + sy) * m_side;
                    if (right != row.begin()) {
                        const int64_t dx = x - *(right - 1);
                        consider(dzy2 + dx * dx, rowStart + *(right - 1));
                    }
                    if (right != row.end()) {
                        const int64_t dx = *right - x;
                        consider(dzy2 + dx * dx, rowStart + *right);
                    }
                }
            }
            if (dz == 0) break;
        }
    }
    return best;
}
