#include "game/combat/asteroids/AsteroidBeltDenseSquares.h"

#include <algorithm>

AsteroidBeltDenseSquares::AsteroidBeltDenseSquares(int32_t side)
    : m_side(std::max(side, 0)),
      m_rows(static_cast<size_t>(m_side) * static_cast<size_t>(m_side)),
      m_sliceHasAny(static_cast<size_t>(m_side), false) {}

void AsteroidBeltDenseSquares::Add(int32_t x, int32_t y, int32_t z) {
    m_rows[static_cast<size_t>(z) * static_cast<size_t>(m_side) + static_cast<size_t>(y)].push_back(x);
    m_sliceHasAny[static_cast<size_t>(z)] = true;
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
            if (sz >= 0 && sz < m_side && m_sliceHasAny[static_cast<size_t>(sz)]) {
                for (int32_t dy = 0; dy < m_side; ++dy) {
                    const int64_t dzy2 = dz2 + static_cast<int64_t>(dy) * dy;
                    if (best >= 0 && dzy2 > bestDistance) break;
                    for (int32_t sy : {y - dy, y + dy}) {
                        if (sy >= 0 && sy < m_side) {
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
                        if (dy == 0) break;
                    }
                }
            }
            if (dz == 0) break;
        }
    }
    return best;
}
