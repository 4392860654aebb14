// The running mission's answers to its events and actions, from the parts built so far: the
// objective manager's states and its update event, and the non-player ships' controllers behind
// enemy targets (flee, destroy, their hold-off timers). What no part answers yet keeps the quiet
// default of the interface.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/missions/events/MissionEventWorld.h"

class MissionEventWorldServices : public MissionInstalledService<MissionEventWorld> {
public:
    ObjectiveState GetCurrentObjectiveStateRaw(const engine::Component* objective) const override;
    bool IsCompleteExcludingReturnToBase() const override;
    engine::Event<>* UpdateObjectiveEvents() override;

    bool HasShipController(const TargetIdentifier* target) const override;
    bool IsFleeing(const TargetIdentifier* target) const override;
    bool FleesOnHoldOff(const TargetIdentifier* target) const override;
    float GetActiveTimer(const TargetIdentifier* target) const override;
    void Flee(TargetIdentifier* target) override;
    void DoDestroy(TargetIdentifier* target) override;
};
