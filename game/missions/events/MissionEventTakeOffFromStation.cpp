/*
 * Detects take-offs by comparing the station the ship is landed at now with a known one, frame by
 * frame. The first kind has to see the ship landed at its station before a departure counts; the
 * second can learn its station from the mission start mark.
 */
#include "game/missions/events/MissionEventTakeOffFromStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/events/MissionEventWorld.h"

VX_REGISTER_COMPONENT(MissionEventTakeOffFromStation);
VX_REGISTER_COMPONENT(MissionEventTakeOffMissionStart);

void MissionEventTakeOffFromStation::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogateOptional", m_stationSurrogateOptional);
    engine::Field(v, "m_shouldRepeat", m_shouldRepeat);
}

void MissionEventTakeOffFromStation::Awake() { ResolveSurrogate(); }

// A surrogate's station may come later than the event (a set piece builds it), so it is looked
// for until found.
void MissionEventTakeOffFromStation::ResolveSurrogate() {
    // A station named by content or already found wins, so the surrogate is asked only while there
    // is none.
    if (m_station) return;
    if (const engine::Component* surrogate = m_stationSurrogateOptional.Get())
        m_station = MissionEventWorld::Get().GetSurrogateStation(surrogate);
}

void MissionEventTakeOffFromStation::Update() {
    if (m_hasTriggered) return;
    ResolveSurrogate();
    const engine::Component* station = m_station.Get();
    const engine::Component* landedAt = MissionEventWorld::Get().GetLandedAtStation();
    if (station && landedAt == station) {
        m_wasLanded = true;
        return;
    }
    // landedAt is null in flight, so the event needs an earlier frame landed here and a present
    // one at no station. A ship that begins in the air does not fire it.
    if (!m_wasLanded || landedAt) return;
    m_wasLanded = false;
    if (!m_shouldRepeat) m_hasTriggered = true;
    TriggerEvent();
}

void MissionEventTakeOffMissionStart::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionStartStation", m_missionStartStation);
}

void MissionEventTakeOffMissionStart::Update() {
    if (m_hasTriggered) return;
    const MissionEventWorld& world = MissionEventWorld::Get();
    engine::Component* landedAt = world.GetLandedAtStation();
    if (!m_missionStartStation) {
        // The station is learned while the ship stands on it, and the return leaves the departure
        // test to a later frame.
        if (landedAt && world.IsMissionStartStation(landedAt)) m_missionStartStation = landedAt;
        return;
    }
    if (landedAt == m_missionStartStation.Get()) return;
    m_hasTriggered = true;
    TriggerEvent();
}
