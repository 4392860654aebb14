/*
 * Takes a freighter through its journey in steps: out to a gate, through it, into the next area,
 * or into orbit, a gate deployment, a berth or an explosion. Run does one tick of work per call
 * and keeps its place in members between calls, so a step must be given its gate and start state
 * before it is queued. A flight to a gate queues the jump itself when it ends; a completed jump or
 * route arrival moves the route planner on by one area. The helpers at the top skip a missing rig,
 * tag or movement part, so a step carries on without it.
 */
#include "game/missions/freighters/FreighterInstructions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/text/Utf16.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/HyperspaceWaypointMovementControl.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/FreighterObjectives.h"
#include "game/missions/freighters/FreighterRouteInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipDockingStation.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/freighters/NonPlayerShipHyperspaceAnimRig.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/stations/LandableStationSurrogate.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(FreighterInstructionHyperjump);
VX_REGISTER_COMPONENT(FreighterInstructionNavigateToHyperspaceWaypoint);
VX_REGISTER_COMPONENT(FreighterInstructionHyperjumpArrive);
VX_REGISTER_COMPONENT(FreighterInstructionHyperjumpArriveStandalone);
VX_REGISTER_COMPONENT(FreighterInstructionNavigateToHyperspaceWaypointStandalone);
VX_REGISTER_COMPONENT(FreighterInstructionHyperjumpFakeStandalone);
VX_REGISTER_COMPONENT(FreighterInstructionOrbitBase);
VX_REGISTER_COMPONENT(FreighterInstructionDeployHyperspaceGate);
VX_REGISTER_COMPONENT(FreighterInstructionDockWithStation);
VX_REGISTER_COMPONENT(FreighterInstructionDestroySelfFreighter);

using engine::Quaternion;
using engine::Vector3;
using Finished = InstructionBaseRunResult;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Without a catalogue this hands back the Missing placeholder instead of null, because callers
// call GetProcessed on the result directly.
PreProcessedStringPtr Named(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing();
}

// A null area still gives a usable line, with an empty string where the name would go.
ProcessedStringPtr WithAreaName(const std::string& key, const AreaData* area) {
    const std::string name = area ? area->GetFullNameFormattedInline() : std::string();
    return Named(key)->GetProcessed({ProcessedString::Make(engine::Utf16::FromUtf8(name))});
}

// The runner gets a pointer without ownership, so queueing the same long-lived step again and
// again neither copies nor frees it. A missing runner or step makes this a no-op.
void QueueOn(NonPlayerShipFreighterBehaviour& freighter, FreighterInstructionBase* instruction, bool cancelOthers) {
    InstructionRunner* runner = freighter.GetInstructionRunner();
    if (runner && instruction) runner->QueueAction(instruction->AsQueued(), cancelOthers);
}

// Switches the tag's own game object, not the freighter's, so the ship itself stays active while
// its tag is hidden.
void ShowTag(NonPlayerShipFreighterBehaviour& freighter, bool show) {
    if (TaggableItem* tag = freighter.GetTaggableItem()) tag->GetGameObject().SetActive(show);
}

// The player's tag passes from the freighter to the gate it is about to use.
void PassTag(NonPlayerShipFreighterBehaviour& freighter, HyperspaceWaypoint* gate) {
    TaggableItem* own = freighter.GetTaggableItem();
    // A freighter the player has not fully tagged keeps its tag as it is, and nothing is put on
    // the gate. After this check the tag leaves the freighter even when the gate has nothing to
    // receive it.
    if (!own || !own->IsFullyTagged()) return;
    own->ClearTag();
    const JumpGate* flight = FreighterWorld::FlightGate(gate);
    if (TaggableItem* target = flight ? flight->m_taggableItem.Get() : nullptr) target->InstantTag();
}

Vector3 ShipPosition(NonPlayerShipFreighterBehaviour& freighter) {
    return FreighterWorld::ShipTransform(freighter).GetPosition();
}

// The enter locator is where the ship must stand to jump. A gate without a flight part or locator
// is approached at its own position instead.
Vector3 EnterPoint(HyperspaceWaypoint& gate) {
    const JumpGate* flight = FreighterWorld::FlightGate(&gate);
    const engine::Transform* enter = flight ? flight->GetShipLocatorEnterHyperspace() : nullptr;
    return enter ? enter->GetPosition() : gate.GetTransform().GetPosition();
}

void Stop(NonPlayerShipFreighterBehaviour& freighter) {
    if (NonPlayerShipMovementBehaviour* movement = FreighterWorld::Movement(freighter)) movement->Stop();
}

void FlyTowards(NonPlayerShipFreighterBehaviour& freighter, const Vector3& target) {
    if (NonPlayerShipMovementBehaviour* movement = FreighterWorld::Movement(freighter))
        movement->DoFlyTowards(target, 1.0f);
}

// Towards a gate's enter point, easing off over the last stretch: at full speed a freighter that
// reaches the point turned away from it circles it for ever at its turning radius, never within
// the few units that start the jump.
void ApproachEnterPoint(NonPlayerShipFreighterBehaviour& freighter, const Vector3& enter) {
    constexpr float c_easeDistance = 120.0f;
    constexpr float c_minimumMultiplier = 0.1f;
    // The multiplier falls in step with the distance: 1.0 from 120 units outward, 0.5 at 60, and
    // 0.1 from 12 units inward. The floor means the ship still creeps forward close to the point
    // instead of stalling short of it.
    const float d = Vector3::Distance(ShipPosition(freighter), enter);
    if (NonPlayerShipMovementBehaviour* movement = FreighterWorld::Movement(freighter))
        movement->DoFlyTowards(enter, std::clamp(d / c_easeDistance, c_minimumMultiplier, 1.0f));
}

