/*
 * Answers queries by trying the surfaces of the current world and keeping the nearest result.
 * FindStart picks the surface and snapped start for both FindSurface and CalculatePath, so the two
 * agree on which mesh a point belongs to. Without a world, queries report failure and do not
 * create one.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {

// The surface a query from `point` runs on, with the point snapped onto it, so the path need not
// snap its start a second time.
struct SnappedStart {
    NavMeshSurface* surface = nullptr;
    Vector3 position;
    NavMesh::PolygonRef polygon = 0;
};

SnappedStart FindStart(const Vector3& point, int32_t agentTypeID, int32_t areaMask) {
    SnappedStart best;
    NavigationWorld* world = NavigationWorld::TryGet();
    if (!world) return best;
    float bestDistance = 0.0f;
    world->ForEachSurface([&](NavMeshSurface& surface) {
        // Dereferenced unchecked, which relies on ForEachSurface passing only surfaces that have a
        // mesh.
        NavMesh& mesh = *surface.GetNavMesh();
        if (mesh.GetAgentTypeID() != agentTypeID) return;
        Vector3 nearest;
        NavMesh::PolygonRef polygon = 0;
        if (!mesh.FindNearest(point, mesh.GetSearchExtents(), areaMask, nearest, polygon)) return;
        const float distance = Vector3::Distance(point, nearest);
        // The null test lets the first match in whatever its distance. Strict less-than keeps the
        // earlier surface on a tie: distances 0.5, 0.2, 0.2 pick the second.
        if (!best.surface || distance < bestDistance) {
            best = {&surface, nearest, polygon};
            bestDistance = distance;
        }
    });
    return best;
}

}  // namespace

NavMeshSurface* Navigation::FindSurface(const Vector3& point, int32_t agentTypeID, int32_t areaMask) {
    return FindStart(point, agentTypeID, areaMask).surface;
}

bool Navigation::CalculatePath(const Vector3& start, const Vector3& end, int32_t agentTypeID, int32_t areaMask,
                               NavMeshPath& path) {
    // Cleared up front, so a return without a surface leaves no corners from an earlier query.
    path.Clear();
    const SnappedStart from = FindStart(start, agentTypeID, areaMask);
    if (!from.surface) return false;
    return from.surface->GetNavMesh()->CalculatePathFrom(from.position, from.polygon, end, areaMask, path) ==
           NavMeshPathStatus::PathComplete;
}

bool Navigation::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    hit = NavMeshHit{};
    NavigationWorld* world = NavigationWorld::TryGet();
    if (!world) return false;
    // Unlike FindStart, this does not filter by agent type. The distance in a fresh NavMeshHit is
    // the first bound to beat.
    world->ForEachSurface([&](NavMeshSurface& surface) {
        NavMeshHit candidate;
        if (surface.SamplePosition(point, candidate, maxDistance, areaMask) && candidate.distance < hit.distance)
            hit = candidate;
    });
    return hit.hit;
}

}  // namespace engine
