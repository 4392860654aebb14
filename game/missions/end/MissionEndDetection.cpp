/*
 * Polls the ship and crew each frame and, on the first unpaused frame where either ends the
 * mission, starts one routine that carries the end through to the scene change. That routine
 * counts a timer that can be blocked or paused, then builds the record from the mission,
 * objective, save and crew state as it stands after the wait. Alongside this, area-entry events
 * keep a map of where members off the ship were left, which the crew facts read for areas and jump
 * distances. The ship and most managers are looked up at each use and may be null.
 */
#include "game/missions/end/MissionEndDetection.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/equipment/CharacterCarriedItem.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/MissionCampaignServices.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionEndDetection);

namespace {

// A missing ship and a system of another type both give null, so callers have one pointer to test.
ShipNavigationSystem* NavigationOf(const ShipSystems* ship) {
    return ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
}
PlayerShipMotionControl* FlightOf(const ShipSystems* ship) {
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}
ShipSystemHealthReactor* ReactorOf(const ShipSystems* ship) {
    ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    return reactor ? reactor->GetHealthStatus() : nullptr;
}

bool IsLandedAtEnd(const ShipSystems* ship) {
    const PlayerShipMotionControl* flight = FlightOf(ship);
    const ShipNavigationSystem* navigation = NavigationOf(ship);
    // The landing place is trusted only in the Landed state; a missing flight control or
    // navigation counts as not landed.
    if (!flight || !navigation || flight->GetCurrentState() != CurrentShipState::Landed) return false;
    const ShipLandingPlace* place = navigation->GetLandedAt();
    return place && place->m_isMissionEnd;
}

bool SameArea(const AreaData* a, const AreaData* b) {
    // Two null areas match, one null never does; distinct objects match by name.
    if (a == b) return true;
    return a && b && a->GetName() == b->GetName();
}

// A rescued member who is a passenger of this mission (a pod's survivor, a rescue's missing crew
// member carried aboard) has a record the mission scene owns: the home base gets a copy instead.
void KeepRescuedRecord(MissionEndRecord& record) {
    const CrewMemberData* rescued = record.m_rescuedCrewMember;
    if (!rescued) return;
    // The search is by address, so only the save's own object counts as kept. With no campaign
    // save there is nothing to match and the record is copied.
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (SaveData* save = campaign ? campaign->GetData() : nullptr)
        for (const auto& kept : save->GetRescuableList())
            if (kept.get() == rescued) return;
    // The shared copy stays at one address however the record is moved or copied, so the plain
    // pointer set next remains valid as long as some record holds the copy.
    record.m_rescuedCrewMemberCopy = std::make_shared<CrewMemberData>(*rescued);
    record.m_rescuedCrewMember = record.m_rescuedCrewMemberCopy.get();
}

}  // namespace

ShipSystems* MissionEndDetection::GetShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

void MissionEndDetection::OnEnable() {
    MissionEndLandingServices::Provide(this);
    // Crew left behind in space are looked for where the ship left them.
    if (AreaManager* areas = AreaManager::Instance(); areas && !m_areaManager) {
        // The handle test in the condition keeps a second enable from subscribing twice. The
        // current area is noted here because the event reports only later entries.
        m_areaManager = areas;
        m_shipArea = areas->GetCurrentArea();
        m_enterAreaSubscription = areas->OnEnterArea.Subscribe([this](AreaData* area) { OnEnterArea(area); });
    }
}

// The area subscription stays in place while disabled, so members left behind are still recorded;
// OnDestroy ends it.
void MissionEndDetection::OnDisable() { MissionEndLandingServices::Withdraw(this); }

void MissionEndDetection::OnDestroy() {
    // The subscribed lambda captures this object, so it must not outlive it. The handle is checked
    // first because the manager may already be gone.
    if (AreaManager* areas = m_areaManager.Get()) areas->OnEnterArea.Unsubscribe(m_enterAreaSubscription);
    m_areaManager = nullptr;
}

