/*
 * Runs a boarding from docking to drawing away, and steers ships that undock, stay near the player
 * ship or drift as motherships. The boarding instruction fixes the ship to the player's hull, asks
 * for the cargo bay door, sends boarders in one at a time and then moves off. The door request,
 * the parented mode and the alignment slot are held across steps, so finish, cancel and disabling
 * have to let go of them; a normal finish alone leaves the slot in the share. The mothership drift
 * is an orbit whose centre rises and falls with time.
 */
#include "game/combat/npc/NonPlayerShipBoardingInstructions.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionSpawnBoarders);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionUndockFromPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionMaintainDistanceFromPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionMothershipDoEvasiveMovements);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionMothershipOrbitArea);

using engine::Mathf;
using engine::Vector3;
using Finished = InstructionBaseRunResult;

namespace {
// Handles whose target is gone are passed over, so a non-empty list can still mean nobody aboard.
// No manager counts as nobody aboard.
bool AnyEnemyAboard() {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return false;
    for (const auto& target : manager->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
        if (target.Get()) return true;
    return false;
}
}  // namespace

// Putting boarders aboard

void NonPlayerShipInstructionSpawnBoarders::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_initialDelay", m_initialDelay);
    engine::Field(v, "m_spawnDelay", m_spawnDelay);
    engine::Field(v, "m_startingPosition", m_startingPosition);
    engine::Field(v, "m_walkToPositions", m_walkToPositions);
    engine::Field(v, "m_dockVector", m_dockVector);
    engine::Field(v, "m_detachFromOffset", m_detachFromOffset);
    engine::Field(v, "m_finishDelay", m_finishDelay);
    engine::Field(v, "m_alignmentBookingShare", m_alignmentBookingShare);
    engine::Field(v, "m_dockingAnimator", m_dockingAnimator);
    engine::Field(v, "m_normalReravidPrefab", m_normalReravidPrefab);
    engine::Field(v, "m_tougherReravidPrefab", m_tougherReravidPrefab);
    engine::Field(v, "m_neverSpawnToughVariant", m_neverSpawnToughVariant);
}

// Tougher boarders come first and count towards the total: a total of 4 with 1 tougher gives one
// tougher and three normal, and 5 tougher with a total of 3 is cut to three. A null prefab still
// takes a place in the list, which SpawnNext uses up without making anyone.
std::vector<engine::Template*> NonPlayerShipInstructionSpawnBoarders::GetSpawningList() const {
    const DifficultyBoarderCounts counts = NonPlayerShipServices::Get().GetBoarderCounts();
    // Both bounds inclusive; a range authored backwards reads as its minimum.
    const auto inclusive = [](int32_t low, int32_t high) {
        // Range leaves out its upper bound, hence high + 1: a range of 2 to 4 draws from Range(2,
        // 5). Equal bounds draw nothing from the shared random sequence.
        return high > low ? engine::SharedRandom::Range(low, high + 1) : low;
    };
    const int total = std::max(0, inclusive(counts.minTotal, counts.maxTotal));
    // An empty list of tougher prefabs must give 0, as the pick below indexes into it.
    int tough = m_neverSpawnToughVariant || m_tougherReravidPrefab.empty()
                    ? 0
                    : std::max(0, inclusive(counts.minTougher, counts.maxTougher));
    tough = std::min(tough, total);
    std::vector<engine::Template*> list;
    for (int i = 0; i < tough; ++i)
        list.push_back(m_tougherReravidPrefab[static_cast<size_t>(
            engine::SharedRandom::Range(0, static_cast<int32_t>(m_tougherReravidPrefab.size())))]);
    for (int i = tough; i < total; ++i) list.push_back(m_normalReravidPrefab);
    return list;
}

void NonPlayerShipInstructionSpawnBoarders::SetAnimator(bool docking, bool docked) {
    if (engine::Animator* animator = m_dockingAnimator.Get()) {
        animator->SetBool("IsDocking", docking);
        animator->SetBool("IsDocked", docked);
    }
}

// Takes back what Run asked of the door. The flag is cleared first, so a second call does nothing,
// and finish, cancel and disabling can follow one another. It can be set with no door found, hence
// the separate check on the door.
void NonPlayerShipInstructionSpawnBoarders::WithdrawDoorRequests() {
    if (!m_hasRequestedOpen) return;
    m_hasRequestedOpen = false;
    if (ShipExternalDoor* door = m_requestedDoor.Get()) {
        door->EndOpenRequest();
        door->SetBreachBlocked(false);
    }
    m_requestedDoor.Reset();
}

