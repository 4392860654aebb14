/*
 * Pins down the edge cases of the vector helpers: zero and tiny lengths, interpolation at and
 * beyond its ends, length tests exactly on the boundary, and which operand is written. Results
 * that must be exact use EXPECT_EQ, while normalised vectors are compared approximately because of
 * the square root and division.
 */
#include "game/frame/util/FastVectors.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(FastVectorsTest, SafeNormalizedOfTheZeroVectorIsZeroWithMagnitudeZero) {
    EXPECT_EQ(FastVectors::SafeNormalized(Vector3::Zero), Vector3::Zero);
    EXPECT_EQ(FastVectors::SafeNormalizedFastApprox(Vector3::Zero), Vector3::Zero);
    // Starting at -1 shows that the zero path really writes mag instead of leaving it alone.
    float mag = -1.0f;
    EXPECT_EQ(FastVectors::SafeNormalizedFastApprox(Vector3::Zero, mag), Vector3::Zero);
    EXPECT_EQ(mag, 0.0f);
}

TEST(FastVectorsTest, NormalisingGivesUnitLengthEvenForTinyVectors) {
    float mag = 0.0f;
    EXPECT_TRUE(Vector3::ApproximatelyEqual(FastVectors::SafeNormalizedFastApprox({3, 0, -4}, mag), {0.6f, 0, -0.8f}));
    EXPECT_FLOAT_EQ(mag, 5.0f);
    // Far below the engine's own cut-off for Normalized, but not zero.
    const Vector3 tiny{1e-7f, 0, 0};
    // The squared length, about 1e-14, is still above zero in a float, so the zero test does not
    // catch this vector.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(FastVectors::SafeNormalized(tiny), Vector3::Right));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(FastVectors::UnsafeNormalized(tiny), Vector3::Right));
    // The zero vector's length is 0, and dividing 0 by 0 gives NaN.
    EXPECT_TRUE(std::isnan(FastVectors::UnsafeNormalized(Vector3::Zero).x));
}

TEST(FastVectorsTest, LerpClampsAndLandsExactlyOnItsEnds) {
    // Operands of very different size: a + (b - a)*t would not come back to b exactly.
    const Vector3 a{1e8f, -3e7f, 0.1f};
    const Vector3 b{1.0f, 2.0f, 0.3f};
    // t = 2 is clamped to 1, which leaves b * 1 + a * 0, exactly b.
    EXPECT_EQ(FastVectors::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(FastVectors::Lerp(a, b, 1.0f), b);
    EXPECT_EQ(FastVectors::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(FastVectors::Lerp(a, b, 0.0f), a);
    EXPECT_EQ(FastVectors::Lerp({0, 0, 0}, {2, 4, -6}, 0.25f), Vector3(0.5f, 1.0f, -1.5f));
}

TEST(FastVectorsTest, LengthTestsAreStrictAtTheBoundary) {
    const Vector3 five{3, 4, 0};
    // 3 * 3 + 4 * 4 = 25 equals 5 * 5, so neither strict comparison holds.
    EXPECT_FALSE(FastVectors::IsGreaterThanLength(five, 5.0f));
    EXPECT_FALSE(FastVectors::IsLessThanLength(five, 5.0f));
    EXPECT_TRUE(FastVectors::IsGreaterThanLength(five, 4.99f));
    EXPECT_TRUE(FastVectors::IsLessThanLength(five, 5.01f));
    // The length compared is never negative, whatever the sign of s.
    EXPECT_FALSE(FastVectors::IsGreaterThanLength(five, -5.0f));
}

TEST(FastVectorsTest, ModifyFormsChangeOnlyTheFirstOperand) {
    Vector3 a{1, 2, 3};
    const Vector3 b{10, 20, 30};
    FastVectors::AddModify(a, b);
    EXPECT_EQ(a, Vector3(11, 22, 33));
    FastVectors::SubtractModify(a, b);
    EXPECT_EQ(a, Vector3(1, 2, 3));
    FastVectors::MultiplyModify(a, 2.0f);
    EXPECT_EQ(a, Vector3(2, 4, 6));
    EXPECT_EQ(b, Vector3(10, 20, 30));
    // After the steps above a is (2, 4, 6), so the component-wise product is (20, 80, 180).
    EXPECT_EQ(FastVectors::Multiply(a, b), Vector3(20, 80, 180));
}

}  // namespace
