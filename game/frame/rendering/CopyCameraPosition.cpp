/*
 * Makes one camera follow another by copying its state in LateUpdate, after the ordinary updates
 * have run. Position goes to this component's own transform, rotation to a separate node and
 * projection to the camera in m_thisCamera, so each can sit on a different object.
 */
#include "game/frame/rendering/CopyCameraPosition.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

VX_REGISTER_COMPONENT(CopyCameraPosition);
VX_REGISTER_COMPONENT(DynamicResolutionCamera);
VX_REGISTER_COMPONENT(PlatformPostProcessOverride);

void CopyCameraPosition::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_cameraToCopy", m_cameraToCopy);
    engine::Field(v, "m_thisCamera", m_thisCamera);
    engine::Field(v, "m_rotationNode", m_rotationNode);
    engine::Field(v, "m_copyRotationOnly", m_copyRotationOnly);
    engine::Field(v, "m_dontCopyClipPlanes", m_dontCopyClipPlanes);
}

void CopyCameraPosition::LateUpdate() {
    const engine::Camera* from = m_cameraToCopy.Get();
    // Without a source everything stays as last copied.
    if (!from) return;
    if (!m_copyRotationOnly) GetTransform().SetPosition(from->GetTransform().GetPosition());
    // Only this node is turned; with none set, no rotation is copied, even in rotation-only mode.
    if (engine::GameObject* node = m_rotationNode.Get())
        node->GetTransform().SetRotation(from->GetTransform().GetRotation());
    engine::Camera* to = m_thisCamera.Get();
    if (!to) return;
    to->SetFieldOfView(from->GetFieldOfView());
    // Our mission view is orthographic (and turns perspective outside): an outline picture must
    // be drawn the same way to lie over it.
    to->SetOrthographic(from->IsOrthographic());
    to->SetOrthographicSize(from->GetOrthographicSize());
    // Returns last, so field of view and orthographic settings are copied even when this camera
    // keeps its own clip planes.
    if (m_dontCopyClipPlanes) return;
    to->SetNearClipPlane(from->GetNearClipPlane());
    to->SetFarClipPlane(from->GetFarClipPlane());
}

void PlatformPostProcessOverride::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_overrideForSwitch", m_overrideForSwitch);
}
