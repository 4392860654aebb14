/*
 * Connects a component's enabled flag, routines and destruction to the runtime. Paths that can run
 * without a runtime use TryCurrent and skip its part, while starting or stopping a single routine
 * goes through Current.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    // Unlisting goes through the stored m_listedIn, so it does not depend on which runtime is
    // current.
    if (m_listedIn) m_listedIn->UnlistFromPhases(this);
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->UnregisterComponent(this);
}

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Runtime* runtime = Runtime::TryCurrent();
    // Before Awake, or under an inactive object, only the flag changes here and no enable or
    // disable call is made.
    if (!runtime || !m_gameObject || !m_gameObject->IsActiveInHierarchy() || !m_awoken) return;
    if (enabled)
        runtime->EnableComponent(this);
    else
        runtime->DisableComponent(this);
}

std::string Component::GetTypeName() const {
    if (const ComponentTypeInfo* info = TypeRegistry::FindComponent(typeid(*this))) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    return name;
}

RoutineId Component::StartRoutine(Routine routine) {
    // The handle key ties the routine to this component; StopAllRoutines finds it again by the
    // same key.
    return Runtime::Current().GetRoutines().Start(Handle<Component>(this).GetKey(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Runtime::Current().GetRoutines().Stop(id); }

void Component::StopAllRoutines() {
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->GetRoutines().StopAll(Handle<Component>(this).GetKey());
}

}  // namespace engine