void OrbitGate(NonPlayerShipFreighterBehaviour& freighter, HyperspaceWaypoint& gate) {
    if (NonPlayerShipMovementBehaviour* movement = FreighterWorld::Movement(freighter))
        movement->DoOrbit(gate.GetTransform().GetPosition(), {}, JumpGate::c_orbitMin, JumpGate::c_orbitMax, 1.0f);
}

// Lined up at the gate's enter point: true once snapped to the gate's heading, else it turns.
bool AlignedAt(NonPlayerShipFreighterBehaviour& freighter, HyperspaceWaypoint& gate) {
    // Meant to be called on each tick until it returns true. Stopping first makes the ship turn
    // where it stands, so it does not leave the enter point while coming round.
    Stop(freighter);
    const Vector3 forward = FreighterWorld::Forward(gate);
    engine::Transform& ship = FreighterWorld::ShipTransform(freighter);
    // With both directions at unit length the dot product is the cosine of the angle between them,
    // so a larger c_alignDot demands a closer match before the snap. The gate's forward is
    // normalised here because its length would otherwise shift the threshold.
    if (Vector3::Dot(ship.GetForward(), forward.Normalized()) <= FreighterInstructionHyperjump::c_alignDot) {
        if (NonPlayerShipMovementBehaviour* movement = FreighterWorld::Movement(freighter)) movement->DoFace(forward);
        return false;
    }
    // The snap removes the small error the threshold lets through, so the jump starts exactly
    // along the gate's heading.
    ship.SetRotation(Quaternion::LookRotation(forward));
    return true;
}

// `arrival` chooses between the departure and arrival rigs, and the same value must be given to
// RigBusy and EndRig for one jump. If there is no rig nothing starts and RigBusy reports false, so
// the waiting step moves on at its next tick instead of hanging.
void StartRig(NonPlayerShipFreighterBehaviour& freighter, bool arrival = false) {
    NonPlayerShipHyperspaceAnimRig* rig = FreighterWorld::Rig(arrival);
    if (rig && freighter.GetShip()) rig->StartAnim(*freighter.GetShip());
}

bool RigBusy(bool arrival = false) {
    const NonPlayerShipHyperspaceAnimRig* rig = FreighterWorld::Rig(arrival);
    return rig && rig->IsAnimating();
}

void EndRig(NonPlayerShipFreighterBehaviour& freighter, bool arrival = false) {
    NonPlayerShipHyperspaceAnimRig* rig = FreighterWorld::Rig(arrival);
    if (rig && freighter.GetShip()) rig->EndAnim(*freighter.GetShip());
}

void Post(const char* event, NonPlayerShipFreighterBehaviour& freighter) {
    engine::Audio::PostEvent(event, &freighter.GetGameObject());
}

// Out of the gate `gate` of `area` (its centre, logged, when the area has no such gate): `offset`
// along the gate's forward, facing back along it.
void PlaceAtArrival(NonPlayerShipFreighterBehaviour& freighter, HyperspaceWaypoint* gate, AreaData* area,
                    float offset) {
    // The move into the area comes before both placements below, so it happens even when no gate
    // is found.
    FreighterWorld::MoveIntoArea(freighter, area);
    if (!gate) {
        DebugLogWrapper::LogWarning("[FREIGHTER] " + (area ? area->GetIdentifierName() : std::string("no area")) +
                                        " has no gate back; " + freighter.GetGameObject().GetName() +
                                        " arrives at the area's centre",
                                    &freighter.GetGameObject());
        FreighterWorld::Place(freighter, FreighterWorld::AreaCentre(area), Quaternion{});
        return;
    }
    // The ship faces against the gate's forward, so a negative offset puts it ahead of the spawn
    // point along its own nose. With a unit forward of (0,0,1) and a spawn point at (0,0,500), an
    // offset of -100 gives (0,0,400) with the nose along (0,0,-1): already 100 units out and
    // heading away.
    const Vector3 forward = FreighterWorld::Forward(*gate);
    FreighterWorld::Place(freighter, FreighterWorld::SpawnPosition(*gate) + forward * offset,
                          Quaternion::LookRotation(-forward, gate->GetTransform().GetUp()));
}

void OpenAtOnce(HyperspaceWaypoint* gate) {
    if (JumpGate* flight = FreighterWorld::FlightGate(gate)) flight->InstantOpen();
}
}  // namespace

// The hyperjump

float FreighterInstructionHyperjump::ChargeRateFor(int enemies, int fightersForMin, float maxOneFighter, float min,
                                                   float max) {
    // With no enemies about the charge runs at full rate; the curve below applies from the first
    // fighter on.
    if (enemies <= 0) return max;
    // With a minimum count of 1 or less every enemy count is at the minimum.
    const float span = static_cast<float>(fightersForMin - 1);
    // The root makes the first extra fighters count the most. With fightersForMin at 5, one enemy
    // gives t = 0 and the one-fighter rate, two give sqrt(1/4) = 0.5 and a rate halfway to the
    // minimum, and five give 1. The clamp holds larger crowds at the minimum instead of running
    // past it.
    const float t = span > 0.0f ? std::sqrt(Clamp01(static_cast<float>(enemies - 1) / span)) : 1.0f;
    return maxOneFighter + (min - maxOneFighter) * t;
}

