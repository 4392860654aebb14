/*
 * Supplies the default debrief step, which logs whether the mission was complete.
 */
#include "game/missions/MissionCampaignServices.h"

#include "game/frame/core/DebugLogWrapper.h"

std::function<void()> MissionCampaignServices::MakeDebriefHandOver(MissionEndRecord record) {
    // Only this flag is captured, so the later step does not depend on the record.
    const bool complete = record.m_missionComplete;
    return [complete] {
        DebugLogWrapper::Log(std::string("[MISSION] No campaign takes the finished mission (") +
                             (complete ? "complete" : "not complete") + ")");
    };
}
