/*
 * Runs one away mission per manager, from the crew gathering in the cargo bay to the survivors
 * coming back aboard. While the mode is off, Update tracks the station the ship has landed at, has
 * its level checked and keeps the team list current. GoToAwayTeamMission then locks that list,
 * plays the walk out and ends in SwitchOver, which swaps ship for level. ReturnToShip swaps them
 * back, either when called or when Update finds nobody in the team healthy. Both directions lean
 * on the same state: the static mode flag, m_level and m_crewToTake, which must stay unchanged
 * between them.
 */
#include "game/awayteam/AwayTeamManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/AwayTeamCameraOverride.h"
#include "game/awayteam/AwayTeamCharacterEdgeMarker.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/GearPackMule.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/instructions/CharacterInstructionDisembarkShipAwayTeam.h"
#include "game/crew/instructions/CharacterInstructionEmbarkShip.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/setpieces/ResearchStationExplosion.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/awayteam/objects/AwayTeamMissionObjectiveOptionalCounter.h"

VX_REGISTER_COMPONENT(AwayTeamManager);

// Static, so that the queries below can be answered even when no manager exists. For the same
// reason a value could outlast its manager, which is why both Awake and the destructor switch it
// off.
bool AwayTeamManager::m_isAwayTeamMode = false;

namespace {
constexpr int c_awayCameraIndex = 4;
constexpr const char* c_captainRole = "CrewRole_Captain";
using Team = std::vector<engine::Handle<CharacterAvatar>>;

ShipSystems* PlayerShip() {
    ContextControl* control = ContextControl::Instance();
    PlayerShipSource* source = control ? control->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}
CrewSpawner* Crew() {
    ContextControl* control = ContextControl::Instance();
    return control ? control->GetCrewSpawner() : nullptr;
}
bool Contains(const Team& team, const CharacterAvatar* member) {
    return std::any_of(team.begin(), team.end(), [&](const auto& h) { return h.Get() == member; });
}
// A member without a health component counts as Normal, so IsHealthy is true for him. The other
// states, whatever they are, make him unfit to be gathered, to be waited for or to take a seat.
CharacterHealthState::CharacterState StateOf(const CharacterAvatar& member) {
    const CharacterHealthState* health = member.GetHealthState();
    return health ? health->GetCurrentState() : CharacterHealthState::CharacterState::Normal;
}
bool IsHealthy(const CharacterAvatar& member) {
    return StateOf(member) == CharacterHealthState::CharacterState::Normal;
}
// The cast gives null both for a member at no station and for one at a station of another kind, so
// either answers false. A pod that has not launched yet does not count: its occupant still has to
// reach the return room.
bool InLaunchedPod(const CharacterAvatar& member) {
    const auto* pod = dynamic_cast<const EscapePodStation*>(member.GetCurrentStation());
    return pod && pod->GetState() == IEscapePod::State::Launched;
}
bool HasPrimaryRole(const CharacterAvatar& member, const char* role) {
    const CrewMemberData* data = member.GetCrewMemberData();
    const CrewMemberRoleData* primary = data ? data->GetRolePrimary() : nullptr;
    return primary && primary->GetRoleType() == role;
}
void LeaveStationNow(CharacterAvatar& member) {
    Station* station = member.GetCurrentStation();
    CharacterInMissionController* controller = member.GetInMissionController();
    if (station && controller) controller->LeaveStation(station, true, false);
}
void ClearRoomAreas(CharacterAvatar& member) {
    if (CharacterMovementController* movement = member.GetMovementController()) movement->ClearRoomAreas();
}
void CancelAll(CharacterAvatar& member) {
    if (InstructionRunner* runner = member.GetInstructionRunner()) runner->CancelAll();
}
// Null covers three cases alike: no navigation system of this kind, a ship that is not landed, and
// a ship landed at something other than a LandableStation. TrackLandedStation treats them all as
// not landed.
LandableStation* LandedAt(const ShipSystems& ship) {
    const auto* navigation = dynamic_cast<const ShipNavigationSystem*>(ship.GetNavigationSystem());
    return navigation ? dynamic_cast<LandableStation*>(navigation->m_currentlyLandedAt.Get()) : nullptr;
}
void SetAllActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsAwayTeamOut() { return AwayTeamManager::IsAwayTeamMode(); }
WalkCollider* LevelWalkCollider() {
    AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    return manager ? manager->GetWalkCollider() : nullptr;
}
// Items dropped and shots fired while the team is out belong to the level in play.
engine::Transform* LevelRoot() {
    // Both the mode and the level are asked for, because they change at different moments.
    // ReturnToShip switches the mode off well before it clears m_level, and from then on this
    // answers null although the level is still held.
    const AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch();
    const AwayTeamLevel* level = manager && AwayTeamManager::IsAwayTeamMode() ? manager->GetLevel() : nullptr;
    return level ? &level->GetTransform() : nullptr;
}
// The value itself is unused; the comma expression exists to run the three setters during static
// initialisation, before a manager has been made. The functions handed over must therefore cope
// with a null manager, as they do by answering false or null.
const bool s_queriesInstalled =
    (AwayTeamModeState::SetQuery(&IsAwayTeamOut), AwayTeamLevelLink::SetWalkColliderQuery(&LevelWalkCollider),
     AwayTeamLevelLink::SetLevelTransformQuery(&LevelRoot), true);
}  // namespace