// Only links and tuning values are visited. The state, the target gate, the charge and the booking
// belong to a single run and are set by UseWaypoint, DoBegin and Run.
void FreighterInstructionHyperjump::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_objectLocator", m_objectLocator);
    engine::Field(v, "m_routePlanner", m_routePlanner);
    engine::Field(v, "m_fightersRequiredForMinChargeRate", m_fightersRequiredForMinChargeRate);
    engine::Field(v, "m_hyperspaceChargeRateMaxOneFighter", m_hyperspaceChargeRateMaxOneFighter);
    engine::Field(v, "m_hyperspaceChargeRateMin", m_hyperspaceChargeRateMin);
    engine::Field(v, "m_hyperspaceChargeRateMax", m_hyperspaceChargeRateMax);
}

void FreighterInstructionHyperjump::Start() {
    // One alert is made here and used again for each jump: Run registers it when charging begins
    // and updates its timer and progress in place. Before Start has run the pointer is null, hence
    // the checks wherever it is used.
    m_activeAlert = std::make_unique<EventAlertController::ActiveEventAlert>(Named(c_alertText)->GetProcessed(),
                                                                             EventAlertDisplay::BackgroundType::Green,
                                                                             true, true, 150, ProcessedString::Empty());
}

// The alert controller holds a bare pointer to an alert this component owns, so it must be
// withdrawn before the alert is freed. A booking still open is cancelled as well, not just
// dropped.
void FreighterInstructionHyperjump::OnDestroy() {
    RemoveAlert();
    CancelRequest();
}

// Needed before each run, even for the same gate: DoBegin does not touch m_state, and a step left
// at Finishing by its last jump would skip the queue, the alignment and the charge.
void FreighterInstructionHyperjump::UseWaypoint(HyperspaceWaypoint* gate) {
    m_state = State::WaitingInQueue;
    m_targetWaypoint = gate;
}

float FreighterInstructionHyperjump::GetChargeRate() const {
    const TargetManager* targets = TargetManager::Instance();
    // The whole enemy team in the target list counts, not just ships near this freighter. No
    // target manager counts as no enemies, which gives the full rate.
    const int n = targets ? static_cast<int>(targets->GetTargetList(TargetManager::TargetType::EnemyTeam).size()) : 0;
    return ChargeRateFor(n, m_fightersRequiredForMinChargeRate, m_hyperspaceChargeRateMaxOneFighter,
                         m_hyperspaceChargeRateMin, m_hyperspaceChargeRateMax);
}

float FreighterInstructionHyperjump::GetEstimatedJumpChargeTimeRemaining() const {
    const float rate = GetChargeRate();
    // A rate of exactly zero would divide by zero, so -1 stands for no estimate. With progress at
    // 0.4 and a rate of 0.02 per second, 0.6 / 0.02 leaves 30 seconds. The figure assumes the
    // present number of enemies and jumps when that changes.
    return rate == 0.0f ? -1.0f : (1.0f - m_chargeProgress) / rate;
}

// Also called on ways out where charging never began, so the alert may not have been registered at
// that point.
void FreighterInstructionHyperjump::RemoveAlert() {
    if (EventAlertController* alerts = EventAlertController::Instance(); alerts && m_activeAlert)
        alerts->RemoveActiveAlert(m_activeAlert.get());
}

// The queue is told before the reference goes. Clearing it makes a second call harmless, and Run
// takes a null request as a reason to end.
void FreighterInstructionHyperjump::CancelRequest() {
    if (m_hyperspaceRequest) m_hyperspaceRequest->SignalCancelled();
    m_hyperspaceRequest.reset();
}

void FreighterInstructionHyperjump::DoBegin() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (!freighter) return;
    // The freighter's tag stays hidden for the length of the jump; DoFinish and DoCancel both
    // bring it back.
    ShowTag(*freighter, false);
    HyperspaceWaypoint* gate = m_targetWaypoint.Get();
    JumpGate* flight = FreighterWorld::FlightGate(gate);
    // A booking left from an earlier run is given up before a new one is taken, so this step holds
    // one place at most. If the gate has no flight part there is no booking, and Run ends at its
    // first tick.
    CancelRequest();
    if (flight) m_hyperspaceRequest = flight->GetQueue().BookWaypoint();
    m_chargeProgress = 0.0f;
    freighter->SubmitSpeechRequest(WithAreaName(c_chargingSpeech, gate ? gate->GetTargetArea() : nullptr));
}