void MissionEndDetection::SetLostToBlackHole() {
    m_lostToBlackHole = true;
    AchievementSystem::AwardAchievement(AchievementSystem::GetAchievement(c_blackHoleAchievement));
}

// Only raises a flag: the next Update acts on it, and a pause still holds the end back.
void MissionEndDetection::EndMissionNow() { m_endEarly = true; }

bool MissionEndDetection::IsLandedAtMissionEndStation() const {
    const ShipSystems* ship = GetShip();
    const ShipNavigationSystem* navigation = NavigationOf(ship);
    return navigation && navigation->HasEverTakenOff() && IsLandedAtEnd(ship);
}

bool MissionEndDetection::IsShipEndConditionMet() const {
    // Tested before anything about the ship, so an explicit end works with no ship and before the
    // first take-off.
    if (m_endEarly) return true;
    const ShipSystems* ship = GetShip();
    const ShipNavigationSystem* navigation = NavigationOf(ship);
    // Before the first take-off the ship sits at its start: nothing it does ends the mission.
    if (!navigation || !navigation->HasEverTakenOff()) return false;
    if (IsLandedAtEnd(ship)) return true;
    // Reached only after a take-off, so neither a destroyed reactor nor the black hole flag ends
    // the mission while the ship is still at its start.
    const ShipSystemHealthReactor* reactor = ReactorOf(ship);
    return (reactor && reactor->IsDestroyed()) || m_lostToBlackHole;
}

bool MissionEndDetection::IsCrewEndConditionMet() const {
    const ContextControl* hub = ContextControl::Instance();
    if (hub && hub->IsCinematicMode()) return false;
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!spawner) return false;
    for (const auto& handle : spawner->GetSpawnedCrew()) {
        const CharacterAvatar* member = handle.Get();
        if (!member) continue;
        const CharacterMovementController* movement = member->GetMovementController();
        // Members adrift or in a pod are not counted, so they can't keep the mission going. With
        // two down aboard and a third in Normal state floating outside, the crew condition is met.
        const bool counted = movement && (movement->IsOnBoardShip() ||
                                          movement->GetCurrentMovementMode() ==
                                              CharacterMovementController::MovementMode::ExternalLandableStation);
        if (!counted) continue;
        const CharacterHealthState* health = member->GetHealthState();
        if (health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal) return false;
    }
    // Also reached when nobody is counted at all, including an empty crew list.
    return true;
}

void MissionEndDetection::Update() {
    // DoEnd sets this flag and nothing here clears it, which keeps later frames from starting a
    // second end.
    if (m_isEnding) return;
    if (!IsShipEndConditionMet() && !IsCrewEndConditionMet()) return;
    // Paused: looked at again each frame, started once the pause is cleared.
    if (m_pause) return;
    StartRoutine(DoEnd());
}

void MissionEndDetection::StepEndTimer(float deltaTime) {
    // A block restarts the wait, a pause only holds it: 2 s into a 3 s wait, a block costs the
    // full 3 s again once lifted, while a pause leaves 1 s to run.
    if (m_isBlocked)
        m_endTimer = 0.0f;
    else if (!m_pause)
        m_endTimer += deltaTime;
    // A reactor going critical blows within the wait, so the end shows the ship lost.
    ShipSystemHealthReactor* reactor = ReactorOf(GetShip());
    // Past half the wait means after 1.5 s of the normal 3 s, or 7.5 s of the black hole's 15 s. A
    // blocked timer is back at zero, so the countdown is not skipped during a block.
    if (reactor && reactor->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Critical &&
        m_endTimer > m_endDelay * 0.5f)
        reactor->SkipCountdown();
}

