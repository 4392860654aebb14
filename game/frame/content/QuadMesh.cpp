/*
 * Builds a four-corner mesh in Awake and hands it to the object's mesh filter, adding a filter if
 * there is none.
 */
#include "game/frame/content/QuadMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

VX_REGISTER_COMPONENT(QuadMesh);

// Constructor and destructor are defined here because the header only declares engine::Mesh, and
// the unique_ptr needs the full type to delete it.
QuadMesh::QuadMesh() = default;
QuadMesh::~QuadMesh() = default;

void QuadMesh::Awake() {
    engine::MeshFilter* filter = GetGameObject().GetComponent<engine::MeshFilter>();
    if (filter && filter->GetSharedMesh()) return;
    if (!filter) filter = GetGameObject().AddComponent<engine::MeshFilter>();
    m_quad = std::make_unique<engine::Mesh>();
    m_quad->SetName(GetGameObject().GetName() + " quad");
    m_quad->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
    m_quad->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Both triangles share the edge between corners 1 and 2 and wind the same way; reversing one
    // would turn it to face the opposite side.
    m_quad->SetTriangles({0, 2, 1, 2, 3, 1});
    m_quad->RecalculateBounds();
    // The filter gets a bare pointer while m_quad keeps ownership, so the mesh lasts no longer
    // than this component.
    filter->SetSharedMesh(m_quad.get());
}
