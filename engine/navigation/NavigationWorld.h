// The navigation state of one runtime: the enabled mesh surfaces (in the order they were
// enabled), the enabled obstacles, and the cache of built meshes. It lives on a hidden object
// "NavigationWorld" that survives scene loads, made on first use, like the physics world.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshCache.h"

namespace engine {

class NavMeshObstacle;
class NavMeshSurface;

class NavigationWorld final : public Component {
public:
    // The current runtime's world, made when missing; nullptr without a runtime.
    static NavigationWorld* Get();
    static NavigationWorld* TryGet();

    NavMeshCache& GetCache() { return m_cache; }
    // Enabled surfaces with a mesh, in enable order.
    std::vector<NavMeshSurface*> GetSurfaces() const;
    // The same surfaces visited in place, for queries that must not allocate.
    template <class F>
    void ForEachSurface(F&& visit) const {
        for (const auto& h : m_surfaces)
            if (NavMeshSurface* s = h.Get(); s && HasMesh(*s)) visit(*s);
    }

private:
    static bool HasMesh(const NavMeshSurface& surface);
    friend class NavMeshSurface;
    friend class NavMeshObstacle;
    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    // A surface's mesh was replaced: enabled obstacles close it again.
    void MeshChanged(NavMeshSurface& surface);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    NavMeshCache m_cache;
    std::vector<Handle<NavMeshSurface>> m_surfaces;
    std::vector<Handle<NavMeshObstacle>> m_obstacles;
};

}  // namespace engine
