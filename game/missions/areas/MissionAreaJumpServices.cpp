/*
 * Answers flight's questions about areas and gates from the mission's own objects, and carries out
 * its jumps. Flight passes areas as opaque keys, which are turned back into AreaData here, and
 * gates as JumpGate objects, whose waypoint on the same object holds target, state and lock. The
 * shown methods keep nothing between calls: they look up the managers afresh, and a lookup with a
 * missing link gives null, false or an empty value. The class also picks the jump music, handles
 * hazard warnings and awards the escape achievement.
 */
#include "game/missions/areas/MissionAreaJumpServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/MissionDataAnswers.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/hazards/HazardousArea.h"
#include "game/missions/hazards/UnstableWormholeAreaController.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ExactComponent.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionAreaJumpServices);

namespace {

// Areas pass through flight as opaque keys; the mission's own are its AreaData.
AreaData* Area(HyperspaceArea area) { return const_cast<AreaData*>(static_cast<const AreaData*>(area)); }

}  // namespace

// Every gate asks several times every tick: the record and the home area are found by their exact
// (final) types.
HyperspaceWaypoint* MissionAreaJumpServices::Record(const JumpGate& gate) {
    // Null for a gate that has no waypoint beside it; the callers treat that as a gate the mission
    // has no say over.
    return ExactComponent<HyperspaceWaypoint>(gate.GetGameObject());
}

HyperspaceArea MissionAreaJumpServices::GetCurrentArea() const {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

HyperspaceArea MissionAreaJumpServices::GetTargetArea(const JumpGate& gate) const {
    const HyperspaceWaypoint* record = Record(gate);
    return record ? record->GetTargetArea() : nullptr;
}

HyperspaceArea MissionAreaJumpServices::GetHomeArea(const JumpGate& gate) const {
    // Searches upwards from the gate, so this is the area the gate stands in, whether or not that
    // area is the current one.
    const AreaInformation* home = ExactComponentInParent<AreaInformation>(gate.GetGameObject());
    return home ? home->GetAreaData() : nullptr;
}

std::optional<bool> MissionAreaJumpServices::IsGateOpenInMission(const JumpGate& gate) const {
    const HyperspaceWaypoint* record = Record(gate);
    // No value means that the mission says nothing about this gate, which differs from false, a
    // gate the mission keeps Disabled.
    if (!record) return std::nullopt;
    return record->GetState() == HyperspaceWaypoint::State::Available;
}

bool MissionAreaJumpServices::IsGateLockedInMission(const JumpGate& gate) const {
    const HyperspaceWaypoint* record = Record(gate);
    // The lock is reported apart from the open state, so a gate can be open in the mission and
    // still be locked. Without a record it counts as unlocked.
    return record && record->IsTemporarilyLocked();
}

bool MissionAreaJumpServices::IsHiddenArea(HyperspaceArea area) const { return area && Area(area)->IsHiddenArea(); }

std::optional<engine::Vector2> MissionAreaJumpServices::GetMapPosition(HyperspaceArea area) const {
    // Any vector could be a real map position, so a missing area is told by an empty optional.
    if (!area) return std::nullopt;
    return Area(area)->GetMapPosition();
}

std::string MissionAreaJumpServices::GetAreaName(HyperspaceArea area) const {
    return area ? Area(area)->GetFullNameFormattedTwoLine() : std::string();
}

JumpGate* MissionAreaJumpServices::FindGate(HyperspaceArea in, HyperspaceArea to) const {
    const AreaManager* areas = AreaManager::Instance();
    // Only `in` has to be loaded. `to` is just matched against the targets of that area's gates,
    // so a gate towards an unloaded area is found as well.
    const AreaInformation* info = areas && in ? areas->GetAreaInformation(Area(in)) : nullptr;
    HyperspaceWaypoint* record = info && to ? info->FindWaypoint(Area(to)) : nullptr;
    return record ? record->GetGameObject().GetComponent<JumpGate>() : nullptr;
}

bool MissionAreaJumpServices::IsAreaLoaded(HyperspaceArea area) const {
    const AreaManager* areas = AreaManager::Instance();
    // A loaded area counts even while it is hidden, because the manager finds its information
    // either way.
    return areas && area && areas->GetAreaInformation(Area(area)) != nullptr;
}

void MissionAreaJumpServices::SetPlaceInformation(HyperspaceArea area) {
    if (AreaManager* areas = AreaManager::Instance(); areas && area) areas->SetPlaceInformation(Area(area));
}

void MissionAreaJumpServices::JumpToArea(HyperspaceArea area) {
    // A null area is dropped here and never reaches the manager.
    if (AreaManager* areas = AreaManager::Instance(); areas && area) areas->JumpToArea(Area(area));
}

std::vector<engine::Vector3> MissionAreaJumpServices::GetCentralPoints(HyperspaceArea area) const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas && area ? areas->GetAreaInformation(Area(area)) : nullptr;
    return info ? info->GetCentralPoint() : std::vector<engine::Vector3>{};
}

engine::Transform* MissionAreaJumpServices::GetCurrentSpawningHierarchy(bool permanent) const {
    const AreaManager* areas = AreaManager::Instance();
    engine::GameObject* hierarchy = areas ? areas->GetCurrentSpawningHierarchy(permanent) : nullptr;
    return hierarchy ? &hierarchy->GetTransform() : nullptr;
}

HyperspaceArea MissionAreaJumpServices::GetObjectiveTargetArea() const {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives ? objectives->GetTargetArea() : nullptr;
}

