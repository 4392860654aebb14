/*
 * Keeps an object's ownership tree and its cached active state, and tells the runtime when either
 * brings components in or changes what is active. SetActive updates the cached flags of the
 * subtree before notifying the runtime, so code called from there sees the new state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject() {
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    // Linked by hand instead of through AddComponentInstance, so the constructor does not register
    // the Transform with the runtime.
    transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
}

// Components go last to first, so the Transform, added first by the constructor, outlives the
// others.
GameObject::~GameObject() {
    // Children first, then components; the runtime already ran the teardown calls.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(const std::string& name) { return Runtime::Current().CreateGameObject(name); }

GameObject* GameObject::Find(const std::string& name) { return Runtime::Current().FindGameObject(name); }

void GameObject::RefreshActiveInHierarchy() {
    bool active = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    if (active == m_activeInHierarchy) return;  // the subtree below already agrees
    m_activeInHierarchy = active;
    // A child switched off itself is inactive whatever its parent does, so its subtree cannot
    // change.
    for (auto& child : m_children)
        if (child->m_activeSelf) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool wasActive = IsActiveInHierarchy();
    m_activeSelf = active;
    RefreshActiveInHierarchy();
    bool isActive = IsActiveInHierarchy();
    // Switching on a child of an inactive parent changes m_activeSelf but leaves both values
    // false, so the runtime is not told.
    if (wasActive == isActive) return;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    if (isActive)
        runtime->OnHierarchyActivated(*this);
    else
        runtime->OnHierarchyDeactivated(*this);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    return AddComponentInstance(std::move(component), ComponentPhase::All);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component, uint8_t phases) {
    Component* raw = component.get();
    raw->m_gameObject = this;
    // A type overriding only Update arrives as 2 and is stored as known; All (7) keeps the
    // defaults, which already assume every call.
    if (phases != ComponentPhase::All) {
        raw->m_phases = phases;
        raw->m_phasesKnown = true;
    }
    m_components.push_back(std::move(component));
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->RegisterComponent(raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& child : m_children) child->SetSceneRecursive(scene);
}

}  // namespace engine
