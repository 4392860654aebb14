// AutoPool for several templates: fills each template's pool in turn, at once or over frames at
// most 20 instances a frame counted across all of them, optionally as the start-up step
// "AutopoolMulti(<object>)". At destruction it clears the pool of every template.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/frame/LoadableSystem.h"
#include "game/frame/PoolTemplate.h"

class AutoPoolMulti : public engine::Component, public LoadableSystem {
public:
    static constexpr int32_t c_instancesPerFrame = 20;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsLoadComplete() override { return m_isLoaded; }
    void StartLoad() override { Fill(); }
    void ContinueLoad() override {}
    std::string GetName() override;
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    // Marks the step for another run when any template's pool holds fewer free instances than wanted.
    void ResetLoaded();
    static void RepoolAllToSize();

    void SetUp(std::vector<PoolTemplate> prefabs, int32_t number, bool instant, bool asLoadableSystem);

private:
    void Fill();
    engine::Routine FillOverFrames();

    std::vector<PoolTemplate> m_prefabToPool;
    int32_t m_numberToPool = 0;
    bool m_instant = false;
    bool m_asLoadableSystem = false;
    bool m_isLoaded = false;
    std::vector<int32_t> m_prefabInstanceId;
};
