// A place the player ship lands at and takes off from: the rig that carries it down, the
// navigation object that takes it up again and the orbit it flies once up. The place a mission
// starts at records itself as where the ship is landed, and holds tagging mode locked until the
// first take-off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class NavigationObject;
class PlayerShipTrackingAnimation;
class ShipSystems;

class ShipLandingPlace : public engine::Component {
public:
    static constexpr const char* c_lockSource = "LandableStation";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // The ship is sent off by the take-off navigation object.
    void DoTakeOff(ShipSystems& ship);

    PlayerShipTrackingAnimation* GetLandingAnimation() const;
    NavigationObject* GetStandardOrbitNavigation() const;

    engine::Handle<PlayerShipTrackingAnimation> m_landingAnimation;
    engine::Handle<NavigationObject> m_takeOffNavigation;
    engine::Handle<NavigationObject> m_getStandardOrbitNavigation;
    bool m_isMissionStart = false;
    bool m_isMissionEnd = false;
    bool m_allowAwayTeam = false;
};
