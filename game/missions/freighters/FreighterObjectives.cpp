/*
 * Decides how three freighter objectives progress, succeed and fail: keeping the ship alive,
 * escorting it to an area, and having it deploy the gate it carries. The escort and the deployment
 * poll the freighter each frame; on arrival they queue an instruction on its runner, then wait for
 * an event from the docking instruction or the carried gate. An escort with nothing to queue
 * finishes at once. Both can report to a shared defend objective, which completes when its count
 * of open tasks reaches zero. A finished objective keeps its result even if the freighter is lost
 * afterwards.
 */
#include "game/missions/freighters/FreighterObjectives.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterRouteInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveDefendFreighter);
VX_REGISTER_COMPONENT(MissionObjectiveEscortFreighter);
VX_REGISTER_COMPONENT(MissionObjectiveFreighterDeployBeacon);

namespace {
// An unset freighter counts as gone, so an objective without one reads as failed. A freighter with
// no hull component does not. Zero health is enough by itself, even if the hull does not yet
// report itself destroyed.
bool IsGone(const NonPlayerShipFreighterBehaviour* freighter) {
    const DamageableFighterShipHull* hull = freighter ? freighter->GetHullHealth() : nullptr;
    return !freighter || (hull && (hull->IsDestroyed() || hull->GetHealthNormalised() <= 0.0f));
}
}  // namespace

// Defending the freighter

void MissionObjectiveDefendFreighter::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_freighter", m_freighter);
}

// A freighter in the player's area is left to its own frame update; moving it here as well would
// advance it twice in a frame. One that is gone is not moved at all.
void MissionObjectiveDefendFreighter::Update() {
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    // Its area is hidden, so its own frame update has stopped: it travels on by hand.
    if (freighter && !IsGone(freighter) && !FreighterWorld::IsInPlayerArea(*freighter))
        freighter->DoDifferentAreaUpdate();
}

bool MissionObjectiveDefendFreighter::FreighterIsGone() const { return IsGone(m_freighter.Get()); }

MissionObjectiveState MissionObjectiveDefendFreighter::GetCurrentObjectiveStateInternal() const {
    // The count is tested before the freighter, so losing the ship after the last task has closed
    // still gives Complete. With one task open, the same loss gives Failed.
    if (m_allFreighterObjectives <= 0) return MissionObjectiveState::Complete;
    if (FreighterIsGone()) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

float MissionObjectiveDefendFreighter::GetHealthBar() const {
    // This also covers an unset freighter, so the handle can be dereferenced below. A freighter
    // without a hull is not gone, which is why the hull needs its own check.
    if (FreighterIsGone()) return 0.0f;
    const DamageableFighterShipHull* hull = m_freighter->GetHullHealth();
    return hull ? hull->GetHealthNormalised() : 0.0f;
}

AreaData* MissionObjectiveDefendFreighter::GetAssociatedArea() const {
    const NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    return freighter ? freighter->GetCurrentArea() : nullptr;
}

ProcessedStringPtr MissionObjectiveDefendFreighter::GetText() const { return ObjectiveQueries::Text(c_text); }

void MissionObjectiveDefendFreighter::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_freighter, "m_freighter", problems);
}

// Escorting the freighter

void MissionObjectiveEscortFreighter::VisitFields(engine::FieldVisitor& v) {
    // The flags that track progress, such as m_routeGiven, m_didFinalizeAtDestination and
    // m_isDone, are not visited here.
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_startArea", m_startArea);
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_freighter", m_freighter);
    engine::Field(v, "m_dockInstructionOptional", m_dockInstructionOptional);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_defendFreighterObjective", m_defendFreighterObjective);
    engine::Field(v, "m_doOptionalCompletion", m_doOptionalCompletion);
    engine::Field(v, "m_optionalCompletionCredits", m_optionalCompletionCredits);
    engine::Field(v, "m_optionalCompletionResearch", m_optionalCompletionResearch);
    engine::Field(v, "m_optionalCompletionText", m_optionalCompletionText);
}

void MissionObjectiveEscortFreighter::OnEnable() {
    MissionObjectiveBase::OnEnable();
    GiveRoute();
}

// The mission's objects are enabled before its areas are loaded: until then there is no route to
// give, so the escort tries again each frame until the freighter has one.
void MissionObjectiveEscortFreighter::GiveRoute() {
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    const FreighterInstructionRoutePlanner* planner = freighter ? freighter->GetRoutePlanner() : nullptr;
    if (m_routeGiven || m_isDone || !planner) return;
    freighter->SetAreaToNavigateTo(m_startArea, m_targetArea);
    // The flag follows the planner's result rather than the call itself, so an attempt that yields
    // no path is repeated by the next Update. Once a path exists the route is not given again,
    // which keeps a travelling freighter from being sent back to plan from its start area.
    m_routeGiven = planner->HasPath();
}

