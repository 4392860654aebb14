/*
 * Passes a show or hide request to the object's CustomActivator, or to SetActive when it has none.
 * The callback runs here only if no activator took it over. The two wake functions call each other
 * to walk down the hierarchy.
 */
#include "game/frame/activation/ActivationExtensions.h"

#include "engine/core/GameObject.h"

namespace Common {

void ActivationExtensions::CustomActivate(engine::GameObject& object, bool active, std::optional<float> delay,
                                          ActivatorCallback callback) {
    engine::Handle<CustomActivator> activator(object.GetComponent<CustomActivator>());
    if (activator) {
        if (active) {
            // Switched on first, since enabling may itself start a show; the Show below then
            // replaces that one with the caller's delay and callback.
            object.SetActive(true);
            // Enabling may have destroyed it; then the object is simply on.
            if (CustomActivator* still = activator.Get()) {
                still->Show(delay, std::move(callback));
                return;
            }
        } else {
            activator->Hide(delay, std::move(callback));
            return;
        }
    } else {
        object.SetActive(active);
    }
    if (callback) callback();
}

bool ActivationExtensions::IsActivated(const engine::GameObject& object) {
    if (const CustomActivator* activator = object.GetComponent<CustomActivator>()) return activator->IsActive();
    return object.IsActiveInHierarchy();
}

void ActivationExtensions::WakeHidden(engine::GameObject& object) {
    const engine::GameObject* parent = object.GetParent();
    // Under a hidden parent the object would not become active in the hierarchy, so switching it
    // on would wake nothing. A root object has no parent and qualifies.
    if (object.GetActiveSelf() || (parent && !parent->IsActiveInHierarchy())) return;
    object.SetActive(true);
    // Has to run while the object is on, because the walk stops at an inactive object.
    WakeHiddenChildren(object);
    object.SetActive(false);
}

void ActivationExtensions::WakeHiddenChildren(engine::GameObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (size_t i = 0; i < object.GetChildCount(); ++i) {
        engine::GameObject* child = object.GetChild(i);
        if (child->GetActiveSelf())
            WakeHiddenChildren(*child);
        else
            WakeHidden(*child);
    }
}

}  // namespace Common
