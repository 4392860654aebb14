/*
 * Turns the particles of a source on the same object into one mesh of squares. The member
 * BuildBillboards fetches the particles for this frame and passes them to the static overload,
 * which does all the geometry from its arguments alone and so can run without a component or a
 * source.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {

VX_REGISTER_COMPONENT(ParticleSystemRenderer);

const ParticleDrawSource* ParticleSystemRenderer::GetSource() const {
    return GetGameObject().GetComponent<ParticleDrawSource>();
}

bool ParticleSystemRenderer::BuildBillboards(const Vector3& cameraRight, const Vector3& cameraUp, Mesh& out) const {
    // Cleared before the source is looked up, so a false return for a missing source also leaves
    // an empty mesh.
    out.Clear();
    const ParticleDrawSource* source = GetSource();
    if (!source) return false;
    std::vector<DrawParticle> particles;
    source->GetDrawParticles(particles);
    BuildBillboards(particles, cameraRight, cameraUp, out);
    // Tests the triangles, not the particle list: particles that were all skipped also count as
    // nothing to draw.
    return !out.GetTriangles().empty();
}

void ParticleSystemRenderer::BuildBillboards(const std::vector<DrawParticle>& particles, const Vector3& cameraRight,
                                             const Vector3& cameraUp, Mesh& out) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;
    std::vector<int32_t> triangles;
    vertices.reserve(particles.size() * 4);
    for (const DrawParticle& p : particles) {
        // Written as a negated comparison so that a NaN size is skipped along with zero and
        // negative ones.
        if (!(p.size > 0.0f) || !std::isfinite(p.size) || !std::isfinite(p.position.x) ||
            !std::isfinite(p.position.y) || !std::isfinite(p.position.z))
            continue;
        const float h = p.size * 0.5f;
        // Negated to turn clockwise on screen: at 90 degrees c is 0 and s is -1, so right becomes
        // -cameraUp * h and the square's right edge points down.
        const float a = -p.rotation * Mathf::Deg2Rad;
        const float c = std::cos(a), s = std::sin(a);
        const Vector3 right = (cameraRight * c + cameraUp * s) * h;
        const Vector3 up = (cameraUp * c - cameraRight * s) * h;
        // Counted from the vertices written, not the particle index, so skipped particles leave no
        // gap: the second particle kept starts at 4.
        const auto base = static_cast<int32_t>(vertices.size());
        vertices.push_back(p.position - right - up);
        vertices.push_back(p.position + right - up);
        vertices.push_back(p.position - right + up);
        vertices.push_back(p.position + right + up);
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        const Color32 colour = Color32::FromColor(p.color);
        colors.insert(colors.end(), 4, colour);
        // Clockwise as seen from the camera: the engine's front faces.
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    out.SetVertices(vertices);
    out.SetUV(uv);
    out.SetColors(colors);
    out.SetTriangles(triangles);
    out.RecalculateBounds();
}

}  // namespace engine