void NonPlayerShipInstructionSpawnBoarders::LeaveParentedMode() {
    // Taken down with the player ship (or on its own): moving out of a hierarchy that is being
    // destroyed would leave the ship behind, half torn down.
    for (const engine::GameObject* o = &GetGameObject(); o; o = o->GetParent())
        if (o->IsDestroyRequested()) return;
    const NonPlayerShipMovementBehaviour* movement = Movement();
    if (GenericShipMotionController* model = movement ? movement->GetGenericMotionController() : nullptr)
        model->ExitParentedMode();
}

void NonPlayerShipInstructionSpawnBoarders::DoBegin() {
    SetAnimator(true, false);
    m_state = State::PreSpawn;
    m_time = 0.0f;
    m_numSpawned = 0;
    const NonPlayerShipMovementBehaviour* movement = Movement();
    GenericShipMotionController* model = movement ? movement->GetGenericMotionController() : nullptr;
    ShipSystems* ship = PlayerShipSystems();
    const TargetIdentifier* player = PlayerShip();
    engine::Transform* hull = ship ? &ship->GetTransform() : player ? &player->GetMainTransform() : nullptr;
    if (model && hull) model->EnterParentedMode(hull, m_dockVector);
    if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
        speech->DoExternalTrigger(SpeechExternalTrigger::EnemyBoarding, nullptr, nullptr);
    m_toSpawn = GetSpawningList();
    // An entry point is a pair of start and walk-to names, so the shorter list sets how many there
    // are. With none, the emptied list sends Run from PreSpawn straight to WaitForFinish.
    if (!m_toSpawn.empty() && std::min(m_startingPosition.size(), m_walkToPositions.size()) == 0) {
        engine::Log::Error(
            "[NonPlayerShipInstructionSpawnBoarders] No entry points: the boarders stay aboard their ship");
        m_toSpawn.clear();
    }
}

void NonPlayerShipInstructionSpawnBoarders::DoFinish() {
    SetAnimator(false, false);
    LeaveParentedMode();
    WithdrawDoorRequests();
}

// Unlike a normal finish, a cancel also gives the alignment slot back. After a finish the share
// still holds it, for a later instruction such as undocking to return.
void NonPlayerShipInstructionSpawnBoarders::DoCancel() {
    DoFinish();
    if (NonPlayerShipAlignmentBookingShare* share = m_alignmentBookingShare.Get()) share->ReturnCurrentAlignment();
}

void NonPlayerShipInstructionSpawnBoarders::OnRunnerDisabled() {
    LeaveParentedMode();
    if (NonPlayerShipAlignmentBookingShare* share = m_alignmentBookingShare.Get()) share->ReturnCurrentAlignment();
    WithdrawDoorRequests();
}

// Needs m_numSpawned below the size of m_toSpawn, which holds because Spawning is entered only
// with a non-empty list and left here on the last boarder. The count moves on before the checks,
// so a boarder that cannot be made loses its turn and the instruction still reaches its end.
void NonPlayerShipInstructionSpawnBoarders::SpawnNext() {
    engine::Template* boarder = m_toSpawn[static_cast<size_t>(m_numSpawned++)];
    if (m_numSpawned >= static_cast<int>(m_toSpawn.size())) m_state = State::WaitForFinish;
    ShipSystems* ship = PlayerShipSystems();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    const size_t points = std::min(m_startingPosition.size(), m_walkToPositions.size());
    if (!ship || !content || !boarder || points == 0) return;
    // The count has already moved on, hence the - 1. Boarders take the entry points in turn: with
    // two, the first three use 0, 1 and 0.
    const size_t k = static_cast<size_t>(m_numSpawned - 1) % points;
    const engine::Transform* start = ship->GetTransform().Find(m_startingPosition[k]);
    const engine::Transform* end = ship->GetTransform().Find(m_walkToPositions[k]);
    if (!start || !end) {
        engine::Log::Error("[NonPlayerShipInstructionSpawnBoarders] The player ship has no entry point '" +
                           (start ? m_walkToPositions[k] : m_startingPosition[k]) + "'");
        return;
    }
    engine::GameObject* copy = content->Instantiate(*boarder, &ship->GetGameObject());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    EnemyBoarderController* controller = EnemyBoarderController::Of(avatar);
    if (!controller) {
        engine::Log::Error("[NonPlayerShipInstructionSpawnBoarders] A boarder template makes no boarder");
        // The copy has already been made, so it is destroyed rather than left behind without a
        // controller.
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent(); copy && runtime) runtime->Destroy(copy);
        return;
    }
    if (CharacterMovementController* walk = avatar->GetMovementController())
        walk->SetNavMeshArea(ship->GetDefaultNavMeshArea());
    controller->StartBoarding(*start, *end);
    controller->SetStartWait(c_boarderStartWait);
}

