/*
 * Keeps one world per runtime, found through the runtime's services, and pairs its obstacles with
 * its surfaces. Whichever side arrives or changes, the obstacles are closed on the surfaces
 * concerned, and they are lifted again when either side leaves. Both lists hold handles that can
 * turn null, so loops test them and removals sweep out the dead ones.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

VX_REGISTER_COMPONENT(NavigationWorld);

namespace {
// The world of one runtime.
struct WorldLookup {
    Handle<NavigationWorld> world;
};
}  // namespace

NavigationWorld* NavigationWorld::TryGet() {
    RuntimeServices* services = RuntimeServices::Current();
    WorldLookup* lookup = services ? services->Find<WorldLookup>() : nullptr;
    return lookup ? lookup->world.Get() : nullptr;
}

NavigationWorld* NavigationWorld::Get() {
    // Creates a world only when the lookup yields none, and returns null when there is no current
    // runtime.
    if (NavigationWorld* world = TryGet()) return world;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    GameObject* object = runtime->CreateGameObject("NavigationWorld", &runtime->GetDontDestroyOnLoadScene());
    auto* world = object->AddComponent<NavigationWorld>();
    world->m_cache.SetDirectory(NavMeshCache::GetDefaultDirectory());
    runtime->GetServices().Get<WorldLookup>().world = world;
    return world;
}

bool NavigationWorld::HasMesh(const NavMeshSurface& surface) { return surface.GetNavMesh() != nullptr; }

std::vector<NavMeshSurface*> NavigationWorld::GetSurfaces() const {
    std::vector<NavMeshSurface*> out;
    ForEachSurface([&](NavMeshSurface& s) { out.push_back(&s); });
    return out;
}

void NavigationWorld::AddSurface(NavMeshSurface& surface) {
    // A repeated add stops here, without closing the obstacles again.
    if (std::find(m_surfaces.begin(), m_surfaces.end(), Handle<NavMeshSurface>(&surface)) != m_surfaces.end()) return;
    m_surfaces.emplace_back(&surface);
    MeshChanged(surface);
}

void NavigationWorld::RemoveSurface(NavMeshSurface& surface) {
    std::erase(m_surfaces, Handle<NavMeshSurface>(&surface));
    std::erase_if(m_surfaces, [](const Handle<NavMeshSurface>& h) { return !h; });
    for (const auto& h : m_obstacles)
        if (NavMeshObstacle* o = h.Get()) o->LiftFrom(surface);
}

// Also called for a surface whose build failed, so CloseOn can be given one without a mesh.
void NavigationWorld::MeshChanged(NavMeshSurface& surface) {
    for (const auto& h : m_obstacles)
        if (NavMeshObstacle* o = h.Get()) {
            // Lift before close; the other way round would undo the closing just made.
            o->LiftFrom(surface);
            o->CloseOn(surface);
        }
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(m_obstacles.begin(), m_obstacles.end(), Handle<NavMeshObstacle>(&obstacle)) == m_obstacles.end())
        m_obstacles.emplace_back(&obstacle);
    // Runs for a repeated add too. GetSurfaces returns a copy, so changes to m_surfaces cannot
    // upset this loop.
    for (NavMeshSurface* s : GetSurfaces()) obstacle.CloseOn(*s);
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    // Lifted while still listed; once erased, RemoveSurface and MeshChanged no longer reach this
    // obstacle.
    obstacle.LiftAll();
    std::erase(m_obstacles, Handle<NavMeshObstacle>(&obstacle));
    std::erase_if(m_obstacles, [](const Handle<NavMeshObstacle>& h) { return !h; });
}

}  // namespace engine
