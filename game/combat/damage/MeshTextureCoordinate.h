// Where a point near a mesh lies in the mesh's texture: the texture coordinate at the closest
// point of its nearest textured triangle. Hits on a box that stands in for a hull's face find their
// place on the hull's plating this way.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace MeshTextureCoordinate {

// In the mesh's own space; a negative subMesh searches every sub-mesh. None for a mesh without
// texture coordinates or triangles.
std::optional<engine::Vector2> Nearest(const engine::Mesh& mesh, const engine::Vector3& localPoint,
                                       int32_t subMesh = -1);

}  // namespace MeshTextureCoordinate
