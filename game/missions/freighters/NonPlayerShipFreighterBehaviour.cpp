/*
 * Feeds the freighter's instruction runner whenever it falls idle. Update does so while the object
 * is active and DoDifferentAreaUpdate while it is hidden; both go through KeepTravelling until the
 * route planner reports arrival. Manual mode turns this refilling off and leaves the queue to
 * mission events, while the hull's destruction queues its instruction in either mode. The
 * remaining methods pass calls on to linked components and tolerate their absence.
 */
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/topbar/FriendlyShipSpeech.h"
#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterRouteInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/manager/MissionManager.h"

VX_REGISTER_COMPONENT(NonPlayerShipFreighterBehaviour);

void FreighterInstructionBase::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_freighter", m_freighter); }

void NonPlayerShipFreighterBehaviour::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_damageableHull", m_damageableHull);
    engine::Field(v, "m_destroyInstruction", m_destroyInstruction);
    engine::Field(v, "m_routePlannerInstruction", m_routePlannerInstruction);
    engine::Field(v, "m_objectTracker", m_objectTracker);
    engine::Field(v, "m_topBarSpeaker", m_topBarSpeaker);
    engine::Field(v, "m_deployableBeacon", m_deployableBeacon);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_orbitInstruction", m_orbitInstruction);
    engine::Field(v, "m_cargoHoldAnimator", m_cargoHoldAnimator);
    engine::Field(v, "m_manualMode", m_manualMode);
}

void NonPlayerShipFreighterBehaviour::Start() {
    if (DamageableFighterShipHull* hull = m_damageableHull.Get())
        m_destroySubscription = hull->OnDestroyed.Subscribe(this, &NonPlayerShipFreighterBehaviour::DoDestroy);
    // A freighter switched to manual mode before its start gets no first orbit, so a scripted
    // instruction already queued isn't disturbed.
    if (!m_manualMode) Queue(m_orbitInstruction.Get());
}

void NonPlayerShipFreighterBehaviour::OnDestroy() {
    // The subscription holds a pointer to this component, so it must end before the component
    // goes. The hull may have gone first, hence the check of its handle.
    if (DamageableFighterShipHull* hull = m_damageableHull.Get(); hull && m_destroySubscription)
        hull->OnDestroyed.Unsubscribe(m_destroySubscription);
    m_destroySubscription = 0;
}

// Does nothing without a runner or an instruction, so callers may pass an unset handle's pointer
// straight in.
void NonPlayerShipFreighterBehaviour::Queue(FreighterInstructionBase* instruction) {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (runner && instruction) runner->QueueAction(instruction->AsQueued(), true);
}

void NonPlayerShipFreighterBehaviour::Update() {
    const InstructionRunner* runner = m_instructionRunner.Get();
    // Work is added only to an idle runner, so an instruction in progress is never cut short from
    // here.
    if (!runner || !runner->IsIdle() || m_manualMode) return;
    const FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    // A missing planner is treated like an unfinished route, and KeepTravelling then falls back to
    // the orbit.
    if (!planner || !planner->HasArrived()) {
        KeepTravelling();
        return;
    }
    const MissionManager* missions = MissionManager::Instance();
    const MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
    // An arrived freighter circles only if its area is the mission's start area. Anywhere else
    // nothing is queued and the runner stays idle.
    if (mission && FreighterWorld::SameArea(GetCurrentArea(), mission->GetStartArea())) Queue(m_orbitInstruction.Get());
}

void NonPlayerShipFreighterBehaviour::KeepTravelling() {
    FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    if (planner && planner->HasPath()) {
        // The planner is queued again each time the runner falls idle, until HasArrived ends the
        // cycle.
        Queue(planner);
        return;
    }
    // Planning needs a route: without one the freighter circles its base (or waits) instead.
    if (!m_loggedNoRoute) {
        // Without this flag the warning would return each time the runner falls idle.
        m_loggedNoRoute = true;
        DebugLogWrapper::LogWarning("[FREIGHTER] " + GetGameObject().GetName() + " has no route; it stays where it is",
                                    &GetGameObject());
    }
    Queue(m_orbitInstruction.Get());
}

bool NonPlayerShipFreighterBehaviour::HasArrived() const {
    // A scripted freighter never counts as arrived, even if its planner had reached the
    // destination before manual mode began.
    if (m_manualMode) return false;
    const FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    return planner && planner->HasArrived();
}

// Without a planner the route is dropped silently, and the freighter later logs that it has none.
void NonPlayerShipFreighterBehaviour::SetAreaToNavigateTo(AreaData* startArea, AreaData* endArea) {
    if (FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get())
        planner->SetAreaToNavigateTo(startArea, endArea);
}

void NonPlayerShipFreighterBehaviour::DoDifferentAreaUpdate() {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (!runner) return;
    // The tick comes before the manual mode test, which lets a scripted arrival run on a freighter
    // that is still hidden.
    runner->DoUpdate();
    if (!runner->IsIdle() || m_manualMode) return;
    const FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    // Unlike Update, this queues no orbit after arrival; a hidden freighter at its destination
    // stays idle until it is active again.
    if (!planner || !planner->HasArrived()) KeepTravelling();
}

void NonPlayerShipFreighterBehaviour::SetCargoHoldOpen(bool isOpen) {
    // The name has to match the animator's own bool parameter.
    if (engine::Animator* animator = m_cargoHoldAnimator.Get()) animator->SetBool("IsOpen", isOpen);
}

void NonPlayerShipFreighterBehaviour::SubmitSpeechRequest(ProcessedStringPtr speech) {
    // Without a speaker the speech is dropped, not kept for later.
    if (FriendlyShipSpeech* speaker = m_topBarSpeaker.Get()) speaker->DoSpeech(std::move(speech), 0.0f, c_speechExpiry);
}

// The damage details are ignored. Queue doesn't look at manual mode, so a scripted freighter is
// destroyed in the same way.
void NonPlayerShipFreighterBehaviour::DoDestroy(const DamageInformation*) { Queue(m_destroyInstruction.Get()); }

TopBarSpeaker* NonPlayerShipFreighterBehaviour::GetTopBarSpeaker() const { return m_topBarSpeaker.Get(); }
InstructionRunner* NonPlayerShipFreighterBehaviour::GetInstructionRunner() const { return m_instructionRunner.Get(); }
NonPlayerShip* NonPlayerShipFreighterBehaviour::GetShip() const { return m_ship.Get(); }
TaggableItem* NonPlayerShipFreighterBehaviour::GetTaggableItem() const { return m_taggableItem.Get(); }
DamageableFighterShipHull* NonPlayerShipFreighterBehaviour::GetHullHealth() const { return m_damageableHull.Get(); }
FriendlyShipSpeech* NonPlayerShipFreighterBehaviour::GetShipSpeaker() const { return m_topBarSpeaker.Get(); }
MissionObjectLocator* NonPlayerShipFreighterBehaviour::GetObjectTracker() const { return m_objectTracker.Get(); }
HyperspaceWaypointMovementControl* NonPlayerShipFreighterBehaviour::GetDeployableBeacon() const {
    return m_deployableBeacon.Get();
}
FreighterInstructionRoutePlanner* NonPlayerShipFreighterBehaviour::GetRoutePlanner() const {
    return m_routePlannerInstruction.Get();
}

AreaData* NonPlayerShipFreighterBehaviour::GetCurrentArea() const {
    const MissionObjectLocator* tracker = m_objectTracker.Get();
    // Null without a tracker, which FreighterWorld::Gate answers with no gate and SameArea matches
    // only with another null.
    return tracker ? tracker->GetCurrentAreaData() : nullptr;
}
