// Gives its object's renderer a picture to draw on: a square of 1 by 1 in the xy plane, centred on
// the object, its texture coordinates running 0..1 from the bottom left, scaled by the object's
// transform. Scene files cannot name meshes, and the splash logo and the loading screen are such
// pictures. Added when the object wakes; an object that has a mesh already keeps it.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Mesh;
}

class QuadMesh : public engine::Component {
public:
    QuadMesh();
    ~QuadMesh() override;
    void Awake() override;

private:
    std::unique_ptr<engine::Mesh> m_quad;
};
