// A point the ship is sent to circle: it queues an orbit of its own band.
#pragma once

#include "game/flight/navigation/NavigationObject.h"

class NavigationObjectOrbit : public NavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& sns) override;

    float m_minOrbit = 200.0f;
    float m_maxOrbit = 300.0f;
    bool m_strictY = true;
};
