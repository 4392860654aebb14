// The registry of the selectables of layered interface groups by depth: a selectable whose group
// lies behind an active, enabled group at a greater depth refuses touches. Holds handles, so a
// registration never outlives its selectable.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

class UISelectable;

class UIOcclusionManager : public OstervaineCommon::Singleton<UIOcclusionManager> {
public:
    // Only depths above 0 take part.
    void RegisterOccluderSelectable(UISelectable& selectable);
    void UnregisterOccluderSelectable(UISelectable& selectable);
    // Some registered selectable deeper than candidateDepth still exists, is active and takes
    // interaction.
    bool IsOccluded(int32_t candidateDepth) const;

    size_t GetRegisteredCount() const;

private:
    std::map<int32_t, std::vector<engine::Handle<UISelectable>>> m_depthToSelectables;
};
