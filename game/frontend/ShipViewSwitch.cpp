/*
 * Switches one camera between its saved interior view and an exterior view placed by the follow
 * component. Start saves the camera's pose and lens, then both the Z key and SetExterior lead to
 * Apply, which rewrites the settings of the chosen view. Everything the exterior branch changes
 * has to be put back by the interior branch, since both work on the same camera.
 */
#include "game/frontend/ShipViewSwitch.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/frontend/ShipFollowCamera.h"

VX_REGISTER_COMPONENT(ShipViewSwitch);

void ShipViewSwitch::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_follow", m_follow);
    engine::Field(v, "m_interiorCullingMask", m_interiorCullingMask);
    engine::Field(v, "m_exteriorCullingMask", m_exteriorCullingMask);
    engine::Field(v, "m_exteriorNearClipPlane", m_exteriorNearClipPlane);
    engine::Field(v, "m_exteriorFarClipPlane", m_exteriorFarClipPlane);
}

void ShipViewSwitch::Start() {
    if (engine::Camera* camera = m_camera.Get()) {
        const engine::Transform& t = camera->GetTransform();
        // Kept in the camera's parent's space: an interior camera rides with the ship.
        m_interior = {t.GetLocalPosition(),          t.GetLocalRotation(),     camera->IsOrthographic(),
                      camera->GetOrthographicSize(), camera->GetFieldOfView(), camera->GetNearClipPlane(),
                      camera->GetFarClipPlane()};
    }
    // The capture above has to come before this Apply. If SetExterior(true) was called earlier,
    // Apply changes the projection and clip planes at once, and a later capture would save those
    // as the interior lens.
    m_started = true;
    Apply();
}

void ShipViewSwitch::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) Toggle();
}

void ShipViewSwitch::SetExterior(bool exterior) {
    m_exterior = exterior;
    // Before Start the interior pose is not known yet; Start applies the view.
    if (m_started) Apply();
}

void ShipViewSwitch::Apply() {
    engine::Camera* camera = m_camera.Get();
    ShipFollowCamera* follow = m_follow.Get();
    // This runs ahead of the camera check, so the follow component matches m_exterior even with no
    // camera. Inside, it is disabled before the saved pose is written back.
    if (follow) follow->SetEnabled(m_exterior);
    if (!camera) return;
    if (m_exterior) {
        // The field of view is not set in this branch, while the interior branch restores it along
        // with the rest.
        camera->SetOrthographic(false);
        camera->SetNearClipPlane(m_exteriorNearClipPlane);
        camera->SetFarClipPlane(m_exteriorFarClipPlane);
        camera->SetCullingMask(m_exteriorCullingMask);
        if (follow) follow->Follow();
        return;
    }
    engine::Transform& t = camera->GetTransform();
    t.SetLocalPosition(m_interior.position);
    t.SetLocalRotation(m_interior.rotation);
    camera->SetOrthographic(m_interior.orthographic);
    camera->SetOrthographicSize(m_interior.orthographicSize);
    camera->SetFieldOfView(m_interior.fieldOfView);
    camera->SetNearClipPlane(m_interior.nearClipPlane);
    camera->SetFarClipPlane(m_interior.farClipPlane);
    camera->SetCullingMask(m_interiorCullingMask);
}
