/*
 * Answers state, area and text afresh on each call from the running services, keeping no result of
 * its own.
 */
#include "game/missions/objectives/MissionObjectiveReturnToBase.h"

#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/MissionData.h"
#include "game/missions/manager/MissionManager.h"

// Nothing is latched, so the objective is in progress again as soon as the service no longer
// reports a landing.
MissionObjectiveState MissionObjectiveReturnToBase::GetCurrentObjectiveState() const {
    return MissionEndLandingServices::Get().IsLandedAtMissionEndStation() ? MissionObjectiveState::Complete
                                                                          : MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveReturnToBase::GetAssociatedArea() const {
    const MissionManager* manager = MissionManager::Instance();
    const MissionData* mission = manager ? manager->GetCurrentMission() : nullptr;
    // Without a manager or a current mission there is no area to lead to.
    return mission ? mission->GetStartArea() : nullptr;
}

ProcessedStringPtr MissionObjectiveReturnToBase::GetText() const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(c_textKey) : PreProcessedString::Missing())->GetProcessed();
}