// One modifier is made here and kept for the manager's life, so that the object taken off the
// speed manager is the very one that was put on.
AwayTeamManager::AwayTeamManager()
    : m_cutscenePauser(std::make_shared<GameSpeedTimeManager::TimeModifier>(c_cutsceneTimeScale, false)) {}

// The flag is off whenever no manager holds a team out.
AwayTeamManager::~AwayTeamManager() { SetMode(false); }

void AwayTeamManager::Awake() {
    QuickFindSingleton(this);
    SetMode(false);
    m_autoHackSkillRecharge.SetStartCondition([this] { return CanStartAutohack(); });
    // The target is what the player points at now; the running station is fixed at the start.
    // Changing the target in the middle of a hack therefore neither redirects nor stops it.
    m_autoHackSkillRecharge.OnStart.Subscribe([this] {
        if (!m_targetAutohackStation) return;
        m_stationAutohackRunningOn = m_targetAutohackStation.Get();
        engine::Audio::PostEvent("HACKING_TRANSMIT_BEGIN", &GetGameObject());
    });
    // A hack that began without a target has no running station and never posted its begin sound,
    // so there is nothing to stop and the handler leaves early.
    m_autoHackSkillRecharge.OnCancel.Subscribe([this] {
        if (!m_stationAutohackRunningOn) return;
        engine::Audio::PostEvent("HACKING_TRANSMIT_STOP", &GetGameObject());
        m_stationAutohackRunningOn = nullptr;
    });
    m_autoHackSkillRecharge.OnFinish.Subscribe([this] {
        AwayTeamStationHackable* console = m_stationAutohackRunningOn.Get();
        if (!console) return;
        engine::Audio::PostEvent("HACKING_TRANSMIT_STOP", &GetGameObject());
        engine::Audio::PostEvent("HACKING_SUCCESS", &GetGameObject());
        // Cleared before the console is told, so that IsRunningAutohack already answers false and
        // CanStartAutohack true for whatever InstantAutoHack sets off. The local pointer keeps the
        // console reachable after the handle is emptied.
        m_stationAutohackRunningOn = nullptr;
        console->InstantAutoHack();
    });
}

void AwayTeamManager::SetAutohackTargetStation(AwayTeamStationHackable* console) { m_targetAutohackStation = console; }

bool AwayTeamManager::CanStartAutohack() const { return !m_stationAutohackRunningOn; }

bool AwayTeamManager::IsRunningAutohack(const AwayTeamStationHackable* console) const {
    return console && m_autoHackSkillRecharge.GetCurrentState() == SystemTimedSkill::SkillState::Running &&
           m_stationAutohackRunningOn.Get() == console;
}

// Calling this for a console that is not the one being hacked, or for null, changes nothing, so a
// console can call it without first asking whose hack is running.
void AwayTeamManager::CancelAutohackOn(const AwayTeamStationHackable* console) {
    if (IsRunningAutohack(console)) m_autoHackSkillRecharge.CancelSkill();
}

void AwayTeamManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipNavMesh", m_shipNavMesh);
    engine::Field(v, "m_boardingNavMesh", m_boardingNavMesh);
    engine::Field(v, "m_walkCollider", m_walkCollider);
    engine::Field(v, "m_maxAwayTeamSize", m_maxAwayTeamSize);
    engine::Field(v, "m_packMuleTemplate", m_packMuleTemplate);
    engine::Field(v, "m_cameraHierarchy", m_cameraHierarchy);
    engine::Field(v, "m_tenseMusicAdjustSpeed", m_tenseMusicAdjustSpeed);
    engine::Field(v, "m_hideInAwayTeam", m_hideInAwayTeam);
    engine::Field(v, "m_showInAwayTeam", m_showInAwayTeam);
    engine::Field(v, "m_awayTeamEdgeMarker", m_awayTeamEdgeMarker);
    engine::Field(v, "m_edgeMarkerHierarchy", m_edgeMarkerHierarchy);
    engine::Field(v, "m_levelTransform", m_levelTransform);
}

void AwayTeamManager::SetMode(bool on) { m_isAwayTeamMode = on; }

AwayTeamLevel* AwayTeamManager::GetLevel() const { return m_level.Get(); }

