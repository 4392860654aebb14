// The home base's flow: how the base starts (the normal start at an area, or a finished mission's
// record handed to the debriefing screen), which of the four skies it shows, the hub music, and
// the switches the cutscenes use (letterbox, station, fighters, wormhole drive, cameras).
#pragma once

#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Handle.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/frame/core/Singleton.h"
#include "game/missions/areas/AreaData.h"

namespace engine {
class GameObject;
}
class BattleStationArea;
class BattleStationBriefingScreenHook;
class BattleStationNavigation;
class BattleStationShipUpgradeScreenHook;
class BattlestationEnvironment;
class MissionDataBase;
class UIScreen;

class BattleStationGameFlow : public OstervaineCommon::Singleton<BattleStationGameFlow> {
public:
    static constexpr const char* c_musicStartEvent = "BATTLESTATION_MUSIC_START";
    static constexpr const char* c_musicStopEvent = "BATTLESTATION_MUSIC_STOP";
    // The hub music starts somewhere in this part of its cues, not always at the top.
    static constexpr float c_musicStartMin = 0.2f;
    static constexpr float c_musicStartMax = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The base opened from a campaign slot: the game mode's new-game cutscene (in the solar system,
    // the hub cameras off until it turns them on) while no mission is complete, else the normal
    // start. Called before the flow has started, it waits for the start.
    void OpenFromSlot();
    // The cutscene OpenFromSlot made, while it plays.
    engine::GameObject* GetCutscene() const { return m_cutscene.Get(); }

    // The sky of the next mission, then the start area (the one short of crew when the crew is
    // not full), the briefing screen reset and the ship-upgrade screen set up.
    void StartNormal();
    // A finished mission: its sky, the record handed to the debriefing screen, the ship-upgrade
    // screen set up and the debriefing screen shown.
    void GoToDebrief(const DebriefingScreenController::DebriefingState& missionState);

    void SetEnvironment(AreaData::CampaignArea area);
    void SetEnvironmentFromMission(const MissionDataBase* mission);
    // The first offered mission's sky while the campaign is not complete; once it is, the solar
    // system in the main campaign and alpha centauri in the others. With nothing offered, the
    // same as a complete campaign.
    void SetEnvironmentFromNextMission();
    // The sky chosen last (none before the first choice).
    BattlestationEnvironment* GetActiveEnvironment() const;

    void SetLetterBoxEnabled(bool enabled);
    void SetBattlestationHidden(bool hidden);
    void HideAmbientFighters(bool hidden);
    void SetWormholeDriveEnabled(bool enabled);
    void SetCameraEnabled(bool enabled);
    void DoCredits();

    BattleStationBriefingScreenHook* GetBriefingScreen() const;
    DebriefingScreenController* GetDebriefingScreen() const { return m_debriefingScreen.Get(); }
    BattleStationShipUpgradeScreenHook* GetShipUpgradeScreen() const;

    engine::Handle<engine::GameObject> m_battleStation;
    engine::Handle<engine::GameObject> m_npcs;
    engine::Handle<engine::GameObject> m_ambientFighters;
    engine::Handle<UIScreen> m_debriefScreen;
    engine::Handle<DebriefingScreenController> m_debriefingScreen;
    engine::Handle<BattleStationNavigation> m_navigation;
    engine::Handle<BattleStationArea> m_startArea;
    engine::Handle<BattleStationArea> m_startAreaNotFullCrew;
    engine::Handle<BattlestationEnvironment> m_solarSystemEnvironment;
    engine::Handle<BattlestationEnvironment> m_deepSpaceEnvironment;
    engine::Handle<BattlestationEnvironment> m_reravidNebulaEnvironment;
    engine::Handle<BattlestationEnvironment> m_alphaCentauriEnvironment;
    engine::Handle<UIScreen> m_cutsceneScreen;
    engine::Handle<UIScreen> m_creditsScreen;
    // Components implementing the screen hooks (none until those screens are built).
    engine::Handle<engine::Component> m_briefingScreen;
    engine::Handle<engine::Component> m_shipUpgradeScreen;
    engine::Handle<engine::GameObject> m_wormholeDrive;
    engine::Handle<engine::GameObject> m_letterbox;
    std::vector<engine::Handle<engine::GameObject>> m_cameras;

    engine::AudioCues m_ambientMusicCue;

private:
    void DoOpenFromSlot();

    engine::Handle<BattlestationEnvironment> m_activeEnvironment;
    engine::Handle<engine::GameObject> m_cutscene;
    bool m_openFromSlotPending = false;
};
