// Draws the particles of its object's ParticleDrawSource as squares facing the camera, with its
// first material (main texture x "_Color" x "_Tint" x the particle's colour), blended over the
// scene. Without a source (or with no particles) it draws nothing.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleDrawSource.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystemRenderer final : public Renderer {
public:
    // The source on this object, or nullptr.
    const ParticleDrawSource* GetSource() const;

    // The particles' squares for a camera at `cameraPosition` with axes `cameraRight` and
    // `cameraUp`: four vertices per particle (world space, texture corners (0,0) (1,0) (0,1)
    // (1,1), the particle's colour), two triangles each facing the camera. False when there is
    // nothing to draw.
    bool BuildBillboards(const Vector3& cameraRight, const Vector3& cameraUp, Mesh& out) const;
    static void BuildBillboards(const std::vector<DrawParticle>& particles, const Vector3& cameraRight,
                                const Vector3& cameraUp, Mesh& out);
};

}  // namespace engine
