// A console's own start-up step, carried by scenes shared with console builds. On this platform it
// is never registered with the system loader, so it never runs; asked anyway, it is complete at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/startup/LoadableSystem.h"

class PlatformSpecificFlowXboxOne : public OstervaineCommon::Singleton<PlatformSpecificFlowXboxOne>,
                                    public LoadableSystem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool IsLoadComplete() override { return true; }
    void StartLoad() override {}
    void ContinueLoad() override {}
    std::string GetName() override { return "PLATFORM_XBOXONE"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    engine::Handle<engine::GameObject> m_signedOutPrompt;  // kept for the scenes that carry it; not read
};
