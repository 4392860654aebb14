// The sky: a model (the first mesh of m_model, with its materials) that every camera whose culling
// mask holds this object's layer draws behind everything else, centred on the camera so it never
// comes nearer however far the camera flies. The object's rotation turns the sky (its position and
// scale are ignored); the model, a unit sphere, is drawn at m_distance, or just inside the
// camera's far plane when that is nearer. Drawn first, unlit and writing no depth, so all else
// paints over it.
#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Mesh;
class Model;

class Skybox final : public Renderer {
public:
    void VisitFields(FieldVisitor& v) override;

    // Nullptr without a model (or when its first mesh is missing).
    Mesh* GetMesh() const;
    // Where the sky's mesh sits for `camera`, turned a further `yawDegrees` about the up axis.
    Matrix4x4 GetLocalToWorldFor(const Camera& camera, float yawDegrees = 0.0f) const;

    Model* m_model = nullptr;
    float m_distance = 900.0f;
};

}  // namespace engine