AwayTeamMissionObjectiveOptionalCounter* AwayTeamManager::GetAwayTeamPodObjective(int32_t rewardType) {
    using Counter = AwayTeamMissionObjectiveOptionalCounter;
    // Any reward type other than Research falls to index 0, credits. The index serves three
    // purposes at once: it picks the cached counter, the row of texts, and, cast back, the
    // counter's own RewardType. Adding a type means extending all three together.
    const int32_t type = rewardType == static_cast<int32_t>(Counter::RewardType::Research) ? 1 : 0;
    if (Counter* counter = m_podObjectives[type].Get()) return counter;
    static const char* const c_keys[2][3] = {
        {"AwayTeamPodsCredits", "awayteam_pods_credits", "awayteam_pods_credits_done"},
        {"AwayTeamPodsResearch", "awayteam_pods_research", "awayteam_pods_research_done"}};
    engine::GameObject* object =
        engine::Runtime::Current().CreateGameObject(c_keys[type][0], nullptr, &GetGameObject());
    // The object is held inactive while the counter is added and filled in, so that it goes live
    // with its reward type and both texts already set. The first column of the table names the
    // object, the second is the objective text, the third the completion text.
    object->SetActive(false);
    auto* counter = object->AddComponent<Counter>();
    counter->m_rewardType = static_cast<Counter::RewardType>(type);
    counter->m_objectiveText = c_keys[type][1];
    counter->m_completionText = c_keys[type][2];
    object->SetActive(true);
    m_podObjectives[type] = counter;
    return counter;
}
AwayTeamRoomArea* AwayTeamManager::GetReturnToShipArea() const { return m_returnToShipArea.Get(); }
LandableStation* AwayTeamManager::GetRelatedLandableStation() const { return m_currentLandableStation.Get(); }
engine::GameObject* AwayTeamManager::GetPackMule() const { return m_packMuleObject.Get(); }

AwayTeamCameraOverride* AwayTeamManager::GetCameraController() const {
    return dynamic_cast<AwayTeamCameraOverride*>(m_cameraController.Get());
}

// Three steps of fallback: the level in play, then the transform set in the fields, then the
// manager's own. The result is thus never null, even before departure or after the return, when
// m_level is empty.
engine::Transform* AwayTeamManager::GetLevelTransform() const {
    if (AwayTeamLevel* level = m_level.Get()) return &level->GetTransform();
    engine::Transform* t = m_levelTransform.Get();
    return t ? t : &GetTransform();
}

// The checked list also holds levels that were refused, so being in it is not enough. It is
// AllowAwayTeam, switched off by CheckLevelOf on a refusal, that keeps those out; the two
// conditions have to stay together.
bool AwayTeamManager::CanGoToAwayTeam() const {
    const LandableStation* station = m_currentLandableStation.Get();
    const engine::GameObject* level = station ? station->GetAwayTeamLevel() : nullptr;
    // A level is playable once it passed its check.
    return !m_isAwayTeamMode && !m_hasDoneAwayTeamThisMission && m_hasLandableStation && station &&
           station->AllowAwayTeam() && level &&
           std::any_of(m_checkedLevels.begin(), m_checkedLevels.end(), [&](const auto& h) { return h.Get() == level; });
}

bool AwayTeamManager::CanReturnFromAwayTeam() const {
    const AwayTeamRoomArea* room = m_returnToShipArea.Get();
    if (!m_isAwayTeamMode || !room) return false;
    // Nobody is waited for who cannot come. With a team of four, one in a launched pod, one
    // incapacitated and two in the return room, the answer is true; should one of those two step
    // out, it turns false. Emptied handles are passed over.
    return std::all_of(m_crewToTake.begin(), m_crewToTake.end(), [&](const auto& h) {
        const CharacterAvatar* member = h.Get();
        return !member || InLaunchedPod(*member) || !IsHealthy(*member) || Contains(room->GetPlayerOccupants(), member);
    });
}

// Stricter than the team's test above: a member in a launched pod or one who is not healthy does
// not hold the team back, but is not himself able to return.
bool AwayTeamManager::IsCrewMemberAbleToReturn(const CharacterAvatar& member) const {
    const AwayTeamRoomArea* room = m_returnToShipArea.Get();
    return room && IsHealthy(member) && Contains(room->GetPlayerOccupants(), &member);
}

void AwayTeamManager::RegisterShipArea(AwayTeamRoomArea* room) {
    if (!room) return;
    if (std::none_of(m_roomAreas.begin(), m_roomAreas.end(), [&](const auto& h) { return h.Get() == room; }))
        m_roomAreas.emplace_back(room);
    // The latest return area to register wins, and registering a room again can set it anew even
    // though the list takes it once.
    if (room->IsReturnToShipArea()) m_returnToShipArea = room;
}

void AwayTeamManager::UnregisterShipArea(AwayTeamRoomArea* room) {
    // Handles whose room has gone are swept out in the same pass, so the list does not gather dead
    // entries.
    std::erase_if(m_roomAreas, [&](const auto& h) { return !h || h.Get() == room; });
}

// Pauses nest by counting. On, on, off, off takes the count through 1, 2, 1, 0: the modifier goes
// on at the first call and comes off at the last, so two overlapping cutscenes do not release each
// other's pause. Each off has to answer an earlier on.
void AwayTeamManager::DoCutscenePause(bool on) {
    GameSpeedTimeManager* speed = GameSpeedTimeManager::Instance();
    if (on) {
        if (++m_cutscenePause == 1 && speed) speed->AddTimeModifier(m_cutscenePauser);
        return;
    }
    if (m_cutscenePause-- == 1 && speed) speed->RemoveTimeModifier(m_cutscenePauser);
}

