// The away-team mode of a mission. While the ship is landed at a station that allows it, the
// healthy crew in the cargo bay form the away team; on the player's order they walk off, the
// station's level replaces the ship, and on return the ones in the level's return room come back
// aboard while everyone left outside it is lost. It keeps the registries the level's rooms report
// to, the tension music and a counted slow motion for scripted reveals.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/core/Singleton.h"
#include "game/ship/stations/SystemTimedSkill.h"
#include "game/ship/navigation/WalkCollider.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class AwayTeamAlarm;
class AwayTeamCameraOverride;
class AwayTeamStationHackable;
class AwayTeamMissionObjectiveOptionalCounter;
class AwayTeamLevel;
class AwayTeamRoomArea;
class CharacterAvatar;
class LandableStation;
class ShipSystems;
class Station;

class AwayTeamManager : public OstervaineCommon::Singleton<AwayTeamManager> {
public:
    static constexpr const char* c_tensionParameter = "AWAYTEAM_ACTION";
    static constexpr float c_disembarkSeconds = 3.0f;
    static constexpr float c_actionSeconds = 3.0f;
    static constexpr float c_explodeAfterTakeOffSeconds = 1.5f;
    static constexpr float c_cutsceneTimeScale = 0.02f;
    static constexpr int c_defaultAwayTeamSize = 3;

    AwayTeamManager();
    ~AwayTeamManager() override;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    // One flag for the whole process; only the switch-over and the return write it.
    static bool IsAwayTeamMode() { return m_isAwayTeamMode; }

    bool CanGoToAwayTeam() const;
    bool CanReturnFromAwayTeam() const;
    bool IsCrewMemberAbleToReturn(const CharacterAvatar& member) const;
    const std::vector<engine::Handle<CharacterAvatar>>& GetCurrentTeamSelection() const { return m_crewToTake; }
    int GetMaxAwayTeamSize() const { return m_maxAwayTeamSize; }
    AwayTeamLevel* GetLevel() const;
    // The root of the level in play; without one, the manager's own object.
    engine::Transform* GetLevelTransform() const;
    const std::vector<engine::Handle<AwayTeamRoomArea>>& GetRoomAreas() const { return m_roomAreas; }
    AwayTeamRoomArea* GetReturnToShipArea() const;
    WalkCollider* GetWalkCollider() const { return m_walkCollider.Get(); }
    LandableStation* GetRelatedLandableStation() const;
    engine::GameObject* GetPackMule() const;
    const std::vector<engine::Handle<engine::GameObject>>& GetCreatedEdgeMarkers() const {
        return m_createdEdgeMarkers;
    }
    float GetMusicTension() const { return m_musicTension; }
    bool IsDeparting() const { return m_isLocked; }
    bool HasDoneAwayTeamThisMission() const { return m_hasDoneAwayTeamThisMission; }

    // A room flagged as the return room becomes it; the last one registered wins.
    void RegisterShipArea(AwayTeamRoomArea* room);
    // Leaves the return room as it is.
    void UnregisterShipArea(AwayTeamRoomArea* room);

    void RevealMap() { ++m_mapReveals; }
    void HideMap() { --m_mapReveals; }
    bool IsMapRevealed() const { return m_mapReveals > 0; }
    int GetMapReveals() const { return m_mapReveals; }
    // Fighting on the level keeps the tension rising for a few seconds.
    void SetActionEvent() { m_musicTensionReduceTimer = c_actionSeconds; }
    // Holds the tension up for at least this long (a running deadline calls it each frame).
    void KeepTensionFor(float seconds) { m_musicTensionReduceTimer = std::max(m_musicTensionReduceTimer, seconds); }

    // Alarms sounding now, in the order they began; responders look through them.
    void RegisterAlarm(AwayTeamAlarm* alarm);
    void UnregisterAlarm(AwayTeamAlarm* alarm);
    const std::vector<engine::Handle<AwayTeamAlarm>>& GetActiveAlarms() const { return m_activeAlarms; }

    // The optional count of the level's resource pods of one reward type (0 credits, 1 research),
    // put on the objective list at the first asking.
    AwayTeamMissionObjectiveOptionalCounter* GetAwayTeamPodObjective(int32_t rewardType);

    // Counted slow motion: the first request slows the game, the last release restores it.
    void DoCutscenePause(bool on);
    int GetCutscenePauseCount() const { return m_cutscenePause; }
    // Game time that stands still while a popup shows and runs at real speed during a cutscene pause.
    engine::Routine WaitForSecondsUnpaused(float seconds);

