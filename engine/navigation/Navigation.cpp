#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

NavMeshSurface* Navigation::FindSurface(const Vector3& point, int32_t agentTypeID, int32_t areaMask) {
    NavigationWorld* world = NavigationWorld::TryGet();
    if (!world) return nullptr;
    NavMeshSurface* best = nullptr;
    float bestDistance = 0.0f;
    for (NavMeshSurface* surface : world->GetSurfaces()) {
        NavMesh& mesh = *surface->GetNavMesh();
        if (mesh.GetAgentTypeID() != agentTypeID) continue;
        Vector3 nearest;
        NavMesh::PolygonRef polygon = 0;
        if (!mesh.FindNearest(point, mesh.GetSearchExtents(), areaMask, nearest, polygon)) continue;
        const float distance = Vector3::Distance(point, nearest);
        if (!best || distance < bestDistance) {
            best = surface;
            bestDistance = distance;
        }
    }
    return best;
}

bool Navigation::CalculatePath(const Vector3& start, const Vector3& end, int32_t agentTypeID, int32_t areaMask,
                               NavMeshPath& path) {
    path.Clear();
    NavMeshSurface* surface = FindSurface(start, agentTypeID, areaMask);
    if (!surface) return false;
    return surface->CalculatePath(start, end, areaMask, path) == NavMeshPathStatus::PathComplete;
}

bool Navigation::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    hit = NavMeshHit{};
    NavigationWorld* world = NavigationWorld::TryGet();
    if (!world) return false;
    for (NavMeshSurface* surface : world->GetSurfaces()) {
        NavMeshHit candidate;
        if (surface->SamplePosition(point, candidate, maxDistance, areaMask) && candidate.distance < hit.distance)
            hit = candidate;
    }
    return hit.hit;
}

}  // namespace engine
