// What the mission tips ask of the layers above mission control: the mission's load, the enemies
// about, the current area's make-up, the hyperdrive's readiness at a gate and the objectives. The
// missions install their answer while one runs; the quiet default raises no tip.
#pragma once

#include <functional>

#include "engine/core/InstallableService.h"

class MissionTipServices : public engine::InstallableService<MissionTipServices> {
public:
    virtual ~MissionTipServices() = default;

    // Called once the mission's objects are set up (the handler must check that its owner lives:
    // it is never withdrawn); nothing where no mission runs.
    virtual void SubscribeMissionLoaded(std::function<void()> handler) {}
    virtual bool IsMissionLoaded() const { return false; }
    virtual int GetNumActiveEnemies() const { return 0; }
    // The enemy team's targets by tag.
    virtual int GetNumTaggedEnemyTargets() const { return 0; }
    virtual int GetNumUntaggedEnemyTargets() const { return 0; }
    virtual bool CurrentAreaHasAsteroids() const { return false; }
    virtual bool IsCurrentAreaHazardous() const { return false; }
    // The ship circles its queued jump gate but the hyperdrive cannot get full power.
    virtual bool IsOrbitingGateWithoutJumpPower() const { return false; }
    virtual bool IsMainShipEMPDisabled() const { return false; }
    virtual bool DoAnyOutwardsObjectivesRemain() const { return true; }
};