    // The away team's view, for the level's scripted framings; none until a view signs up.
    AwayTeamCameraOverride* GetCameraController() const;
    void SetCameraController(engine::Component* controller) { m_cameraController = controller; }

    // The auto-hack skill shared by the level's consoles: it runs on the console last set as its
    // target and, when it completes, hacks that console at once.
    SystemTimedSkill& GetAutoHackSkillRecharge() { return m_autoHackSkillRecharge; }
    void SetAutohackTargetStation(AwayTeamStationHackable* console);
    bool CanStartAutohack() const;
    bool IsRunningAutohack(const AwayTeamStationHackable* console) const;
    // The console's seat emptied: an auto-hack running on it stops.
    void CancelAutohackOn(const AwayTeamStationHackable* console);

    // Warps the member to the station's standing point and orders it to use the station.
    static void WarpToAndInteractWithStation(CharacterAvatar& member, Station& station);

    // Ignored during a departure; the team drops what it carries and walks off.
    void GoToAwayTeamMission(bool debugSkip);
    // Ends the excursion at once: members outside the return room die.
    void ReturnToShip();

    // Scene data.
    engine::Handle<engine::GameObject> m_shipNavMesh;
    engine::Handle<engine::GameObject> m_boardingNavMesh;
    engine::Handle<WalkCollider> m_walkCollider;
    // A team is exactly this many: the docking panel's go waits for a full team, and every level
    // is checked for at least this many starting places.
    int m_maxAwayTeamSize = c_defaultAwayTeamSize;
    engine::Template* m_packMuleTemplate = nullptr;
    engine::Handle<engine::GameObject> m_cameraHierarchy;
    float m_tenseMusicAdjustSpeed = 0.25f;
    std::vector<engine::Handle<engine::GameObject>> m_hideInAwayTeam;
    std::vector<engine::Handle<engine::GameObject>> m_showInAwayTeam;
    // One edge badge per member, made under the hierarchy at the departure.
    engine::Template* m_awayTeamEdgeMarker = nullptr;
    engine::Handle<engine::Transform> m_edgeMarkerHierarchy;
    // Without a level in play, the level's root as the ship and effects read it.
    engine::Handle<engine::Transform> m_levelTransform;
    // A component implementing AwayTeamCameraOverride; the handle empties with it.
    engine::Handle<engine::Component> m_cameraController;
    SystemTimedSkill m_autoHackSkillRecharge;
    engine::Handle<AwayTeamStationHackable> m_targetAutohackStation;
    engine::Handle<AwayTeamStationHackable> m_stationAutohackRunningOn;

private:
    engine::Routine DoGoToAwayTeam(bool debugSkip);
    engine::Routine ForceTakeOffAndExplode(std::vector<engine::Handle<CharacterAvatar>> occupants);
    void SwitchOver();
    void GatherTeam(ShipSystems& ship);
    void TrackLandedStation(ShipSystems& ship);
    void CheckLevelOf(LandableStation& station);
    void UpdateTension(float dt);
    void EndCutscenePause();
    static void SetMode(bool on);

    static bool m_isAwayTeamMode;

    std::vector<engine::Handle<AwayTeamRoomArea>> m_roomAreas;
    std::vector<engine::Handle<AwayTeamAlarm>> m_activeAlarms;
    engine::Handle<AwayTeamRoomArea> m_returnToShipArea;
    engine::Handle<AwayTeamLevel> m_level;
    bool m_isOffShipMode = false;
    std::vector<engine::Handle<CharacterAvatar>> m_crewToTake;
    engine::Handle<LandableStation> m_currentLandableStation;
    bool m_hasLandableStation = false;
    int m_mapReveals = 0;
    float m_musicTensionReduceTimer = 0.0f;
    float m_musicTension = 0.0f;
    bool m_isLocked = false;
    int m_cutscenePause = 0;
    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_cutscenePauser;
    bool m_hasDoneAwayTeamThisMission = false;
    engine::Handle<engine::GameObject> m_packMuleObject;
    std::vector<engine::Handle<engine::GameObject>> m_createdEdgeMarkers;
    // Levels already checked.
    std::vector<engine::Handle<engine::GameObject>> m_checkedLevels;
    engine::Handle<AwayTeamMissionObjectiveOptionalCounter> m_podObjectives[2];
};
