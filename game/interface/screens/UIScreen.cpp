/*
 * Gathers the colliders under the page at the moment of the call and sets them all, so objects
 * activated later keep their own state.
 */
#include "game/interface/screens/UIScreen.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

VX_REGISTER_COMPONENT(UIScreen);

void UIScreen::EnableColliders(bool enable) {
    std::vector<engine::Collider*> colliders;
    GetGameObject().GetComponentsInChildren<engine::Collider>(colliders);
    for (engine::Collider* collider : colliders) collider->SetEnabled(enable);
}
