// A console's own start-up step, carried by scenes shared with console builds. On this platform it
// is never registered with the system loader, so it never runs; asked anyway, it is complete at once.
#pragma once

#include <string>
#include <vector>

#include "game/frame/core/Singleton.h"
#include "game/frame/startup/LoadableSystem.h"

class PlatformSpecificFlowSwitch : public OstervaineCommon::Singleton<PlatformSpecificFlowSwitch>,
                                   public LoadableSystem {
public:
    bool IsLoadComplete() override { return true; }
    void StartLoad() override {}
    void ContinueLoad() override {}
    std::string GetName() override { return "[SWITCH_SPECIFIC]"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }
};
