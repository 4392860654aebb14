#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject() {
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components; the runtime already ran the teardown calls.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(const std::string& name) { return Runtime::Current().CreateGameObject(name); }

GameObject* GameObject::Find(const std::string& name) { return Runtime::Current().FindGameObject(name); }

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    bool wasActive = IsActiveInHierarchy();
    m_activeSelf = active;
    bool isActive = IsActiveInHierarchy();
    if (wasActive == isActive) return;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    if (isActive) runtime->OnHierarchyActivated(*this);
    else runtime->OnHierarchyDeactivated(*this);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->RegisterComponent(raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& child : m_children) child->SetSceneRecursive(scene);
}

}  // namespace engine
