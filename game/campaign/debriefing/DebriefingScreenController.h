// The home base's debriefing screen, so far as a finished mission reaches it: the record of how the
// mission went, written at the mission's end, carried over the scene change to the home base and
// handed to the screen there.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/startup/GameModeData.h"

class CrewMemberData;

class DebriefingScreenController : public engine::Component {
public:
    // Plain values and references that outlive the mission scene: the mission and campaign data
    // are assets, the crew records belong to the campaign save.
    struct DebriefingState {
        engine::Handle<MissionDataBase> m_missionData;
        engine::Handle<CampaignDataBase> m_campaignData;
        int32_t m_timesMissionCompleted = 0;
        int32_t m_seed = 0;
        bool m_missionComplete = false;
        int32_t m_xpGained = 0;
        bool m_shipDestroyed = false;
        int32_t m_optionalCompletions = 0;
        CrewMemberData* m_rescuedCrewMember = nullptr;
        std::string m_championIdentifier;
        bool m_championWasDefeated = false;
        std::vector<CrewMemberData*> m_deadCrew;  // appended as the end sorts the crew
        // Crew lost in escape pods, each with its chance of recovery (and the chance it started at).
        std::map<CrewMemberData*, float> m_missingCrew;
        std::map<CrewMemberData*, float> m_missingCrewBase;

        // One line for the log: what the record holds.
        std::string Describe() const;
    };

    // Takes the record to show.
    void SetState(DebriefingState state);
    const DebriefingState* GetState() const { return m_hasState ? &m_state : nullptr; }

private:
    DebriefingState m_state;
    bool m_hasState = false;
};
