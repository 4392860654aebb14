/*
 * Holds the tutorial until the game reaches a wanted state, such as a reactor setting, an area, a
 * flight state, a take-off or a tractor beam action. Steps with prompts register them and push
 * their feature mask in DoBegin, Run polls the game afresh on each call, and DoFinish pops the
 * mask and clears the requests. When something needed is absent, a step either keeps waiting or
 * goes through SkipMissing, and the choice differs from step to step. Two steps can also send the
 * playlist back to an earlier step when the player leaves the crew member or seat they need.
 */
#include "game/missions/tutorial/TutorialWaitInstructions.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"
#include "game/missions/tutorial/TutorialPlaylist.h"
#include "game/missions/tutorial/TutorialWorld.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"

// TutorialInstructionMaskedWait has no entry here: in this code it serves as the base whose
// VisitFields other waits call.
VX_REGISTER_COMPONENT(TutorialInstructionWaitReactorBalanceChange);
VX_REGISTER_COMPONENT(TutorialInstructionWaitDuration);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForAreaAndTagged);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForHyperspaceAvailable);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForHyperspaceCharged);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForLaunchComplete);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForNoEnemies);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForObjective);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForReturnJourney);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForTakeOff);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForTractorActivate);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForTractorBeamAlignment);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForTractorBeamComplete);
VX_REGISTER_COMPONENT(TutorialInstructionWaitForWaypointCancel);

namespace {

using Result = InstructionBaseRunResult;

Result FinishedWhen(bool done) { return done ? Result::IsFinished : Result::IsStillRunning; }

// Null means either no player ship or a ship without a beam. Callers treat that differently: the
// activation step keeps going, while the alignment and completion steps use SkipMissing.
TractorBeam* Beam() {
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    return ship ? ship->GetTractorBeam() : nullptr;
}

// Null covers both no navigation system and nothing tagged, so callers cannot tell the two apart.
NavigationObject* Tagged() {
    const ShipNavigationSystem* navigation = TutorialWorld::Navigation();
    return navigation ? navigation->GetCurrentlyTaggedNavigationOption() : nullptr;
}

// Per-prompt arrows: entry i names the targets of prompt i.
std::function<void(size_t, TopBarRequest&)> PerPromptArrows(const std::vector<std::string>& hints) {
    // The list is captured by reference, not copied, so it must outlive the returned function. The
    // callers pass a member of the step, never a temporary. Prompts beyond the end of the list get
    // no arrows.
    return [&hints](size_t i, TopBarRequest& request) {
        if (i < hints.size()) TutorialInstructionBase::AddPointerHints(request, hints[i]);
    };
}

}  // namespace

// --- Reactor balance ---

void TutorialInstructionWaitReactorBalanceChange::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_systemIndex", m_systemIndex);
    engine::Field(v, "m_targetValue", m_targetValue);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_pointerHints", m_pointerHints);
    engine::Field(v, "m_windBackTo", m_windBackTo);
    engine::Field(v, "m_playlist", m_playlist);
}

void TutorialInstructionWaitReactorBalanceChange::DoBegin() {
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, PerPromptArrows(m_pointerHints));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionWaitReactorBalanceChange::Run() {
    // The crew check comes before the reactor check, so reaching the target value does not finish
    // the step while someone other than the engineer is selected. The objective is cleared before
    // winding back, since the step is being left without being completed.
    if (!TutorialWorld::SelectedIsRole("CrewRole_Engineer")) {
        ClearObjective();
        return WindBack(m_playlist, m_windBackTo);
    }
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    const ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    // The negative test must come before the cast, because -1 turned into size_t becomes a huge
    // number. With four systems, indices 0 to 3 pass and 4 is skipped as missing.
    if (!reactor || m_systemIndex < 0 || static_cast<size_t>(m_systemIndex) >= reactor->GetAllSystems().size())
        return SkipMissing("reactor system " + std::to_string(m_systemIndex));
    const ReactorDrivenSystem* system = reactor->GetAllSystems()[static_cast<size_t>(m_systemIndex)].Get();
    // An index in range is not enough: the entry is a handle and can still resolve to nothing.
    if (!system) return SkipMissing("reactor system " + std::to_string(m_systemIndex));
    // The match is exact. With a target of 3, an allocation of 4 keeps the step waiting until a
    // unit is taken away again.
    return FinishedWhen(system->GetCurrentAllocatedUnits() == m_targetValue);
}

