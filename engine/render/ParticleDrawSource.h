// What a particle simulation hands the renderer: its live particles in world space. A particle
// system component implements this interface next to Component (class ParticleSystem : public
// Component, public ParticleDrawSource); the ParticleSystemRenderer on the same object finds it
// with GetComponent<ParticleDrawSource>() and draws each particle as a square facing the camera.
// The simulation converts from its own simulation space (local, world or a custom transform)
// before handing particles out; it owns its particles, the renderer only reads them while drawing.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DrawParticle {
    Vector3 position;         // centre, world space
    float size = 1.0f;        // full side of the square, world units
    float rotation = 0.0f;    // degrees, clockwise on screen about the view direction
    Color color{1, 1, 1, 1};  // times the material's colour and main texture
};

class ParticleDrawSource {
public:
    virtual ~ParticleDrawSource() = default;
    // Appends the particles to draw this frame (out comes in empty).
    virtual void GetDrawParticles(std::vector<DrawParticle>& out) const = 0;
};

}  // namespace engine
