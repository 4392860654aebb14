/*
 * Registers an interface camera with the interaction stack while it is enabled, and casts rays
 * through its engine camera for screen points.
 */
#include "game/interface/interaction/UIInteractionCamera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(UIInteractionCamera);

void UIInteractionCamera::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_raycastLayers", m_raycastLayers);
}

void UIInteractionCamera::OnEnable() {
    if (UIInteractionStack* stack = UIInteractionStack::Instance()) stack->RegisterCamera(*this);
}

void UIInteractionCamera::OnDisable() {
    if (UIInteractionStack* stack = UIInteractionStack::Instance()) stack->RemoveCamera(*this);
}

engine::Camera* UIInteractionCamera::GetCamera() const { return m_camera.Get(); }

void UIInteractionCamera::SetCamera(engine::Camera* camera) { m_camera = camera; }

// The layers come from the caller and not from m_raycastLayers, which the stack reads to choose a
// camera for a layer. Without a camera `hit` is left as it was, so check the result before reading
// it.
bool UIInteractionCamera::Raycast(engine::Vector2 screenPosition, int32_t layerMask, engine::RaycastHit& hit) const {
    const engine::Camera* camera = m_camera.Get();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, engine::Physics::kInfinity,
                                    layerMask);
}