void TutorialInstructionWaitReactorBalanceChange::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionWaitReactorBalanceChange::CheckContent(const std::set<std::string>& roles,
                                                               std::vector<std::string>& problems) const {
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    for (size_t i = 0; i < m_pointerHints.size(); ++i)
        CheckPointerNames(m_pointerHints[i], "m_pointerHints[" + std::to_string(i) + "]", roles, problems);
    // Only the lower bound can be checked from the content; the upper bound depends on the ship's
    // reactor and is tested in Run.
    if (m_systemIndex < 0) problems.push_back("m_systemIndex: below 0");
    if (!m_windBackTo) problems.push_back("m_windBackTo: names no step");
    if (!m_playlist) problems.push_back("m_playlist: names no playlist");
}

// --- Plain waits ---

void TutorialInstructionMaskedWait::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionWaitDuration::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    // The base visits the mask, so a field added to the base reaches this step too. The call sits
    // between the step's own fields and so fixes the order in which they are visited.
    TutorialInstructionMaskedWait::VisitFields(v);
    engine::Field(v, "m_removeObjectives", m_removeObjectives);
}

Result TutorialInstructionWaitDuration::Run() {
    m_waitTime += FrameTime();
    // The comparison is strict, so even a minimum of 0 needs one frame with time in it.
    return FinishedWhen(m_waitTime > m_minTime);
}

void TutorialInstructionWaitDuration::DoFinish() {
    PopMask(m_blockFeatures);
    // Clears the objectives of other steps, such as those left standing by an objective-creating
    // step. Handles that no longer resolve are passed over.
    for (const auto& step : m_removeObjectives)
        if (TutorialInstructionBase* s = step.Get()) s->ClearObjective();
}

void TutorialInstructionWaitForAreaAndTagged::VisitFields(engine::FieldVisitor& v) {
    TutorialInstructionMaskedWait::VisitFields(v);
    engine::Field(v, "m_areaData", m_areaData);
}

// Both conditions must hold in the same call: the ship is in the area and the tagged object
// carries a HyperspaceWaypoint. An unset area goes to SkipMissing, as it could never match, while
// an absent area manager or current area only keeps the step waiting.
Result TutorialInstructionWaitForAreaAndTagged::Run() {
    if (!m_areaData) return SkipMissing("area to wait for");
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    // Areas are compared by content path rather than by address, so two AreaData objects loaded
    // from the same content count as the same area.
    const bool inArea = current && m_areaData && current->GetContentPath() == m_areaData->GetContentPath();
    const NavigationObject* tagged = Tagged();
    return FinishedWhen(inArea && tagged && tagged->GetGameObject().GetComponent<HyperspaceWaypoint>());
}

void TutorialInstructionWaitForAreaAndTagged::CheckContent(const std::set<std::string>&,
                                                           std::vector<std::string>& problems) const {
    if (!m_areaData) problems.push_back("m_areaData: names no area");
}

Result TutorialInstructionWaitForHyperspaceAvailable::Run() {
    const PlayerShipMotionControl* flight = TutorialWorld::Flight();
    // A missing flight control counts as not ready, so this wait and the two after it keep running
    // rather than skip.
    return FinishedWhen(flight && flight->CanStartHyperspaceCharge());
}

Result TutorialInstructionWaitForHyperspaceCharged::Run() {
    const PlayerShipMotionControl* flight = TutorialWorld::Flight();
    return FinishedWhen(flight && flight->GetHyperspaceState() == HyperspaceState::Charged);
}

Result TutorialInstructionWaitForLaunchComplete::Run() {
    const PlayerShipMotionControl* flight = TutorialWorld::Flight();
    return FinishedWhen(flight && flight->GetCurrentState() == CurrentShipState::NormalFlight);
}

void TutorialInstructionWaitForLaunchComplete::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionWaitForNoEnemies::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    TutorialInstructionMaskedWait::VisitFields(v);
    engine::Field(v, "m_doObjective", m_doObjective);
}

void TutorialInstructionWaitForNoEnemies::DoBegin() {
    PushMask(m_blockFeatures);
    if (m_doObjective) RegisterSimpleObjective(Named("tutorial_objective_destroy_enemies"));
}

