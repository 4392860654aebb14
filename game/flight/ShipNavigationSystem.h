// The ship's navigation queue as the crew stations see it: the idle mode and whether a waypoint is
// tagged. The queued instructions themselves come with the navigation proper.
#pragma once

#include "engine/core/Component.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class ShipNavigationSystem : public engine::Component, public IShipNavigation {
public:
    ShipIdleMode GetIdleMode() const override { return m_currentIdleMode; }
    void SetIdleMode(ShipIdleMode mode) override { m_currentIdleMode = mode; }
    void ClearAll() override {
        ++m_clearCount;
        m_hasTaggedOption = false;
    }
    bool HasCurrentlyTaggedNavigationOption() const override { return m_hasTaggedOption; }

    ShipIdleMode m_currentIdleMode = ShipIdleMode::Standard;
    bool m_hasTaggedOption = false;
    int m_clearCount = 0;
};
