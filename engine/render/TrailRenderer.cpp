/*
 * Records where the object has been and turns that into a ribbon. Each late update first drops
 * expired points from the front, then may append the current position, so the points stay ordered
 * from oldest to newest. Building the mesh walks them backwards from the object and leaves the
 * geometry to LineRenderer.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

namespace engine {

VX_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Field(v, "m_time", m_time);
    Field(v, "m_minVertexDistance", m_minVertexDistance);
    Field(v, "m_startWidth", m_startWidth);
    Field(v, "m_endWidth", m_endWidth);
    Field(v, "m_startColor", m_startColor);
    Field(v, "m_endColor", m_endColor);
    Field(v, "m_emitting", m_emitting);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::GameTime();
    // Times never decrease along the list, so everything before the first young enough point has
    // expired. With m_time 1, a point exactly 1 second old goes.
    const auto expired = std::find_if(m_points.begin(), m_points.end(),
                                      [&](const Point& p) { return now - p.time < static_cast<double>(m_time); });
    m_points.erase(m_points.begin(), expired);
    if (!m_emitting) return;
    const Vector3 here = GetTransform().GetPosition();
    // Measured from the last dropped point, not the last frame, so slow movement adds up: at 0.25,
    // steps of 0.1 drop a point on the third.
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= m_minVertexDistance)
        m_points.push_back({here, now});
}

Vector3 TrailRenderer::GetPosition(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_points.size()) return {};
    return m_points[static_cast<size_t>(index)].position;
}

bool TrailRenderer::BuildMesh(const Vector3& cameraPosition, Mesh& out) const {
    std::vector<Vector3> strip;
    strip.reserve(m_points.size() + 1);
    strip.push_back(GetTransform().GetPosition());
    // Skips points that coincide with the previous one, such as a point just dropped where the
    // object stands, which would give a segment without direction.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        if (Vector3::Distance(it->position, strip.back()) > 1e-4f) strip.push_back(it->position);
    return LineRenderer::BuildStrip(strip, m_startWidth, m_endWidth, m_startColor, m_endColor, cameraPosition, out);
}

}  // namespace engine