InstructionBaseRunResult FreighterInstructionHyperjump::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    HyperspaceWaypoint* gate = m_targetWaypoint.Get();
    // Tested on each tick, since the gate can vanish and the player can leave the area in the
    // middle of a jump. The step then gives up its place in the queue and its alert and reports
    // itself finished without having moved the freighter to another area.
    if (!freighter || !gate || !m_hyperspaceRequest || !FreighterWorld::IsInPlayerArea(*freighter)) {
        CancelRequest();
        RemoveAlert();
        if (freighter) Stop(*freighter);
        return Finished::IsFinished;
    }
    const float dt = FreighterWorld::DeltaTime();
    engine::Transform& ship = FreighterWorld::ShipTransform(*freighter);
    switch (m_state) {
        // The ship circles the gate until its booking comes up. Signalling the charge here, before
        // it has even lined up, tells the queue that the turn has been taken.
        case State::WaitingInQueue:
            if (m_hyperspaceRequest->GetState() == HyperspaceRequest::State::Ready) {
                m_state = State::Aligning;
                m_hyperspaceRequest->SignalCharging();
            } else {
                OrbitGate(*freighter, *gate);
            }
            break;
        case State::Aligning: {
            const Vector3 enter = EnterPoint(*gate);
            // Distance is settled before heading: beyond c_alignDistance the ship flies, and
            // within it AlignedAt stops and turns it. A ship that slips back out of range simply
            // flies in again, because the state has not changed.
            if (Vector3::Distance(ship.GetPosition(), enter) > c_alignDistance) {
                ApproachEnterPoint(*freighter, enter);
            } else if (AlignedAt(*freighter, *gate)) {
                if (m_activeAlert) {
                    // The alert object still carries the timer of the last jump, so it is cleared
                    // before it goes back on display.
                    m_activeAlert->m_timer = 0.0f;
                    if (EventAlertController* alerts = EventAlertController::Instance())
                        alerts->RegisterActiveAlert(m_activeAlert.get());
                }
                m_state = State::Charging;
            }
            break;
        }
        case State::Charging: {
            // The rate is read afresh on each tick, so fighters that arrive slow the charge at
            // once and shooting them down speeds it up again. What has been charged is never lost.
            const float rate = GetChargeRate();
            m_chargeProgress = Clamp01(m_chargeProgress + rate * dt);
            if (m_activeAlert) {
                // Worked out from the progress just updated, with the same -1 for a standstill as
                // GetEstimatedJumpChargeTimeRemaining.
                m_activeAlert->m_timer = rate == 0.0f ? -1.0f : (1.0f - m_chargeProgress) / rate;
                m_activeAlert->m_progress = m_chargeProgress;
            }
            if (m_chargeProgress >= 1.0f) {
                // The heading is set once more because charging spans many ticks and nothing in
                // this state holds the ship's rotation.
                ship.SetRotation(Quaternion::LookRotation(FreighterWorld::Forward(*gate)));
                m_state = State::StartJump;
                m_hyperspaceRequest->SignalCharged();
                RemoveAlert();
            }
            break;
        }
        // Lasts a single tick, so the sound, the rig and the speech are each started once.
        case State::StartJump:
            Post("HYPERSPACE_START", *freighter);
            StartRig(*freighter);
            m_state = State::Jumping;
            freighter->SubmitSpeechRequest(WithAreaName(c_jumpingSpeech, gate->GetTargetArea()));
            break;
        case State::Jumping:
            // The rig is released here, one tick before FinishUp places the ship in the new area,
            // so the animation is over before the ship is moved.
            if (!RigBusy()) {
                Post("HYPERSPACE_ARRIVE", *freighter);
                m_state = State::Finishing;
                EndRig(*freighter);
            }
            break;
        case State::Finishing:
            FinishUp();
            return Finished::IsFinished;
    }
    return Finished::IsStillRunning;
}

void FreighterInstructionHyperjump::FinishUp() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    HyperspaceWaypoint* gate = m_targetWaypoint.Get();
    // Completion is signalled and the booking cleared even if the freighter or gate is gone, so
    // the queue is not left with a jump that never ends.
    if (m_hyperspaceRequest) m_hyperspaceRequest->SignalJumpComplete();
    m_hyperspaceRequest.reset();
    if (!freighter || !gate) return;
    // Read before PlaceAtArrival moves the freighter into the target area, because the area it
    // came from is needed to find the gate leading back.
    AreaData* left = freighter->GetCurrentArea();
    AreaData* area = gate->GetTargetArea();
    HyperspaceWaypoint* back = FreighterWorld::Gate(area, left);
    PlaceAtArrival(*freighter, back, area, -100.0f);
    if (FreighterInstructionRoutePlanner* planner = m_routePlanner.Get()) {
        // The planner moves on first and the progress is then zeroed, so the zero belongs to the
        // new leg of the route.
        planner->MoveToNextArea();
        planner->SetCurrentAreaProgress(0.0f);
    }
    if (MissionObjectLocator* locator = m_objectLocator.Get()) locator->SetCurrentAreaData(area);
    // The gate the ship came out of is set charged and opened without delay, since it has to look
    // as if the freighter had just passed through it. It is null when the target area has no gate
    // back.
    if (JumpGate* flight = FreighterWorld::FlightGate(back)) {
        flight->SetState(JumpGate::State::Charged);
        flight->InstantOpen();
    }
}

// A cancelled jump can stop in any state, so both the alert and the booking may still be live
// here.
void FreighterInstructionHyperjump::DoCancel() {
    RemoveAlert();
    CancelRequest();
    if (NonPlayerShipFreighterBehaviour* freighter = GetFreighter()) ShowTag(*freighter, true);
}

// Just the tag is left to restore: each way Run can finish has already dealt with the alert and
// the booking.
void FreighterInstructionHyperjump::DoFinish() {
    if (NonPlayerShipFreighterBehaviour* freighter = GetFreighter()) ShowTag(*freighter, true);
}

// Flying to the gate

void FreighterInstructionNavigateToHyperspaceWaypoint::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_hyperjumpBehaviour", m_hyperjumpBehaviour);
    engine::Field(v, "m_routePlanner", m_routePlanner);
    engine::Field(v, "m_distanceThreshold", m_distanceThreshold);
}

// The threshold given here replaces the configured one and stays in force for later runs until it
// is set again.
void FreighterInstructionNavigateToHyperspaceWaypoint::SetNavigationTarget(engine::Transform* transform,
                                                                           float distanceThreshold) {
    m_waypoint = transform;
    m_distanceThreshold = distanceThreshold;
}

void FreighterInstructionNavigateToHyperspaceWaypoint::DoBegin() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    const FreighterInstructionRoutePlanner* planner = m_routePlanner.Get();
    if (!freighter || !planner) return;
    AreaData* here = planner->GetCurrentArea();
    // Progress is measured between the gates, not from where the ship happens to be, so a flight
    // begun halfway across an area starts at about half instead of zero. The ship's own position
    // stands in for either end that has no gate, as in the first or last area of a route.
    m_startPosition = ShipPosition(*freighter);
    if (HyperspaceWaypoint* in = FreighterWorld::Gate(here, planner->GetPreviousArea()))
        m_startPosition = FreighterWorld::PastSpawn(*in);
    m_endPosition = ShipPosition(*freighter);
    if (HyperspaceWaypoint* out = FreighterWorld::Gate(here, planner->GetNextArea()))
        m_endPosition = FreighterWorld::SpawnPosition(*out);
}

