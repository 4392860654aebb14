// A line through points, drawn as a flat strip that turns to face the camera, its width and
// colour running from the start values to the end values along the line. Points are in world
// space, or in the object's space when m_useWorldSpace is off. Drawn with its first material
// (vertex colours x "_Color" x "_Tint", the main texture stretched along the line, or with the
// tile mode repeated once per unit of length), blended.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode : int32_t { Stretch = 0, Tile = 1 };

class LineRenderer final : public Renderer {
public:
    void VisitFields(FieldVisitor& v) override;

    int32_t GetPositionCount() const { return static_cast<int32_t>(m_positions.size()); }
    // New points start at the origin.
    void SetPositionCount(int32_t count);
    // Out-of-range indices are ignored (and read as the origin).
    void SetPosition(int32_t index, const Vector3& position);
    Vector3 GetPosition(int32_t index) const;
    void SetPositions(const std::vector<Vector3>& positions) { m_positions = positions; }
    const std::vector<Vector3>& GetPositions() const { return m_positions; }

    bool GetUseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    float GetStartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float GetEndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    void SetWidth(float width) { m_startWidth = m_endWidth = width; }
    const Color& GetStartColor() const { return m_startColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    const Color& GetEndColor() const { return m_endColor; }
    void SetEndColor(const Color& color) { m_endColor = color; }
    LineTextureMode GetTextureMode() const { return m_textureMode; }
    void SetTextureMode(LineTextureMode mode) { m_textureMode = mode; }

    // The points in world space.
    void GetWorldPositions(std::vector<Vector3>& out) const;
    // The strip seen from a camera at `cameraPosition`: two vertices per point (world space),
    // two triangles per segment facing the camera. False with fewer than two points.
    bool BuildMesh(const Vector3& cameraPosition, Mesh& out) const;
    // The same strip through any world points (trails build theirs with it).
    static bool BuildStrip(const std::vector<Vector3>& points, float startWidth, float endWidth,
                           const Color& startColor, const Color& endColor, const Vector3& cameraPosition, Mesh& out,
                           LineTextureMode textureMode = LineTextureMode::Stretch);

private:
    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 1};
    LineTextureMode m_textureMode = LineTextureMode::Stretch;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct EnumNames<LineTextureMode> {
    static constexpr std::array<const char*, 2> names{"Stretch", "Tile"};
};

}  // namespace engine
