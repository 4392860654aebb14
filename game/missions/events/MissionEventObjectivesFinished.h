// The mission events that watch objectives: a set of objectives finished (or all complete), one
// objective failed, and every outward objective complete so the ship is returning. The first two
// check after each of the objective manager's updates from their creation on, whether or not
// their object is active.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEvent.h"

class MissionEventObjectivesFinished : public MissionEvent {
public:
    void Awake() override;
    void OnEnable() override;
    void CheckObjectives();

    std::vector<engine::Handle<engine::Component>> m_missionObjectivesToMonitor;
    bool m_completeOnly = false;
    bool m_repeatOnEnable = false;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventObjectiveFailed : public MissionEvent {
public:
    void Awake() override;
    void CheckObjective();
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<engine::Component> m_objective;
    bool m_hasActivated = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventIsReturningAfterComplete : public MissionEvent {
public:
    void Update() override;

    bool m_hasTriggered = false;
};
