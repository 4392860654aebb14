/*
 * Checks the matrix type against results reached another way: element positions for storage, the
 * quaternion path for TRS, round trips for the inverse and transpose, and hand-picked points for
 * the projections and LookAt. Each test builds its own matrices, so they can run in any order.
 * Exact comparison is kept for values that need no rounding; results that pass through
 * trigonometry get a tolerance.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3{1, 2, 3});
    // Column 3 starts at 3 * 4 = 12, so the translation fills m[12] to m[14].
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), (Vector4{1, 2, 3, 1}));
    // Row 0 gathers m[0], m[4], m[8] and m[12], so the x translation must appear as its last
    // entry.
    EXPECT_EQ(t.GetRow(0), (Vector4{1, 0, 0, 1}));
}

TEST(Matrix4x4, TRSMatchesScaleThenQuaternionThenMove) {
    const Vector3 position{5, -2, 8};
    const Quaternion rotation = Quaternion::Euler(30, 120, -15);
    const Vector3 scale{2, 0.5f, 3};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    // The origin isolates the translation and the three unit points isolate one column each; the
    // last point mixes them all.
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-3, 4, 2.5f}};
    for (const Vector3& p : points) {
        // Worked out with the quaternion alone, so an error in the matrix code cannot cancel
        // itself out here.
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        ExpectNear(trs.MultiplyPoint3x4(p), expected);
        // An affine matrix yields w = 1, so the divide must change nothing.
        ExpectNear(trs.MultiplyPoint(p), expected);
        ExpectNear(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    }
    EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(
        trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    // The uneven scale matters: for a pure rotation the transpose is also the inverse, so a mere
    // transpose would pass.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3{5, -2, 8}, Quaternion::Euler(30, 120, -15), Vector3{2, 0.5f, 3}),
        Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50.0f),
        Matrix4x4::Identity,
    };
    for (const Matrix4x4& m : matrices) {
        EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(m.Inverse() * m, Matrix4x4::Identity, 1e-4f));
        EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(m * m.Inverse(), Matrix4x4::Identity, 1e-4f));
    }
    // Flattening y makes the determinant 1 * 0 * 1 = 0, which must give the zero matrix instead of
    // infinities.
    EXPECT_EQ(Matrix4x4::Scale(Vector3{1, 0, 1}).Inverse(), Matrix4x4{});
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3{2, 3, 4}).Determinant(), 24.0f);
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // Sixteen distinct values, so an element landing in the wrong place cannot go unnoticed.
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i);
    const Matrix4x4 t = m.Transpose();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) EXPECT_EQ(t(row, col), m(col, row));
    }
    EXPECT_EQ(t.Transpose(), m);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    const float zNear = 0.5f, zFar = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, zNear, zFar);
    // The camera looks down -z; depth runs from -1 at near to +1 at far.
    ExpectNear(p.MultiplyPoint(Vector3{0, 0, -zNear}), Vector3{0, 0, -1});
    ExpectNear(p.MultiplyPoint(Vector3{0, 0, -zFar}), Vector3{0, 0, 1});
    // 90 degrees vertically: the top edge is at y = distance; aspect 2 widens x.
    ExpectNear(p.MultiplyPoint(Vector3{2 * 10.0f, 10.0f, -10.0f}), Vector3{1, 1, p.MultiplyPoint({0, 0, -10}).z});
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -1, 3, 0.5f, 10.0f);
    ExpectNear(o.MultiplyPoint(Vector3{-4, -1, -0.5f}), Vector3{-1, -1, -1});
    ExpectNear(o.MultiplyPoint(Vector3{6, 3, -10.0f}), Vector3{1, 1, 1});
    // The middle of the box: x = (-4 + 6) / 2, y = (-1 + 3) / 2, depth = (0.5 + 10) / 2 = 5.25.
    ExpectNear(o.MultiplyPoint(Vector3{1, 1, -5.25f}), Vector3{0, 0, 0});
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from{1, 2, 3};
    const Vector3 to{4, 2, -1};
    const Matrix4x4 m = Matrix4x4::LookAt(from, to);
    ExpectNear(m.MultiplyPoint3x4(Vector3::Zero), from);
    // to - from is (3, 0, -4), of length 5, so five units forward land on the target. Both points
    // share a height, which is why Up stays exactly Up below.
    ExpectNear(m.MultiplyPoint3x4(Vector3::Forward * 5.0f), to);
    ExpectNear(m.MultiplyVector(Vector3::Up), Vector3::Up);
}

}  // namespace
}  // namespace engine
