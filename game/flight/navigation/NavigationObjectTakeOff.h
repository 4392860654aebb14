// The way up from a landing place: sent to, it has the ship take off on its rig.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/navigation/NavigationObject.h"

class PlayerShipTrackingAnimation;

class NavigationObjectTakeOff : public NavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& sns) override;

    engine::Handle<PlayerShipTrackingAnimation> m_takeOffRig;
};