InstructionBaseRunResult FreighterInstructionNavigateToHyperspaceWaypoint::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    const engine::Transform* waypoint = m_waypoint.Get();
    if (!freighter || !waypoint) return Finished::IsFinished;
    // Out of the player's area the ship is not flown by this step. A jump queued after such an
    // ending stops at its own first tick, because it makes the same check.
    if (!FreighterWorld::IsInPlayerArea(*freighter)) {
        Stop(*freighter);
        return Finished::IsFinished;
    }
    const Vector3 position = ShipPosition(*freighter);
    if (FreighterInstructionRoutePlanner* planner = m_routePlanner.Get()) {
        // The margin makes progress reach zero-to-one over a slightly shorter stretch. With ends
        // 1100 apart and a margin of 100 the span is 1000: 250 units left gives 0.75, and anything
        // beyond 1000 is clamped to 0. If the margin swallows the whole distance the leg counts as
        // done, which also avoids dividing by zero.
        const float span = Vector3::Distance(m_startPosition, m_endPosition) - c_progressMargin;
        const float left = Vector3::Distance(position, m_endPosition);
        planner->SetCurrentAreaProgress(span > 0.0f ? 1.0f - Clamp01(left / span) : 1.0f);
    }
    FlyTowards(*freighter, waypoint->GetPosition());
    // Arrival is judged against the waypoint set by SetNavigationTarget, not the end position used
    // for progress, so the two need not meet at the same moment.
    if (Vector3::Distance(position, waypoint->GetPosition()) < m_distanceThreshold) {
        Stop(*freighter);
        return Finished::IsFinished;
    }
    return Finished::IsStillRunning;
}

void FreighterInstructionNavigateToHyperspaceWaypoint::DoFinish() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    FreighterInstructionHyperjump* jump = m_hyperjumpBehaviour.Get();
    if (!freighter || !jump) return;
    // The tag must pass before the jump is queued, because the jump's DoBegin hides the
    // freighter's tag object. The gate comes from the jump, so UseWaypoint has to have been called
    // on it by now.
    PassTag(*freighter, jump->GetCurrentWaypoint());
    QueueOn(*freighter, jump, true);
}

// Arrival after a simulated crossing

void FreighterInstructionHyperjumpArrive::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_routePlannerInstruction", m_routePlannerInstruction);
    engine::Field(v, "m_preHyperspaceSpawnOffset", m_preHyperspaceSpawnOffset);
}

// The area is given separately because the gate may be null; the freighter then still reaches the
// right area, at its centre. Run also moves the planner on by one, so the two agree only if this
// is the route's next area.
void FreighterInstructionHyperjumpArrive::UseWaypoint(HyperspaceWaypoint* gate, AreaData* area) {
    m_targetWaypoint = gate;
    m_area = area;
}

void FreighterInstructionHyperjumpArrive::DoBegin() {
    m_delay = c_delay;
    m_animating = false;
}

InstructionBaseRunResult FreighterInstructionHyperjumpArrive::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (!freighter) return Finished::IsFinished;
    HyperspaceWaypoint* gate = m_targetWaypoint.Get();
    // The wait ends on the tick that takes the delay to zero or below, and that same tick opens
    // the gate, places the ship and starts the rig. Later ticks find the delay used up and go
    // straight to the check on the rig.
    if (m_delay > 0.0f) {
        m_delay -= FreighterWorld::DeltaTime();
        if (m_delay > 0.0f) return Finished::IsStillRunning;
        OpenAtOnce(gate);
        PlaceAtArrival(*freighter, gate, m_area, m_preHyperspaceSpawnOffset);
        StartRig(*freighter, true);
        m_animating = true;
        return Finished::IsStillRunning;
    }
    if (RigBusy(true)) return Finished::IsStillRunning;
    if (m_animating) EndRig(*freighter, true);
    m_animating = false;
    // The first placement was only the starting point for the animation. This one puts the ship at
    // its final spot 100 units out of the gate, whatever the rig did to it.
    PlaceAtArrival(*freighter, gate, m_area, -100.0f);
    Stop(*freighter);
    if (MissionObjectLocator* tracker = freighter->GetObjectTracker()) tracker->SetCurrentAreaData(m_area);
    Post("HYPERSPACE_ARRIVE", *freighter);
    if (FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get()) {
        // The route advances only when the arrival is complete, so the planner still names the
        // previous area while the animation plays.
        planner->MoveToNextArea();
        planner->SetCurrentAreaProgress(0.0f);
    }
    return Finished::IsFinished;
}

// Standalone arrival

void FreighterInstructionHyperjumpArriveStandalone::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_preHyperspaceSpawnOffset", m_preHyperspaceSpawnOffset);
    engine::Field(v, "m_jumpingFrom", m_jumpingFrom);
    engine::Field(v, "m_jumpingTo", m_jumpingTo);
}

void FreighterInstructionHyperjumpArriveStandalone::DoBegin() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (!freighter) return;
    // Tagging is switched off during the arrival and allowed again in DoFinish. The tag object
    // itself stays active, unlike in the jumps.
    if (TaggableItem* tag = freighter->GetTaggableItem()) tag->SetTaggable(false);
    m_isRunning = true;
    // The gate wanted is the one in the destination that leads back to the origin, since that is
    // where the ship comes out. With no such gate the ship appears at the centre of the
    // destination.
    m_targetWaypoint = FreighterWorld::Gate(m_jumpingTo, m_jumpingFrom);
    OpenAtOnce(m_targetWaypoint.Get());
    PlaceAtArrival(*freighter, m_targetWaypoint.Get(), m_jumpingTo, m_preHyperspaceSpawnOffset);
    StartRig(*freighter, true);
}

