// What the game is playing: every game mode by identifier name, the current mode (selected by name,
// possibly before its asset has arrived), whether the game is at the base or menu or in a mission,
// and the mission about to be played. Lives with the system objects for the whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/frame/core/Singleton.h"

class GameMode;
class CampaignMissionDataBase;
class MissionDataBase;

class CurrentGameState : public OstervaineCommon::Singleton<CurrentGameState> {
public:
    enum class ModeHint { BaseOrMenu = 0, InMission = 1 };

    struct CurrentMissionInfo {
        CampaignMissionDataBase* m_campaignMissionData = nullptr;  // may be empty
        MissionDataBase* m_missionData = nullptr;
        int32_t m_seed = 0;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Stores the mode under its identifier name (replacing one of that name) and selects the
    // current mode by name again, so that a mode chosen before its asset arrived is found now.
    void AddGameMode(GameMode* gm);
    // The current mode becomes the mode of that name, or none while no such mode is known.
    void SetGameMode(const std::string& gameModeString);
    GameMode* GetCurrentGameMode() const { return m_currentGameMode; }
    bool HasGameMode(const std::string& gameModeString) const;
    // nullptr, with an error logged, for a name that is not known.
    GameMode* GetGameMode(const std::string& gameModeString) const;
    GameMode* GetMainGameMode() const { return GetGameMode(m_defaultGameModeName); }
    const std::string& GetGameModeNameMainCampaign() const { return m_defaultGameModeName; }
    const std::string& GetGameModeNameDLC01() const { return m_gameModeDLC1; }
    const std::string& GetGameModeNameDLC02() const { return m_gameModeDLC2; }

    // Set before every scene change; components decide by it whether to join the mission's managers.
    void SetModeHint(ModeHint mh) { m_modeHint = mh; }
    ModeHint GetModeHint() const { return m_modeHint; }

    // Selects the mode whose campaign holds the mission (as a fixed, non-generated mission); with
    // several matches the last one wins, with none (or no mission) the mode stays.
    void TrySetGameModeForMission(MissionDataBase* missionToLoad);
    // The same for a campaign mission, generated ones included.
    void TrySetGameModeForMission(CampaignMissionDataBase* missionToLoad);

    void SetCurrentMissionData(CampaignMissionDataBase* cmd, MissionDataBase* md, int32_t seed, bool simulate);
    // nullptr until a mission start recorded one.
    const CurrentMissionInfo* GetCurrentMissionData() const {
        return m_currentMissionInfo ? &*m_currentMissionInfo : nullptr;
    }
    bool IsSimulating() const { return m_isSimulating; }

    // Creates a new campaign record in the campaign container of the current slot (one crew member
    // per required role at the starting level with the mode's presets, starting currencies, ship
    // extras and news items) and saves it. False, with an error logged, when there is no campaign
    // container or no current mode, or the save fails.
    bool CreateNewSaveGameStandard();

private:
    std::string m_defaultGameModeName = "GameMode_MainCampaign";
    std::string m_gameModeDLC1 = "GameMode_DLC1";
    std::string m_gameModeDLC2 = "GameMode_DLC2";
    GameMode* m_currentGameMode = nullptr;
    std::optional<CurrentMissionInfo> m_currentMissionInfo;
    // In the order the modes were first added; a replaced mode keeps its place.
    std::vector<std::pair<std::string, GameMode*>> m_gameModes;
    std::string m_currentGameModeString;
    bool m_isSimulating = false;
    ModeHint m_modeHint = ModeHint::BaseOrMenu;
};
