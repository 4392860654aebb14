#include "engine/navigation/NavMeshGeometry.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

VX_REGISTER_ASSET(NavMeshGeometry);

void NavMeshGeometry::VisitFields(FieldVisitor& v) {
    Field(v, "m_settings", m_settings);
    Field(v, "m_vertices", m_vertices);
    Field(v, "m_triangles", m_triangles);
    Field(v, "m_areas", m_areas);
    Field(v, "m_cutVolumes", m_cutVolumes);
}

void NavMeshGeometry::OnLoaded() {
    std::string error;
    NavigationWorld* world = NavigationWorld::Get();
    const bool built = world ? world->GetCache().GetOrBuild(ToSource(), error) != nullptr
                             : NavMeshBuilder::Build(ToSource(), error) != nullptr;
    if (!built) Log::Error("Navigation mesh geometry " + GetContentPath() + " gives no mesh: " + error);
}

NavMeshSource NavMeshGeometry::ToSource() const {
    NavMeshSource source;
    source.settings = m_settings;
    source.vertices = m_vertices;
    source.triangles = m_triangles;
    source.areas = m_areas;
    source.cutVolumes = m_cutVolumes;
    return source;
}

}  // namespace engine