// Drops the whole nest at once, whatever its depth: at a count of 3 the modifier, which was added
// a single time, is removed a single time and the count goes to 0. It runs on disable and on the
// return, so that a cutscene cut short cannot leave the game slowed.
void AwayTeamManager::EndCutscenePause() {
    if (m_cutscenePause == 0) return;
    if (GameSpeedTimeManager* speed = GameSpeedTimeManager::InstanceDontFetch())
        speed->RemoveTimeModifier(m_cutscenePauser);
    m_cutscenePause = 0;
}

engine::Routine AwayTeamManager::WaitForSecondsUnpaused(float seconds) {
    float elapsed = 0.0f;
    // Frames with a popup on screen add nothing, so the wait stands still behind it. During a
    // cutscene pause the unscaled time is counted, since the scaled one is held by the pause's own
    // modifier. Zero or negative seconds end the wait without yielding a frame.
    while (elapsed < seconds) {
        co_await engine::NextFrame();
        const OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
        if (popups && popups->IsCurrentlyShowingPopup()) continue;
        elapsed +=
            static_cast<float>(m_cutscenePause > 0 ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
    }
}

void AwayTeamManager::OnDisable() { EndCutscenePause(); }

void AwayTeamManager::Update() {
    m_autoHackSkillRecharge.Update(static_cast<float>(engine::Time::DeltaTime()));
    ShipSystems* ship = PlayerShip();
    if (!m_isAwayTeamMode) {
        if (!ship) return;
        // Tracking comes before the test because it is what puts the level in the checked list
        // that CanGoToAwayTeam reads; a newly landed station can so be gathered for in the same
        // frame. Once m_isLocked is set, the team list stays as it was at departure.
        TrackLandedStation(*ship);
        if (!CanGoToAwayTeam() || m_isLocked) return;
        GatherTeam(*ship);
        return;
    }
    // This is the forced way home, with no regard to CanReturnFromAwayTeam. It also fires for an
    // empty list, as all_of holds when there are no elements, so a mode without a team ends at the
    // next Update.
    if (std::all_of(m_crewToTake.begin(), m_crewToTake.end(), [](const auto& h) { return !h || !IsHealthy(*h); })) {
        ReturnToShip();
        return;
    }
    UpdateTension(static_cast<float>(engine::Time::DeltaTime()));
}

void AwayTeamManager::UpdateTension(float dt) {
    // Tension climbs while the timer runs and falls once it is spent, at the same rate, and stays
    // between 0 and 1. With a speed of 0.5 a full climb takes two seconds; at 0.98 a step of 0.05
    // stops at 1 and does not reach 1.03.
    if (m_musicTensionReduceTimer > 0.0f) {
        m_musicTensionReduceTimer -= dt;
        m_musicTension = std::min(1.0f, m_musicTension + dt * m_tenseMusicAdjustSpeed);
    } else {
        m_musicTension = std::max(0.0f, m_musicTension - dt * m_tenseMusicAdjustSpeed);
    }
    engine::Audio::SetGlobalParameter(c_tensionParameter, m_musicTension);
}

void AwayTeamManager::TrackLandedStation(ShipSystems& ship) {
    LandableStation* landed = LandedAt(ship);
    // The flag is compared as well as the pointer. If the station held by the handle goes away,
    // the handle reads null and matches a ship that is no longer landed; the flag, still true, is
    // then what shows the change and gets reset.
    if (landed != m_currentLandableStation.Get() || m_hasLandableStation != (landed != nullptr)) {
        m_currentLandableStation = landed;
        m_hasLandableStation = landed != nullptr;
    }
    if (landed) CheckLevelOf(*landed);
}

// A station's level is checked once, before a team may go; a level that cannot be played is
// refused and its station lets no team out, so the mission goes on aboard.
void AwayTeamManager::CheckLevelOf(LandableStation& station) {
    engine::GameObject* levelObject = station.GetAwayTeamLevel();
    if (!levelObject || !station.AllowAwayTeam() ||
        std::any_of(m_checkedLevels.begin(), m_checkedLevels.end(),
                    [&](const auto& h) { return h.Get() == levelObject; }))
        return;
    // Listed before it is checked, so that a refused level is logged once and not on each Update.
    // An empty fault text means playable; a root without the AwayTeamLevel component is a fault
    // like the others.
    m_checkedLevels.emplace_back(levelObject);
    const AwayTeamLevel* level = levelObject->GetComponent<AwayTeamLevel>();
    const std::string fault = level ? level->CheckPlayable(m_maxAwayTeamSize) : "no AwayTeamLevel on its root";
    if (fault.empty()) return;
    engine::Log::Error("Away-team level \"" + levelObject->GetName() + "\" refused: " + fault);
    station.SetAwayTeamAllowed(false);
}

// Members already in the team keep their places; newcomers fill free places in spawn order.
void AwayTeamManager::GatherTeam(ShipSystems& ship) {
    CrewSpawner* crew = Crew();
    if (!crew) return;
    const ShipRoomLookup* rooms = ship.GetShipRoomLookup();
    // Without a cargo bay nobody counts as being in it, so the loop empties the team.
    const ShipRoomArea* cargoBay = rooms ? rooms->GetCargoBay() : nullptr;
    for (const auto& handle : crew->GetSpawnedCrew()) {
        CharacterAvatar* member = handle.Get();
        if (!member) continue;
        const CharacterMovementController* movement = member->GetMovementController();
        const bool inBay = cargoBay && movement && movement->GetRoomArea() == cargoBay;
        // Places are freed and filled in the same walk through the crew. With four places taken,
        // when one member leaves the bay, a crewmate waiting there gets the place at once if he
        // spawned later than the leaver; if he spawned earlier he was already passed over, and
        // gets it on the next Update.
        if (!inBay || !IsHealthy(*member)) {
            std::erase_if(m_crewToTake, [&](const auto& h) { return !h || h.Get() == member; });
        } else if (static_cast<int>(m_crewToTake.size()) < m_maxAwayTeamSize && !Contains(m_crewToTake, member)) {
            m_crewToTake.emplace_back(member);
        }
    }
}

void AwayTeamManager::GoToAwayTeamMission(bool debugSkip) {
    if (m_isLocked || !CanGoToAwayTeam()) return;
    // The lock stops a second departure and freezes the team list during the walk out. SwitchOver
    // releases it on both of its exits, so each path from here must end there, or no team could
    // leave again.
    m_isLocked = true;
    for (const auto& member : m_crewToTake)
        if (CharacterInMissionController* controller = member ? member->GetInMissionController() : nullptr)
            controller->DropItem();
    if (debugSkip) {
        SwitchOver();
        return;
    }
    StartRoutine(DoGoToAwayTeam(false));
}

engine::Routine AwayTeamManager::DoGoToAwayTeam(bool) {
    // The ship is kept as a handle and the control is fetched anew after the wait, since either
    // may be gone by the time the routine resumes. Each later use tests them again.
    engine::Handle<ShipSystems> ship = PlayerShip();
    ContextControl* control = ContextControl::Instance();
    if (ShipExternalDoor* door = ship ? ship->GetCargoBayDoor() : nullptr) {
        // These settings come in pairs around the wait: breach block and open request, hidden UI,
        // camera, near invincibility. What is switched on here has to be undone after the wait,
        // before SwitchOver puts the ship away.
        door->SetBreachBlocked(true);
        door->RequestOpen();
    }
    if (control) control->SetHideUI(true);
    if (ShipCCTVCameras* cctv = ship ? ship->GetCCTV() : nullptr) {
        cctv->SetManuallyEnabled(true, c_awayCameraIndex);
        cctv->SetLocked(true);
    }
    for (const auto& member : m_crewToTake) {
        if (!member) continue;
        if (CharacterHealthState* health = member->GetHealthState()) health->SetNearlyInvincible(true);
        if (CharacterMovementController* movement = member->GetMovementController(); movement && ship)
            movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
        if (InstructionRunner* runner = member->GetInstructionRunner())
            runner->QueueAction(
                std::make_shared<CharacterInstructionDisembarkShipAwayTeam>(member.Get(), nullptr, ship.Get()), true);
    }

    co_await engine::WaitSeconds(c_disembarkSeconds);

    control = ContextControl::Instance();
    if (control) control->SetHideUI(false);
    if (ShipCCTVCameras* cctv = ship ? ship->GetCCTV() : nullptr) {
        cctv->SetLocked(false);
        cctv->SetManuallyEnabled(false, c_awayCameraIndex);
    }
    if (ShipExternalDoor* door = ship ? ship->GetCargoBayDoor() : nullptr) {
        door->SetBreachBlocked(false);
        door->EndOpenRequest();
    }
    for (const auto& member : m_crewToTake) {
        if (!member) continue;
        // Whatever is left of the disembark order is dropped and movement unlocked here, so that
        // no one carries an instruction about the ship into the level.
        CancelAll(*member);
        if (CharacterMovementController* movement = member->GetMovementController())
            movement->UnlockMovementToDefault(false);
        if (CharacterHealthState* health = member->GetHealthState()) health->SetNearlyInvincible(false);
    }
    SwitchOver();
}

void AwayTeamManager::SwitchOver() {
    LandableStation* station = m_currentLandableStation.Get();
    engine::GameObject* levelObject = station ? station->GetAwayTeamLevel() : nullptr;
    AwayTeamLevel* level = levelObject ? levelObject->GetComponent<AwayTeamLevel>() : nullptr;
    ShipSystems* ship = PlayerShip();
    if (!level || !ship) {
        // Nothing to go to: the departure is called off and the team stays aboard.
        engine::Log::Error("The away team has no level to go to.");
        m_isLocked = false;
        return;
    }
    // The mode, m_level and the floor are set before the level object is activated further down.
    // LevelRoot answers null until the first two are in place, so anything that wakes with the
    // level and asks for it would otherwise find none.
    SetMode(true);
    // From here CanGoToAwayTeam refuses, even after the team is back, so the same mission cannot
    // send out a second team.
    m_hasDoneAwayTeamThisMission = true;
    SetActive(m_cameraHierarchy, true);

    m_level = level;
    // Each level walks on its own floor; it is laid before the level's doors mark their obstacles.
    if (engine::NavMeshGeometry* floor = level->m_navMeshGeometry)
        if (engine::NavMeshSurface* surface =
                m_boardingNavMesh ? m_boardingNavMesh->GetComponent<engine::NavMeshSurface>() : nullptr;
            surface && surface->GetGeometry() != floor)
            surface->SetGeometry(floor);
    levelObject->SetActive(true);
    ship->GetGameObject().SetActive(false);
    SetActive(m_shipNavMesh, false);
    SetActive(m_boardingNavMesh, true);
    if (WalkCollider* walk = m_walkCollider.Get()) {
        walk->GetGameObject().SetActive(true);
        walk->SetCanWalk(true);
    }

    if (AreaManager* areas = AreaManager::Instance()) areas->DisableArea();
    ContextControl* control = ContextControl::Instance();
    if (control) {
        control->SetAwayTeamPathPreviews(true);
        // Space is out of sight while the team is away: its markers go; the team's bars stay.
        control->SetSpaceTagMarkersShown(false);
    }
    if (TopBarInfoQueue* topBar = TopBarInfoQueue::Instance()) topBar->SetAwayTeamModeSwitched();

    engine::Transform* muleSpawn = level->GetPackMuleSpawn();
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    if (m_packMuleTemplate && library) m_packMuleObject = library->Instantiate(*m_packMuleTemplate, &GetGameObject());
    // The mule is moved through its own component when it has one and by plain transform
    // otherwise. Without a spawn point it stays where it was created.
    if (engine::GameObject* mule = m_packMuleObject.Get(); mule && muleSpawn) {
        const engine::Vector3 at = muleSpawn->GetPosition();
        if (GearPackMule* pack = mule->GetComponent<GearPackMule>())
            pack->WarpToPosition(at.x, at.y, at.z);
        else
            mule->GetTransform().SetPosition(at);
    }

    const std::vector<engine::Handle<engine::Transform>>& starts = level->GetStartingPositions();
    engine::Transform* boardingParent = m_boardingNavMesh ? &m_boardingNavMesh->GetTransform() : &level->GetTransform();
    NavMeshArea* awayArea = m_walkCollider ? m_walkCollider->m_navMeshArea.Get() : nullptr;
    CrewSpawner* crew = Crew();
    // Counts team members, not crew, and follows the spawn order, not the order in which they
    // joined. If the second and fifth of the crew go, they take starting positions 0 and 1, and
    // their edge markers get the same numbers. Members beyond the end of the list are not warped.
    size_t j = 0;
    if (crew)
        for (const auto& handle : crew->GetSpawnedCrew()) {
            CharacterAvatar* member = handle.Get();
            if (!member || !Contains(m_crewToTake, member)) continue;
            // The seat is given up first, while the member still hangs under the ship, before he
            // is moved to the boarding mesh and its area.
            LeaveStationNow(*member);
            member->GetTransform().SetParent(boardingParent, true);
            CharacterMovementController* movement = member->GetMovementController();
            if (const engine::Transform* start = j < starts.size() ? starts[j].Get() : nullptr; start && movement)
                movement->WarpToPosition(start->GetPosition(), start->GetRotation());
            if (movement && awayArea) movement->SetNavMeshArea(awayArea);
            if (OnBoardTarget* target = member->GetSelfTarget()) target->SetGridSquare(nullptr);
            engine::GameObject* markerParent =
                m_edgeMarkerHierarchy ? &m_edgeMarkerHierarchy->GetGameObject() : nullptr;
            if (engine::GameObject* marker = m_awayTeamEdgeMarker && library
                                                 ? library->Instantiate(*m_awayTeamEdgeMarker, markerParent)
                                                 : nullptr) {
                if (auto* badge = marker->GetComponent<AwayTeamCharacterEdgeMarker>())
                    badge->SetUp(member, static_cast<int>(j));
                m_createdEdgeMarkers.emplace_back(marker);
            }
            ++j;
        }

    if (crew) crew->SpawnPanelsAwayTeam();
    if (control) {
        // Whoever stays aboard goes out of play with the ship; kept selected, a tap on the level's
        // floor would order him about from there.
        if (const CharacterAvatar* selected = control->GetCurrentlySelectedCrewCharacter();
            selected && !Contains(m_crewToTake, selected))
            control->DeselectActiveCharacter();
        control->SetReturnToStationsBarAllowed(false);
    }
    m_isOffShipMode = true;
    SetAllActive(m_hideInAwayTeam, false);
    SetAllActive(m_showInAwayTeam, true);
    // Released last, when the mode is already on, so that Update cannot gather a new team in
    // between.
    m_isLocked = false;
}

void AwayTeamManager::ReturnToShip() {
    if (!m_isAwayTeamMode) return;
    // Gives the reference below something to bind to when there is no return room. Then nobody
    // counts as an occupant, so those not in a launched pod are incapacitated and nobody boards.
    static const Team s_none;
    AwayTeamRoomArea* room = m_returnToShipArea.Get();
    const Team& occupants = room ? room->GetPlayerOccupants() : s_none;

    // Headless runs follow the away team home by this line.
    DebugLogWrapper::Log("[AWAY TEAM] The team returns to the ship, " + std::to_string(occupants.size()) +
                         " of them from " + (room ? room->GetGameObject().GetName() : std::string("nowhere")));
    // Left outside the return room is lost for good; a member in a launched pod is already away.
    for (const auto& handle : m_crewToTake) {
        CharacterAvatar* member = handle.Get();
        if (!member) continue;
        // Items are dropped while the mode is still on, so that LevelRoot still names the level
        // and they stay behind with it.
        if (CharacterInMissionController* controller = member->GetInMissionController()) controller->DropItem();
        if (Contains(occupants, member) || InLaunchedPod(*member)) continue;
        if (CharacterHealthState* health = member->GetHealthState()) health->InstantIncapacitate(true);
    }
    // Those killed above may have left the list; what remains goes aboard.
    const Team boarding(occupants.begin(), occupants.end());

    SetMode(false);
    SetActive(m_cameraHierarchy, false);
    ContextControl* control = ContextControl::Instance();
    if (control) control->DeselectActiveCharacter();

    ShipSystems* ship = PlayerShip();
    // The place in the boarding list is handed to the embark instruction as the member's number.
    // The ship is still inactive here, as SwitchOver left it, and is switched on further down once
    // the members hang beneath it.
    for (size_t i = 0; i < boarding.size(); ++i) {
        CharacterAvatar* member = boarding[i].Get();
        if (!member || !ship) continue;
        member->GetGameObject().SetActive(false);
        member->GetTransform().SetParent(&ship->GetTransform(), true);
        member->GetGameObject().SetActive(true);
        InstructionRunner* runner = member->GetInstructionRunner();
        if (!runner) continue;
        // Orders left over from the level are wiped first. The embark order is then queued before
        // the one for a seat, and a member for whom no vacant seat is found gets the embark order
        // alone.
        runner->TotalBreakingReset();
        runner->QueueAction(std::make_shared<CharacterInstructionEmbarkShip>(member, static_cast<int>(i), false, ship),
                            true);
        const ShipStations* stations = ship->GetShipStations();
        const CrewMemberData* data = member->GetCrewMemberData();
        Station* seat = stations && data ? stations->TryFindVacantStationForCrewMember(*data, true) : nullptr;
        if (const InteractiveItem::InteractionOption* option = seat ? seat->GetInteraction(member) : nullptr)
            runner->QueueAction(
                std::make_shared<CharacterInstructionInteractWithItem>(member, seat->CreateContract(member, *option)),
                false);
    }
    CrewSpawner* crew = Crew();
    if (crew)
        for (const auto& handle : crew->GetSpawnedCrew()) {
            CharacterAvatar* member = handle.Get();
            if (!member || Contains(m_crewToTake, member)) continue;
            // Those who stayed aboard are put back to work where they were. The station is read
            // before the member leaves it, because the way back needs it afterwards; members at no
            // station are left alone.
            Station* station = member->GetCurrentStation();
            if (!station) continue;
            LeaveStationNow(*member);
            ClearRoomAreas(*member);
            WarpToAndInteractWithStation(*member, *station);
        }

    for (const auto& marker : m_createdEdgeMarkers)
        if (marker) engine::Runtime::Current().Destroy(marker.Get());
    m_createdEdgeMarkers.clear();

    LandableStation* station = m_currentLandableStation.Get();
    if (station && station->IsMarkedForDestroyByAwayTeam()) StartRoutine(ForceTakeOffAndExplode(boarding));

    if (ship) ship->GetGameObject().SetActive(true);
    // The level is switched off before m_level is cleared, since the handle is the way to reach it
    // here. GetLevel therefore still answers while the level's objects shut down.
    if (AwayTeamLevel* level = m_level.Get()) level->GetGameObject().SetActive(false);
    SetActive(m_shipNavMesh, true);
    SetActive(m_boardingNavMesh, false);
    m_level = nullptr;

    if (AreaManager* areas = AreaManager::Instance()) areas->ReEnableArea();
    if (control) {
        control->DeselectActiveCharacter();
        control->SetAwayTeamPathPreviews(false);
        control->SetSpaceTagMarkersShown(true);
        control->SetReturnToStationsBarAllowed(true);
    }
    if (crew) crew->SpawnPanelsNormal();
    if (TopBarInfoQueue* topBar = TopBarInfoQueue::Instance()) topBar->SetAwayTeamModeSwitched();
    if (engine::GameObject* mule = m_packMuleObject.Get()) engine::Runtime::Current().Destroy(mule);
    m_packMuleObject = nullptr;
    EndCutscenePause();
    SetAllActive(m_hideInAwayTeam, true);
    SetAllActive(m_showInAwayTeam, false);
}

void AwayTeamManager::WarpToAndInteractWithStation(CharacterAvatar& member, Station& station) {
    CharacterMovementController* movement = member.GetMovementController();
    // The warp and the order are independent. A station without a start position still gets its
    // order, given from where the member stands, and a station offering him no interaction only
    // has him moved there.
    if (const InteractionPosition* start = station.GetInteractionStartPosition(); start && movement) {
        const engine::Vector3 world = start->GetPosition() + start->GetOffsetPosition();
        movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(world), engine::Quaternion::Identity);
    }
    if (const InteractiveItem::InteractionOption* option = station.GetInteraction(&member))
        if (CharacterInMissionController* controller = member.GetInMissionController())
            controller->GiveInteractionOrder(station.CreateContract(&member, *option));
}

