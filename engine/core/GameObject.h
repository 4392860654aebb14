// A scene object: name, own active flag, layer, tag, a Transform (always its first component),
// further components and child objects. A scene owns its root objects; an object owns its
// components and children. Create objects through Runtime (or GameObject::Create), never with new.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentPhases.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;
class Runtime;

class GameObject final : public Object {
public:
    // Creates an empty active object at the root of the active scene.
    static GameObject* Create(const std::string& name);
    // First active object with this name in the loaded scenes, or nullptr.
    static GameObject* Find(const std::string& name);

    ~GameObject() override;

    Transform& GetTransform() const { return *m_transform; }
    Scene* GetScene() const { return m_scene; }

    bool GetActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }

    // Adds a component; it is awoken (and enabled) at once when the object is active.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        AddComponentInstance(std::move(component), detail::ComponentPhasesOf<T>());
        return raw;
    }
    Component* AddComponentInstance(std::unique_ptr<Component> component);
    // With the per-frame calls its type overrides (AddComponent knows the type).
    Component* AddComponentInstance(std::unique_ptr<Component> component, uint8_t phases);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Depth-first over this object and its descendants, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return m_components; }

    // Children in sibling order.
    size_t GetChildCount() const { return m_children.size(); }
    // Room for `count` children, made ahead: objects moved under this one up to that many then
    // take no memory.
    void ReserveChildren(size_t count) {
        if (m_children.capacity() < count) m_children.reserve(count);
    }
    GameObject* GetChild(size_t index) const { return m_children[index].get(); }
    GameObject* GetParent() const { return m_parent; }
    // Visits this object and its descendants depth-first, inactive ones included.
    template <class F>
    void ForEachInHierarchy(F&& f) {
        f(*this);
        for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->ForEachInHierarchy(f);
    }

private:
    friend class Runtime;
    friend class Scene;
    friend class Transform;

    GameObject();
    void SetSceneRecursive(Scene* scene);
    // Recomputes the cached active-in-hierarchy flag from the parent's, down the subtree.
    void RefreshActiveInHierarchy();

    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    GameObject* m_parent = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;  // own flag and every ancestor's; kept by SetActive and re-parenting
    int m_layer = 0;
    std::string m_tag = "Untagged";
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : m_children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) return;
    GetComponents<T>(out);
    for (const auto& child : m_children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
