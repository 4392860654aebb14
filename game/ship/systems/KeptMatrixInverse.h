// The inverse of a matrix, kept with the matrix it was worked out from: readers that turn world
// points into one transform's frame many times while that transform holds still pay a 64-byte
// comparison per call instead of an inversion. Keyed on the matrix's bits, so any change is
// inverted afresh; the answer is always exactly what Inverse() gives.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/SameBits.h"

class KeptMatrixInverse {
public:
    // Main thread only: the kept inverse is written on a change.
    const engine::Matrix4x4& InverseOf(const engine::Matrix4x4& matrix) const {
        if (!m_has || !engine::SameBits(matrix, m_of)) {
            m_of = matrix;
            m_inverse = matrix.Inverse();
            m_has = true;
        }
        return m_inverse;
    }

private:
    mutable engine::Matrix4x4 m_of;
    mutable engine::Matrix4x4 m_inverse;
    mutable bool m_has = false;
};
