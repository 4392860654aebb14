// The base of the instructions on the player ship's navigation queue. The navigation object an
// instruction is about tells the queue where the ship is currently sent; one that is not about an
// object leaves it absent.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/frame/core/InstructionBase.h"
#include "game/ship/systems/ShipSystems.h"

class PlayerShipMotionControl;

class NavigationInstructionBase : public InstructionBase {
public:
    NavigationInstructionBase(ShipSystems* playerShip, NavigationObject* relatedObject)
        : m_playerShip(playerShip), m_relatedObject(relatedObject) {}

    std::string GetDebugInfo() override { return ""; }
    void OnRunnerEnabled() override {}
    void OnRunnerDisabled() override {}

    ShipSystems* GetPlayerShip() const { return m_playerShip.Get(); }
    NavigationObject* GetNavigationObject() const { return m_relatedObject.Get(); }

protected:
    // The player ship's flight controller, or none once the ship is gone.
    PlayerShipMotionControl* Motion() const;
    // Where the ship the flight controller moves is.
    engine::Vector3 ShipPosition() const;

    engine::Handle<ShipSystems> m_playerShip;
    engine::Handle<NavigationObject> m_relatedObject;
};
