/*
 * Answers both station queries from the ColonySpaceport instance, looked up afresh at each call,
 * so the result follows the spaceport present at that moment and is null without one.
 */
#include "game/missions/stations/ColonySpaceportLandable.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/setpieces/ColonySpaceport.h"

VX_REGISTER_COMPONENT(ColonySpaceportLandable);

NonPlayerShipDockingStation* ColonySpaceportLandable::GetDockingStation() const {
    const ColonySpaceport* spaceport = ColonySpaceport::Instance();
    return spaceport ? spaceport->GetDockingStation() : nullptr;
}

LandableStation* ColonySpaceportLandable::GetLandingStation() const {
    const ColonySpaceport* spaceport = ColonySpaceport::Instance();
    return spaceport ? spaceport->GetLandingStation() : nullptr;
}
