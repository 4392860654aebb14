// The first scene's manager: once every start-up step has loaded and no splash screen shows, it
// fixes the time step (1/30 s) and the frame rate (30) and loads the scene that follows start-up.
// The development road (asked for by SetSkipMission before the loader finishes) goes straight into
// a mission instead: it picks the mission's game mode, prepares a campaign save (a fresh standard
// one unless a slot is named) and loads the mission scene.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"

class CampaignMissionDataBase;
class MissionDataBase;
class ShipUpgradeLayoutBase;

class GameStartup : public OstervaineCommon::Singleton<GameStartup> {
public:
    static constexpr double c_fixedStep = 1.0 / 30.0;
    static constexpr int c_targetFrameRate = 30;
    // The campaign slot of the development road when none is named: never one of the player's.
    static constexpr int32_t c_skipMissionSlot = 999;
    static constexpr const char* c_baseScene = "InGameBase";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // The development road into a fixed mission; no mission means the default test mission.
    void SetSkipMission(MissionDataBase* mission, std::optional<int32_t> saveSlot, bool useSaveBalance,
                        ShipUpgradeLayoutBase* upgradeOverlay);
    // The development road into a campaign mission, built for `seed`.
    void SetSkipMission(CampaignMissionDataBase* cmd, std::optional<int32_t> champion, int32_t seed,
                        std::optional<int32_t> saveSlot, bool useSaveBalance);
    // The seed the fixed mission's run was started with (its crew came from it), for the mission's
    // record; call after SetSkipMission.
    void SetSkipMissionSeed(int32_t seed) { m_seed = seed; }
    bool IsSkipMissionSet() const { return m_skipMissionSet; }
    // The development road into the home base: once start-up is done the slot's campaign save is
    // loaded and the base scene opened, then `onLoaded` runs. A slot that cannot be loaded opens
    // nothing: `onFailed` is told why (naming the slot and its file) and the game is asked to quit.
    void SetSkipToBase(int32_t slot, std::function<void()> onLoaded, std::function<void(const std::string&)> onFailed);
    // Instead of opening the base scene itself, the loaded slot is handed to `route` (the front
    // end's way out of the menu, which picks the scene and start); `onLoaded` is then not called.
    void SetSkipToBaseRoute(std::function<void()> route) { m_baseRoute = std::move(route); }
    MissionDataBase* GetDefaultTestMission() const { return m_defaultTestMission; }

private:
    engine::Routine RunStartup();
    void RunSkipMission();
    void PrepareSkipMissionSave();
    void RunSkipToBase();

    std::string m_postLoadSceneToLoad;      // the main menu
    std::string m_postLoadSceneToLoadSkip;  // the mission scene of the development road
    MissionDataBase* m_defaultTestMission = nullptr;

    bool m_skipMissionSet = false;
    std::optional<int32_t> m_skipMissionSaveSlot;
    bool m_useSaveBalance = false;
    MissionDataBase* m_skipMission = nullptr;
    CampaignMissionDataBase* m_skipMissionCampaign = nullptr;
    std::optional<int32_t> m_skipChampion;
    int32_t m_seed = 0;
    ShipUpgradeLayoutBase* m_upgradeOverlay = nullptr;

    std::optional<int32_t> m_skipToBaseSlot;
    std::function<void()> m_onBaseLoaded;
    std::function<void(const std::string&)> m_onBaseFailed;
    std::function<void()> m_baseRoute;
};