InstructionBaseRunResult NonPlayerShipInstructionSpawnBoarders::Run() {
    const NonPlayerShipMovementBehaviour* movement = Movement();
    const GenericShipMotionController* model = movement ? movement->GetGenericMotionController() : nullptr;
    if (!model) return Finished::IsFinished;
    // This wait serves twice: while the ship closes in on the hull, and again after WaitForFinish
    // has set m_detachFromOffset. No delay below counts down until the delta is under
    // c_dockedDelta.
    if (model->GetParentedModeDelta() >= c_dockedDelta) return Finished::IsStillRunning;
    // Drawn away from the hull: the door is already let go.
    if (m_state == State::Finished) return Finished::IsFinished;
    // Asked once, as the flag is set even when there is no door. WithdrawDoorRequests clears it at
    // the end, but Run returns above in State::Finished, so the door is not asked again.
    if (!m_hasRequestedOpen) {
        const ShipSystems* ship = PlayerShipSystems();
        if (ShipExternalDoor* door = ship ? ship->GetCargoBayDoor() : nullptr) {
            door->SetBreachBlocked(true);
            door->RequestOpen();
            m_requestedDoor = door;
        }
        m_hasRequestedOpen = true;
    }
    SetAnimator(false, true);
    const float dt = FrameTime();
    // The waits add up: the first boarder comes after m_initialDelay plus m_spawnDelay, the rest
    // m_spawnDelay apart, and m_finishDelay counts from the last. A delay has to be exceeded, and
    // time over it is dropped on the reset to 0.
    switch (m_state) {
        case State::PreSpawn:
            m_time += dt;
            if (m_time > m_initialDelay) {
                m_time = 0.0f;
                // Nobody to bring (a difficulty of no boarders): straight on to drawing away.
                m_state = m_toSpawn.empty() ? State::WaitForFinish : State::Spawning;
            }
            break;
        case State::Spawning:
            m_time += dt;
            if (m_time > m_spawnDelay) {
                m_time = 0.0f;
                SpawnNext();
            }
            break;
        case State::WaitForFinish:
            m_time += dt;
            if (m_time > m_finishDelay) {
                if (GenericShipMotionController* held = movement->GetGenericMotionController())
                    held->SetParentedModeOffset(m_detachFromOffset);
                // Overrides the docked flag that was set earlier in this same step.
                SetAnimator(false, false);
                WithdrawDoorRequests();
                m_state = State::Finished;
            }
            break;
        case State::Finished:
            break;
    }
    return Finished::IsStillRunning;
}

// Undocking

void NonPlayerShipInstructionUndockFromPlayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_alignVector", m_alignVector);
    engine::Field(v, "m_sharedDockingStatus", m_sharedDockingStatus);
}

// The slot goes back as undocking starts, not when it ends, so the booking has it again while this
// ship is still flying off.
void NonPlayerShipInstructionUndockFromPlayer::DoBegin() {
    m_time = 0.0f;
    if (NonPlayerShipAlignmentBookingShare* share = m_sharedDockingStatus.Get()) share->ReturnCurrentAlignment();
}

InstructionBaseRunResult NonPlayerShipInstructionUndockFromPlayer::Run() {
    m_time += FrameTime();
    // The time limit works without a player ship too, so the instruction cannot wait for one
    // without end.
    bool released = m_time > c_maxTime;
    if (const TargetIdentifier* player = PlayerShip()) {
        const engine::Transform& hull = player->GetMainTransform();
        // m_alignVector is turned by the hull, so the release point moves and turns with the
        // player ship.
        const Vector3 releasePoint = player->GetPosition() + hull.TransformDirection(m_alignVector);
        if (NonPlayerShipMovementBehaviour* movement = Movement())
            movement->DoAlign(releasePoint, player->GetVelocity(), c_releaseDistance, 0.0f, 100.0f, hull.GetForward(),
                              {player->GetMovementController(), player->GetEvasiveness()}, false, 2.0f);
        released = released || (releasePoint - Position()).Magnitude() < c_releaseDistance;
    }
    if (!released) return Finished::IsStillRunning;
    // Comes on the step that finishes the run; a cancel before that does not invoke it.
    OnDockRelease.Invoke();
    return Finished::IsFinished;
}

