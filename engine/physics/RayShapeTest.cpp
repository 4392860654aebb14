#include "engine/physics/RayShapeTest.h"

#include <algorithm>
#include <cmath>

namespace engine::RayShapeTest {

namespace {

// Narrows [enter, leave] to the part of the line origin + t * segment inside the box; false once
// it is empty. Divisions rather than inverses: a component of zero length must not make 0 * inf.
bool ClipToSlabs(const Vector3& origin, const Vector3& segment, const Vector3& halfExtents, float& enter,
                 float& leave) {
    for (int i = 0; i < 3; ++i) {
        if (segment[i] == 0.0f) {
            if (std::fabs(origin[i]) > halfExtents[i]) return false;
            continue;
        }
        float t1 = (-halfExtents[i] - origin[i]) / segment[i];
        float t2 = (halfExtents[i] - origin[i]) / segment[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (!(enter <= leave)) return false;
    }
    return true;
}

}  // namespace

RayShapeAnswer SegmentVersusBox(const Vector3& origin, const Vector3& segment, const Vector3& halfExtents, float band) {
    const float length = segment.Magnitude();
    if (!(length > band)) return RayShapeAnswer::Near;
    // A start inside or at the surface: the convex cast decides (it ignores a box it starts in).
    const Vector3 outside(std::max(std::fabs(origin.x) - halfExtents.x, 0.0f),
                          std::max(std::fabs(origin.y) - halfExtents.y, 0.0f),
                          std::max(std::fabs(origin.z) - halfExtents.z, 0.0f));
    if (outside.SqrMagnitude() <= band * band) return RayShapeAnswer::Near;
    // The box grown by the band holds every point within the band of the box: a segment that
    // misses it passes too far off for any near-miss hit.
    float enter = 0.0f, leave = 1.0f;
    if (!ClipToSlabs(origin, segment, halfExtents + Vector3(band, band, band), enter, leave))
        return RayShapeAnswer::Miss;
    // A plain hit reaches the box shrunk by the band (a thin wall by half its thickness) before
    // the last band of its length: a graze along a face, a clipped corner or an end about the
    // surface is left to the convex cast.
    Vector3 shrunk;
    for (int i = 0; i < 3; ++i) shrunk[i] = halfExtents[i] - std::min(band, halfExtents[i] * 0.5f);
    if (!(shrunk.x > 0.0f && shrunk.y > 0.0f && shrunk.z > 0.0f)) return RayShapeAnswer::Near;
    enter = 0.0f;
    leave = 1.0f - band / length;
    return ClipToSlabs(origin, segment, shrunk, enter, leave) ? RayShapeAnswer::Hit : RayShapeAnswer::Near;
}

RayShapeAnswer SegmentVersusSphere(const Vector3& origin, const Vector3& segment, const Vector3& centre, float radius,
                                   float band) {
    const float lengthSquared = segment.SqrMagnitude();
    if (!(lengthSquared > band * band)) return RayShapeAnswer::Near;
    const Vector3 toCentre = centre - origin;
    const float reach = radius + band;
    if (toCentre.SqrMagnitude() <= reach * reach) return RayShapeAnswer::Near;
    // The line's nearest approach to the centre, then the segment's.
    const float along = Vector3::Dot(toCentre, segment) / lengthSquared;
    const Vector3 segmentNearest = origin + segment * std::clamp(along, 0.0f, 1.0f) - centre;
    if (segmentNearest.SqrMagnitude() > reach * reach) return RayShapeAnswer::Miss;
    // A plain hit passes the centre well inside the radius and enters before the last band.
    const float lineDistanceSquared = (origin + segment * along - centre).SqrMagnitude();
    const float inner = radius - band;
    if (!(inner > 0.0f && lineDistanceSquared < inner * inner)) return RayShapeAnswer::Near;
    const float length = std::sqrt(lengthSquared);
    const float enter = along * length - std::sqrt(radius * radius - lineDistanceSquared);
    return enter >= 0.0f && enter <= length - band ? RayShapeAnswer::Hit : RayShapeAnswer::Near;
}

}  // namespace engine::RayShapeTest
