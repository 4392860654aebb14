/*
 * Runs the tutorial's flying lessons as small steps driven by DoBegin, a repeated Run and
 * DoFinish. DoBegin puts up prompts and pushes the step's feature block, Run polls the live ship,
 * navigation, target or speed state and answers whether the step goes on, ends or winds the
 * playlist back, and DoFinish pops the block and clears the prompts. Every PushMask here is paired
 * with a PopMask of the same mask, so a new exit path has to keep that balance. Some steps teach
 * nothing and only set the scene, doing their work in one go. Little is cached between frames
 * beyond what is needed to notice a change or count progress.
 */
#include "game/missions/tutorial/TutorialFlightInstructions.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/speed/GameSpeedControls.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationObject.h"
#include "engine/core/Transform.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/missions/tutorial/TutorialPlaylist.h"
#include "game/missions/tutorial/TutorialWorld.h"

// Only the concrete steps are registered. TutorialInstructionTaggingPrompts and
// TutorialInstructionTagNavigationKind are shared bases and stay out of this list.
VX_REGISTER_COMPONENT(TutorialInstructionHyperjumpSequence);
VX_REGISTER_COMPONENT(TutorialInstructionLaunchShip);
VX_REGISTER_COMPONENT(TutorialInstructionFastForwardMode);
VX_REGISTER_COMPONENT(TutorialInstructionBlockSpeedControls);
VX_REGISTER_COMPONENT(TutorialInstructionTaggingTutorial);
VX_REGISTER_COMPONENT(TutorialInstructionTaggingEnemies);
VX_REGISTER_COMPONENT(TutorialInstructionTagWaypointLight);
VX_REGISTER_COMPONENT(TutorialInstructionTagAthenaStation);
VX_REGISTER_COMPONENT(TutorialInstructionTagCommsArrayLight);
VX_REGISTER_COMPONENT(TutorialInstructionExitTaggingMode);
VX_REGISTER_COMPONENT(TutorialInstructionSetHyperjumpWaypointEnabled);
VX_REGISTER_COMPONENT(TutorialInstructionWarpPlayerShip);
VX_REGISTER_COMPONENT(TutorialInstructionSetAreaActive);

namespace {

using Result = InstructionBaseRunResult;
constexpr const char* c_captain = "CrewRole_Captain";

// Null covers both a missing navigation system and nothing being tagged, so callers treat the two
// alike and keep waiting.
NavigationObject* Tagged() {
    const ShipNavigationSystem* navigation = TutorialWorld::Navigation();
    return navigation ? navigation->GetCurrentlyTaggedNavigationOption() : nullptr;
}

bool InTaggingMode() {
    const ContextControl* hub = ContextControl::Instance();
    return hub && hub->IsInTaggingMode();
}

// Points at the manager's own list rather than a copy. Null means there is no manager, which is
// different from an empty list, so callers test for both.
const TargetManager::TargetList* Enemies() {
    const TargetManager* targets = TargetManager::Instance();
    return targets ? &targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam) : nullptr;
}

bool CanCharge() {
    const PlayerShipMotionControl* flight = TutorialWorld::Flight();
    return flight && flight->CanStartHyperspaceCharge();
}

// A missing ship reads as Off, the same as an idle drive. Together with CanCharge answering false,
// that leaves the steps waiting instead of finishing.
HyperspaceState DriveState() {
    const PlayerShipMotionControl* flight = TutorialWorld::Flight();
    return flight ? flight->GetHyperspaceState() : HyperspaceState::Off;
}

}  // namespace

// --- Hyperjump ---

void TutorialInstructionHyperjumpSequence::VisitFields(engine::FieldVisitor& v) {
    // Only the authored settings are visited. The running state, m_state and m_isShowingCharge, is
    // left out.
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_promptNamedTextsMouseHyperjump", m_promptNamedTextsMouseHyperjump);
    engine::Field(v, "m_promptNamedTextsControllerHyperjump", m_promptNamedTextsControllerHyperjump);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_windBackTo", m_windBackTo);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_firstHalfOnly", m_firstHalfOnly);
}