void MissionObjectiveEscortFreighter::Start() {
    if (FreighterInstructionDockWithStation* dock = m_dockInstructionOptional.Get())
        m_dockSubscription = dock->OnDockingComplete.Subscribe(this, &MissionObjectiveEscortFreighter::OnDocked);
    // An optional escort does not register. Update applies the same test before reporting
    // completion, so the two conditions must change together or the defend objective's count goes
    // out of step.
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get(); defend && !m_isOptional)
        defend->SignalRegisterFreighterObjective();
}

void MissionObjectiveEscortFreighter::OnDestroy() {
    // The docking instruction may already be gone when the mission is torn down, so it is looked
    // up again. A subscription of zero means Start never subscribed.
    if (FreighterInstructionDockWithStation* dock = m_dockInstructionOptional.Get(); dock && m_dockSubscription)
        dock->OnDockingComplete.Unsubscribe(m_dockSubscription);
    m_dockSubscription = 0;
    MissionObjectiveBase::OnDestroy();
}

void MissionObjectiveEscortFreighter::Update() {
    GiveRoute();
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    // Arrival alone is not enough: the ship must be in the target area too. If the freighter gets
    // there first, this check repeats each frame until the ship follows.
    if (!freighter || m_didFinalizeAtDestination || !freighter->HasArrived() ||
        !ObjectiveQueries::ShipIsIn(m_targetArea))
        return;
    // Set before anything is reported or queued, so the arrival is handled once although
    // HasArrived may stay true.
    m_didFinalizeAtDestination = true;
    // The defend objective is told on arrival, before any docking, so its task can close while
    // this escort is still in progress.
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get(); defend && !m_isOptional)
        defend->SignalFreighterObjectiveComplete();
    FreighterInstructionDockWithStation* dock = m_dockInstructionOptional.Get();
    InstructionRunner* runner = freighter->GetInstructionRunner();
    // With a docking instruction, the escort stays in progress after this and waits for the event
    // subscribed to in Start. Without one, or without a runner, arrival itself completes it.
    if (dock && runner)
        runner->QueueAction(dock->AsQueued(), true);
    else
        m_isDone = true;
}

MissionObjectiveState MissionObjectiveEscortFreighter::GetCurrentObjectiveStateInternal() const {
    if (m_isDone) return MissionObjectiveState::Complete;
    if (IsGone(m_freighter.Get())) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveEscortFreighter::GetAssociatedArea() const {
    const NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    AreaData* area = freighter ? freighter->GetCurrentArea() : nullptr;
    // Points to the freighter while it is somewhere else, and to the destination once the ship is
    // beside it. For example, with the freighter in area A and the ship in B the result is A; when
    // the ship reaches A, it becomes the target area. A freighter that is unset or in no area also
    // gives the target.
    return area && !ObjectiveQueries::ShipIsIn(area) ? area : m_targetArea;
}

ProcessedStringPtr MissionObjectiveEscortFreighter::GetText() const {
    return ObjectiveQueries::Text(c_text, {ObjectiveQueries::AreaShortName(m_targetArea)});
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveEscortFreighter::GetOptionalObjectiveCompletion(
    bool isLandedAtBase) const {
    // Finishing the escort is not enough for the reward: it is withheld until the ship has landed
    // at base, and m_doOptionalCompletion must be on.
    if (!m_isDone || !isLandedAtBase || !m_doOptionalCompletion) return std::nullopt;
    OptionalObjectiveCompletion reward;
    reward.m_namedText = m_optionalCompletionText;
    reward.m_research = m_optionalCompletionResearch;
    reward.m_credits = m_optionalCompletionCredits;
    return reward;
}

void MissionObjectiveEscortFreighter::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_freighter, "m_freighter", problems);
    ObjectiveQueries::RequireSet(m_targetArea != nullptr, "m_targetArea", problems);
}

// Waiting for the gate deployment

void MissionObjectiveFreighterDeployBeacon::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_freighter", m_freighter);
    engine::Field(v, "m_deployGateInstruction", m_deployGateInstruction);
    engine::Field(v, "m_defendFreighterObjective", m_defendFreighterObjective);
}

void MissionObjectiveFreighterDeployBeacon::OnEnable() {
    MissionObjectiveBase::OnEnable();
    // Once per objective: enabling it again must not open a second task the deployment never closes.
    if (m_registered) return;
    m_registered = true;
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get())
        defend->SignalRegisterFreighterObjective();
}

