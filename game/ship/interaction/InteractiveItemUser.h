// What the ship's usable items ask of the character using them: where it is, the station it sits
// at, and clearing its action progress when its use is called off. The character hub of the crew
// implements it, so items hold characters without naming the crew.
#pragma once

#include "engine/core/Component.h"

class CarryableItemCarrier;
class InteractionPosition;
class InteractiveItemRepairer;
class PositionConverter;
class ShipTraversableAirlock;
class Station;

class InteractiveItemUser : public engine::Component {
public:
    // Converts the character's position between world and ship-local space; none on characters
    // assembled without one.
    virtual PositionConverter* GetPositionConverter() const = 0;
    // The station the character occupies; none while it is free.
    virtual Station* GetCurrentStation() const = 0;
    // The character's action progress back to 0, hidden, without an icon.
    virtual void ClearActionProgress() = 0;
    // Crosses the airlock as its only order (the airlock's use ends so); nothing by default.
    virtual void TraverseAirlock(ShipTraversableAirlock* airlock) {}
    // A station's contract finished: the character takes its seat (animated unless immediate).
    // Users that never sit ignore it.
    virtual void EnterStation(Station* station, bool immediate, InteractionPosition* ip) {}
    // The character's repairing side (speed, pose, hands); none repairs at speed 1 unanimated. A
    // user that is a repairer itself answers itself.
    virtual InteractiveItemRepairer* GetRepairer();
    // The character's hands for gear; none carries nothing. A user that is a carrier itself
    // answers itself.
    virtual CarryableItemCarrier* GetCarrier();
};
