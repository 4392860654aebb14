// The way out of the main menu into a campaign slot's save (and the --base road's): by the save's
// completed missions, the completion popup then the home base, the home base's normal start, the
// first offered mission at seed 0 straight away, or the home base's new-game opening.
#pragma once

#include <string>

class CampaignMissionData;
class GameMode;
class SaveData;

class BattleStationRoute {
public:
    enum class Route { CompletionPopupThenBase, Base, StraightToMission, NewGameBase };

    struct Scenes {
        std::string m_base = "InGameBase";
        std::string m_mission = "InGameMission";
    };

    // Which way a save of that mode leaves the menu.
    static Route Choose(const SaveData& save, const GameMode& mode);
    // Leaves the menu for the current campaign save. `allowStraightToMission` false keeps the new
    // game in the home base (the --base road asks for the base). Logged as "[MENU] Route: ...".
    static void Go(const Scenes& scenes, bool allowStraightToMission = true);
    // Starts a campaign mission from the menu: the one place a new game's first mission starts.
    static bool StartMission(CampaignMissionData& mission, int seed, const std::string& missionScene);

    static const char* ToString(Route route);
    // "2 mission(s) complete (C01_M01, C01_M02), 1200 credits, 40 research": logged on leaving.
    static std::string Describe(const SaveData& save);

private:
    static void LoadBase(const std::string& scene, bool normalStart);
};
