// The mission events of take-offs: from a named landable station (or a surrogate's), and from the
// station the mission started at.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEvent.h"

class MissionEventTakeOffFromStation : public MissionEvent {
public:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::Component> m_station;
    engine::Handle<engine::Component> m_stationSurrogateOptional;
    bool m_shouldRepeat = false;
    bool m_wasLanded = false;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;

private:
    void ResolveSurrogate();
};

class MissionEventTakeOffMissionStart : public MissionEvent {
public:
    void Update() override;

    engine::Handle<engine::Component> m_missionStartStation;
    bool m_hasTriggered = false;

protected:
    void VisitKindFields(engine::FieldVisitor& v) override;
};