// Because m_isShowingCharge survives a new begin, Run sees a change only if the drive is not Off
// or the charge answer differs from the one kept. Run clears the flag before winding back for this
// reason.
void TutorialInstructionHyperjumpSequence::DoBegin() {
    m_state = HyperspaceState::Off;  // the charge answer seen last is kept
    PushMask(m_blockFeatures);
}

// Clears before registering, so a swap never leaves the charge and jump prompts up together, and a
// repeat call does not double them. The arrow pointer is captured as it is, not its text; both
// callers pass string literals, which live long enough.
void TutorialInstructionHyperjumpSequence::ShowPrompts(const std::vector<std::string>& mouse,
                                                       const std::vector<std::string>& controller, const char* arrow) {
    ClearAllRequests();
    RegisterPrompts(mouse, controller, [arrow](size_t, TopBarRequest& request) {
        request.m_priority = c_promptPriority;
        request.AddPointerHint(TopBarPointerHint(arrow));
    });
}

// Acts on changes of the drive state or the charge answer, not on every frame. A full pass goes:
// Off and able to charge shows the charge prompts, the states in between clear them, Charged shows
// the jump prompts, and Jumping finishes. With m_firstHalfOnly it already finishes at Charged.
Result TutorialInstructionHyperjumpSequence::Run() {
    const HyperspaceState state = DriveState();
    const bool canCharge = CanCharge();
    if (state != m_state || canCharge != m_isShowingCharge) {
        // Both values are stored before anything is shown, so the next frame with the same
        // readings leaves the prompts alone.
        m_state = state;
        m_isShowingCharge = canCharge;
        if (state == HyperspaceState::Off && canCharge) {
            ShowPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, "HYPERJUMPCHARGE");
        } else if (state == HyperspaceState::Charged) {
            ShowPrompts(m_promptNamedTextsMouseHyperjump, m_promptNamedTextsControllerHyperjump, "HYPERJUMP");
            if (m_firstHalfOnly) return Result::IsFinished;
        } else {
            ClearAllRequests();  // nothing to press while the drive asks or charges
            if (state == HyperspaceState::Jumping) return Result::IsFinished;
        }
    } else if (state == HyperspaceState::Jumping || (state == HyperspaceState::Charged && m_firstHalfOnly)) {
        // Nothing changed since the last Run, but the state is already one that ends the step, so
        // a further Run gives the same answer.
        return Result::IsFinished;
    }
    // Checked after the finishing states: if the jump starts in the same frame as the captain is
    // let go, the step finishes and does not wind back.
    if (!TutorialWorld::SelectedIsRole(c_captain)) {
        // Forces a difference the next time the drive can charge. Without it, a return to this
        // step with the drive Off and still chargeable would match the kept answer and show no
        // prompts.
        m_isShowingCharge = false;
        return WindBack(m_playlist, m_windBackTo);
    }
    return Result::IsStillRunning;
}

void TutorialInstructionHyperjumpSequence::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// The role set is ignored because the captain's role is fixed in this file. Both handles are
// required, since Run passes them to WindBack.
void TutorialInstructionHyperjumpSequence::CheckContent(const std::set<std::string>&,
                                                        std::vector<std::string>& problems) const {
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    if (!m_windBackTo) problems.push_back("m_windBackTo: names no step");
    if (!m_playlist) problems.push_back("m_playlist: names no playlist");
}

// --- Launch ---

void TutorialInstructionLaunchShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_windBackTo", m_windBackTo);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_doObjective", m_doObjective);
}

void TutorialInstructionLaunchShip::DoBegin() {
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController,
                    [](size_t, TopBarRequest& request) { request.AddPointerHint(TopBarPointerHint("LAUNCHBUTTON")); });
    PushMask(m_blockFeatures);
    if (m_doObjective) RegisterSimpleObjective(Named("tutorial_objective_launch_ship"));
}