Result TutorialInstructionWaitForNoEnemies::Run() {
    // Time is counted whether or not enemies are present, so the minimum is measured from the
    // start and not from the last kill. With a minimum of 5, enemies gone after 3 seconds hold the
    // step until just past 5, and enemies gone after 8 end it on that call. The minimum also keeps
    // a list that is empty at the start from ending the step at once.
    m_waitTime += FrameTime();
    const TargetManager* targets = TargetManager::Instance();
    // With no target manager there is nothing to list, which counts as no enemies.
    const bool none = !targets || targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).empty();
    return FinishedWhen(m_waitTime > m_minTime && none);
}

void TutorialInstructionWaitForNoEnemies::DoFinish() {
    PopMask(m_blockFeatures);
    CompleteSimpleObjective();
}

void TutorialInstructionWaitForObjective::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objective", m_objective);
    engine::Field(v, "m_waitForState", m_waitForState);
}

Result TutorialInstructionWaitForObjective::Run() {
    const MissionObjectiveBase* objective = m_objective.Get();
    if (!objective) return SkipMissing("objective to wait for");
    // Only the exact state named by m_waitForState ends the wait; being in some other state keeps
    // it running.
    return FinishedWhen(objective->GetCurrentObjectiveState() == m_waitForState);
}

void TutorialInstructionWaitForObjective::CheckContent(const std::set<std::string>&,
                                                       std::vector<std::string>& problems) const {
    if (!m_objective) problems.push_back("m_objective: names no objective");
}

Result TutorialInstructionWaitForReturnJourney::Run() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    return FinishedWhen(objectives && objectives->IsCompleteExcludingReturnToBase());
}

void TutorialInstructionWaitForTakeOff::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogateOptional", m_stationSurrogateOptional);
}

Result TutorialInstructionWaitForTakeOff::Run() {
    // A surrogate's station may not exist yet: wait for it rather than skip.
    if (!m_station && m_stationSurrogateOptional) {
        // The station found is stored in m_station, so the surrogate is asked only until it first
        // yields one.
        m_station = m_stationSurrogateOptional->GetLandingStation();
        if (!m_station) return Result::IsStillRunning;
    }
    const LandableStation* station = m_station.Get();
    if (!station) return SkipMissing("station to take off from");
    const ShipNavigationSystem* navigation = TutorialWorld::Navigation();
    const bool landedThere = navigation && navigation->GetLandedAt() == station;
    // Take-off is a change from landed to not landed, so the landing must be seen first. Without
    // this latch, a step begun before the ship is down would finish at once. If the ship is landed
    // on calls 1 to 3 and away on call 4, call 1 sets m_seenLanded and call 4 finishes.
    if (!m_seenLanded) {
        m_seenLanded = landedThere;
        return Result::IsStillRunning;
    }
    return FinishedWhen(!landedThere);
}

void TutorialInstructionWaitForTakeOff::CheckContent(const std::set<std::string>&,
                                                     std::vector<std::string>& problems) const {
    // Either source is enough, since Run fills an empty m_station from the surrogate.
    if (!m_station && !m_stationSurrogateOptional)
        problems.push_back("m_station: names no landable station nor a surrogate");
}

// --- The tractor beam ---

void TutorialInstructionWaitForTractorActivate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prompts", m_prompts);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_pointerHintName", m_pointerHintName);
    engine::Field(v, "m_windBackIfDeselected", m_windBackIfDeselected);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_windBackTo", m_windBackTo);
}

void TutorialInstructionWaitForTractorActivate::DoBegin() {
    // There is no separate controller list, so an empty one is passed. The prompt index is
    // ignored: every prompt gets the same single pointer hint, or none if the name is empty.
    RegisterPrompts(m_prompts, {}, [this](size_t, TopBarRequest& request) {
        if (!m_pointerHintName.empty()) request.AddPointerHint(TopBarPointerHint(m_pointerHintName));
    });
    PushMask(m_blockFeatures);
}

