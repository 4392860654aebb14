// Instanced drawing: one mesh, one material and up to c_maxInstances matrices in one call, for
// things too many to be scene objects (asteroid belts). Calls are kept for the frame they are made
// in, shadow-free, and drawn by every camera whose culling mask holds their layer; a later frame's
// first call drops them. Counted whether or not a window draws them, so headless runs can check.
//
//     InstancedDraws::Of(runtime).DrawMeshInstanced(mesh, 0, material, matrices, count, block, layer);
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;
class Mesh;
class Runtime;

class InstancedDraws {
public:
    static constexpr size_t c_maxInstances = 1000;

    struct Call {
        Handle<Mesh> mesh;
        int32_t subMesh = 0;
        Handle<Material> material;
        std::vector<Matrix4x4> matrices;
        MaterialPropertyBlock block;
        int32_t layer = 0;
    };

    static InstancedDraws& Of(Runtime& runtime);
    // The current runtime's; nullptr when no runtime is running.
    static InstancedDraws* Current();

    // Draws `count` of `matrices` (capped at c_maxInstances) this frame. A call of 0 instances is
    // counted but draws nothing. Casts and receives no shadows.
    void DrawMeshInstanced(Mesh* mesh, int32_t subMesh, Material* material, const Matrix4x4* matrices, size_t count,
                           const MaterialPropertyBlock& block, int32_t layer);

    // This frame's calls.
    const std::vector<Call>& GetCalls() const;
    size_t GetCallCount() const { return GetCalls().size(); }
    size_t GetInstanceCount() const;

private:
    void DropOlderFrames() const;

    mutable std::vector<Call> m_calls;
    mutable int64_t m_frame = -1;
};

}  // namespace engine