engine::Routine MissionEndDetection::DoEnd() {
    m_isEnding = true;
    MissionMusicServices::Get().HoldMusicSelection(true);
    ShipSystems* ship = GetShip();
    if (ShipCCTVCameras* cameras = ship ? ship->GetCCTV() : nullptr) {
        cameras->SetManuallyEnabled(false, 0);
        cameras->SetLocked(true);
    }
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetShouldShowUIOverlays(false);
        hub->SetHideUI(true);  // never released: the scene is left
    }
    // Timer and delay are set before the event fires, so a listener reading them sees this end's
    // values. The delay is chosen once: a black hole reported during the wait doesn't lengthen it.
    m_endTimer = 0.0f;
    m_endDelay = m_lostToBlackHole ? c_blackHoleEndDelay : c_endDelay;
    OnMissionEnding.Invoke();

    StepEndTimer(0.0f);
    // A pause or block keeps this loop running for as long as it lasts, since the timer then can't
    // reach the delay.
    while (m_endTimer < m_endDelay) {
        co_await engine::NextFrame();
        StepEndTimer(static_cast<float>(engine::Time::DeltaTime()));
    }

    MissionMusicServices::Get().EndMusicSelection();
    // Built after the wait on purpose of timing: a reactor that blows or a member who goes down
    // during it is in the record.
    MissionEndRecord record = BuildRecord();
    // Completed objectives alone don't log as won; the ship must also have ended landed at a
    // mission end.
    DebugLogWrapper::Log(std::string(c_endLog) +
                             (record.m_missionComplete && !record.m_shipDestroyed ? "won" : "lost") + ", xp " +
                             std::to_string(record.m_xpGained) + ", dead " + std::to_string(record.m_deadCrew.size()) +
                             ", missing " + std::to_string(record.m_missingCrew.size()),
                         this);
    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    // The hand-over owns the record from here: a slow scene change loses none of it.
    std::function<void()> handOver = MissionCampaignServices::Get().MakeDebriefHandOver(std::move(record));
    if (GameSceneLoader* loader = GameSceneLoader::Instance())
        loader->LoadToScene(MissionManager::c_baseScene, std::move(handOver));
    else
        engine::Log::Error("Mission ended with no scene loader to take the ship home");
}

// Changes nothing in the detector, so it can be called before the end too. A manager that is
// missing leaves its fields at the record's defaults.
MissionEndRecord MissionEndDetection::BuildRecord() const {
    MissionEndRecord record;
    const bool landedAtEnd = IsLandedAtEnd(GetShip());
    const MissionManager* mission = MissionManager::Instance();
    if (mission) {
        record.m_missionData = mission->GetCurrentMission();
        record.m_campaignData = mission->GetCampaignData();
        record.m_seed = mission->GetCurrentSeed();
    }
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    // Needs m_campaignData, so it must follow the mission block above.
    if (const SaveData* save = campaign ? campaign->GetData() : nullptr)
        record.m_timesMissionCompleted = save->GetTimesCompleted(record.m_campaignData);
    if (const ObjectiveManager* objectives = ObjectiveManager::Instance()) {
        record.m_missionComplete = objectives->IsComplete();
        record.m_xpGained = objectives->GetCurrentXP();
        record.m_optionalCompletions = objectives->GetOptionalCompletions(landedAtEnd);
        record.m_rescuedCrewMember = objectives->GetRescuedCrewMember(landedAtEnd);
        // Must come after the rescued member is set, as it may redirect that pointer to a copy.
        KeepRescuedRecord(record);
        record.m_champion = objectives->GetChampion();
        record.m_championWasDefeated = objectives->GetChampionWasDefeated();
    }
    // True for every end away from a mission-end landing, so an intact ship whose crew is down, or
    // one ended early in flight, is marked too.
    record.m_shipDestroyed = !landedAtEnd;
    CrewEndSorting sorted = SortCrewAtMissionEnd(GatherCrewFacts());
    record.m_deadCrew = std::move(sorted.m_deadCrew);
    record.m_missingCrew = std::move(sorted.m_missingCrew);
    record.m_missingCrewBase = std::move(sorted.m_missingCrewBase);
    return record;
}

