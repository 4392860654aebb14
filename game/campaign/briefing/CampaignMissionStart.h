// Starting a campaign mission from the campaign's state: what the briefing's play button and the
// main menu's "straight into the first offer" share. The campaign save is written first and the
// system data after it (only when it changed), so a crash during the load never leaves options
// newer than the campaign they belong to; then the game state records the mission and the mission
// scene loads behind the held loading screen.
#pragma once

#include <cstdint>
#include <string>

class CampaignMissionData;

class CampaignMissionStart {
public:
    static constexpr const char* c_missionScene = "InGameMission";

    // Plays `mission` with the mission its `seed` gives. False, logged, and nothing saved or loaded
    // without a mission, game state or scene loader. `missionScene` is the scene to load.
    static bool Start(CampaignMissionData* mission, int32_t seed, bool simulate,
                      const std::string& missionScene = c_missionScene);
    // The mission of that unique reference in the current game mode's campaign; false, logged,
    // when the campaign holds none.
    static bool Start(const std::string& uniqueReference, int32_t seed, bool simulate);
};
