// The mission events of arrivals: a visit of the area whose hierarchy holds the event (its
// object is shown each time the ship enters the area), and the ship's arrival at a named area.
#pragma once

#include "game/missions/events/MissionEvent.h"

class AreaData;

class MissionEventVisitArea : public MissionEvent {
public:
    void OnEnable() override;

    // With a required count of n the event fires on visit n + 1.
    int m_visitCountRequired = 0;
    bool m_everyVisit = false;
    int m_visitCounter = 0;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};

class MissionEventVisitSpecificArea : public MissionEvent {
public:
    void Update() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    AreaData* m_area = nullptr;
    bool m_everyVisit = false;
    const AreaData* m_lastArea = nullptr;
    bool m_hasVisited = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};