std::vector<CrewEndFacts> MissionEndDetection::GatherCrewFacts() const {
    std::vector<CrewEndFacts> facts;
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!spawner) return facts;
    const MissionManager* mission = MissionManager::Instance();
    const MissionData* data = mission ? mission->GetCurrentMission() : nullptr;
    const AreaData* startArea = data ? data->GetStartArea() : nullptr;
    // The handle is empty if no area manager existed when this was enabled; the current instance
    // then stands in.
    const AreaManager* areas = m_areaManager.Get() ? m_areaManager.Get() : AreaManager::Instance();
    for (const auto& handle : spawner->GetSpawnedCrew()) {
        const CharacterAvatar* member = handle.Get();
        // The sorted lists are keyed by crew data, so a member without any can't be entered.
        if (!member || !member->GetCrewMemberData()) continue;
        CrewEndFacts f;
        f.m_data = member->GetCrewMemberData();
        const CharacterMovementController* movement = member->GetMovementController();
        f.m_onBoardShip = movement && movement->IsOnBoardShip();
        f.m_atLandableStation = movement && movement->GetCurrentMovementMode() ==
                                                CharacterMovementController::MovementMode::ExternalLandableStation;
        f.m_inEscapePod =
            movement && movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::EscapePod;
        f.m_wearsSpaceSuit = CharacterCarriedItem::Carries(*member, CarryableItem::CarryableItemCategory::SpaceSuit);
        // The cast goes by number, so the two enums must keep their values in step. A member with
        // no health state keeps the default.
        if (const CharacterHealthState* health = member->GetHealthState())
            f.m_health = static_cast<CrewEndHealth>(health->GetCurrentState());
        AreaData* area = GetAreaOf(*member);
        // With no start area known everyone counts as being in it; with one known, a member whose
        // area is null does not.
        f.m_inStartArea = !startArea || SameArea(area, startArea);
        if (areas && startArea && area) f.m_jumpsFromStart = areas->GetJumpDistance(startArea, area);
        const auto* pod = dynamic_cast<const EscapePodStation*>(member->GetCurrentStation());
        f.m_podUnretrievable = pod && pod->IsUnretrievable();
        // The chance is left as a function so the sorting can supply the hop count. It captures
        // the pod's bare pointer, possibly null, so facts must be used while the pod exists;
        // BuildRecord sorts them at once.
        f.m_recoveryChanceAtHops = [pod](int32_t hops) {
            return MissionCampaignServices::Get().GetEscapePodRecoveryChance(pod, hops);
        };
        facts.push_back(std::move(f));
    }
    return facts;
}

// m_shipArea still names the area being left until the last line, so that assignment must stay
// last. For a ship going A, B, C, a member left in A is stored with A on entering B, and the
// contains test keeps A on entering C.
void MissionEndDetection::OnEnterArea(AreaData* area) {
    // Whoever is off the ship as it arrives somewhere new stayed in the area it left.
    if (const ContextControl* hub = ContextControl::Instance())
        if (const CrewSpawner* spawner = hub->GetCrewSpawner())
            for (const auto& handle : spawner->GetSpawnedCrew()) {
                const CharacterAvatar* member = handle.Get();
                if (!member) continue;
                const CharacterMovementController* movement = member->GetMovementController();
                if (movement && movement->IsOnBoardShip())
                    m_leftInArea.erase(member);
                else if (!m_leftInArea.contains(member))
                    m_leftInArea[member] = m_shipArea;
            }
    m_shipArea = area;
}

AreaData* MissionEndDetection::GetAreaOf(const CharacterAvatar& member) const {
    const CharacterMovementController* movement = member.GetMovementController();
    // A member picked up again keeps an old map entry until the next area entry, so being aboard
    // is tested before the map is read.
    if (movement && !movement->IsOnBoardShip())
        if (auto it = m_leftInArea.find(&member); it != m_leftInArea.end()) return it->second;
    if (const AreaManager* areas = m_areaManager.Get()) return areas->GetCurrentArea();
    return m_shipArea;
}
