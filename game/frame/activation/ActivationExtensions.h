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
    // Switches a hidden part under a shown parent on and off once, and the hidden parts within it
    // likewise, so their texts and sprites build their meshes at set-up rather than on the frame
    // they first show; Start waits until they do. A shown part, or one under a hidden parent, is
    // left alone.
    static void WakeHidden(engine::GameObject& object);
    // The same for every hidden part within a shown object.
    static void WakeHiddenChildren(engine::GameObject& object);
};

}  // namespace Common
