// Shows or hides a scene object through its CustomActivator when it carries one (animated, the
// callback once the animation ends), or switches it at once and runs the callback before returning
// when it does not. Callers never need to know whether an object animates.
#pragma once

#include <optional>

#include "game/frame/activation/CustomActivator.h"

namespace engine {
class GameObject;
}

namespace Common {

class ActivationExtensions {
public:
    static void CustomActivate(engine::GameObject& object, bool active, std::optional<float> delay = std::nullopt,
                               ActivatorCallback callback = {});
    // The activator's IsActive, or whether the object is active in the hierarchy without one.
    static bool IsActivated(const engine::GameObject& object);
};

}  // namespace Common
