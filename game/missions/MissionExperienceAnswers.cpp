/*
 * Passes each experience question or credit straight to the current objective manager; while there
 * is none, the multiplier reads 1.0 and a credited amount is dropped.
 */
#include "game/missions/MissionExperienceAnswers.h"

#include "engine/core/TypeRegistry.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(MissionExperienceAnswers);

float MissionExperienceAnswers::GetCurrentXPMultiplier() const {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives ? objectives->GetXPMultiplier() : 1.0f;
}

void MissionExperienceAnswers::ModifyCurrentXP(int amount) {
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) objectives->ModifyCurrentXP(amount);
}
