/*
 * Keeps the last question put to a surface together with its answer, found or not, and repeats
 * that answer while Holds finds the question and the mesh state unchanged. Otherwise
 * SamplePosition asks the surface and overwrites the single entry.
 */
#include "engine/navigation/NavMeshSampleCache.h"

#include "engine/math/SameBits.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

bool NavMeshSampleCache::Holds(const NavMeshSurface& surface, const Vector3& point, float maxDistance,
                               int32_t areaMask) const {
    const NavMesh* mesh = surface.GetNavMesh();
    return m_valid && mesh && m_hit.surface.Get() == &surface && m_meshSerial == mesh->GetSerial() &&
           m_meshChanges == mesh->GetChangeCount() && SameBits(m_point, point) &&
           SameBits(m_maxDistance, maxDistance) && m_areaMask == areaMask;
}

bool NavMeshSampleCache::SamplePosition(NavMeshSurface& surface, const Vector3& point, NavMeshHit& hit,
                                        float maxDistance, int32_t areaMask) {
    if (Holds(surface, point, maxDistance, areaMask)) {
        if (m_found) hit = m_hit;
        return m_found;
    }
    const NavMesh* mesh = surface.GetNavMesh();
    // Asked into a copy, so that a miss leaves the caller's hit untouched, as a remembered miss
    // does above.
    NavMeshHit answer = hit;
    const bool found = surface.SamplePosition(point, answer, maxDistance, areaMask);
    if (found) hit = answer;
    // Without a mesh there is no serial or change count to compare later, so nothing is
    // remembered.
    m_valid = mesh != nullptr;
    if (!m_valid) return found;
    m_meshSerial = mesh->GetSerial();
    m_meshChanges = mesh->GetChangeCount();
    m_point = point;
    m_maxDistance = maxDistance;
    m_areaMask = areaMask;
    m_found = found;
    m_hit = answer;
    m_hit.surface = &surface;  // a surface made later at the same address is not this one
    return found;
}

}  // namespace engine
