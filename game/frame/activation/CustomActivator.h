// The one way objects appear and disappear with an animation: a component that plays a show or a
// hide (with an optional delay) and reports completion through a callback. Objects without one
// are switched at once (see ActivationExtensions).
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"

namespace Common {

// Runs once when a show or hide completes.
using ActivatorCallback = std::function<void()>;

class CustomActivator : public engine::Component {
public:
    // No delay given: the activator's own default delay.
    virtual void Show(std::optional<float> delay, ActivatorCallback callback) = 0;
    virtual void Hide(std::optional<float> delay, ActivatorCallback callback) = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Common
