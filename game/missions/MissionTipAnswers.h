// The running mission's answers to the mission tips: the mission's load, the enemies about and
// how many of them are tagged, the current area's asteroids and hazard, the hyperdrive's power at
// a gate, the EMP on the player's ship and the outward objectives.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/control/tips/MissionTipServices.h"

class MissionTipAnswers : public MissionInstalledService<MissionTipServices> {
public:
    void SubscribeMissionLoaded(std::function<void()> handler) override;
    bool IsMissionLoaded() const override;
    int GetNumActiveEnemies() const override;
    int GetNumTaggedEnemyTargets() const override;
    int GetNumUntaggedEnemyTargets() const override;
    bool CurrentAreaHasAsteroids() const override;
    bool IsCurrentAreaHazardous() const override;
    bool IsOrbitingGateWithoutJumpPower() const override;
    bool IsMainShipEMPDisabled() const override;
    bool DoAnyOutwardsObjectivesRemain() const override;
};
