// The targeting's answer to tagging: the tag manager's priority highlight goes to the target
// manager, and the priority buttons promote it.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/control/tagging/TagTargetingServices.h"

class MissionTagTargeting : public MissionInstalledService<TagTargetingServices> {
public:
    void SetPriorityHighlight(engine::Component* targetIdentifier) override;
    void SetPriorityTag() override;
    bool IsPriorityAvailable() const override;
};
