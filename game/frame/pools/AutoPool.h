// Fills the pool of one template ahead of need: at once, or over frames at most 20 instances a
// frame; at creation, or as a start-up step of the system loader ("Autopool(<template>)"). At
// destruction it clears its template's pool. RepoolAllToSize has the loader run again every
// auto pool whose pool fell below size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/pools/AutoPoolBase.h"

class AutoPool : public AutoPoolBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetName() override { return "Autopool(" + m_prefabToPool.GetName() + ")"; }

    static void RepoolAllToSize() { AutoPoolBase::RepoolAllToSize<AutoPool>(); }

    void SetUp(PoolTemplate prefab, int32_t number, bool instant, bool asLoadableSystem);

    std::vector<PoolTemplate> GetTemplates() const override { return {m_prefabToPool}; }

private:
    PoolTemplate m_prefabToPool;
};
