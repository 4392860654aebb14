// A generated mission that hunts one of the campaign's discovered champions: the champion is the
// first draw, the target the second; the target area always takes its contents from the target
// array, there is no away team and the crew is not restricted.
#pragma once

#include "game/missions/manager/MissionDataTemplate.h"

class MissionDataTemplateChampion : public MissionDataTemplate {
public:
    bool CanGenerate() const override;
    std::unique_ptr<MissionDataBase> Generate(int32_t seed) override;
    std::string GetChampionIdentifier(MissionDataBase* md) override;

protected:
    GenerationRules GetGenerationRules() const override;
};
