// Answers of navigation queries: a path's corners and completion, and a sampled point.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshSurface;

// Only a complete path reaches the end; a partial one stops at the nearest reachable point.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshPath {
public:
    static constexpr int kMaxCorners = 512;  // a longer path keeps its first 512 corners

    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;  // start and end included

    bool IsComplete() const { return status == NavMeshPathStatus::PathComplete; }
    void Clear() {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
    float GetLength() const {
        float length = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

struct NavMeshHit {
    bool hit = false;
    Vector3 position;
    float distance = std::numeric_limits<float>::infinity();
    int32_t area = -1;
    Handle<NavMeshSurface> surface;
};

}  // namespace engine
