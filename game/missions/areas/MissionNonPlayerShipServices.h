// The running mission's answers to what non-player ships ask above combat: the current area's
// central points and permanent spawning hierarchy, the difficulty's limit on wings attacking at
// once and its boarders per docking ship, and the experience their destruction earns,
// credited to the mission's tally beside the boarders'.
#pragma once

#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/control/services/MissionInstalledService.h"

class MissionNonPlayerShipServices : public MissionInstalledService<NonPlayerShipServices> {
public:
    std::vector<engine::Vector3> GetAreaCentralPoints() const override;
    engine::Transform* GetPermanentSpawningHierarchy() const override;
    int GetMaxWingsDirect() const override;
    DifficultyBoarderCounts GetBoarderCounts() const override;
    void ModifyCurrentXP(int amount) override;
};