InstructionBaseRunResult FreighterInstructionHyperjumpArriveStandalone::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (!freighter) return Finished::IsFinished;
    if (RigBusy(true)) return Finished::IsStillRunning;
    EndRig(*freighter, true);
    // Moves the ship from the rig's starting offset to its resting place in front of the gate,
    // after the rig has let go of it.
    PlaceAtArrival(*freighter, m_targetWaypoint.Get(), m_jumpingTo, -100.0f);
    Stop(*freighter);
    if (MissionObjectLocator* tracker = freighter->GetObjectTracker()) tracker->SetCurrentAreaData(m_jumpingTo);
    Post("HYPERSPACE_ARRIVE", *freighter);
    return Finished::IsFinished;
}

void FreighterInstructionHyperjumpArriveStandalone::DoFinish() {
    m_isRunning = false;
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (TaggableItem* tag = freighter ? freighter->GetTaggableItem() : nullptr) tag->SetTaggable(true);
}

// Standalone flight and the fake jump

void FreighterInstructionNavigateToHyperspaceWaypointStandalone::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_distanceThreshold", m_distanceThreshold);
    engine::Field(v, "m_fakeJumpInstruction", m_fakeJumpInstruction);
}

void FreighterInstructionNavigateToHyperspaceWaypointStandalone::SetWaypoint(HyperspaceWaypoint* gate) {
    m_waypoint = gate;
    // The jump that follows gets the same gate, and its state goes back to the queue. Setting the
    // waypoint through here therefore prepares both steps, and it is needed again before each
    // flight.
    if (FreighterInstructionHyperjumpFakeStandalone* jump = m_fakeJumpInstruction.Get()) jump->UseWaypoint(gate);
}

InstructionBaseRunResult FreighterInstructionNavigateToHyperspaceWaypointStandalone::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    HyperspaceWaypoint* gate = m_waypoint.Get();
    if (!freighter || !gate) return Finished::IsFinished;
    // Steers for the gate itself, not its enter point. The threshold ends the flight short of it,
    // and the jump step does the exact approach.
    const Vector3 target = gate->GetTransform().GetPosition();
    FlyTowards(*freighter, target);
    if (Vector3::Distance(ShipPosition(*freighter), target) < m_distanceThreshold) {
        Stop(*freighter);
        return Finished::IsFinished;
    }
    return Finished::IsStillRunning;
}

void FreighterInstructionNavigateToHyperspaceWaypointStandalone::DoFinish() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    FreighterInstructionHyperjumpFakeStandalone* jump = m_fakeJumpInstruction.Get();
    if (!freighter || !jump) return;
    // Done before queueing because the fake jump hides the freighter's tag as soon as it begins.
    PassTag(*freighter, m_waypoint.Get());
    QueueOn(*freighter, jump, true);
}

void FreighterInstructionHyperjumpFakeStandalone::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_objectLocator", m_objectLocator);
}

// Rewinds the state as well as setting the gate, since DoBegin leaves the state as the last run
// ended it.
void FreighterInstructionHyperjumpFakeStandalone::UseWaypoint(HyperspaceWaypoint* gate) {
    m_state = State::WaitingInQueue;
    m_targetWaypoint = gate;
}

void FreighterInstructionHyperjumpFakeStandalone::DoBegin() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (freighter) ShowTag(*freighter, false);
    // An old booking is cancelled before the new one replaces it, so the freighter does not hold
    // two places in a queue.
    if (m_hyperspaceRequest) m_hyperspaceRequest->SignalCancelled();
    m_hyperspaceRequest.reset();
    if (JumpGate* flight = FreighterWorld::FlightGate(m_targetWaypoint.Get()))
        m_hyperspaceRequest = flight->GetQueue().BookWaypoint();
}

InstructionBaseRunResult FreighterInstructionHyperjumpFakeStandalone::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    HyperspaceWaypoint* gate = m_targetWaypoint.Get();
    if (!freighter || !gate || !m_hyperspaceRequest) return Finished::IsFinished;
    switch (m_state) {
        case State::WaitingInQueue:
            if (m_hyperspaceRequest->GetState() == HyperspaceRequest::State::Ready)
                m_state = State::Aligning;
            else
                OrbitGate(*freighter, *gate);
            break;
        case State::Aligning: {
            const Vector3 enter = EnterPoint(*gate);
            if (Vector3::Distance(ShipPosition(*freighter), enter) > FreighterInstructionHyperjump::c_alignDistance) {
                ApproachEnterPoint(*freighter, enter);
                break;
            }
            // There is no charge to wait for, so the queue hears of its start and end together
            // once the ship is in range. Both are repeated on each tick until the ship has
            // finished turning.
            m_hyperspaceRequest->SignalCharging();
            m_hyperspaceRequest->SignalCharged();
            if (AlignedAt(*freighter, *gate)) m_state = State::StartJump;
            break;
        }
        case State::StartJump:
            Post("HYPERSPACE_START", *freighter);
            StartRig(*freighter);
            m_state = State::Jumping;
            break;
        case State::Jumping:
            if (!RigBusy()) {
                Post("HYPERSPACE_ARRIVE", *freighter);
                m_state = State::Finishing;
                EndRig(*freighter);
            }
            break;
        // The freighter does not come out anywhere: once the queue knows the jump is over, its
        // object is switched off. The booking is cleared first, so nothing is held while it is
        // inactive.
        case State::Finishing:
            m_hyperspaceRequest->SignalJumpComplete();
            m_hyperspaceRequest.reset();
            freighter->GetGameObject().SetActive(false);
            return Finished::IsFinished;
    }
    return Finished::IsStillRunning;
}