// Somebody flies the ship off a station about to blow: the pilot seat goes to a captain when one
// is well, else to the first healthy returner.
engine::Routine AwayTeamManager::ForceTakeOffAndExplode(std::vector<engine::Handle<CharacterAvatar>> occupants) {
    // The list is taken by value because a coroutine outlives its caller's locals; a reference to
    // the boarding list would dangle after the wait. The raw pointers fetched here are used up
    // before the wait for the same reason.
    ShipSystems* ship = PlayerShip();
    ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    Station* pilot = stations ? stations->GetPilotStation() : nullptr;
    CrewSpawner* crew = Crew();
    // Fixed once at the start, so the choices below rest on the seat as it was before anyone was
    // sent there. When it was already taken, nobody is ordered to it on purpose.
    const bool pilotEmpty = pilot && !pilot->GetOccupiedBy();
    bool captainAvailable = false;
    // The captain is looked for among the whole crew, also those who stayed aboard. Finding one
    // there keeps the returners from being forced into the pilot seat, and the search at the end
    // fetches him.
    if (pilotEmpty && crew)
        for (const auto& h : crew->GetSpawnedCrew())
            if (h && IsHealthy(*h) && HasPrimaryRole(*h, c_captainRole)) captainAvailable = true;
    bool sentToPilot = false;
    size_t placed = 0;
    for (const auto& handle : occupants) {
        CharacterAvatar* member = handle.Get();
        if (!member || !IsHealthy(*member) || !ship) continue;
        CharacterMovementController* movement = member->GetMovementController();
        if (movement) movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
        const CrewMemberData* data = member->GetCrewMemberData();
        Station* target = stations && data ? stations->TryFindVacantStationForCrewMember(*data, true) : nullptr;
        // Overrides the seat just found. With no healthy captain and the pilot seat empty, the
        // first healthy returner becomes pilot even if a seat of his own was vacant; the second
        // keeps the seat found for him.
        if (pilotEmpty && !captainAvailable && !sentToPilot) target = pilot;
        if (target) {
            CancelAll(*member);
            ClearRoomAreas(*member);
            WarpToAndInteractWithStation(*member, *target);
            if (pilotEmpty && ((!captainAvailable && target == pilot) ||
                               (captainAvailable && HasPrimaryRole(*member, c_captainRole))))
                sentToPilot = true;
            continue;
        }
        const auto& embarkStarts = ship->GetAwayTeamEmbarkStartTransforms();
        // Members without a seat are spread over the embark points in turn, and only they are
        // counted. With three points, five such members take 0, 1, 2, 0, 1. The emptiness test
        // comes first, as a remainder by zero is undefined.
        if (!embarkStarts.empty() && movement)
            if (const engine::Transform* at = embarkStarts[placed % embarkStarts.size()].Get())
                movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(at->GetPosition()), at->GetRotation());
        if (movement) movement->UnlockMovementToDefault(false);
        ++placed;
    }
    // Reached when no returner was sent to fly. The first fitting crew member, the captain if
    // there is one, is pulled out of his present station with his orders and room areas cleared,
    // and the loop stops after him.
    if (pilotEmpty && !sentToPilot && crew)
        for (const auto& h : crew->GetSpawnedCrew()) {
            CharacterAvatar* member = h.Get();
            if (!member || !IsHealthy(*member) || (captainAvailable && !HasPrimaryRole(*member, c_captainRole)))
                continue;
            LeaveStationNow(*member);
            CancelAll(*member);
            ClearRoomAreas(*member);
            WarpToAndInteractWithStation(*member, *pilot);
            break;
        }
    if (auto* motion = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr)
        motion->StartTakeOff();
    co_await engine::WaitSeconds(c_explodeAfterTakeOffSeconds);
    LandableStation* station = m_currentLandableStation.Get();
    if (auto* blast = station ? station->GetGameObject().GetComponent<ResearchStationExplosion>() : nullptr)
        blast->PerformAction();
}

void AwayTeamManager::RegisterAlarm(AwayTeamAlarm* alarm) {
    // Null and repeated alarms are ignored, so an alarm stands in the list once however often it
    // registers, and a single unregister takes it out.
    if (!alarm ||
        std::any_of(m_activeAlarms.begin(), m_activeAlarms.end(), [&](const auto& h) { return h.Get() == alarm; }))
        return;
    m_activeAlarms.emplace_back(alarm);
}

void AwayTeamManager::UnregisterAlarm(AwayTeamAlarm* alarm) {
    std::erase_if(m_activeAlarms, [&](const auto& h) { return !h.Get() || h.Get() == alarm; });
}
