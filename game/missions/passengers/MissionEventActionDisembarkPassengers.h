// Passengers leave the landed ship at their destination while the scene holds: the external door
// held open without losing air, controls blocked, the interface hidden and the security camera
// locked on the door. The hold starts with the first able passenger counted and ends once the
// last counted one is off, when every passenger aboard is removed. Cut off by deactivation, the
// action gives back everything the hold raised.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"
#include "game/missions/passengers/StationSceneHold.h"

class LandableStation;
class LandableStationSurrogate;
class MissionObjectiveTransportPassengerSafely;

class MissionEventActionDisembarkPassengers : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void OnDisable() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    int GetNumDisembarking() const { return m_numPassengersDisembarking; }
    bool IsHolding() const { return m_hold.IsHolding(); }

    engine::Handle<engine::Transform> m_moveTo;
    engine::Handle<LandableStation> m_station;
    // When set, its station stands in for `m_station`.
    engine::Handle<LandableStationSurrogate> m_stationSurrogateOptional;
    // Told once the last counted passenger is off.
    engine::Handle<MissionObjectiveTransportPassengerSafely> m_objectiveLinked;

private:
    void OnPassengerDone();

    int m_numPassengersDisembarking = 0;
    StationSceneHold m_hold;
};
