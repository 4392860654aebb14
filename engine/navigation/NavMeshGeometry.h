// Authored floor geometry of one navigation mesh (a content asset): settings, vertices,
// triangles, per-triangle areas and cut volumes, in the mesh's own space. Loading it builds the
// mesh through the runtime's cache, so the content check reports geometry that gives no mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

class NavMeshBuildAhead;

class NavMeshGeometry final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;
    void OnLoaded() override;

    NavMeshSource ToSource() const;

    NavMeshBuildSettings m_settings;
    std::vector<Vector3> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<int32_t> m_areas;
    std::vector<NavMeshCutVolume> m_cutVolumes;

    // A build of this file's fields started while it was read ahead; taken at OnLoaded.
    void SetBuildAhead(std::shared_ptr<NavMeshBuildAhead> ahead) { m_buildAhead = std::move(ahead); }

private:
    std::shared_ptr<NavMeshBuildAhead> m_buildAhead;
};

}  // namespace engine
