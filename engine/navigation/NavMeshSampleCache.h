// One caller's last nearest-point answer on a surface, for a caller that asks every frame about
// a point that mostly stays put (a character standing still). The mesh is asked again when the
// point, the question, the surface, its mesh or any polygon's open state differ from last time,
// so the answer is always the one the mesh would give.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshSurface;

class NavMeshSampleCache {
public:
    // As NavMeshSurface::SamplePosition.
    bool SamplePosition(NavMeshSurface& surface, const Vector3& point, NavMeshHit& hit, float maxDistance,
                        int32_t areaMask);
    void Clear() { m_valid = false; }

private:
    bool Holds(const NavMeshSurface& surface, const Vector3& point, float maxDistance, int32_t areaMask) const;

    bool m_valid = false;
    uint64_t m_meshSerial = 0;
    uint64_t m_meshChanges = 0;
    Vector3 m_point;
    float m_maxDistance = 0.0f;
    int32_t m_areaMask = 0;
    bool m_found = false;
    NavMeshHit m_hit;  // its surface handle names the surface asked, and empties with it
};

}  // namespace engine
