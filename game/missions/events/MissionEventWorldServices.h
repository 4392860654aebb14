// The running mission's answers to its events and actions, from the parts built so far: the
// objective manager's states and its update event, the non-player ships' controllers behind
// enemy targets (flee, destroy, their hold-off timers), the station the ship is landed at,
// taggable items, and the alert strip's bars for timed events. What no part answers yet keeps the
// quiet default of the interface.
#pragma once

#include <map>
#include <memory>

#include "game/control/alerts/EventAlertController.h"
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

    engine::Component* GetLandedAtStation() const override;
    bool IsMissionStartStation(const engine::Component* station) const override;
    engine::Component* GetSurrogateStation(const engine::Component* surrogate) const override;
    void SetTaskAtWaypointComplete(engine::Component* objective) override;
    void SetQueenParams(const engine::Component* areaInstance, const QueenParams& params) override;

    void SetTaggable(engine::Component* taggable, bool taggableNow) override;
    bool IsFullyTagged(const engine::Component* taggable) const override;
    void InstantTag(engine::Component* taggable) override;

    void ShowEventAlert(const engine::Component* owner, const EventAlert& alert, bool shown) override;

private:
    // One bar per event that shows one; a bar unregisters itself when it goes.
    std::map<const engine::Component*, std::unique_ptr<EventAlertController::ActiveEventAlert>> m_alerts;
};
