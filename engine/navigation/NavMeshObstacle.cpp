/*
 * Blocks the navigation mesh polygons under a box while the component is enabled. The world is
 * told on enable and disable; CloseOn finds the polygons, blocks them and records them per surface
 * in m_closed, and LiftFrom and LiftAll work back from those records to unblock the same polygons.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

VX_REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::VisitFields(FieldVisitor& v) {
    Field(v, "m_center", m_center);
    Field(v, "m_size", m_size);
}

void NavMeshObstacle::OnEnable() {
    if (NavigationWorld* world = NavigationWorld::Get()) world->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationWorld* world = NavigationWorld::TryGet()) world->RemoveObstacle(*this);
    // Works from m_closed alone, so the marks are lifted even when there is no world.
    LiftAll();
}

int NavMeshObstacle::GetClosedPolygonCount() const {
    int count = 0;
    for (const Closed& c : m_closed)
        if (c.surface) count += static_cast<int>(c.polygons.size());
    return count;
}

void NavMeshObstacle::CloseOn(NavMeshSurface& surface) {
    NavMesh* mesh = surface.GetNavMesh();
    if (!mesh) return;
    const Transform& t = GetTransform();
    // Half extents in world scale: size (1, 2, 1) under a scale of 3 gives (1.5, 3, 1.5).
    const Vector3 half = Vector3::Scale(m_size, t.GetLossyScale()) * 0.5f;
    Closed closed{&surface, mesh->GetSerial(), mesh->PolygonsInBox(t.TransformPoint(m_center), half, t.GetRotation())};
    if (closed.polygons.empty()) return;
    for (NavMesh::PolygonRef p : closed.polygons) mesh->Block(p);
    m_closed.push_back(std::move(closed));
}

void NavMeshObstacle::LiftFrom(NavMeshSurface& surface) {
    const Handle<NavMeshSurface> handle(&surface);
    for (auto it = m_closed.begin(); it != m_closed.end();) {
        if (!(it->surface == handle)) {
            ++it;
            continue;
        }
        // A rebuilt mesh has none of the old marks to lift.
        if (NavMesh* mesh = surface.GetNavMesh(); mesh && mesh->GetSerial() == it->meshSerial)
            for (NavMesh::PolygonRef p : it->polygons) mesh->Unblock(p);
        it = m_closed.erase(it);
    }
}

void NavMeshObstacle::LiftAll() {
    // LiftFrom erases every record of the surface it is given, the last one included, so each pass
    // shortens the list and the loop ends.
    while (!m_closed.empty()) {
        NavMeshSurface* surface = m_closed.back().surface.Get();
        if (!surface) {
            m_closed.pop_back();
            continue;
        }
        LiftFrom(*surface);
    }
}

}  // namespace engine
