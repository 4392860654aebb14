// The merged cluster meshes of away levels already stored as assets, so that the level build
// reuses an identical mesh instead of storing it again.
#pragma once

#include <vector>

#include "engine/content/Asset.h"

namespace engine {
class Mesh;
}

class AwayTeamMeshBank : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // The first stored mesh equal to `mesh`, or none.
    engine::Mesh* ContainsMesh(const engine::Mesh& mesh) const;
    // Same vertex, texture coordinate and normal counts, each equal within 1e-5.
    static bool MeshesEqual(const engine::Mesh& a, const engine::Mesh& b);

    std::vector<engine::Mesh*> m_meshAssets;
};
