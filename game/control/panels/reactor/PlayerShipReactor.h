// The reactor of the player ship the mission's control hub spawned, for the panels and displays
// that read it; none before the ship is there.
#pragma once

class ShipReactor;
class ReactorDrivenSystem;

ShipReactor* FindPlayerShipReactor();
// The system at `index` of the reactor's list, or none out of range.
ReactorDrivenSystem* FindReactorSystem(const ShipReactor* reactor, int index);
