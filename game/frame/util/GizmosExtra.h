// Editor drawing of wire circles and arcs as line segments handed to a sink (the editor's line
// drawing, or a test's recorder). Nothing here draws in play.
#pragma once

#include <functional>

#include "engine/math/Vector3.h"

class GizmosExtra {
public:
    using LineSink = std::function<void(const engine::Vector3& from, const engine::Vector3& to)>;

    // `resolution` segments round a circle of `radius` about `position`, in the plane whose
    // normal is `up`; nothing for a resolution of 0 or less.
    static void DrawWireCircle(const engine::Vector3& position, const engine::Vector3& up, float radius, int resolution,
                               const LineSink& drawLine);
    // The part of that circle from startAngleRad to endAngleRad, with as many segments as the same
    // share of a full circle would have (rounded up); nothing when that is 0 or less.
    static void DrawWireArc(const engine::Vector3& position, const engine::Vector3& up, float startAngleRad,
                            float endAngleRad, float radius, int resolution, const LineSink& drawLine);
};
