/*
 * Moves a freighter along a list of areas, either by letting it fly to a gate or by sliding its
 * position while the player is elsewhere. The planner compares the player's place on the path with
 * the freighter's own and queues one of three instructions on the freighter's runner. The two
 * simulations read the planner's current, previous and next area, run the enemy spawner by hand
 * and finish when the crossing is over or the player's area is reached. The planner's index is the
 * shared state: the simulation ahead of the player advances it, the one behind leaves it and
 * queues an arrival.
 */
#include "game/missions/freighters/FreighterRouteInstructions.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/FreighterEnemySpawner.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"

VX_REGISTER_COMPONENT(FreighterInstructionRoutePlanner);
VX_REGISTER_COMPONENT(FreighterInstructionUpdateAheadOfPlayer);
VX_REGISTER_COMPONENT(FreighterInstructionUpdateBehindPlayer);

using engine::Vector3;
using Finished = InstructionBaseRunResult;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Does nothing when the freighter has no runner or the instruction's handle is empty, so callers
// can pass the result of Get() unchecked.
void QueueOn(NonPlayerShipFreighterBehaviour& freighter, FreighterInstructionBase* instruction, bool cancelOthers) {
    InstructionRunner* runner = freighter.GetInstructionRunner();
    if (runner && instruction) runner->QueueAction(instruction->AsQueued(), cancelOthers);
}

Vector3 ShipPosition(NonPlayerShipFreighterBehaviour& freighter) {
    return FreighterWorld::ShipTransform(freighter).GetPosition();
}
}  // namespace

// The route planner

void FreighterInstructionRoutePlanner::VisitFields(engine::FieldVisitor& v) {
    // Index and progress are visited along with the path, since together they say where on the
    // route the freighter stands.
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_navigateBehaviour", m_navigateBehaviour);
    engine::Field(v, "m_hyperjumpBehaviour", m_hyperjumpBehaviour);
    engine::Field(v, "m_hyperjumpArriveBehaviour", m_hyperjumpArriveBehaviour);
    engine::Field(v, "m_handleAheadOfPlayer", m_handleAheadOfPlayer);
    engine::Field(v, "m_handleBehindPlayer", m_handleBehindPlayer);
    engine::Field(v, "m_path", m_path);
    engine::Field(v, "m_currentArea", m_currentArea);
    engine::Field(v, "m_currentAreaProgress", m_currentAreaProgress);
    engine::Field(v, "m_navigateToArea", m_navigateToArea);
}

// The tracker learns the start area even if no path is found. Without an area manager the path is
// empty, and DoBegin then queues nothing.
void FreighterInstructionRoutePlanner::SetAreaToNavigateTo(AreaData* startArea, AreaData* endArea) {
    m_currentArea = 0;
    m_navigateToArea = endArea;
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (MissionObjectLocator* tracker = freighter ? freighter->GetObjectTracker() : nullptr)
        tracker->SetCurrentAreaData(startArea);
    const AreaManager* areas = AreaManager::Instance();
    m_path = areas ? areas->GetPathToArea(startArea, endArea) : std::vector<AreaData*>{};
}

// Restarts the route at its first area with no progress. An empty path is allowed: target and
// tracked area become null, and HasArrived stays false.
void FreighterInstructionRoutePlanner::SetPath(std::vector<AreaData*> path) {
    m_path = std::move(path);
    m_currentArea = 0;
    m_currentAreaProgress = 0.0f;
    // Must read m_path, not the parameter, which has just been moved from.
    m_navigateToArea = m_path.empty() ? nullptr : m_path.back();
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    if (MissionObjectLocator* tracker = freighter ? freighter->GetObjectTracker() : nullptr)
        tracker->SetCurrentAreaData(m_path.empty() ? nullptr : m_path.front());
}

// MoveToNextArea does not check the end of the path, so the range is checked here; null means
// there is no route or the index has left it.
AreaData* FreighterInstructionRoutePlanner::GetCurrentArea() const {
    return m_currentArea >= 0 && m_currentArea < static_cast<int>(m_path.size()) ? m_path[m_currentArea] : nullptr;
}

AreaData* FreighterInstructionRoutePlanner::GetPreviousArea() const {
    // The index stays signed: at the first area this gives -1, which the range check turns into
    // null, where an unsigned value would wrap round.
    const int i = m_currentArea - 1;
    return i >= 0 && i < static_cast<int>(m_path.size()) ? m_path[i] : nullptr;
}

AreaData* FreighterInstructionRoutePlanner::GetNextArea() const {
    const int i = m_currentArea + 1;
    // With three areas and the index at 2, i is 3 and the result is null, which callers take as
    // the end of the route.
    return i >= 0 && i < static_cast<int>(m_path.size()) ? m_path[i] : nullptr;
}

