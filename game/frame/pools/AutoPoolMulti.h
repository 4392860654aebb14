// AutoPool for several templates: fills each template's pool in turn, at once or over frames at
// most 20 instances a frame counted across all of them, optionally as the start-up step
// "AutopoolMulti(<object>)". At destruction it clears the pool of every template.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/pools/AutoPoolBase.h"

class AutoPoolMulti : public AutoPoolBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetName() override;

    static void RepoolAllToSize() { AutoPoolBase::RepoolAllToSize<AutoPoolMulti>(); }

    void SetUp(std::vector<PoolTemplate> prefabs, int32_t number, bool instant, bool asLoadableSystem);

    std::vector<PoolTemplate> GetTemplates() const override { return m_prefabToPool; }

private:
    std::vector<PoolTemplate> m_prefabToPool;
};
