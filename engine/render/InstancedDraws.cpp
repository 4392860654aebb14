/*
 * Records instanced draw calls in a list that lasts one frame. Both recording and reading first go
 * through DropOlderFrames, so nobody has to clear the list at a frame's end, and a frame without
 * calls reads as empty.
 */
#include "engine/render/InstancedDraws.h"

#include <algorithm>

#include "engine/core/RuntimeServices.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

InstancedDraws& InstancedDraws::Of(Runtime& runtime) { return RuntimeServices::Of(runtime).Get<InstancedDraws>(); }

InstancedDraws* InstancedDraws::Current() {
    RuntimeServices* services = RuntimeServices::Current();
    return services ? &services->Get<InstancedDraws>() : nullptr;
}

// Const because the getters need it too, hence the mutable fields. Only the first use in a new
// frame clears; later uses in that frame keep what was added.
void InstancedDraws::DropOlderFrames() const {
    const int64_t frame = Time::FrameCount();
    if (frame == m_frame) return;
    m_frame = frame;
    m_calls.clear();
}

void InstancedDraws::DrawMeshInstanced(Mesh* mesh, int32_t subMesh, Material* material, const Matrix4x4* matrices,
                                       size_t count, const MaterialPropertyBlock& block, int32_t layer) {
    DropOlderFrames();
    Call& call = m_calls.emplace_back();
    call.mesh = Handle<Mesh>(mesh);
    call.subMesh = subMesh;
    call.material = Handle<Material>(material);
    // A count of 1500 keeps the first 1000 matrices. Null matrices still record a call, with no
    // instances.
    count = std::min(count, c_maxInstances);
    if (matrices && count > 0) call.matrices.assign(matrices, matrices + count);
    call.block = block;
    call.layer = layer;
}

const std::vector<InstancedDraws::Call>& InstancedDraws::GetCalls() const {
    DropOlderFrames();
    return m_calls;
}

size_t InstancedDraws::GetInstanceCount() const {
    size_t total = 0;
    for (const Call& call : GetCalls()) total += call.matrices.size();
    return total;
}

}  // namespace engine
