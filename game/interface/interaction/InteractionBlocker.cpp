/*
 * Enters itself in the touch prioritiser while enabled and answers its touches by casting a ray
 * through the camera that the interaction stack names for it. Registration brackets the base
 * class: joined after its OnEnable, left before its OnDisable.
 */
#include "game/interface/interaction/InteractionBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "game/interface/interaction/TouchPrioLevel.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(InteractionBlocker);

void InteractionBlocker::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void InteractionBlocker::OnDisable() {
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    UISelectable::OnDisable();
}

int32_t InteractionBlocker::GetTouchPriority() const {
    return static_cast<int32_t>(TouchPrioLevel::InteractionBlocker);
}

bool InteractionBlocker::OnTouch(const engine::Touch& touch) {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr;
    // Without a stack or a camera there is no ray to cast, so the touch is declined.
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!camera->Raycast(touch.position, engine::LayerMask::kDefaultRaycastLayers, hit) || !hit.GetCollider())
        return false;
    // Objects are compared by address, so a collider on a child or parent does not count as this
    // one.
    return &hit.GetCollider()->GetGameObject() == &GetGameObject() && GetGameObject().IsActiveInHierarchy();
}
