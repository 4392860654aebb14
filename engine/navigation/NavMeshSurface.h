// One navigation mesh in the scene: a walkable area (the ship's interior, the outside of an
// engine, a battle station, an away-team level), built from its geometry asset (or from code)
// in its own local space and never moved with the ship (the surface object's transform plays no
// part: queries take mesh-space points). Meshes come through the runtime's
// cache, so the same geometry is built once. An enabled surface with a mesh answers the
// Navigation queries and carries agents.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavMeshGeometry;
struct NavMeshSource;

class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    NavMeshGeometry* GetGeometry() const { return m_geometry; }
    void SetGeometry(NavMeshGeometry* geometry);
    // Replaces the mesh with one built from `source`; false (mesh gone, reason in `error`) when
    // the source gives none.
    bool Build(const NavMeshSource& source, std::string* error = nullptr);

    NavMesh* GetNavMesh() const { return m_navMesh.get(); }
    int32_t GetAgentTypeID() const { return m_navMesh ? m_navMesh->GetAgentTypeID() : -1; }

    // On this mesh only: both ends must be on it.
    NavMeshPathStatus CalculatePath(const Vector3& start, const Vector3& end, int32_t areaMask, NavMeshPath& path);
    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int32_t areaMask);

private:
    bool BuildFromGeometry();
    void Install(std::unique_ptr<NavMesh> mesh);

    NavMeshGeometry* m_geometry = nullptr;
    std::unique_ptr<NavMesh> m_navMesh;
    bool m_registered = false;
};

}  // namespace engine
