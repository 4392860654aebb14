// What the mission hub asks of the player ship's spawner (a missions part): the ship's parts
// registry.
#pragma once

class ShipSystems;

class PlayerShipSource {
public:
    virtual ~PlayerShipSource() = default;
    virtual ShipSystems* GetShipSystems() const = 0;
};