void FreighterInstructionHyperjumpFakeStandalone::DoFinish() {
    if (NonPlayerShipFreighterBehaviour* freighter = GetFreighter()) ShowTag(*freighter, true);
}

// Circling the home base

void FreighterInstructionOrbitBase::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_orbitMin", m_orbitMin);
    engine::Field(v, "m_orbitMax", m_orbitMax);
    engine::Field(v, "m_routePlannerInstruction", m_routePlannerInstruction);
    engine::Field(v, "m_homeBase", m_homeBase);
}

InstructionBaseRunResult FreighterInstructionOrbitBase::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (!freighter) return Finished::IsFinished;
    Vector3 base;
    // The centre of the orbit is the home base if one is linked, else the middle of the mission's
    // start area, else the middle of the area the freighter is in. It is looked up on each tick,
    // so a moving base is followed.
    if (const engine::Transform* home = m_homeBase.Get()) {
        base = home->GetPosition();
    } else {
        const MissionManager* missions = MissionManager::Instance();
        const MissionData* mission = missions ? missions->GetCurrentMission() : nullptr;
        base = FreighterWorld::AreaCentre(mission ? mission->GetStartArea() : freighter->GetCurrentArea());
    }
    if (NonPlayerShipMovementBehaviour* movement = FreighterWorld::Movement(*freighter))
        movement->DoOrbit(base, {}, m_orbitMin, m_orbitMax, 1.0f);
    // Only a route still to fly takes the freighter away; without one it keeps circling.
    const FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    if (!planner || !planner->HasPath() || planner->HasArrived()) return Finished::IsStillRunning;
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    // The freighter also waits for the player, and leaves once the player's ship has taken off for
    // the first time. Any missing link in this chain, such as no ship yet, counts as not having
    // taken off, so it goes on circling.
    const auto* navigation = ship ? dynamic_cast<const ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
    return navigation && navigation->HasEverTakenOff() ? Finished::IsFinished : Finished::IsStillRunning;
}

// Deploying a gate

void FreighterInstructionDeployHyperspaceGate::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_gateHomeLocation", m_gateHomeLocation);
    engine::Field(v, "m_gateTargetLocation", m_gateTargetLocation);
    engine::Field(v, "m_deployDistance", m_deployDistance);
}

engine::GameObject* FreighterInstructionDeployHyperspaceGate::GetTargetWaypoint() const {
    HyperspaceWaypoint* gate = FreighterWorld::Gate(m_gateHomeLocation, m_gateTargetLocation);
    return gate ? &gate->GetGameObject() : nullptr;
}

// Caches the transform of the gate in the home area that leads to the target area, or null if
// there is none. Run calls this again while it is null, so a gate that turns up after enabling is
// still found.
void FreighterInstructionDeployHyperspaceGate::OnEnable() {
    engine::GameObject* target = GetTargetWaypoint();
    m_targetDeployTransform = target ? &target->GetTransform() : nullptr;
}

InstructionBaseRunResult FreighterInstructionDeployHyperspaceGate::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (!m_targetDeployTransform) OnEnable();
    engine::Transform* target = m_targetDeployTransform.Get();
    if (!freighter || !target) return Finished::IsFinished;
    const float dt = FreighterWorld::DeltaTime();
    switch (m_state) {
        case State::Moving:
            if (Vector3::Distance(ShipPosition(*freighter), target->GetPosition()) > m_deployDistance) {
                FlyTowards(*freighter, target->GetPosition());
            } else {
                Stop(*freighter);
                // Opening the hold happens once, on the tick that leaves Moving; from then on the
                // sequence runs on time alone and the distance no longer matters.
                freighter->SetCargoHoldOpen(true);
                m_state = State::OpeningDoors;
            }
            break;
        case State::OpeningDoors:
            m_time += dt;
            if (m_time >= c_openDelay) {
                // The timer is cleared so that the closing delay is counted from the moment of
                // deployment. With delays of 3 and 2 seconds the doors would close about 5 seconds
                // after opening.
                m_time = 0.0f;
                // Without a beacon nothing is deployed, but the doors still close and the step
                // still ends.
                if (HyperspaceWaypointMovementControl* beacon = freighter->GetDeployableBeacon())
                    beacon->DoDeploy(target);
                m_state = State::ClosingDoors;
            }
            break;
        case State::ClosingDoors:
            m_time += dt;
            if (m_time >= c_closeDelay) {
                freighter->SetCargoHoldOpen(false);
                return Finished::IsFinished;
            }
            break;
    }
    return Finished::IsStillRunning;
}

// Docking

void FreighterInstructionDockWithStation::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_station", m_station);
    engine::Field(v, "m_stationSurrogateOptional", m_stationSurrogateOptional);
    engine::Field(v, "m_defendFreighterObjective", m_defendFreighterObjective);
}

void FreighterInstructionDockWithStation::DoBegin() {
    // A linked surrogate takes precedence over the configured station. It is asked at the start of
    // the run, so the station it names then is the one used.
    if (const LandableStationSurrogate* surrogate = m_stationSurrogateOptional.Get())
        m_station = surrogate->GetDockingStation();
    if (NonPlayerShipDockingStation* station = m_station.Get()) station->ResetDockingAnimation();
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get())
        defend->SignalRegisterFreighterObjective();
}