void NonPlayerShipInstructionUndockFromPlayer::DoFinish() {
    const NonPlayerShip* ship = m_ship.Get();
    if (SoftCollider* soft = ship ? ship->GetSoftCollider() : nullptr) soft->SetSoftColliderEnabled(true);
}

// Hanging about the player ship

void NonPlayerShipInstructionMaintainDistanceFromPlayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_approxRangeToReach", m_approxRangeToReach);
}

void NonPlayerShipInstructionMaintainDistanceFromPlayer::UpdateDirection() {
    const TargetIdentifier* player = PlayerShip();
    if (!player) return;
    const Vector3 delta = player->GetPosition() - Position();
    const float distance = delta.Magnitude();
    const float short_ = m_approxRangeToReach - distance;
    // How far inside the wanted range the ship is, in units of 50, held between -1 and 1. With a
    // range of 200 and a distance of 175, f is 0.5, and the last branch below points halfway
    // between the player ship's forward direction and straight away from it.
    const float f = short_ < -50.0f ? -1.0f : std::fmin(short_ / 50.0f, 1.0f);
    // At distance 0 the division is avoided, and both toward and away become zero.
    const Vector3 toward = distance > 0.0f ? delta / distance : Vector3{};
    const Vector3 away = -toward;
    const Vector3 fwd = player->GetMainTransform().GetForward();
    if (f < 0.1f)
        m_targetDirection = toward + (fwd - toward) * std::fabs(f);
    else if (f == 0.1f)
        m_targetDirection = fwd;
    else
        m_targetDirection = fwd + (away - fwd) * f;
}

// The end depends on the boarders alone, not on distance. It is tested after steering, so even the
// last step gives an order.
InstructionBaseRunResult NonPlayerShipInstructionMaintainDistanceFromPlayer::Run() {
    UpdateDirection();
    const TargetIdentifier* player = PlayerShip();
    if (NonPlayerShipMovementBehaviour* movement = Movement(); movement && player)
        movement->DoFlyInDirectionMatchSpeed(m_targetDirection, player->GetVelocity().Magnitude());
    return AnyEnemyAboard() ? Finished::IsStillRunning : Finished::IsFinished;
}

// Mothership drift

void NonPlayerShipInstructionMothershipDrift::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_movementBehaviour", m_movementBehaviour);
    engine::Field(v, "m_centre", m_centre);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_yModification", m_yModification);
    engine::Field(v, "m_capOutYMod", m_capOutYMod);
    engine::Field(v, "m_yModificationSpeed", m_yModificationSpeed);
    engine::Field(v, "m_duration", m_duration);
}

// A sine wave stretched by m_capOutYMod and cut off at m_yModification, which flattens its tops
// and bottoms when the stretch is over 1. With 50 and 2, a sine of 0.25 gives 25, and from 0.5 up
// the height stays at 50. m_yModification must not be negative, or the bounds of the clamp would
// swap.
float NonPlayerShipInstructionMothershipDrift::HeightAt(float t) const {
    const float h = m_yModification * m_capOutYMod * std::sin(t * m_yModificationSpeed);
    return Mathf::Clamp(h, -m_yModification, m_yModification);
}

// Time counts on without a movement behaviour too, so EndsAt still sees it advance. HeightAt
// shifts only the orbit's centre; the radius is given 100 of play either way.
InstructionBaseRunResult NonPlayerShipInstructionMothershipDrift::Run() {
    m_t += static_cast<float>(engine::Time::DeltaTime());
    if (NonPlayerShipMovementBehaviour* movement = m_movementBehaviour.Get())
        movement->DoOrbit(m_centre + Vector3{0.0f, HeightAt(m_t), 0.0f}, {}, m_radius - 100.0f, m_radius + 100.0f,
                          SpeedFraction());
    return EndsAt(m_t) ? Finished::IsFinished : Finished::IsStillRunning;
}
