/*
 * Compares meshes point by point so that an identical one can be found among those stored.
 * ContainsMesh runs MeshesEqual on the stored meshes, which applies AllClose to vertices, texture
 * coordinates and normals in turn.
 */
#include "game/awayteam/AwayTeamMeshBank.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Mesh.h"

VX_REGISTER_ASSET(AwayTeamMeshBank);

namespace {
// The square of 1e-5, since AllClose compares squared lengths and so needs no root. A vertex moved
// by 0.00002 along one axis gives 4e-10 and counts as different.
constexpr float c_sqrTolerance = 9.99999944e-11f;
template <typename V>
bool AllClose(const std::vector<V>& a, const std::vector<V>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] - b[i]).SqrMagnitude() >= c_sqrTolerance) return false;
    return true;
}
}  // namespace

// The bank is filled by the level build from the cluster models it wrote; it has no content fields.
void AwayTeamMeshBank::VisitFields(engine::FieldVisitor&) {}

bool AwayTeamMeshBank::MeshesEqual(const engine::Mesh& a, const engine::Mesh& b) {
    // Elements are paired by index, so the same vertices in another order make the meshes unequal.
    return AllClose(a.GetVertices(), b.GetVertices()) && AllClose(a.GetUV(), b.GetUV()) &&
           AllClose(a.GetNormals(), b.GetNormals());
}

engine::Mesh* AwayTeamMeshBank::ContainsMesh(const engine::Mesh& mesh) const {
    // Empty entries are skipped, and the earliest match wins.
    for (engine::Mesh* stored : m_meshAssets)
        if (stored && MeshesEqual(*stored, mesh)) return stored;
    return nullptr;
}
