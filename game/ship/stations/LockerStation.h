// The small stations: a locker a crew member hides in (its door opens while someone gets in or
// out, and on-board enemies leave the occupant alone), a plain passenger seat, and the cargo bay's
// tractor-beam station, which keeps the ship's current alignment target.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/stations/Station.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class TractorBeam;

class LockerStation : public Station {
public:
    LockerStation();
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::GameObject> m_audioVoice;

private:
    void SetOpen(bool open);
};

class PassengerSeatStation : public Station {
public:
    PassengerSeatStation();
};

class TractorBeamStation : public Station {
public:
    TractorBeamStation();
    void VisitFields(engine::FieldVisitor& v) override;
    // The beam works only while someone sits here: getting up stops it.
    void Update() override;

    TractorBeam* GetTractorBeam() const;
    // The flight side's alignment target (a scene component), set and cleared by its instructions.
    engine::Component* GetCurrentAlignTarget() const { return m_currentAlignTarget.Get(); }
    void SetCurrentAlignTarget(engine::Component* target) { m_currentAlignTarget = target; }

    engine::Handle<TractorBeam> m_tractorBeam;
    engine::Handle<engine::Component> m_currentAlignTarget;
};
