// The way down to a landing place: sent to, it drops a hyperdrive charge and has the ship circle
// in and land on the place's rig at the landing position nearest to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/flight/navigation/NavigationObject.h"

class ShipLandingPlace;

class NavigationObjectLanding : public NavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& sns) override;

    std::vector<engine::Handle<engine::Transform>> m_landingPositions;
    // Bearings in this object's frame the ship may come in on; none allows any.
    std::vector<engine::Vector3> m_alignments;
    engine::Handle<ShipLandingPlace> m_station;
    float m_orbitSize = 150.0f;
    std::string m_triggerName;
};
