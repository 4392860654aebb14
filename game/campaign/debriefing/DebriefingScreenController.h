// The home base's debriefing screen, so far as a finished mission reaches it: the record of how the
// mission went, written at the mission's end, carried over the scene change to the home base,
// corrected there for the campaign's cheat mode and handed to the screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameModeData.h"

class CampaignData;
class CrewMemberData;
class ReravidChampionData;

class DebriefingScreenController : public engine::Component {
public:
    // Plain values and references that outlive the mission scene: the mission and campaign data
    // are assets, the crew records belong to the campaign save.
    struct DebriefingState {
        std::vector<CrewMemberData*> m_deadCrew;  // appended as the end sorts the crew
        // The dead and the missing as the mission left them, before the cheat mode spared them.
        std::vector<CrewMemberData*> m_preCheatDeadOrMissingCrew;
        bool m_preCheatShipDestroyed = false;
        // Crew lost in escape pods, each with its chance of recovery (and the chance it started at).
        std::map<CrewMemberData*, float> m_missingCrew;
        std::map<CrewMemberData*, float> m_missingCrewBase;
        bool m_missionComplete = false;
        bool m_shipDestroyed = false;
        int32_t m_xpGained = 0;
        engine::Handle<CampaignMissionDataBase> m_campaignData;
        int32_t m_seed = 0;
        engine::Handle<MissionDataBase> m_missionData;
        int32_t m_optionalCompletions = 0;
        CrewMemberData* m_rescuedCrewMember = nullptr;
        const ReravidChampionData* m_champion = nullptr;
        std::string m_championIdentifier;
        bool m_championWasDefeated = false;
        int32_t m_timesMissionCompleted = 0;

        bool IsCrewMemberDead(const CrewMemberData* cmd) const;
        bool IsCrewMemberMissing(const CrewMemberData* cmd) const;
        // Only asked of missing members; 0 for any other.
        float GetSurvivalChance(const CrewMemberData* cmd) const;
        float GetSurvivalChanceBase(const CrewMemberData* cmd) const;
        CrewMemberData* GetRescuedCrewMember() const { return m_rescuedCrewMember; }
        // The losses as they happened, whatever the cheat mode spared.
        bool IsShipDestroyedCheatsOrNot() const { return m_preCheatShipDestroyed || m_shipDestroyed; }
        int32_t GetCrewDeadOrMissingCheatsOrNot() const;

        // Copies the record's state before the correction, then spares what the cheat mode spares.
        void ApplyCheatMode(SaveData::CheatMode mode);
        // The champion met, looked up by its identifier in the campaign (none when the identifier
        // names no champion).
        void ResolveChampion(const CampaignData& campaign);
        // What the campaign save's history keeps: copies of the dead crew, and the two flags.
        ::DebriefingState ToHistoryEntry() const;

        // One line for the log: what the record holds.
        std::string Describe() const;
    };

    // Takes the record to show and applies the campaign save's cheat mode to it (none without a
    // campaign save).
    void SetDebriefingState(DebriefingState state);
    const DebriefingState* GetDebriefingState() const { return m_hasState ? &m_state : nullptr; }

private:
    DebriefingState m_state;
    bool m_hasState = false;
};
