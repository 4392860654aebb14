/*
 * Decides whether navigation mesh input can be built from, and gives it a 64-bit key. Validate
 * returns the first broken rule as text, while Hash feeds the settings, arrays and cut volumes
 * through one running Fnv state in a fixed order. Hash does not call Validate, so refused input
 * gets a key too. A field added to the settings or cut volumes needs a line in its VisitFields and
 * in Hash; left out of Hash, two inputs differing only there would share a key.
 */
#include "engine/navigation/NavMeshSource.h"

#include <cmath>
#include <array>
#include <cstring>

#include "engine/content/FieldVisitor.h"

namespace engine {

namespace {
// Bump when the builder's output for the same input changes, so cached meshes are rebuilt.
constexpr uint64_t kBuilderFormat = 1;

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            // Xor comes before the multiply, and each step builds on the last, so the order of the
            // bytes counts; the unsigned product wraps modulo 2^64.
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void Value(const T& v) {
        // Reads the object's raw bytes, so T must have no padding, which could differ between
        // equal values.
        Bytes(&v, sizeof(v));
    }
};
}  // namespace

void NavMeshBuildSettings::VisitFields(FieldVisitor& v) {
    Field(v, "m_agentTypeID", m_agentTypeID);
    Field(v, "m_agentRadius", m_agentRadius);
    Field(v, "m_agentHeight", m_agentHeight);
    Field(v, "m_agentClimb", m_agentClimb);
    Field(v, "m_maxSlope", m_maxSlope);
    Field(v, "m_cellSize", m_cellSize);
    Field(v, "m_cellHeight", m_cellHeight);
}

void NavMeshCutVolume::VisitFields(FieldVisitor& v) {
    Field(v, "m_center", m_center);
    Field(v, "m_size", m_size);
    Field(v, "m_yaw", m_yaw);
    Field(v, "m_area", m_area);
}

std::string NavMeshSource::Validate() const {
    const NavMeshBuildSettings& s = settings;
    auto finitePositive = [](float f) { return std::isfinite(f) && f > 0.0f; };
    if (!finitePositive(s.m_cellSize) || !finitePositive(s.m_cellHeight)) return "cell sizes must be above 0";
    if (!finitePositive(s.m_agentHeight) || !std::isfinite(s.m_agentRadius) || s.m_agentRadius < 0.0f ||
        !std::isfinite(s.m_agentClimb) || s.m_agentClimb < 0.0f)
        return "the agent's height must be above 0, its radius and climb at least 0";
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(s.m_maxSlope >= 0.0f && s.m_maxSlope < 90.0f)) return "the slope limit must be 0 to below 90 degrees";
    if (triangles.empty() || triangles.size() % 3 != 0) return "no whole triangles";
    for (int32_t i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return "a triangle index is out of range";
    for (const Vector3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return "a vertex is not finite";
    // Triangles are known to be whole here: 6 indices need exactly 2 areas.
    if (!areas.empty() && areas.size() * 3 != triangles.size()) return "areas must be one per triangle";
    for (int32_t a : areas)
        if (a < 0 || a > kMaxArea) return "an area is outside 0.." + std::to_string(kMaxArea);
    for (const NavMeshCutVolume& c : cutVolumes)
        if (c.m_area < 0 || c.m_area > kMaxArea) return "a cut volume's area is outside 0.." + std::to_string(kMaxArea);
    return {};
}

uint64_t NavMeshSource::Hash() const {
    Fnv f;
    f.Value(kBuilderFormat);
    const NavMeshBuildSettings& s = settings;
    for (float v : {s.m_agentRadius, s.m_agentHeight, s.m_agentClimb, s.m_maxSlope, s.m_cellSize, s.m_cellHeight})
        f.Value(v);
    f.Value(s.m_agentTypeID);
    f.Value(vertices.size());
    for (const Vector3& v : vertices) f.Value(std::array<float, 3>{v.x, v.y, v.z});
    // Each count goes in ahead of its array to mark where it ends: 3 triangles with 3 areas and 4
    // triangles with none are both 12 integers and could otherwise hash alike.
    f.Value(triangles.size());
    if (!triangles.empty()) f.Bytes(triangles.data(), triangles.size() * sizeof(int32_t));
    f.Value(areas.size());
    if (!areas.empty()) f.Bytes(areas.data(), areas.size() * sizeof(int32_t));
    f.Value(cutVolumes.size());
    for (const NavMeshCutVolume& c : cutVolumes) {
        for (float v : {c.m_center.x, c.m_center.y, c.m_center.z, c.m_size.x, c.m_size.y, c.m_size.z, c.m_yaw})
            f.Value(v);
        f.Value(c.m_area);
    }
    return f.h;
}

}  // namespace engine
