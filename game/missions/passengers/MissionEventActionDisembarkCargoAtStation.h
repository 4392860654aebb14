// The large cargo in the ship's bay is handed over to a station while the scene holds: the
// station's own beams take it, it glides from where it rests to the station's receiving point over
// `m_lerpTime` seconds, is set down there, and its object is put away one frame later. Nothing
// in the bay, or the ship not down at the station, nothing happens. Cut off by deactivation, the cargo is set down at once and the hold
// given back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/missions/events/MissionEventAction.h"
#include "game/missions/passengers/StationSceneHold.h"

class LandableStation;
class LandableStationSurrogate;
class SimpleTractorBeamEffect;
class TractorBeamGrabbableObject;

class MissionEventActionDisembarkCargoAtStation : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void Update() override;
    void OnDisable() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    bool IsHolding() const { return m_hold.IsHolding(); }
    bool IsHandingOver() const { return m_cargo.IsAlive() && !m_handedOver; }
    // One step of `seconds` of the glide; Update runs it with the frame's scaled time.
    void Step(float seconds);

    float m_lerpTime = 2.0f;
    engine::Handle<engine::Transform> m_lerpToTargetTransform;
    engine::Handle<LandableStation> m_station;
    // When set, its station stands in for `m_station`.
    engine::Handle<LandableStationSurrogate> m_stationSurrogate;

private:
    void SetDown();
    void StopBeams();

    StationSceneHold m_hold;
    engine::Handle<TractorBeamGrabbableObject> m_cargo;
    std::vector<engine::Handle<SimpleTractorBeamEffect>> m_beams;
    engine::Vector3 m_startPosition;
    float m_time = 0.0f;
    bool m_handedOver = false;
    bool m_putAwayNextFrame = false;
};
