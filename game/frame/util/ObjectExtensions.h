// Helpers on scene objects: putting a whole hierarchy on one layer, and the plain reference
// tests for code that must not ask the engine whether an object was destroyed.
#pragma once

namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine

class ObjectExtensions {
public:
    // The object and all its descendants, depth first in child order; nothing for null.
    static void SetLayerRecursively(engine::GameObject* object, int newLayer);
    static void SetLayerRecursively(engine::Transform* transform, int newLayer);

    // Only whether the pointer is set: an object whose destruction is pending still exists
    // here. Never use them on a pointer kept across frames (keep a Handle for that).
    static bool UnsafeIsNullCheck(const engine::Object* object) { return object == nullptr; }
    static bool UnsafeExistsCheck(const engine::Object* object) { return object != nullptr; }
};
