/*
 * Answers where the ship is landed with the transform of the station MissionEventWorld reports, or
 * null when there is none.
 */
#include "game/missions/passengers/MissionLandedEmbarkServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/events/MissionEventWorld.h"

VX_REGISTER_COMPONENT(MissionLandedEmbarkServices);

engine::Transform* MissionLandedEmbarkServices::GetLandedAtStation() const {
    engine::Component* station = MissionEventWorld::Get().GetLandedAtStation();
    return station ? &station->GetTransform() : nullptr;
}
