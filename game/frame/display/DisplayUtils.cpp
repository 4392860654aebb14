#include "game/frame/display/DisplayUtils.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace DisplayUtils {

const std::array<engine::Vector3, 8> boxExtents{
    {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}};

namespace {

template <class T>
void SetState(engine::GameObject& target, bool includeAllChildren, bool state) {
    std::vector<T*> found;
    if (includeAllChildren)
        target.GetComponentsInChildren(found, true);
    else if (T* own = target.GetComponent<T>())
        found.push_back(own);
    for (T* component : found) component->SetEnabled(state);
}

}  // namespace

void SetRendererState(engine::GameObject& target, bool includeAllChildren, bool state) {
    SetState<engine::Renderer>(target, includeAllChildren, state);
}

void SetColliderState(engine::GameObject& target, bool includeAllChildren, bool state) {
    SetState<engine::Collider>(target, includeAllChildren, state);
}

void SetLayer(engine::GameObject& target, int layer, bool includeAllChildren) {
    target.SetLayer(layer);
    if (!includeAllChildren) return;
    for (size_t i = 0; i < target.GetChildCount(); ++i) SetLayer(*target.GetChild(i), layer, true);
}

}  // namespace DisplayUtils