// Selection is tested before flight, the reverse of the hyperjump step: losing the captain winds
// back even in the frame in which the ship reaches normal flight.
Result TutorialInstructionLaunchShip::Run() {
    if (!TutorialWorld::SelectedIsRole(c_captain)) {
        // The objective is withdrawn before winding back, as DoBegin registers it afresh when the
        // step comes round again.
        ClearObjective();
        return WindBack(m_playlist, m_windBackTo);
    }
    const PlayerShipMotionControl* flight = TutorialWorld::Flight();
    if (flight && flight->GetCurrentState() == CurrentShipState::NormalFlight) {
        CompleteSimpleObjective();
        return Result::IsFinished;
    }
    return Result::IsStillRunning;
}

void TutorialInstructionLaunchShip::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// --- Fast forward ---

void TutorialInstructionFastForwardMode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_aimingForFastForward", m_aimingForFastForward);
    engine::Field(v, "m_waitForHyperspace", m_waitForHyperspace);
}

// m_showing guards against registering the same prompts twice, which matters because Run calls
// this on every frame spent at the wrong speed.
void TutorialInstructionFastForwardMode::Show() {
    if (m_showing) return;
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    m_showing = true;
}

void TutorialInstructionFastForwardMode::DoBegin() {
    // Requests that are already up count as shown, so Show adds no second set on top of them.
    m_showing = !GetCurrentRequests().empty();
    Show();
    PushMask(m_blockFeatures);
}

Result TutorialInstructionFastForwardMode::Run() {
    // Tested ahead of the speed, so a drive that can charge or is already busy ends the step at
    // once, whatever the timer says.
    if (m_waitForHyperspace && (CanCharge() || DriveState() != HyperspaceState::Off)) return Result::IsFinished;
    const GameSpeedControls* speed = GameSpeedControls::Instance();
    const bool fast = speed && speed->IsFastForwarding();
    if (fast != m_aimingForFastForward) {
        Show();
        // The time must be unbroken. With m_minTime at 3 and 2.5 seconds counted, a single frame
        // at the wrong speed starts again from 0 and brings the prompts back.
        m_waitTime = 0.0f;
        return Result::IsStillRunning;
    }
    m_waitTime += FrameTime();
    if (m_waitTime > m_minTime) {
        // With m_waitForHyperspace the elapsed time only takes the prompts away and the step stays
        // open. Clearing m_showing lets Show put them back if the player leaves the wanted speed.
        ClearAllRequests();
        m_showing = false;
        if (!m_waitForHyperspace) return Result::IsFinished;
    }
    return Result::IsStillRunning;
}

void TutorialInstructionFastForwardMode::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
    m_showing = false;
}

void TutorialInstructionBlockSpeedControls::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_setBlocked", m_setBlocked);
}

// Sets the block and finishes in a single Run. DoFinish is empty, so the setting outlasts the
// step; a step with the opposite m_setBlocked value reverses it.
Result TutorialInstructionBlockSpeedControls::Run() {
    if (GameSpeedControls* speed = GameSpeedControls::Instance()) speed->SetSpeedControlsBlocked(m_setBlocked);
    return Result::IsFinished;
}

// --- Tagging ---

