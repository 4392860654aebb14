/*
 * Hands ownership of root objects to a scene and back to the caller, as reparenting needs.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Defined here, where GameObject is complete, since unique_ptr needs the full type to delete the
// roots.
Scene::~Scene() = default;

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->m_parent = nullptr;
    object->RefreshActiveInHierarchy();
    object->SetSceneRecursive(this);
    m_roots.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const auto& p) { return p.get() == object; });
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_roots.erase(it);
    return owned;
}

}  // namespace engine
