// Navigation queries over every enabled mesh surface of the current runtime. A path runs on one
// mesh: the one of the agent type that the start lies on; an end on another mesh (across an
// airlock) gives no path, never a success. Legs between meshes are the game's to chain.
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshSurface;

class Navigation {
public:
    static constexpr int32_t kAllAreas = -1;

    // True only for a complete path; `path.status` and its corners (partial ones too) say more.
    static bool CalculatePath(const Vector3& start, const Vector3& end, int32_t agentTypeID, int32_t areaMask,
                              NavMeshPath& path);
    // The nearest point on any enabled mesh within maxDistance, over the masked areas.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int32_t areaMask = kAllAreas);
    // The enabled surface of the agent type whose mesh lies nearest `point` within its search
    // extents; null when none does.
    static NavMeshSurface* FindSurface(const Vector3& point, int32_t agentTypeID, int32_t areaMask = kAllAreas);
};

}  // namespace engine