// The gate it leads to stays shut until the carried gate has been put in its place. The mission's
// objects start before its areas are loaded, so the gate may be found only a few frames later.
void MissionObjectiveFreighterDeployBeacon::ShutTargetGate() {
    // The stored gate stops the search once it has succeeded. The m_isDone test matters for a gate
    // found late: shut after the deployment had finished, it would have nothing left to open it.
    if (m_targetGate || m_isDone) return;
    if (const FreighterInstructionDeployHyperspaceGate* deploy = m_deployGateInstruction.Get())
        if (engine::GameObject* gate = deploy->GetTargetWaypoint()) {
            // Kept because OnDeployed reopens the gate through this handle.
            m_targetGate = gate;
            gate->SetActive(false);
        }
}

void MissionObjectiveFreighterDeployBeacon::Start() {
    ShutTargetGate();
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    if (HyperspaceWaypointMovementControl* beacon = freighter ? freighter->GetDeployableBeacon() : nullptr) {
        m_successSubscription =
            beacon->OnDeployGateSuccess.Subscribe(this, &MissionObjectiveFreighterDeployBeacon::OnDeployed);
        m_failureSubscription =
            beacon->OnDeployGateFailure.Subscribe(this, &MissionObjectiveFreighterDeployBeacon::OnDeployFailed);
    }
}

void MissionObjectiveFreighterDeployBeacon::OnDestroy() {
    const NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    // The beacon is fetched again rather than remembered, since a successful deployment destroys
    // it.
    if (HyperspaceWaypointMovementControl* beacon = freighter ? freighter->GetDeployableBeacon() : nullptr) {
        if (m_successSubscription) beacon->OnDeployGateSuccess.Unsubscribe(m_successSubscription);
        if (m_failureSubscription) beacon->OnDeployGateFailure.Unsubscribe(m_failureSubscription);
    }
    m_successSubscription = m_failureSubscription = 0;
    MissionObjectiveBase::OnDestroy();
}

void MissionObjectiveFreighterDeployBeacon::OnDeployed() {
    // The first outcome wins: a later success or failure event changes nothing, and the defend
    // objective is signalled at most once.
    if (m_isDone) return;
    m_isDone = true;
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get())
        defend->SignalFreighterObjectiveComplete();
    if (engine::GameObject* gate = m_targetGate.Get()) gate->SetActive(true);
    // The carried gate has done its work: the real one takes its place.
    const NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    HyperspaceWaypointMovementControl* beacon = freighter ? freighter->GetDeployableBeacon() : nullptr;
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent(); runtime && beacon)
        runtime->Destroy(&beacon->GetGameObject());
}

void MissionObjectiveFreighterDeployBeacon::OnDeployFailed() {
    if (m_isDone) return;
    m_isDone = true;
    // Only success signals the defend objective and reopens the target gate; after a failure
    // neither happens.
    m_failedToDeploy = true;
}

void MissionObjectiveFreighterDeployBeacon::Update() {
    ShutTargetGate();
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    // Unlike the escort, this does not wait for the ship to be in the area, so the deployment can
    // begin while the player is elsewhere.
    if (!freighter || m_didFinalizeAtDestination || !freighter->HasArrived()) return;
    m_didFinalizeAtDestination = true;
    FreighterInstructionDeployHyperspaceGate* deploy = m_deployGateInstruction.Get();
    InstructionRunner* runner = freighter->GetInstructionRunner();
    if (deploy && runner) runner->QueueAction(deploy->AsQueued(), false);
}

MissionObjectiveState MissionObjectiveFreighterDeployBeacon::GetCurrentObjectiveStateInternal() const {
    // m_isDone covers both outcomes and m_failedToDeploy tells them apart. Testing them before the
    // freighter keeps a successful deployment Complete if the ship is destroyed later.
    if (m_isDone) return m_failedToDeploy ? MissionObjectiveState::Failed : MissionObjectiveState::Complete;
    if (IsGone(m_freighter.Get())) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveFreighterDeployBeacon::GetAssociatedArea() const {
    const NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    return freighter ? freighter->GetCurrentArea() : nullptr;
}

ProcessedStringPtr MissionObjectiveFreighterDeployBeacon::GetText() const { return ObjectiveQueries::Text(c_text); }

void MissionObjectiveFreighterDeployBeacon::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_freighter, "m_freighter", problems);
    ObjectiveQueries::RequireSet(!!m_deployGateInstruction, "m_deployGateInstruction", problems);
}
