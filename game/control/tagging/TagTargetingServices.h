// What tagging asks of the space combat's targeting: the priority highlight that the tag manager
// picks each frame and its promotion to the priority target. The targeting installs its answer
// while a mission runs; the quiet default keeps no highlight.
#pragma once

#include "engine/core/InstallableService.h"

namespace engine {
class Component;
}

class TagTargetingServices : public engine::InstallableService<TagTargetingServices> {
public:
    virtual ~TagTargetingServices() = default;

    // The target record (a TargetIdentifier) or none.
    virtual void SetPriorityHighlight(engine::Component* targetIdentifier) {}
    // Promotes the highlight to the priority target when there is one and it differs.
    virtual void SetPriorityTag() {}
    // A highlight exists and is not the current priority target.
    virtual bool IsPriorityAvailable() const { return false; }
};
