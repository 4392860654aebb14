/*
 * Keeps a line's points and turns them into a flat strip of triangles that faces the camera.
 * BuildMesh takes the points to world space and hands them to BuildStrip, which uses only its
 * arguments and so works for any list of world points. The strip depends on the camera's position,
 * so it has to be rebuilt when the camera or the line moves.
 */
#include "engine/render/LineRenderer.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Field(v, "m_positions", m_positions);
    Field(v, "m_useWorldSpace", m_useWorldSpace);
    Field(v, "m_startWidth", m_startWidth);
    Field(v, "m_endWidth", m_endWidth);
    Field(v, "m_startColor", m_startColor);
    Field(v, "m_endColor", m_endColor);
    Field(v, "m_textureMode", m_textureMode);
}

// A negative count empties the line. Growing keeps the existing points and adds default ones at
// the end.
void LineRenderer::SetPositionCount(int32_t count) { m_positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int32_t index, const Vector3& position) {
    if (index >= 0 && static_cast<size_t>(index) < m_positions.size())
        m_positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    // An index out of range reads as a default Vector3, as SetPosition ignores one.
    if (index < 0 || static_cast<size_t>(index) >= m_positions.size()) return {};
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::GetWorldPositions(std::vector<Vector3>& out) const {
    out = m_positions;
    if (m_useWorldSpace) return;
    const Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
    for (Vector3& p : out) p = toWorld.MultiplyPoint3x4(p);
}

bool LineRenderer::BuildMesh(const Vector3& cameraPosition, Mesh& out) const {
    std::vector<Vector3> points;
    GetWorldPositions(points);
    return BuildStrip(points, m_startWidth, m_endWidth, m_startColor, m_endColor, cameraPosition, out, m_textureMode);
}

bool LineRenderer::BuildStrip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                              const Color& startColor, const Color& endColor, const Vector3& cameraPosition, Mesh& out,
                              LineTextureMode textureMode) {
    // Cleared before the size check, so a line of fewer than two points leaves an empty mesh, not
    // the previous strip.
    out.Clear();
    const size_t n = points.size();
    if (n < 2) return false;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;
    std::vector<int32_t> triangles;
    // Length along the line, for widths, colours and texture coordinates.
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    const float total = along.back();
    for (size_t i = 0; i < n; ++i) {
        // The share of the length covered: points at 0, 1 and 4 give 0, 0.25 and 1. When all
        // points coincide the length is 0, so the index is used to avoid dividing by it.
        const float t = total > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        // An inner point takes the direction between its two neighbours, which shares the bend
        // between both segments; an end point has only one neighbour to use.
        const Vector3 direction = (points[i < n - 1 ? i + 1 : i] - points[i > 0 ? i - 1 : i]).Normalized();
        // Square to both the line and the view, so the strip's width faces the camera.
        Vector3 side = Vector3::Cross(direction, cameraPosition - points[i]).Normalized();
        // A unit vector has a squared length of 1 and a failed one about 0, so 0.5 tells them
        // apart. This one fails when the line points at the camera; world up then stands in, and
        // Right serves if the line is vertical or has no direction.
        if (side.SqrMagnitude() < 0.5f) side = Vector3::Cross(direction, Vector3::Up).Normalized();
        if (side.SqrMagnitude() < 0.5f) side = Vector3::Right;
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        vertices.push_back(points[i] - side * half);
        vertices.push_back(points[i] + side * half);
        const float u = textureMode == LineTextureMode::Tile ? along[i] : t;
        uv.push_back({u, 0});
        uv.push_back({u, 1});
        const Color32 c = Color32::FromColor(Color::Lerp(startColor, endColor, t));
        colors.push_back(c);
        colors.push_back(c);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        // Point i owns vertices 2i and 2i + 1, so the first segment joins 0, 1, 2 and 1, 3, 2.
        const auto b = static_cast<int32_t>(i * 2);
        // Unlit geometry is never culled, so the strip shows from either side.
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    out.SetVertices(vertices);
    out.SetUV(uv);
    out.SetColors(colors);
    out.SetTriangles(triangles);
    out.RecalculateBounds();
    return true;
}

}  // namespace engine
