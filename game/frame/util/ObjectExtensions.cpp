/*
 * Puts a hierarchy on one layer by running a setter through the engine's hierarchy walk; the
 * Transform form forwards to its GameObject, and null does nothing.
 */
#include "game/frame/util/ObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ObjectExtensions::SetLayerRecursively(engine::GameObject* object, int newLayer) {
    if (!object) return;
    object->ForEachInHierarchy([newLayer](engine::GameObject& o) { o.SetLayer(newLayer); });
}

void ObjectExtensions::SetLayerRecursively(engine::Transform* transform, int newLayer) {
    if (transform) SetLayerRecursively(&transform->GetGameObject(), newLayer);
}
