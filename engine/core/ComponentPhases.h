// Which per-frame calls a component type overrides, so the frame loop lists a component only for
// the calls that do something. Worked out from the type at compile time; when in doubt (a hidden,
// overloaded or inaccessible name) the call counts as overridden, so nothing is skipped wrongly.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

namespace ComponentPhase {
constexpr uint8_t FixedUpdate = 1;
constexpr uint8_t Update = 2;
constexpr uint8_t LateUpdate = 4;
constexpr uint8_t All = FixedUpdate | Update | LateUpdate;
}  // namespace ComponentPhase

namespace detail {

#define VX_COMPONENT_OVERRIDES(Call)                                           \
    template <class T>                                                         \
    constexpr bool Overrides##Call() {                                         \
        if constexpr (requires { &T::Call; })                                  \
            return !std::is_same_v<decltype(&T::Call), void (Component::*)()>; \
        else                                                                   \
            return true;                                                       \
    }
VX_COMPONENT_OVERRIDES(FixedUpdate)
VX_COMPONENT_OVERRIDES(Update)
VX_COMPONENT_OVERRIDES(LateUpdate)
#undef VX_COMPONENT_OVERRIDES

template <class T>
constexpr uint8_t ComponentPhasesOf() {
    return (OverridesFixedUpdate<T>() ? ComponentPhase::FixedUpdate : 0) |
           (OverridesUpdate<T>() ? ComponentPhase::Update : 0) |
           (OverridesLateUpdate<T>() ? ComponentPhase::LateUpdate : 0);
}

}  // namespace detail
}  // namespace engine