void FreighterInstructionRoutePlanner::DoBegin() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    AreaData* here = GetCurrentArea();
    if (!freighter || !here) return;  // no route: the hub does not plan one
    if (TaggableItem* tag = freighter->GetTaggableItem()) tag->GetGameObject().SetActive(true);
    const AreaData* player = FreighterWorld::PlayerArea();
    // The first match wins, and -1 remains when the player is not on the path. As -1 is below any
    // valid index, that case is treated like a player further back. With the freighter at index 1,
    // a player at 0 or off the path gives the simulation ahead, a player at 2 the one behind.
    int p = -1;
    for (size_t i = 0; i < m_path.size() && p < 0; ++i)
        if (FreighterWorld::SameArea(m_path[i], player)) p = static_cast<int>(i);
    if (p == m_currentArea) {
        HyperspaceWaypoint* gate = FreighterWorld::Gate(here, GetNextArea());
        FreighterInstructionNavigateToHyperspaceWaypoint* navigate = m_navigateBehaviour.Get();
        FreighterInstructionHyperjump* jump = m_hyperjumpBehaviour.Get();
        // The freighter flies itself only if the gate and both instructions are there; a
        // half-equipped one would reach the gate and have nothing to jump with.
        if (gate && navigate && jump) {
            navigate->SetNavigationTarget(&gate->GetTransform(), c_gateDistanceThreshold);
            // Only the navigation is queued here, so the jump is given its gate now, while it is
            // known.
            jump->UseWaypoint(gate);
            QueueOn(*freighter, navigate, true);
            return;
        }
        // A route through an area without the gate on: the crossing is simulated instead.
        DebugLogWrapper::LogWarning("[FREIGHTER] " + here->GetIdentifierName() + " has no gate on the route; " +
                                        freighter->GetGameObject().GetName() + " crosses it unseen",
                                    &freighter->GetGameObject());
        QueueOn(*freighter, m_handleAheadOfPlayer.Get(), true);
    } else if (p < m_currentArea) {
        QueueOn(*freighter, m_handleAheadOfPlayer.Get(), true);
    } else {
        QueueOn(*freighter, m_handleBehindPlayer.Get(), true);
    }
}

// Ahead of the player

void FreighterInstructionUpdateAheadOfPlayer::VisitFields(engine::FieldVisitor& v) {
    // Positions and times are not visited, because DoBegin works them out afresh.
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_enemySpawner", m_enemySpawner);
    engine::Field(v, "m_routePlannerInstruction", m_routePlannerInstruction);
}

void FreighterInstructionUpdateAheadOfPlayer::DoBegin() {
    m_timeElapsed = 0.0f;
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    if (!freighter || !planner) return;
    AreaData* here = planner->GetCurrentArea();
    // The line starts at the gate the freighter came in by. In the first area there is no previous
    // one, so the ship's own position serves instead.
    Vector3 start = ShipPosition(*freighter);
    if (HyperspaceWaypoint* in = FreighterWorld::Gate(here, planner->GetPreviousArea()))
        start = FreighterWorld::PastSpawn(*in);
    // Without an exit gate start and end are the same point, the distance is 0 and the crossing is
    // over on the first tick.
    m_destination = start;
    if (HyperspaceWaypoint* out = FreighterWorld::Gate(here, planner->GetNextArea()))
        m_destination = FreighterWorld::SpawnPosition(*out);
    // Resumes part of the way along: over 3000 units with a progress of 0.5, 1500 are left.
    m_initialPosition = Vector3::Lerp(start, m_destination, Clamp01(planner->GetCurrentAreaProgress()));
    // A top speed of 60 gives 15 here, so those 1500 units take 100 seconds.
    const float speed = c_speedFraction * FreighterWorld::MaxSpeed(*freighter);
    // A ship that cannot move crosses at once rather than never.
    m_timeToNextGate = speed > 0.0f ? Vector3::Distance(m_initialPosition, m_destination) / speed : 0.0f;
    if (FreighterEnemySpawner* spawner = m_enemySpawner.Get()) spawner->StartSpawning();
}

InstructionBaseRunResult FreighterInstructionUpdateAheadOfPlayer::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    if (!freighter || !planner) return Finished::IsFinished;
    if (FreighterEnemySpawner* spawner = m_enemySpawner.Get()) spawner->ManualSpawnerUpdate();
    m_timeElapsed += FreighterWorld::DeltaTime();
    // The strict comparison also protects the division below: with a crossing time of 0 this
    // branch is never entered.
    if (m_timeElapsed < m_timeToNextGate) {
        const float t = Clamp01(m_timeElapsed / m_timeToNextGate);
        planner->SetCurrentAreaProgress(t);
        FreighterWorld::ShipTransform(*freighter).SetPosition(Vector3::Lerp(m_initialPosition, m_destination, t));
    } else if (AreaData* next = planner->GetNextArea()) {
        // The next area was fetched in the condition above, because after this call GetNextArea
        // would name the one beyond it. Index, progress, tracker and the ship's place change in
        // the same tick, so none of them still refers to the old area.
        planner->MoveToNextArea();
        planner->SetCurrentAreaProgress(0.0f);
        if (MissionObjectLocator* tracker = freighter->GetObjectTracker()) tracker->SetCurrentAreaData(next);
        FreighterWorld::MoveIntoArea(*freighter, next);
        return Finished::IsFinished;
    }
    // Also reached in the last area once the time is up: with no next area the instruction keeps
    // running until the player is in the same area.
    return FreighterWorld::IsInPlayerArea(*freighter) ? Finished::IsFinished : Finished::IsStillRunning;
}

