// Fills the pool of one template ahead of need: at once, or over frames at most 20 instances a
// frame; at creation, or as a start-up step of the system loader ("Autopool(<template>)"). At
// destruction it clears its template's pool. RepoolAllToSize has the loader run again every
// auto pool whose pool fell below size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/frame/LoadableSystem.h"
#include "game/frame/PoolTemplate.h"

class AutoPool : public engine::Component, public LoadableSystem {
public:
    static constexpr int32_t c_instancesPerFrame = 20;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsLoadComplete() override { return m_isLoaded; }
    void StartLoad() override { Fill(); }
    void ContinueLoad() override {}
    std::string GetName() override { return "Autopool(" + m_prefabToPool.GetName() + ")"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    // Marks the step for another run when its pool holds fewer free instances than wanted.
    void ResetLoaded();
    static void RepoolAllToSize();

    void SetUp(PoolTemplate prefab, int32_t number, bool instant, bool asLoadableSystem);

private:
    void Fill();
    engine::Routine FillOverFrames();

    PoolTemplate m_prefabToPool;
    int32_t m_numberToPool = 0;
    bool m_instant = false;
    bool m_asLoadableSystem = false;
    bool m_isLoaded = false;
    int32_t m_prefabInstanceId = 0;
};
