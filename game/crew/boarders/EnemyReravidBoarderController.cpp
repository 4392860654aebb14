/*
 * Steers one boarder by queueing instructions on its avatar's runner. A behaviour update either
 * starts a mixed attack search, when the runner is idle and the boarder is healthy and aboard, or
 * cancels everything and incapacitates a boarder that is loose outside. HandleDeath reads the same
 * movement mode again to choose between a quick end with an effect and a slower plain one, so the
 * two checks have to agree on what counts as outside.
 */
#include "game/crew/boarders/EnemyReravidBoarderController.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystem.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderMixedAttackSearch.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/movement/CharacterMovementServices.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(EnemyReravidBoarderController);

using Mode = CharacterMovementController::MovementMode;

void EnemyReravidBoarderController::VisitFields(engine::FieldVisitor& v) {
    EnemyBoarderController::VisitFields(v);
    engine::Field(v, "m_dangerousVariant", m_dangerousVariant);
    engine::Field(v, "m_veryDangerousVariant", m_veryDangerousVariant);
    engine::Field(v, "m_explodeEffectObject", m_explodeEffectObject);
    engine::Field(v, "m_hasGravityBoots", m_hasGravityBoots);
}

void EnemyReravidBoarderController::Awake() {
    EnemyBoarderController::Awake();
    if (!m_hasGravityBoots) return;
    // Runs after the base Awake, so a multiplier set there cannot replace this one. Without the
    // boots nothing is touched here.
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetSpeedMultiplier(1.0f, true);
}

void EnemyReravidBoarderController::QueueAttack(const InstructionBase* relatedTo) {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    // Queued as a sub-action tied to relatedTo, so the shot belongs to the instruction that asked
    // for it instead of waiting its turn as a separate action.
    if (runner) runner->QueueSubAction(MakeInstruction<CharacterInstructionDoRifleAttack>(avatar, nullptr), relatedTo);
}

void EnemyReravidBoarderController::HandleDeath(const DamageInformation*) {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!runner) return;
    const CharacterMovementController* movement = avatar->GetMovementController();
    // The mode is read at the moment of death, so a boarder killed aboard never gets the
    // explosion. One without a movement controller takes the aboard branch too.
    if (movement && movement->GetCurrentMovementMode() == Mode::ExternalLoose) {
        runner->QueueAction(MakeInstruction<CharacterInstructionDeadAndDestroy>(
                                avatar, 1.0f, true, 0.5f, m_explodeEffectObject, m_explodeEffectObject.GetInstanceID(),
                                CharacterMovementServices::Get().GetAreaSpawningHierarchy()),
                            true);
    } else {
        runner->QueueAction(
            MakeInstruction<CharacterInstructionDeadAndDestroy>(avatar, 5.0f, false, 0.0f, PoolTemplate{}, 0, nullptr),
            true);
    }
}

void EnemyReravidBoarderController::DoBehaviourUpdate(float) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    CharacterMovementController* movement = avatar->GetMovementController();
    InstructionRunner* runner = avatar->GetInstructionRunner();
    CharacterHealthState* health = avatar->GetHealthState();
    if (!movement || !runner || !health) return;
    if (movement->GetCurrentMovementMode() == Mode::ExternalLoose) {
        // It cannot live outside: straight to death.
        runner->CancelAll();
        // Cancelling comes before this because incapacitating leads to the death instruction being
        // queued, and a later CancelAll could drop it. The state check keeps later updates from
        // incapacitating a boarder that is already down.
        if (health->GetCurrentState() == CharacterHealthState::CharacterState::Normal)
            health->InstantIncapacitate(true);
        return;
    }
    // While a search or an attack is running the runner is not idle, so searches do not pile up
    // from one update to the next.
    if (runner->IsIdle() && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal &&
        movement->GetCurrentMovementMode() == Mode::DefaultOnboardShip) {
        runner->QueueAction(MakeInstruction<CharacterInstructionEnemyBoarderMixedAttackSearch>(
                                avatar, GetVoiceAudio(), m_dangerousVariant, m_veryDangerousVariant, m_startWait),
                            true);
        // Only the first search carries the wait: with a start wait of 3, that search gets 3 and
        // the following ones get 0.
        m_startWait = 0.0f;
    }
}

// Its searching and its attacks, decided anew all through a fight.
void EnemyReravidBoarderController::ReserveInstructionMemory(int count) {
    EnemyBoarderController::ReserveInstructionMemory(count);
    InstructionMemory& memory = InstructionMemory::Get();
    // One search can lead to either kind of attack, and QueueAttack adds rifle shots, so room is
    // set aside for all four types per boarder counted.
    memory.Reserve<CharacterInstructionEnemyBoarderMixedAttackSearch>(count);
    memory.Reserve<CharacterInstructionEnemyBoarderAttackTarget>(count);
    memory.Reserve<CharacterInstructionEnemyBoarderAttackSystem>(count);
    memory.Reserve<CharacterInstructionDoRifleAttack>(count);
}