void TutorialInstructionTaggingPrompts::VisitPromptFields(engine::FieldVisitor& v) {
    // Shared by both steps built on this base, so a prompt field added here reaches each of them.
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_promptNamedTextsMouseTag", m_promptNamedTextsMouseTag);
    engine::Field(v, "m_promptNamedTextsControllerTag", m_promptNamedTextsControllerTag);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// Swaps prompts only when the mode differs from m_lastTagging. That flag therefore has to describe
// the prompts that are up: false for the ordinary set, true for the tagging set.
void TutorialInstructionTaggingPrompts::FollowTaggingMode() {
    const bool tagging = InTaggingMode();
    if (tagging == m_lastTagging) return;
    m_lastTagging = tagging;
    ClearAllRequests();
    if (tagging)
        RegisterPrompts(m_promptNamedTextsMouseTag, m_promptNamedTextsControllerTag);
    else
        RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
}

void TutorialInstructionTaggingTutorial::VisitFields(engine::FieldVisitor& v) {
    VisitPromptFields(v);
    engine::Field(v, "m_doObjective", m_doObjective);
}

void TutorialInstructionTaggingTutorial::DoBegin() {
    // Matches the ordinary prompts registered next. If the player is already in the tagging mode,
    // the first Run sees a difference and swaps them.
    m_lastTagging = false;
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    PushMask(m_blockFeatures);
    if (m_doObjective) RegisterSimpleObjective(Named("tutorial_objective_tag_waypoint"));
}

Result TutorialInstructionTaggingTutorial::Run() {
    FollowTaggingMode();
    return Tagged() ? Result::IsFinished : Result::IsStillRunning;
}

void TutorialInstructionTaggingTutorial::DoFinish() {
    // Completed here and not in Run, under the same condition that registered it in DoBegin.
    if (m_doObjective) CompleteSimpleObjective();
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionTaggingEnemies::VisitFields(engine::FieldVisitor& v) {
    VisitPromptFields(v);
    engine::Field(v, "m_doObjective", m_doObjective);
}

void TutorialInstructionTaggingEnemies::DoBegin() {
    const TargetManager::TargetList* enemies = Enemies();
    // The goal is a snapshot: enemies that join later do not raise it.
    m_toTag = enemies ? static_cast<int32_t>(enemies->size()) : 0;
    // Created even when m_doObjective is false. Run then still updates and completes it, but it is
    // never registered.
    m_objective = std::make_shared<MissionObjectiveTutorial>(MissionObjectiveInProgressDisplayType::ObjectCount,
                                                             m_toTag, Named("tutorial_objective_tag_enemies"));
    if (m_doObjective) RegisterObjective(m_objective);
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    PushMask(m_blockFeatures);
}

// Each Run adds the enemies tagged at that moment to a set, so one seen tagged over many frames
// counts once. With three enemies at the start, two tagged and one of those destroyed, the set
// still holds 2, and tagging the third makes 3 of 3.
Result TutorialInstructionTaggingEnemies::Run() {
    FollowTaggingMode();
    if (const TargetManager::TargetList* enemies = Enemies()) {
        if (!enemies->empty()) m_enemiesAppeared = true;
        // Kept by identity only: a tagged enemy destroyed later still counts.
        for (const TargetIdentifier* enemy : *enemies)
            if (enemy && enemy->IsTagged()) m_tagged.insert(enemy);
    }
    if (m_objective) m_objective->SetValue(static_cast<int32_t>(m_tagged.size()));
    // A step begun with no enemies has a goal of 0, which 0 tagged already meets.
    // m_enemiesAppeared keeps it from finishing before any enemy has been seen.
    if (static_cast<int32_t>(m_tagged.size()) >= m_toTag && m_enemiesAppeared) {
        if (m_objective) m_objective->Complete();
        return Result::IsFinished;
    }
    return Result::IsStillRunning;
}

void TutorialInstructionTaggingEnemies::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionTagNavigationKind::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prompts", m_prompts);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionTagNavigationKind::DoBegin() {
    // There is one prompt list for this kind, passed as the mouse set with an empty controller
    // set. The derived steps add only their own Run test.
    RegisterPrompts(m_prompts, {});
    PushMask(m_blockFeatures);
}

void TutorialInstructionTagNavigationKind::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// The waypoint is recognised by a component on the tagged object's game object, while the two
// steps below test the type of the navigation object itself.
Result TutorialInstructionTagWaypointLight::Run() {
    const NavigationObject* tagged = Tagged();
    return tagged && tagged->GetGameObject().GetComponent<HyperspaceWaypoint>() ? Result::IsFinished
                                                                                : Result::IsStillRunning;
}

// Any landing navigation object will do; no particular station is looked for. A cast of null gives
// null, so having nothing tagged keeps the step running.
Result TutorialInstructionTagAthenaStation::Run() {
    return dynamic_cast<const LandingNavigationObject*>(Tagged()) ? Result::IsFinished : Result::IsStillRunning;
}

Result TutorialInstructionTagCommsArrayLight::Run() {
    return dynamic_cast<const TractorBeamDepositTaggableItem*>(Tagged()) ? Result::IsFinished : Result::IsStillRunning;
}

// --- Leaving the tagging mode ---

void TutorialInstructionExitTaggingMode::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_ensureTaggedOptional", m_ensureTaggedOptional);
    engine::Field(v, "m_windBackToIfNotTagged", m_windBackToIfNotTagged);
    engine::Field(v, "m_playlist", m_playlist);
}

