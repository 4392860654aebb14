// What a finished mission hands to the home base: built by the end detection in the mission
// scene, carried by value over the scene change (only assets and campaign-save crew records are
// referenced, so nothing in it dies with the mission scene; a rescued passenger's record, which
// the mission scene owns, travels as a copy the record holds).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/missions/objectives/MissionObjective.h"

namespace engine {
class Asset;
}
class CampaignMissionDataBase;
class CrewMemberData;
class MissionData;

struct MissionEndRecord {
    MissionData* m_missionData = nullptr;
    CampaignMissionDataBase* m_campaignData = nullptr;
    int32_t m_timesMissionCompleted = 0;
    int32_t m_seed = 0;
    bool m_missionComplete = false;
    int32_t m_xpGained = 0;
    bool m_shipDestroyed = false;
    std::vector<OptionalObjectiveCompletion> m_optionalCompletions;
    CrewMemberData* m_rescuedCrewMember = nullptr;
    // Set when the rescued member is no campaign-save record: the copy m_rescuedCrewMember names.
    std::shared_ptr<CrewMemberData> m_rescuedCrewMemberCopy;
    // The champion met; valid only in the mission scene (the hand-over keeps its identifier, and
    // the home base looks it up again after the load).
    const engine::Asset* m_champion = nullptr;
    bool m_championWasDefeated = false;
    std::vector<CrewMemberData*> m_deadCrew;
    std::map<CrewMemberData*, float> m_missingCrew;
    std::map<CrewMemberData*, float> m_missingCrewBase;
};
