// What a navigation mesh is built from: floor triangles in the mesh's own space (the ship's frame
// for ship meshes), the walking agent's size, and cut volumes. Triangles are walkable when they
// face up ((v1-v0)x(v2-v0) along +y) and not steeper than the slope limit.
//
// Areas: every triangle carries an area index 0..kMaxArea (0 when no areas are given); path and
// sampling queries take a mask of area bits. A cut volume is a box (turned about y only) whose
// floor becomes polygons of its own, so an obstacle placed on it later (a door's) closes exactly
// that gap; the area inside it is the volume's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class FieldVisitor;

struct NavMeshBuildSettings {
    int32_t m_agentTypeID = 0;
    float m_agentRadius = 0.3f;
    float m_agentHeight = 1.8f;
    float m_agentClimb = 0.3f;
    float m_maxSlope = 45.0f;  // degrees
    float m_cellSize = 0.1f;   // horizontal voxel size; smaller is finer and slower to build
    float m_cellHeight = 0.1f;
    void VisitFields(FieldVisitor& v);
};

struct NavMeshCutVolume {
    Vector3 m_center;
    Vector3 m_size{1.0f, 1.0f, 1.0f};
    float m_yaw = 0.0f;  // degrees about +y
    int32_t m_area = 0;
    void VisitFields(FieldVisitor& v);
};

struct NavMeshSource {
    static constexpr int kMaxArea = 14;  // areas 0..14: Detour filters on 16 flag bits, one is ours

    NavMeshBuildSettings settings;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;  // three indices each
    std::vector<int32_t> areas;      // one per triangle, or empty for all area 0
    std::vector<NavMeshCutVolume> cutVolumes;

    // Empty when the input can be built from; otherwise what is wrong with it.
    std::string Validate() const;
    // Identifies the input (and the builder's format): equal inputs build equal meshes.
    uint64_t Hash() const;
};

}  // namespace engine
