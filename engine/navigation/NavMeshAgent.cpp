/*
 * Keeps an agent's placement (surface, mesh serial, polygon and position) and slides it over the
 * mesh's polygons. PlaceNear makes each placement, for OnEnable, Warp and Move; IsOnNavMesh
 * decides whether the last one still holds. Disabling leaves the placement stored, which is what
 * lets OnEnable skip the search when the transform has not moved.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

namespace engine {

VX_REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::VisitFields(FieldVisitor& v) {
    Field(v, "m_agentTypeID", m_agentTypeID);
    Field(v, "m_areaMask", m_areaMask);
}

// Enabled again where it was left, it keeps its mesh and polygon (the cheap case of every
// walking step, and it never hops onto another mesh that happens to lie as near).
void NavMeshAgent::OnEnable() {
    if (IsOnNavMesh() && GetTransform().GetPosition() == m_position) return;
    PlaceNear(GetTransform().GetPosition());
}

void NavMeshAgent::OnDisable() {}

bool NavMeshAgent::PlaceNear(const Vector3& position) {
    // Dropped first, so a failed search leaves the agent off the mesh with m_position at the asked
    // point, where Move tries again.
    m_surface.Reset();
    m_polygon = 0;
    m_position = position;
    NavMeshSurface* surface = Navigation::FindSurface(position, m_agentTypeID, m_areaMask);
    if (!surface) return false;
    NavMesh& mesh = *surface->GetNavMesh();
    Vector3 nearest;
    NavMesh::PolygonRef polygon = 0;
    if (!mesh.FindNearest(position, mesh.GetSearchExtents(), m_areaMask, nearest, polygon)) return false;
    m_surface = surface;
    m_meshSerial = mesh.GetSerial();
    m_polygon = polygon;
    m_position = nearest;
    GetTransform().SetPosition(nearest);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    if (!IsActiveAndEnabled()) return false;
    const NavMeshSurface* surface = m_surface.Get();
    const NavMesh* mesh = surface ? surface->GetNavMesh() : nullptr;
    // A polygon reference means something only in the mesh that gave it: after a rebuild the same
    // number may name another polygon, so the serial is compared too.
    return mesh && mesh->GetSerial() == m_meshSerial && mesh->IsValid(m_polygon);
}

float NavMeshAgent::Move(const Vector3& delta) {
    if (!IsActiveAndEnabled()) return 0.0f;
    if (!IsOnNavMesh() && !PlaceNear(m_position)) return 0.0f;  // its mesh was rebuilt or went
    NavMesh& mesh = *m_surface->GetNavMesh();
    const float moved = mesh.MoveAlongSurface(m_polygon, m_position, delta, m_areaMask);
    if (moved < 0.0f) return 0.0f;
    GetTransform().SetPosition(m_position);
    return moved;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (PlaceNear(position)) return true;
    // PlaceNear moves the transform only on success.
    GetTransform().SetPosition(position);
    return false;
}

Vector3 NavMeshAgent::GetPosition() const { return IsOnNavMesh() ? m_position : GetTransform().GetPosition(); }

}  // namespace engine
