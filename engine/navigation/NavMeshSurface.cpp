/*
 * Owns one mesh and keeps the NavigationWorld informed of it. Building runs from a source to
 * shared tile data (through the world's cache if there is a world) to a NavMesh, and Install is
 * the one place that swaps the mesh in. The world hears of a swap only while the surface is
 * registered, between OnEnable and OnDisable.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

VX_REGISTER_COMPONENT(NavMeshSurface);

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::VisitFields(FieldVisitor& v) { Field(v, "m_geometry", m_geometry); }

void NavMeshSurface::OnEnable() {
    // Built before registering: Install then skips its notice, and AddSurface announces the
    // finished mesh once. A mesh kept from an earlier enable or from Build is not rebuilt.
    if (!m_navMesh && m_geometry) BuildFromGeometry();
    if (NavigationWorld* world = NavigationWorld::Get()) {
        world->AddSurface(*this);
        m_registered = true;
    }
}

void NavMeshSurface::OnDisable() {
    // TryGet, so that disabling never creates a world just to leave it.
    if (NavigationWorld* world = NavigationWorld::TryGet(); world && m_registered) world->RemoveSurface(*this);
    m_registered = false;
}

void NavMeshSurface::SetGeometry(NavMeshGeometry* geometry) {
    m_geometry = geometry;
    if (m_geometry) BuildFromGeometry();
}

bool NavMeshSurface::BuildFromGeometry() {
    std::string error;
    // Dereferences m_geometry, so callers check it for null first.
    if (Build(m_geometry->ToSource(), &error)) return true;
    Log::Error("Navigation mesh geometry " + m_geometry->GetContentPath() + " gives no mesh: " + error,
               &GetGameObject());
    return false;
}

bool NavMeshSurface::Build(const NavMeshSource& source, std::string* error) {
    std::string reason;
    NavigationWorld* world = NavigationWorld::Get();
    std::shared_ptr<const NavMeshData> data;
    if (world) {
        data = world->GetCache().GetOrBuild(source, reason);
    } else {
        data = NavMeshBuilder::Build(source, reason);
    }
    std::unique_ptr<NavMesh> mesh = data ? NavMesh::Create(data, reason) : nullptr;
    if (error) *error = reason;
    // Runs on failure as well: a null mesh replaces the old one, and the world is told.
    Install(std::move(mesh));
    return m_navMesh != nullptr;
}

void NavMeshSurface::Install(std::unique_ptr<NavMesh> mesh) {
    m_navMesh = std::move(mesh);
    if (NavigationWorld* world = NavigationWorld::TryGet(); world && m_registered) world->MeshChanged(*this);
}

NavMeshPathStatus NavMeshSurface::CalculatePath(const Vector3& start, const Vector3& end, int32_t areaMask,
                                                NavMeshPath& path) {
    path.Clear();
    return m_navMesh ? m_navMesh->CalculatePath(start, end, areaMask, path) : path.status;
}

bool NavMeshSurface::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    if (!m_navMesh || !m_navMesh->SamplePosition(point, maxDistance, areaMask, hit)) return false;
    // Set only on success; the mesh itself does not know its surface.
    hit.surface = this;
    return true;
}

}  // namespace engine
