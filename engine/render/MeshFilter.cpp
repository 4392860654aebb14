/*
 * Makes MeshFilter known to the type registry; its accessors are inline in the header.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(MeshFilter);

}  // namespace engine