HyperspaceArea MissionAreaJumpServices::GetSafestRouteNext(HyperspaceArea from, HyperspaceArea to) const {
    const AreaManager* areas = AreaManager::Instance();
    int jumps = 0;
    // The manager also reports the number of jumps, which is not passed on. What returns is the
    // next area to enter, or null when there is no route.
    return areas && from && to ? areas->GetSafestRoute(Area(from), Area(to), jumps) : nullptr;
}

HyperspaceArea MissionAreaJumpServices::GetFastestRouteNext(HyperspaceArea from, HyperspaceArea to) const {
    const AreaManager* areas = AreaManager::Instance();
    int jumps = 0;
    // For the route S, P, M, T this gives P. When both ends are the same area, it gives that area.
    return areas && from && to ? areas->GetFastestRoute(Area(from), Area(to), jumps) : nullptr;
}

bool MissionAreaJumpServices::HasReturnToBaseObjective() const {
    return MissionDataAnswers::MissionHasReturnToBaseObjective();
}

bool MissionAreaJumpServices::IsCommsStationManned() const {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    const Station* comms = stations ? stations->GetCommsStation() : nullptr;
    // A break anywhere in the chain from the hub to the station reads as unmanned.
    return comms && comms->GetOccupiedBy() != nullptr;
}

void MissionAreaJumpServices::OnJumpedAwayFromEnemies() {
    // Escaping is jumping while an enemy still gives chase (not one already drawing off).
    const TargetManager* targets = TargetManager::Instance();
    // Without the achievement system there is nothing to award, so the targets are not searched.
    if (!targets || !AchievementSystem::Instance()) return;
    for (const TargetIdentifier* enemy : targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) {
        // Skips enemies that are gone, inactive or already fleeing; none of these counts as giving
        // chase.
        if (!enemy || !enemy->GetGameObject().IsActiveInHierarchy() || enemy->IsFleeingMidDistance()) continue;
        if (AchievementSystem::Achievement* achievement = AchievementSystem::GetAchievement("EscapeArtist"))
            AchievementSystem::AwardAchievement(achievement);
        // One pursuer is enough, so the search ends here and a jump asks for the award at most
        // once.
        return;
    }
}

// Picks one cue by falling priority: an objective in progress in the target area, then the area's
// music type, then its hazard rating. A Mysterious area that is also Hazardous therefore gets the
// Mysterious cue.
void MissionAreaJumpServices::TriggerHyperjumpMusic(HyperspaceArea target) {
    using Music = MissionMusicServices::HyperjumpMusic;
    const AreaData* area = Area(target);
    MissionMusicServices& music = MissionMusicServices::Get();
    // Towards an area some objective in progress is about: the action cue.
    if (const ObjectiveManager* objectives = ObjectiveManager::Instance();
        area && objectives && objectives->DoAnyOutwardsMissionObjectivesRemain())
        for (const auto& objective : objectives->GetAllObjectives())
            if (objective && objective->GetCurrentObjectiveState() == MissionObjectiveState::InProgress &&
                objective->GetAssociatedArea() == area)
                return music.TriggerHyperjumpMusic(Music::Action);
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas && area ? areas->GetAreaInformation(area) : nullptr;
    // The loaded area's own hint goes before the one in its data. With no area at all, Human is
    // assumed.
    const AreaData::AreaMusicTypeHint hint =
        info ? info->GetMusicTypeHint() : (area ? area->GetMusicTypeHint() : AreaData::AreaMusicTypeHint::Human);
    switch (hint) {
        case AreaData::AreaMusicTypeHint::Mysterious:
            return music.TriggerHyperjumpMusic(Music::Mysterious);
        case AreaData::AreaMusicTypeHint::Alien:
            return music.TriggerHyperjumpMusic(Music::Alien);
        // Human has no cue of its own and leaves the choice to the hazard rating below.
        case AreaData::AreaMusicTypeHint::Human:
            break;
    }
    // Reached without an area as well, in which case the cue is Standard.
    switch (area ? area->GetHazardousInformation() : AreaData::AreaMusicTypeHazardous::Standard) {
        case AreaData::AreaMusicTypeHazardous::Safe:
            return music.TriggerHyperjumpMusic(Music::Good);
        case AreaData::AreaMusicTypeHazardous::Hazardous:
            return music.TriggerHyperjumpMusic(Music::Hazardous);
        case AreaData::AreaMusicTypeHazardous::Standard:
            return music.TriggerHyperjumpMusic(Music::Standard);
    }
}

namespace {

// The hazard belongs to the loaded instance of an area, so an area that is null or not loaded has
// none here.
HazardousArea* HazardOf(HyperspaceArea area) {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* info = areas && area ? areas->GetAreaInformation(Area(area)) : nullptr;
    engine::GameObject* hazard = info ? info->GetHazardousArea() : nullptr;
    return hazard ? hazard->GetComponent<HazardousArea>() : nullptr;
}

}  // namespace

bool MissionAreaJumpServices::ShouldShowHazardWarning(HyperspaceArea area) const {
    // Rules out a null area too, which the dereference at the end of this method relies on.
    if (!HazardOf(area)) return false;
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    const SaveData* data = campaign ? campaign->GetData() : nullptr;
    // Without save data nothing can tell that the warning was shown before, so the answer is to
    // show it.
    return !data || !data->HasShownHazardousWarning(Area(area)->GetIdentifierName());
}

void MissionAreaJumpServices::ShowHazardWarning(HyperspaceArea area) {
    if (HazardousArea* hazard = HazardOf(area)) hazard->ShowWarningPopup();
}

void MissionAreaJumpServices::SetUpWormholeTimer(engine::GameObject& timer, HyperspaceArea finalArea) {
    // A timer object without the controller is left as it is; the final area is handed on even
    // when it is null.
    if (auto* controller = timer.GetComponent<UnstableWormholeAreaController>()) controller->SetUp(Area(finalArea));
}
