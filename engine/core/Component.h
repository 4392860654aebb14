// Base of every component attached to a scene object. The runtime calls the lifecycle hooks in
// this order for a component whose object is active in the hierarchy:
//   Awake (once, at creation or first activation) -> OnEnable -> Start (once, before its first
//   FixedUpdate/Update/LateUpdate) -> { FixedUpdate* -> Update -> LateUpdate } per frame
//   -> OnDisable (when disabled, deactivated or destroyed) -> OnDestroy (once, if it was awoken).
// Within one phase, components run by execution order (of their type), then by creation order.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentPhases.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Transform;
class Runtime;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    // Null only before the component is attached.
    GameObject* TryGetGameObject() const { return m_gameObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: the state in which it receives calls.
    bool IsActiveAndEnabled() const;

    // Lifecycle hooks; see the header comment for their order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // Serialised fields under their content names; content loading and copies use it.
    virtual void VisitFields(FieldVisitor& visitor) {}

    // The registered type name ("UpdateList"); falls back to the C++ name.
    std::string GetTypeName() const;

    // Routines run on this component and stop when it is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    // Runtime bookkeeping.
    bool HasAwoken() const { return m_awoken; }
    bool HasStarted() const { return m_started; }
    int GetExecutionOrder() const { return m_executionOrder; }
    uint64_t GetCreationSequence() const { return m_creationSequence; }

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;            // OnEnable ran without a matching OnDisable
    bool m_phasesKnown = false;              // m_phases came from the type (else every call is assumed)
    uint8_t m_phases = ComponentPhase::All;  // per-frame calls the type overrides
    uint8_t m_listedPhases = 0;              // per-frame call lists m_listedIn holds it in
    Runtime* m_listedIn = nullptr;
    int m_executionOrder = 0;
    uint64_t m_creationSequence = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

inline bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->IsActiveInHierarchy();
}
}  // namespace engine
