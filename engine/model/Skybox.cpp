/*
 * Supplies the sky's mesh and its placement around each camera.
 */
#include "engine/model/Skybox.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"

namespace engine {

VX_REGISTER_COMPONENT(Skybox);

void Skybox::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    Field(v, "m_model", m_model);
    Field(v, "m_distance", m_distance);
}

Mesh* Skybox::GetMesh() const { return m_model && !m_model->GetMeshes().empty() ? m_model->GetEngineMesh(0) : nullptr; }

Matrix4x4 Skybox::GetLocalToWorldFor(const Camera& camera, float yawDegrees) const {
    // Staying at 95% of the far plane keeps the sphere from being clipped: with a far plane of
    // 500, the default 900 becomes 475.
    const float distance = std::min(m_distance, camera.GetFarClipPlane() * 0.95f);
    // The yaw is applied last, so it turns the sky about the world's up axis even when the object
    // is tilted.
    const Quaternion rotation = Quaternion::Euler(0, yawDegrees, 0) * GetTransform().GetRotation();
    return Matrix4x4::TRS(camera.GetTransform().GetPosition(), rotation, Vector3(distance, distance, distance));
}

}  // namespace engine
