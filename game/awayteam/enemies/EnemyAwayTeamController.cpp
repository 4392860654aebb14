/*
 * Chooses what an away enemy does next and queues it on the avatar's instruction runner.
 * DoBehaviourUpdate decides only while the runner is idle and the character is healthy and on
 * foot; the queued instruction then runs by itself and calls back here for the target finder, the
 * patrol path, alarms and attacks. Start must have run first, as it records the effect IDs used at
 * death and the position that a patrol without a path guards. Death and spawning queue their own
 * instructions outside that choice.
 */
#include "game/awayteam/enemies/EnemyAwayTeamController.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamAttack.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamBombBotSelfDestruct.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamCustomAnimation.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamPatrol.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamRespondToAlarm.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionAwayTeamSpawnEntrance.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/movement/CharacterMovementServices.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/navigation/WalkCollider.h"

VX_REGISTER_COMPONENT(EnemyAwayTeamController);

using Mode = CharacterMovementController::MovementMode;
using State = CharacterHealthState::CharacterState;

// The base class fields come first. Each string is the name by which the visitor knows the member,
// so changing one makes it a different field to the visitor even though the member stays the same.
void EnemyAwayTeamController::VisitFields(engine::FieldVisitor& v) {
    EnemyBoarderController::VisitFields(v);
    engine::Field(v, "m_deathDestroyDelay", m_deathDestroyDelay);
    engine::Field(v, "m_deathFxOptional", m_deathFxOptional);
    engine::Field(v, "m_deathFxOptionalDelay", m_deathFxOptionalDelay);
    engine::Field(v, "m_explodeEffectObject", m_explodeEffectObject);
    engine::Field(v, "m_hasGravityBoots", m_hasGravityBoots);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_patrolPath", m_patrolPath);
    engine::Field(v, "m_shouldRespondToAlarms", m_shouldRespondToAlarms);
    engine::Field(v, "m_startWithAnimationBehaviour", m_startWithAnimationBehaviour);
    engine::Field(v, "m_customAnimIndex", m_customAnimIndex);
    engine::Field(v, "m_setHoldingRifle", m_setHoldingRifle);
    engine::Field(v, "m_isBombBot", m_isBombBot);
    engine::Field(v, "m_bombBotTriggers", m_bombBotTriggers);
    engine::Field(v, "m_patrolSpeed", m_patrolSpeed);
    engine::Field(v, "m_isAndroidSpeech", m_isAndroidSpeech);
}

void EnemyAwayTeamController::Start() {
    // The IDs are noted at the start and handed over with the effect objects themselves in
    // HandleDeath.
    m_orExplodeEffectObject = m_explodeEffectObject.GetInstanceID();
    m_deathFXOR = m_deathFxOptional.GetInstanceID();
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (m_hasGravityBoots && movement) movement->SetSpeedMultiplier(1.0f, true);
    // Placed in a level or raised by a pod, it walks the level's floor, not the ship's.
    if (const AwayTeamManager* manager = AwayTeamManager::Instance(); manager && movement)
        if (const WalkCollider* walk = manager->GetWalkCollider())
            if (NavMeshArea* area = walk->GetNavMeshArea()) {
                const NavMeshArea* own = movement->GetNavMeshArea();
                // An away team area that is already set is kept; only a missing area or one of
                // another kind is replaced.
                if (!own || !own->IsAwayTeamArea()) movement->SetNavMeshArea(area);
            }
    // While this keeps the runner busy, DoBehaviourUpdate chooses nothing, so the animation has to
    // end before the enemy attacks or patrols.
    if (m_startWithAnimationBehaviour && avatar)
        if (InstructionRunner* runner = avatar->GetInstructionRunner())
            runner->QueueAction(
                std::make_shared<CharacterInstructionEnemyAwayTeamCustomAnimation>(avatar, this, m_customAnimIndex),
                true);
    // Handed to each patrol that DoBehaviourUpdate queues, as the spot to return to when there are
    // no path nodes.
    m_startingPosition = GetLocalPosition();
}