void TutorialInstructionExitTaggingMode::DoBegin() {
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    PushMask(m_blockFeatures);
}

// Judges the tag only once the player has left the mode. An item that is unset or gone counts as
// no demand, and the step finishes.
Result TutorialInstructionExitTaggingMode::Run() {
    if (InTaggingMode()) return Result::IsStillRunning;
    const TaggableItem* item = m_ensureTaggedOptional.Get();
    if (item && !item->IsFullyTagged()) return WindBack(m_playlist, m_windBackToIfNotTagged);
    return Result::IsFinished;
}

void TutorialInstructionExitTaggingMode::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// --- Setting the scene ---

void TutorialInstructionSetHyperjumpWaypointEnabled::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_areaSource", m_areaSource);
    engine::Field(v, "m_areaTarget", m_areaTarget);
    engine::Field(v, "m_enabled", m_enabled);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

// All the work happens at begin, as Run finishes at once. If the area manager, the source area or
// its waypoint to the target is not found, no gate is changed. DoFinish does not restore the gate,
// so the new state outlasts the step.
void TutorialInstructionSetHyperjumpWaypointEnabled::DoBegin() {
    PushMask(m_blockFeatures);
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* source = areas && m_areaSource ? areas->GetAreaInformation(m_areaSource) : nullptr;
    if (HyperspaceWaypoint* gate = source ? source->FindWaypoint(m_areaTarget) : nullptr)
        gate->SetState(m_enabled ? HyperspaceWaypoint::State::Available : HyperspaceWaypoint::State::Disabled);
}

void TutorialInstructionSetHyperjumpWaypointEnabled::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionWarpPlayerShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_warpToTransform", m_warpToTransform);
}

Result TutorialInstructionWarpPlayerShip::Run() {
    const engine::GameObject* place = m_warpToTransform.Get();
    // Leaves before touching anything, so a missing place moves no ship and keeps the navigation
    // as it was.
    if (!place) return SkipMissing("place to warp the ship to");
    if (PlayerShipMotionControl* flight = TutorialWorld::Flight()) flight->WarpToPosition(place->GetTransform());
    // Cleared after the move, so targets chosen from the old position are not kept at the new one.
    if (ShipNavigationSystem* navigation = TutorialWorld::Navigation()) navigation->ClearAll();
    return Result::IsFinished;
}

void TutorialInstructionSetAreaActive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_playerShipShouldBeActive", m_playerShipShouldBeActive);
}

// The two effects are independent: with no target area the jump is skipped, but the ship is still
// switched on or off.
void TutorialInstructionSetAreaActive::DoBegin() {
    PushMask(m_blockFeatures);
    if (AreaManager* areas = AreaManager::Instance(); areas && m_targetArea) areas->JumpToArea(m_targetArea);
    // Comes after the jump, so the step's own choice is the last one applied here. DoFinish does
    // not undo it.
    if (ShipSystems* ship = TutorialWorld::PlayerShip()) ship->GetGameObject().SetActive(m_playerShipShouldBeActive);
}

void TutorialInstructionSetAreaActive::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}
