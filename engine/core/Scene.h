// A loaded scene: its name and the root objects it owns, in creation order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, int id) : m_name(std::move(name)), m_id(id) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    int GetId() const { return m_id; }
    bool IsLoaded() const { return m_loaded; }

    size_t GetRootCount() const { return m_roots.size(); }
    // Unchecked: index must be below GetRootCount(). The scene keeps ownership.
    GameObject* GetRoot(size_t index) const { return m_roots[index].get(); }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;

    // Dereferences object before storing it last, so it must not be null.
    void AddRoot(std::unique_ptr<GameObject> object);
    // Returns null and changes nothing when object is not a root here; otherwise later roots shift
    // down one.
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);

    std::string m_name;
    int m_id;
    bool m_loaded = false;
    // Transform::SetSiblingIndex reorders this list directly, so an index names the same root only
    // until the next move.
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace engine
