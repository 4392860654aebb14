/*
 * Sorts handles to selectables into an ordered map by depth, so that asking whether a depth is
 * covered means walking just the lists above it. Handles may go dead while they are listed, so
 * asking and counting both skip them.
 */
#include "game/interface/interaction/UIOcclusionManager.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(UIOcclusionManager);

void UIOcclusionManager::RegisterOccluderSelectable(UISelectable& selectable) {
    const int32_t depth = selectable.GetVisualGroupDepth();
    if (depth <= 0) return;
    auto& list = m_depthToSelectables[depth];
    // Registering is also the moment when dead handles of this depth are cleared out, which keeps
    // the list from growing as selectables come and go.
    std::erase_if(list, [](const engine::Handle<UISelectable>& h) { return !h; });
    const engine::Handle<UISelectable> handle(&selectable);
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

void UIOcclusionManager::UnregisterOccluderSelectable(UISelectable& selectable) {
    // Every list: the depth may have been changed since the registration.
    const engine::Handle<UISelectable> handle(&selectable);
    for (auto& [depth, list] : m_depthToSelectables) std::erase(list, handle);
}

bool UIOcclusionManager::IsOccluded(int32_t candidateDepth) const {
    // upper_bound starts strictly above the candidate: at depth 2, a neighbour at 2 doesn't cover
    // it, but one at 3 does.
    for (auto it = m_depthToSelectables.upper_bound(candidateDepth); it != m_depthToSelectables.end(); ++it)
        for (const auto& handle : it->second)
            if (const UISelectable* s = handle.Get(); s && s->IsInteractionEnabled()) return true;
    return false;
}

size_t UIOcclusionManager::GetRegisteredCount() const {
    size_t count = 0;
    for (const auto& [depth, list] : m_depthToSelectables)
        for (const auto& handle : list) count += handle ? 1 : 0;
    return count;
}