InstructionBaseRunResult FreighterInstructionDockWithStation::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    NonPlayerShipDockingStation* station = m_station.Get();
    engine::Transform* point = station ? station->GetParentTransform() : nullptr;
    if (!freighter || !point) return Finished::IsFinished;
    engine::Transform& ship = FreighterWorld::ShipTransform(*freighter);
    const float d = Vector3::Distance(point->GetPosition(), ship.GetPosition());
    // Both conditions are needed: close to the berth, and pointing the same way as it. A ship that
    // is near but turned the wrong way stays in this step.
    if (d < c_dockDistance && Vector3::Dot(point->GetForward(), ship.GetForward()) > c_dockDot) {
        SoftCollider* own = freighter->GetShip() ? freighter->GetShip()->GetSoftCollider() : nullptr;
        // The truce is made with each of the station's colliders before the ship is fixed in
        // place, since a docked hull sits right against them.
        if (own)
            for (SoftCollider* other : station->GetSoftColliders()) own->ArrangeTruce(other);
        Stop(*freighter);
        // Held on the berth by the parented mode, so nothing drifts it off while docked.
        if (GenericShipMotionController* motion = FreighterWorld::Motion(*freighter); motion && !m_parented)
            motion->EnterParentedMode(point, {});
        m_parented = true;
        // The order matters: the local position and rotation are relative to the parent, so they
        // are zeroed after parenting to put the ship exactly on the berth. Zeroed before it, they
        // would refer to the old parent.
        ship.SetParent(point, true);
        ship.SetLocalPosition({});
        ship.SetLocalRotation(Quaternion{});
        // The animation calls back later, when this step may have been destroyed with its
        // freighter. The handle then gives null and the call does nothing, where a captured
        // pointer would dangle.
        engine::Handle<FreighterInstructionDockWithStation> self(this);
        station->DoDockingAnimation([self] {
            if (FreighterInstructionDockWithStation* dock = self.Get()) dock->OnDockingComplete.Invoke();
        });
        // The step ends as the docking animation begins, not when it is over. Whatever must wait
        // for the animation should listen to OnDockingComplete.
        return Finished::IsFinished;
    }
    // Beyond the draw-in distance the ship flies by itself. Inside it, parented mode takes over
    // and brings it to the berth; m_parented makes sure that mode is entered once, not on each
    // tick.
    if (d > c_drawInDistance) {
        FlyTowards(*freighter, point->GetPosition());
    } else if (!m_parented) {
        m_parented = true;
        if (GenericShipMotionController* motion = FreighterWorld::Motion(*freighter))
            motion->EnterParentedMode(point, {});
    }
    return Finished::IsStillRunning;
}

// The objective is told when the step ends, without waiting for the docking animation.
void FreighterInstructionDockWithStation::DoFinish() {
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get())
        defend->SignalFreighterObjectiveComplete();
}

// Destruction

void FreighterInstructionDestroySelfFreighter::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_explosionSpawnerEnabler", m_explosionSpawnerEnabler);
    engine::Field(v, "m_delayBeforeFlash", m_delayBeforeFlash);
    engine::Field(v, "m_delayBeforeDestruction", m_delayBeforeDestruction);
    engine::Field(v, "m_skewSpinRevolutionsPerSecond", m_skewSpinRevolutionsPerSecond);
}

void FreighterInstructionDestroySelfFreighter::DoBegin() {
    if (engine::GameObject* enabler = m_explosionSpawnerEnabler.Get()) enabler->SetActive(true);
    // The axis is picked once per run, so the ship tumbles steadily about a single direction
    // instead of shaking.
    m_skewAxis = engine::SharedRandom::InsideUnitSphere();
}

InstructionBaseRunResult FreighterInstructionDestroySelfFreighter::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    // This step never reports that it is finished, so it remains the running step until the
    // freighter is gone. After the blast m_destroyed turns further ticks into no-ops.
    if (!freighter || m_destroyed) return Finished::IsStillRunning;
    const float dt = FreighterWorld::DeltaTime();
    engine::Transform& ship = FreighterWorld::ShipTransform(*freighter);
    // The tumble turns by the named revolutions per second, whatever the frame rate.
    ship.SetRotation(ship.GetRotation() *
                     Quaternion::AngleAxis(TumbleDegrees(m_skewSpinRevolutionsPerSecond, dt), m_skewAxis));
    // The time before this tick is kept so that the blast can be tied to the tick that crosses the
    // delay. With a delay of 5, going from 4.98 to 5.01 triggers it, and no later tick can, since
    // `before` is then above 5.
    const float before = m_time;
    m_time += dt;
    FlashManager* flash = m_flashManager.Get();
    if (m_time > m_delayBeforeFlash) {
        // Adding dt directly takes the brightness from 0 to 1 in one second. The flash returned by
        // one call is passed into the next, so a single flash grows instead of a new one being
        // added on each tick.
        m_intensity = Clamp01(m_intensity + dt);
        if (flash)
            m_activeFlash =
                flash->AddOrUpdateFlash(0.0f, 6.0f, 0.0f, 255, 1.0f - m_intensity,
                                        engine::Color{m_intensity, m_intensity, m_intensity, 1.0f}, m_activeFlash);
    }
    if (before <= m_delayBeforeDestruction && m_time > m_delayBeforeDestruction) {
        // The flash is handed over to fade by itself, because no later tick will update it.
        if (flash && m_activeFlash) flash->FadeExistingFlash(m_activeFlash, 1.0f, 1.0f);
        if (CommonObjectPoolReferences* pools = CommonObjectPoolReferences::Instance())
            pools->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::Huge, ship.GetPosition(), 1.0f);
        // Set before the destruction so that a tick arriving while the object still exists does
        // nothing. This step sits on the freighter and goes with it, so no work on its members
        // should follow the call.
        m_destroyed = true;
        engine::Runtime::Current().Destroy(&freighter->GetGameObject());
    }
    return Finished::IsStillRunning;
}
