/*
 * Turns the weighted targets into a centre and a radius, then places two objects from them.
 * LateUpdate runs Frame, which asks GetFraming for the sphere, moves the group's own object to its
 * centre and finally sets back the framing camera, if there is one.
 */
#include "game/frontend/camera/CameraTargetGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/VirtualCamera.h"

VX_REGISTER_COMPONENT(CameraTargetGroup);

void CameraTargetGroup::VisitFields(engine::FieldVisitor& v) {
    CameraTargetGroupBase::VisitFields(v);
    engine::Field(v, "m_framingCamera", m_framingCamera);
    engine::Field(v, "m_minimumDistance", m_minimumDistance);
}

void CameraTargetGroup::LateUpdate() { Frame(); }

// Needs two passes, since the radius is measured from the finished centre. Nodes at x = 0 with
// weight 1 and x = 4 with weight 3 give centre 3 and radius 3, plus the far node's own radius.
bool CameraTargetGroup::GetFraming(engine::Vector3& centre, float& radius) const {
    engine::Vector3 sum(0.0f, 0.0f, 0.0f);
    float weights = 0.0f;
    for (const Target& t : m_targets)
        if (const engine::Transform* node = t.m_target.Get(); node && t.m_weight > 0.0f) {
            sum = sum + node->GetPosition() * t.m_weight;
            weights += t.m_weight;
        }
    if (weights <= 0.0f) return false;
    centre = sum * (1.0f / weights);
    radius = 0.0f;
    for (const Target& t : m_targets)
        if (const engine::Transform* node = t.m_target.Get(); node && t.m_weight > 0.0f)
            radius = std::max(radius, (node->GetPosition() - centre).Magnitude() + std::max(t.m_radius, 0.0f));
    return true;
}

void CameraTargetGroup::Frame() {
    engine::Vector3 centre;
    float radius = 0.0f;
    if (!GetFraming(centre, radius)) return;
    GetGameObject().GetTransform().SetPosition(centre);
    engine::VirtualCamera* camera = m_framingCamera.Get();
    if (!camera) return;
    engine::Transform& body = camera->GetGameObject().GetTransform();
    const float halfAngle = std::clamp(camera->m_lens.fieldOfView, 1.0f, 179.0f) * 0.5f * 3.14159265f / 180.0f;
    // Sine, not tangent, makes the view cone touch the sphere's side: radius 5 at 60 degrees gives
    // 5 / sin 30 = 10.
    const float distance = std::max(m_minimumDistance, radius / std::sin(halfAngle));
    body.SetPosition(centre - body.GetForward() * distance);
}
