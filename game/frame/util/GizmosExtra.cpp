/*
 * Breaks circles and arcs into straight segments and passes each one to the caller's sink. Both
 * drawing methods get their end points from one helper, which places a point by angle in a flat
 * circle, turns it to the requested normal and moves it to the centre.
 */
#include "game/frame/util/GizmosExtra.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace {

// Angle 0 points along the turned forward axis, and angles grow toward the turned right axis.
class CirclePoints {
public:
    CirclePoints(const engine::Vector3& position, const engine::Vector3& up, float radius)
        : m_position(position),
          m_rotation(engine::Quaternion::FromToRotation(engine::Vector3::Up, up)),
          m_radius(radius) {}

    engine::Vector3 At(float angleRad) const {
        return m_position +
               m_rotation * engine::Vector3{m_radius * std::sin(angleRad), 0.0f, m_radius * std::cos(angleRad)};
    }

private:
    engine::Vector3 m_position;
    engine::Quaternion m_rotation;
    float m_radius;
};

}  // namespace

void GizmosExtra::DrawWireCircle(const engine::Vector3& position, const engine::Vector3& up, float radius,
                                 int resolution, const LineSink& drawLine) {
    if (resolution <= 0) return;
    const CirclePoints circle(position, up, radius);
    const float fullTurn = 2.0f * engine::Mathf::Pi;
    // Each end is computed afresh from its index, so rounding does not build up and neighbouring
    // segments share the same point.
    for (int i = 0; i < resolution; ++i)
        drawLine(circle.At(fullTurn * static_cast<float>(i) / static_cast<float>(resolution)),
                 circle.At(fullTurn * static_cast<float>(i + 1) / static_cast<float>(resolution)));
}

void GizmosExtra::DrawWireArc(const engine::Vector3& position, const engine::Vector3& up, float startAngleRad,
                              float endAngleRad, float radius, int resolution, const LineSink& drawLine) {
    const float sweep = endAngleRad - startAngleRad;
    // A quarter turn at resolution 16 gives 0.25 * 16 = 4 segments; slightly more than a quarter
    // gives 5.
    const int segments = engine::Mathf::CeilToInt(sweep / (2.0f * engine::Mathf::Pi) * static_cast<float>(resolution));
    if (segments <= 0) return;
    const CirclePoints circle(position, up, radius);
    // The sweep is split evenly over the rounded-up count, so the last segment ends at
    // endAngleRad, and segments may be shorter than the full circle's.
    const float step = sweep / static_cast<float>(segments);
    for (int k = 0; k < segments; ++k)
        drawLine(circle.At(startAngleRad + static_cast<float>(k) * step),
                 circle.At(startAngleRad + static_cast<float>(k + 1) * step));
}