// Gives the position in the space the walking code uses. Without an avatar or a converter it
// converts the object's own world position, so callers need not handle a missing answer.
engine::Vector3 EnemyAwayTeamController::GetLocalPosition() const {
    const CharacterAvatar* avatar = GetAvatar();
    if (const PositionConverter* pc = avatar ? avatar->GetPositionConverter() : nullptr)
        return pc->GetShipLocalPosition();
    return PositionConverter::WorldToNavMeshPoint(GetGameObject().GetTransform().GetPosition());
}

AwayTeamPatrolPath* EnemyAwayTeamController::GetPatrolPath() const { return m_patrolPath.Get(); }
void EnemyAwayTeamController::SetPatrolPath(AwayTeamPatrolPath* path) { m_patrolPath = path; }

OnBoardTargetFinderFieldOfView* EnemyAwayTeamController::GetTargetFinder() const {
    // A finder set on this component takes precedence over the avatar's own.
    if (OnBoardTargetFinderFieldOfView* finder = m_targetFinder.Get()) return finder;
    const CharacterAvatar* avatar = GetAvatar();
    return avatar ? avatar->GetOnBoardTargetFinderFOV() : nullptr;
}

EnemyAndroidBombBotAnimationTriggers* EnemyAwayTeamController::GetBombBotTriggers() const {
    return m_bombBotTriggers.Get();
}

// Queues the attack as a sub-action of the calling instruction, which is how the Juggernaut's
// charge strikes without ending itself. Without a runner nothing happens.
void EnemyAwayTeamController::QueueAttack(const InstructionBase* relatedTo) {
    CharacterAvatar* avatar = GetAvatar();
    if (InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr)
        runner->QueueSubAction(std::make_shared<CharacterInstructionDoRifleAttack>(avatar, nullptr), relatedTo);
}

void EnemyAwayTeamController::HandleDeath(const DamageInformation*) {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!runner) return;
    const CharacterMovementController* movement = avatar->GetMovementController();
    // A body floating loose outside gets the explosion effect, fixed timings and a parent from the
    // area's spawning hierarchy. Any other death uses the delays and the optional effect set on
    // this component.
    if (movement && movement->GetCurrentMovementMode() == Mode::ExternalLoose) {
        runner->QueueAction(std::make_shared<CharacterInstructionDeadAndDestroy>(
                                avatar, 1.0f, true, 0.5f, m_explodeEffectObject, m_orExplodeEffectObject,
                                CharacterMovementServices::Get().GetAreaSpawningHierarchy()),
                            true);
        return;
    }
    runner->QueueAction(
        std::make_shared<CharacterInstructionDeadAndDestroy>(avatar, m_deathDestroyDelay, false, m_deathFxOptionalDelay,
                                                             m_deathFxOptional, m_deathFXOR, nullptr),
        true);
}

// Returns true whenever the character floats loose, even if it is already past the Normal state,
// so that the caller makes no new choice for it.
bool EnemyAwayTeamController::DieIfFloatingLoose() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement || movement->GetCurrentMovementMode() != Mode::ExternalLoose) return false;
    if (InstructionRunner* runner = avatar->GetInstructionRunner()) runner->CancelAll();
    CharacterHealthState* health = avatar->GetHealthState();
    // Only a Normal character is incapacitated, so calling this again while it still floats does
    // not do it twice.
    if (health && health->GetCurrentState() == State::Normal) health->InstantIncapacitate(true);
    return true;
}

// The checks here are what lets DoBehaviourUpdate use the runner without testing it again. An
// enemy that is busy, incapacitated or in another movement mode is left alone.
bool EnemyAwayTeamController::IsReadyToChoose() const {
    const CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return false;
    const InstructionRunner* runner = avatar->GetInstructionRunner();
    const CharacterHealthState* health = avatar->GetHealthState();
    const CharacterMovementController* movement = avatar->GetMovementController();
    return runner && runner->IsIdle() && health && health->GetCurrentState() == State::Normal && movement &&
           movement->GetCurrentMovementMode() == Mode::DefaultOnboardShip;
}