Result TutorialInstructionWaitForTractorActivate::Run() {
    const TractorBeam* beam = Beam();
    // Success is tested before the seat, so a beam that is already active finishes the step even
    // if the player has since selected someone else.
    if (beam && beam->IsTractorBeamActive()) return Result::IsFinished;
    if (m_windBackIfDeselected) {
        const CharacterAvatar* selected = TutorialWorld::Selected();
        const CharacterInMissionController* controller = selected ? selected->GetInMissionController() : nullptr;
        const Station* seat = controller ? controller->GetCurrentStation() : nullptr;
        // A null anywhere along the chain ends up as a null seat. No selection, a selected avatar
        // without a mission controller and a crew member at no station therefore all wind back,
        // just like a seat other than the cargo bay.
        if (!seat || seat->GetStationType() != ShipStationType::CargoBay) return WindBack(m_playlist, m_windBackTo);
    }
    return Result::IsStillRunning;
}

void TutorialInstructionWaitForTractorActivate::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionWaitForTractorBeamAlignment::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prompts", m_prompts);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_waitForDropOffAlign", m_waitForDropOffAlign);
}

void TutorialInstructionWaitForTractorBeamAlignment::DoBegin() {
    RegisterPrompts(m_prompts, {});
    PushMask(m_blockFeatures);
}

Result TutorialInstructionWaitForTractorBeamAlignment::Run() {
    const TractorBeam* beam = Beam();
    if (!beam) return SkipMissing("tractor beam");
    // The && binds tighter than the ?:, so drop-off needs both beam conditions and pick-up needs
    // only CanGrab.
    return FinishedWhen(m_waitForDropOffAlign ? beam->CanEjectOrDeposit() && beam->WillDeposit() : beam->CanGrab());
}

void TutorialInstructionWaitForTractorBeamAlignment::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionWaitForTractorBeamComplete::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_doCargoBayCamera", m_doCargoBayCamera);
    engine::Field(v, "m_isWaitForEmpty", m_isWaitForEmpty);
}

// Takes the controls and the UI from the player and fixes the view on the cargo bay camera.
// Whatever is switched here must be switched back in DoFinish under the same flag, or the player
// would stay without controls after the step. The hub and the cameras are handled separately, so
// one works without the other.
void TutorialInstructionWaitForTractorBeamComplete::DoBegin() {
    if (m_doCargoBayCamera) {
        if (ContextControl* hub = ContextControl::Instance()) {
            hub->SetBlockControls(true);
            hub->SetHideUI(true);
        }
        const ShipSystems* ship = TutorialWorld::PlayerShip();
        if (ShipCCTVCameras* cameras = ship ? ship->GetCCTV() : nullptr) {
            cameras->SetManuallyEnabled(true, c_cargoBayCamera);
            cameras->SetLocked(true);
        }
    }
    PushMask(m_blockFeatures);
}

Result TutorialInstructionWaitForTractorBeamComplete::Run() {
    const TractorBeam* beam = Beam();
    if (!beam) return SkipMissing("tractor beam");
    const bool holding = beam->GetBlockingItem() != nullptr;
    // The beam must have stopped and the hold must be in the wanted state. The != does both cases:
    // with m_isWaitForEmpty false an item must be held, with true none may be.
    return FinishedWhen(!beam->IsTractorBeamActive() && holding != m_isWaitForEmpty);
}

void TutorialInstructionWaitForTractorBeamComplete::DoFinish() {
    if (m_doCargoBayCamera) {
        if (ContextControl* hub = ContextControl::Instance()) {
            hub->SetBlockControls(false);
            hub->SetHideUI(false);
        }
        const ShipSystems* ship = TutorialWorld::PlayerShip();
        if (ShipCCTVCameras* cameras = ship ? ship->GetCCTV() : nullptr) {
            // The lock goes first: a locked view refuses to switch off.
            cameras->SetLocked(false);
            cameras->SetManuallyEnabled(false, c_cargoBayCamera);
        }
    }
    // Outside the camera branch, because DoBegin pushes the mask whether or not the camera is
    // used.
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// --- Waypoint cancelled ---

void TutorialInstructionWaitForWaypointCancel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_pointerHints", m_pointerHints);
}

void TutorialInstructionWaitForWaypointCancel::DoBegin() {
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, PerPromptArrows(m_pointerHints));
    PushMask(m_blockFeatures);
}

// With nothing tagged when the step begins, the first call already finishes it; a missing
// navigation system has the same effect.
Result TutorialInstructionWaitForWaypointCancel::Run() { return FinishedWhen(Tagged() == nullptr); }

void TutorialInstructionWaitForWaypointCancel::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}
