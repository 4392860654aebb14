/*
 * Sends the reactor critical, then has the line said, then raises the event; a missing reactor or
 * callback skips only its own step.
 */
#include "game/ship/stations/EngineerStationSelfDestruct.h"

#include "game/ship/reactor/ShipSystemHealthReactor.h"

void EngineerStationSelfDestruct::InitiateSelfDestructSequence() {
    if (ShipSystemHealthReactor* reactor = m_reactorHealth.Get()) reactor->ActivateSelfDestruct();
    if (m_saySelfDestructInitiated) m_saySelfDestructInitiated();
    OnSelfDestructActivated.Invoke();
}