// A target comes before an alarm, and an alarm before the patrol. The first that applies is queued
// and the rest are not looked at, so one update queues at most one action.
void EnemyAwayTeamController::DoBehaviourUpdate(float) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    // Done ahead of the checks below, so the rifle pose is also kept up while an instruction is
    // running.
    if (m_setHoldingRifle)
        if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetIsHoldingRifle();
    // The order matters: floating loose is dealt with even when the runner is busy, which the
    // readiness check alone would turn away.
    if (DieIfFloatingLoose() || !IsReadyToChoose()) return;
    InstructionRunner* runner = avatar->GetInstructionRunner();
    OnBoardTargetFinderFieldOfView* finder = GetTargetFinder();
    // The finder is refreshed here because the instructions that update it while they run are not
    // running when the runner is idle.
    if (finder) finder->UpdateTarget();
    if (finder && finder->GetCurrentTarget()) {
        if (m_isBombBot)
            runner->QueueAction(std::make_shared<CharacterInstructionEnemyAwayTeamBombBotSelfDestruct>(
                                    avatar, this, m_bombBotTriggers.Get()),
                                true);
        else
            runner->QueueAction(std::make_shared<CharacterInstructionEnemyAwayTeamAttack>(avatar, this), true);
        return;
    }
    AwayTeamAlarm* alarm = nullptr;
    if (ShouldRespondToAlarms(alarm)) {
        runner->QueueAction(std::make_shared<CharacterInstructionEnemyAwayTeamRespondToAlarm>(avatar, this, alarm),
                            true);
        return;
    }
    // The fallback when nothing else calls. A start wait of 0 lets it set off at once.
    runner->QueueAction(
        std::make_shared<CharacterInstructionEnemyAwayTeamPatrol>(avatar, this, 0.0f, m_startingPosition), true);
}

// On success alarm is the first active alarm that accepts this enemy, in the manager's order and
// not by distance: if alarms 30 and 10 away both accept, the one listed first wins. On failure it
// is null. The patrol asks this on its Runs as well, so the cost of a path search for each
// candidate is paid often.
bool EnemyAwayTeamController::ShouldRespondToAlarms(AwayTeamAlarm*& alarm) const {
    alarm = nullptr;
    if (!m_shouldRespondToAlarms) return false;
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!manager || !movement) return false;
    for (const auto& handle : manager->GetActiveAlarms()) {
        AwayTeamAlarm* candidate = handle.Get();
        const engine::Transform* poi = candidate ? candidate->GetPointOfInterest() : nullptr;
        // An alarm that is gone or has no point of interest offers nowhere to walk to, so the
        // search goes on to the next.
        if (!poi) continue;
        CharacterMovementController::WalkPath path;
        movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(poi->GetPosition()), path);
        // The validity test comes first, so the alarm is never asked about the length of an
        // invalid path.
        if (path.m_isValid && candidate->CanRespondToAlarm(avatar, path.GetPathLength())) {
            alarm = candidate;
            return true;
        }
    }
    return false;
}

// Queues the walk from start to end that brings a spawned enemy into the level. The world
// transforms are converted to local positions and rotations first.
void EnemyAwayTeamController::DoSpawnedWalk(const engine::Transform& start, const engine::Transform& end, float delay) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->LockMovement(nullptr, nullptr);
    if (InstructionRunner* runner = avatar->GetInstructionRunner())
        runner->QueueAction(std::make_shared<CharacterInstructionAwayTeamSpawnEntrance>(
                                avatar, PositionConverter::WorldToNavMeshPoint(end.GetPosition()),
                                PositionConverter::WorldToNavMeshPoint(start.GetPosition()),
                                PositionConverter::WorldRotationToLocalRotation(end.GetRotation()),
                                PositionConverter::WorldRotationToLocalRotation(start.GetRotation()), delay),
                            true);
}
