// A ribbon left behind its object as it moves: each frame (late, once everything has moved) a
// point is dropped where the object is, once it has moved m_minVertexDistance from the last one,
// and a point is forgotten m_time seconds (game time) after it was dropped. Drawn like a line
// from the object's position (start width and colour) back to the oldest point (end values),
// blended, with its first material. Clear() forgets every point at once: a ship that jumps or
// arrives leaves no streak across space from where it was.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override;

    void Clear() { m_points.clear(); }
    // The dropped points, oldest first (world space).
    int32_t GetPositionCount() const { return static_cast<int32_t>(m_points.size()); }
    Vector3 GetPosition(int32_t index) const;

    float GetTime() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    bool IsEmitting() const { return m_emitting; }
    // While off, no points are dropped; those already there still fade.
    void SetEmitting(bool emitting) { m_emitting = emitting; }

    // The strip seen from `cameraPosition`: from the object back along its points. False with
    // nothing to draw.
    bool BuildMesh(const Vector3& cameraPosition, Mesh& out) const;

    float m_time = 2.0f;
    float m_minVertexDistance = 0.25f;
    float m_startWidth = 1.0f;
    float m_endWidth = 0.0f;
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 0};
    bool m_emitting = true;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> m_points;
};

}  // namespace engine
