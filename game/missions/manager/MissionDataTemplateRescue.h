// A generated mission that rescues one of the campaign's missing crew: the crew member is the
// first draw, the target the second; the target area always takes its contents from the target
// array, no tractor-beam break events, no away team and no crew restriction.
#pragma once

#include "game/missions/manager/MissionDataTemplate.h"

class MissionDataTemplateRescue : public MissionDataTemplate {
public:
    // All break events but the tractor beam's.
    static constexpr int32_t c_rescueBreakEvents = 2147483643;
    // More rescued crew than this and no further rescue is offered.
    static constexpr size_t c_maxRescuedCrew = 7;

    bool CanGenerate() const override;
    std::unique_ptr<MissionDataBase> Generate(int32_t seed) override;

protected:
    GenerationRules GetGenerationRules() const override;
};
