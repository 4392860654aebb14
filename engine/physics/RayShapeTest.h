// Quick answers for a ray segment against a box or a sphere, for the casts that only ask whether
// something lies on the segment. The physics library's own convex cast is slow and, within about a
// centimetre of a surface, approximate: it counts a near miss as a hit and a segment starting inside
// as a miss. These tests answer only where that cast's answer is certain (a clear hit, a clear
// miss) and say Near everywhere within `band` of such an edge case, where the caller must ask the
// convex cast itself. So the answers stay the library's, at a fraction of the cost.
//
// The segment runs from `origin` along `segment` (its whole length, not a unit vector); shapes and
// segment are given in the shape's own frame (unscaled, unrotated: a box is centred on the origin).
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

enum class RayShapeAnswer { Miss, Hit, Near };

namespace RayShapeTest {

// Wider than the convex cast's own tolerance (0.01) with room for rounding far from the origin.
inline constexpr float kNearBand = 0.05f;

// The box of half extents `halfExtents` about the origin.
RayShapeAnswer SegmentVersusBox(const Vector3& origin, const Vector3& segment, const Vector3& halfExtents,
                                float band = kNearBand);

// The sphere of `radius` about `centre`.
RayShapeAnswer SegmentVersusSphere(const Vector3& origin, const Vector3& segment, const Vector3& centre, float radius,
                                   float band = kNearBand);

}  // namespace RayShapeTest

}  // namespace engine
