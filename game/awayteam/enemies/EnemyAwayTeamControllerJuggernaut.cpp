/*
 * Each behaviour update either charges a target or patrols, and counts the time without a target
 * so the charge knows whether to roar. Blasts arrive by another way: Start subscribes to the
 * damage event of m_damageable, and the handler queues a stun on the avatar's instruction runner.
 * QueueAttack takes no part in the choice; it adds one melee strike as a sub-action of the
 * instruction passed in.
 */
#include "game/awayteam/enemies/EnemyAwayTeamControllerJuggernaut.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamJuggernautAttack.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamPatrol.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamStunned.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/frame/core/InstructionRunner.h"

VX_REGISTER_COMPONENT(EnemyAwayTeamControllerJuggernaut);

void EnemyAwayTeamControllerJuggernaut::VisitFields(engine::FieldVisitor& v) {
    EnemyAwayTeamController::VisitFields(v);
    engine::Field(v, "m_damageable", m_damageable);
    engine::Field(v, "m_stunTime", m_stunTime);
    engine::Field(v, "m_voice", m_voice);
}

// m_subscribedTo is set only when a damageable was found, so a start made before m_damageable is
// filled leaves a later one free to subscribe.
void EnemyAwayTeamControllerJuggernaut::Start() {
    EnemyAwayTeamController::Start();
    // Started once by the runtime; a second start must not stun twice per blast.
    if (DamageableStandard* damageable = m_damageable.Get(); damageable && !m_subscribedTo) {
        m_damageSubscription = damageable->DoDamage.Subscribe(this, &EnemyAwayTeamControllerJuggernaut::OnDamaged);
        m_subscribedTo = damageable;
    }
}

void EnemyAwayTeamControllerJuggernaut::OnDestroy() {
    // Uses the handle kept at subscription, since m_damageable is public and may point elsewhere
    // by now. If the damageable went first, the handle is empty and there is nothing to undo.
    if (DamageableStandard* damageable = m_subscribedTo.Get()) damageable->DoDamage.Unsubscribe(m_damageSubscription);
    m_damageSubscription = 0;
    EnemyAwayTeamController::OnDestroy();
}

void EnemyAwayTeamControllerJuggernaut::OnDamaged(const DamageInformation& info, float, engine::Vector3,
                                                  engine::Vector3, bool) {
    // Only the source decides: the amount is ignored, so a weak barrel blast stuns for the full
    // m_stunTime too.
    if (info.m_damageSource != DamageSource::ExplosiveBarrel) return;
    CharacterAvatar* avatar = GetAvatar();
    if (InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr)
        runner->QueueAction(
            std::make_shared<CharacterInstructionEnemyAwayTeamStunned>(avatar, m_stunTime, m_voice.Get()), true);
}

void EnemyAwayTeamControllerJuggernaut::QueueAttack(const InstructionBase* relatedTo) {
    CharacterAvatar* avatar = GetAvatar();
    if (InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr)
        runner->QueueSubAction(std::make_shared<CharacterInstructionDoMeleeAttack>(avatar, nullptr, false), relatedTo);
}

void EnemyAwayTeamControllerJuggernaut::DoBehaviourUpdate(float deltaTime) {
    if (DieIfFloatingLoose()) return;
    OnBoardTargetFinderFieldOfView* finder = GetTargetFinder();
    // Counted ahead of the queue check, so the time spent patrolling adds up as well.
    if (!finder || !finder->GetCurrentTarget()) m_timeSinceRoar += deltaTime;
    if (!IsReadyToChoose()) return;
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar->GetInstructionRunner();
    if (finder) finder->UpdateTarget(deltaTime);
    if (finder && finder->GetCurrentTarget()) {
        runner->QueueAction(std::make_shared<CharacterInstructionEnemyAwayTeamJuggernautAttack>(
                                avatar, this, m_timeSinceRoar > c_roarAfterIdle),
                            true);
        // Every charge resets this, roar or not: two charges after 6 s without a target each bring
        // no roar, though 12 s have gone by.
        m_timeSinceRoar = 0.0f;
        return;
    }
    runner->QueueAction(std::make_shared<CharacterInstructionEnemyAwayTeamPatrol>(avatar, this, c_patrolStartWait,
                                                                                  GetStartingPosition()),
                        true);
}
