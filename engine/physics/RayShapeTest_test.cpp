/*
 * Checks the box and sphere segment tests against tables of hand-placed segments. Each table row
 * gives a start, a full displacement and the expected answer, and a loop feeds the rows to the
 * function under test. The band is left at its default of 0.05, so the rows near a surface hold
 * only for that width.
 */
#include "engine/physics/RayShapeTest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 segment;
    RayShapeAnswer answer;
};

// Sure answers only where the convex cast is sure; Near for a start at or in the shape, a pass
// within the band and an end within the band of the surface.
TEST(RayShapeTest, BoxAnswersAreSureOnlyOutsideTheBand) {
    const Vector3 half(1, 2, 3);
    // With half extent 1 the band runs from 0.95 to 1.05 along x. "ends inside" stops at x = -0.5:
    // it enters the shrunk box at 4.05 / 4.5 = 0.9, before the limit of 1 - 0.05 / 4.5 = 0.989, so
    // it is a Hit. "ends just past the face" would enter at 4.05 / 4.01, beyond its end, and is
    // Near.
    const RayCase cases[] = {
        {"through the middle", {-5, 0, 0}, {10, 0, 0}, RayShapeAnswer::Hit},
        {"on a slant through a corner", {-3, -4, -5}, {6, 8, 10}, RayShapeAnswer::Hit},
        {"ends inside", {-5, 0, 0}, {4.5f, 0, 0}, RayShapeAnswer::Hit},
        {"wide of it", {-5, 2.5f, 0}, {10, 0, 0}, RayShapeAnswer::Miss},
        {"parallel beside a face", {-5, 0, 3.2f}, {10, 0, 0}, RayShapeAnswer::Miss},
        {"pointing away", {-5, 0, 0}, {-10, 0, 0}, RayShapeAnswer::Miss},
        {"ends well short", {-5, 0, 0}, {3.5f, 0, 0}, RayShapeAnswer::Miss},
        {"grazes a face", {-5, 2.01f, 0}, {10, 0, 0}, RayShapeAnswer::Near},
        {"skims along a face", {-5, 2.0f, 0}, {10, 0, 0}, RayShapeAnswer::Near},
        {"ends at the face", {-5, 0, 0}, {3.99f, 0, 0}, RayShapeAnswer::Near},
        {"ends just past the face", {-5, 0, 0}, {4.01f, 0, 0}, RayShapeAnswer::Near},
        {"starts inside", {0, 0, 0}, {10, 0, 0}, RayShapeAnswer::Near},
        {"starts on the face, going away", {-1, 0, 0}, {-10, 0, 0}, RayShapeAnswer::Near},
        {"no length", {-5, 0, 0}, {0, 0, 0}, RayShapeAnswer::Near},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RayShapeTest::SegmentVersusBox(c.origin, c.segment, half), c.answer);
    }
}

TEST(RayShapeTest, SphereAnswersAreSureOnlyOutsideTheBand) {
    const Vector3 centre(1, 1, 1);
    // Radius 2 gives an inner limit of 1.95 and an outer one of 2.05. "off centre" passes 1.9 from
    // the centre and hits, "grazes it" passes at 2.01 and is Near, "wide of it" passes at 2.2 and
    // misses.
    const RayCase cases[] = {
        {"through the middle", {-5, 1, 1}, {10, 0, 0}, RayShapeAnswer::Hit},
        {"off centre", {-5, 2.9f, 1}, {10, 0, 0}, RayShapeAnswer::Hit},
        {"ends inside", {-5, 1, 1}, {5.5f, 0, 0}, RayShapeAnswer::Hit},
        {"wide of it", {-5, 3.2f, 1}, {10, 0, 0}, RayShapeAnswer::Miss},
        {"pointing away", {-5, 1, 1}, {-10, 0, 0}, RayShapeAnswer::Miss},
        {"ends well short", {-5, 1, 1}, {3.5f, 0, 0}, RayShapeAnswer::Miss},
        {"grazes it", {-5, 3.01f, 1}, {10, 0, 0}, RayShapeAnswer::Near},
        {"ends at the surface", {-5, 1, 1}, {4.0f, 0, 0}, RayShapeAnswer::Near},
        {"starts inside", {1, 1, 1}, {10, 0, 0}, RayShapeAnswer::Near},
        {"starts on the surface", {-1, 1, 1}, {-10, 0, 0}, RayShapeAnswer::Near},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RayShapeTest::SegmentVersusSphere(c.origin, c.segment, centre, 2.0f), c.answer);
    }
}

}  // namespace
}  // namespace engine
