// The work AutoPool and AutoPoolMulti share: fill the pools of their templates ahead of need, at
// once or over frames at most 20 instances a frame (counted across the templates, towards a
// multiple of 20 from the first template's free count), at creation or as a start-up step of the
// system loader; at destruction clear those pools. RepoolAllToSize<T> has the loader run again
// every auto pool of type T whose pools fell below size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/pools/PoolTemplate.h"

class AutoPoolBase : public engine::Component, public LoadableSystem {
public:
    static constexpr int32_t c_instancesPerFrame = 20;

    void Awake() override;
    void OnDestroy() override;

    // The start-up step's name (each kind words it its own way).
    std::string GetName() override = 0;
    bool IsLoadComplete() override { return m_isLoaded; }
    void StartLoad() override { Fill(); }
    void ContinueLoad() override {}
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    // Marks the step for another run when any template's pool holds fewer free instances than wanted.
    void ResetLoaded();

    // The templates to pool, in filling order, and how many free instances each pool is filled to.
    virtual std::vector<PoolTemplate> GetTemplates() const = 0;
    int32_t GetNumberToPool() const { return m_numberToPool; }

protected:
    // The fields every auto pool has besides its templates.
    void VisitCountFields(engine::FieldVisitor& v);
    void SetUpCounts(int32_t number, bool instant, bool asLoadableSystem);

    template <class T>
    static void RepoolAllToSize() {
        RepoolAllToSize([](AutoPoolBase& pool) { return dynamic_cast<T*>(&pool) != nullptr; });
    }

private:
    static void RepoolAllToSize(bool (*isOfType)(AutoPoolBase& pool));
    void Fill();
    engine::Routine FillOverFrames();

    int32_t m_numberToPool = 0;
    bool m_instant = false;
    bool m_asLoadableSystem = false;
    bool m_isLoaded = false;
    std::vector<int32_t> m_prefabInstanceIds;  // kept to clear the pools after the templates are gone
};