void FreighterInstructionUpdateAheadOfPlayer::DoCancel() {
    if (FreighterEnemySpawner* spawner = m_enemySpawner.Get()) spawner->StopSpawning();
}

// Finishing and being cancelled both have to stop the spawner, or it would stay started after the
// simulation has ended.
void FreighterInstructionUpdateAheadOfPlayer::DoFinish() { DoCancel(); }

// Behind the player

void FreighterInstructionUpdateBehindPlayer::VisitFields(engine::FieldVisitor& v) {
    FreighterInstructionBase::VisitFields(v);
    engine::Field(v, "m_hyperjumpArrive", m_hyperjumpArrive);
    engine::Field(v, "m_routePlannerInstruction", m_routePlannerInstruction);
    engine::Field(v, "m_enemySpawner", m_enemySpawner);
}

void FreighterInstructionUpdateBehindPlayer::DoBegin() {
    if (FreighterEnemySpawner* spawner = m_enemySpawner.Get()) spawner->StartSpawning();
    m_timeElapsed = 0.0f;
    m_timeUntilCatchup = 0.0f;
    // Cleared before the early return, so a gate from an earlier run cannot be handed to the
    // arrival.
    m_arrivalWaypoint = {};
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    if (!freighter || !planner) return;
    AreaData* here = planner->GetCurrentArea();
    AreaData* next = planner->GetNextArea();
    // This is the gate in the next area that leads back here, where the ship will come out; the
    // exit gate looked up below has the two areas the other way round.
    m_arrivalWaypoint = engine::Handle<HyperspaceWaypoint>(FreighterWorld::Gate(next, here));
    m_initialPosition = ShipPosition(*freighter);
    m_targetPosition = m_initialPosition;
    if (HyperspaceWaypoint* out = FreighterWorld::Gate(here, next))
        m_targetPosition = out->GetTransform().GetPosition();
    const float speed = FreighterWorld::MaxSpeed(*freighter);
    // The time is shortened by 200 units of travel: 1400 away at speed 60 gives 1200 / 60 = 20
    // seconds. From 140 away it is -1, and with no exit gate the distance is 0 and it is negative
    // too; Run takes such values as already due.
    m_timeUntilCatchup =
        speed > 0.0f ? (Vector3::Distance(m_initialPosition, m_targetPosition) - c_shortOfGate) / speed : 0.0f;
}

InstructionBaseRunResult FreighterInstructionUpdateBehindPlayer::Run() {
    NonPlayerShipFreighterBehaviour* freighter = GetFreighter();
    FreighterInstructionRoutePlanner* planner = m_routePlannerInstruction.Get();
    if (!freighter || !planner) return Finished::IsFinished;
    if (FreighterEnemySpawner* spawner = m_enemySpawner.Get()) spawner->ManualSpawnerUpdate();
    // Checked before the position is written, so a ship in the player's area is not slid along the
    // line.
    if (FreighterWorld::IsInPlayerArea(*freighter)) return Finished::IsFinished;
    m_timeElapsed += FreighterWorld::DeltaTime();
    // A time of 0 or less goes straight to 1, which avoids dividing by 0 and puts the ship at its
    // target at once.
    const float t = m_timeUntilCatchup > 0.0f ? Clamp01(m_timeElapsed / m_timeUntilCatchup) : 1.0f;
    FreighterWorld::ShipTransform(*freighter).SetPosition(Vector3::Lerp(m_initialPosition, m_targetPosition, t));
    if (m_timeUntilCatchup > m_timeElapsed) return Finished::IsStillRunning;
    if (FreighterInstructionHyperjumpArrive* arrive = m_hyperjumpArrive.Get()) {
        // The planner's index is not advanced here, so GetNextArea still names the area the ship
        // is about to enter.
        arrive->UseWaypoint(m_arrivalWaypoint.Get(), planner->GetNextArea());
        // Queued without cancelling others, so this instruction ends by finishing and the arrival
        // takes over from it.
        QueueOn(*freighter, arrive, false);
    }
    return Finished::IsFinished;
}

void FreighterInstructionUpdateBehindPlayer::DoCancel() {
    if (FreighterEnemySpawner* spawner = m_enemySpawner.Get()) spawner->StopSpawning();
}

void FreighterInstructionUpdateBehindPlayer::DoFinish() { DoCancel(); }
