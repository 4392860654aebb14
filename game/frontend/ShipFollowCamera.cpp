/*
 * Pins a camera to a ship: each LateUpdate turns the offset and the aim point, both kept in the
 * ship's own axes, into world space and applies them to the camera.
 */
#include "game/frontend/ShipFollowCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

VX_REGISTER_COMPONENT(ShipFollowCamera);

void ShipFollowCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_target", m_target);
    engine::Field(v, "m_offset", m_offset);
    engine::Field(v, "m_lookAt", m_lookAt);
    engine::Field(v, "m_fieldOfView", m_fieldOfView);
}

void ShipFollowCamera::LateUpdate() { Follow(); }

void ShipFollowCamera::Follow() {
    engine::Camera* camera = m_camera.Get();
    engine::GameObject* target = m_target.Get();
    if (!camera || !target) return;
    const engine::Transform& ship = target->GetTransform();
    const engine::Vector3 up = ship.GetRotation() * engine::Vector3::Up;
    engine::Transform& eye = camera->GetTransform();
    // The position goes first because LookAt aims from where the eye stands; passing the ship's up
    // makes the view roll with the ship.
    eye.SetPosition(ship.TransformPoint(m_offset));
    eye.LookAt(ship.TransformPoint(m_lookAt), up);
    camera->SetFieldOfView(m_fieldOfView);
}
