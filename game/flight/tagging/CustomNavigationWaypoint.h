// The waypoint the player places in empty space: tagged, the ship flies to its point. It removes
// itself once it is neither being tagged nor the ship's destination.
#pragma once

#include "game/flight/tagging/ShipNavigationTaggableItem.h"

class CustomNavigationWaypoint : public ShipNavigationTaggableItem {
public:
    void StartNavigateUsing(ShipSystems& ship) override;
    void Tick() override;
};
