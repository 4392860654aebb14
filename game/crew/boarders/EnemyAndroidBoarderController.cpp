/*
 * Decides what an android boarder does next, from its approach through its work aboard to its
 * removal. JetpackToEngine queues the opening burn and the approach. After that DoBehaviourUpdate
 * hands an idle runner one instruction at a time, chosen by android type and by whether the
 * boarder is aboard. Death and EMP each set a flag that holds back new instructions. A separate
 * timer destroys a boarder that stays too far from the ship. The flame and exhaust kept here are
 * passed on to the jetpack instructions.
 */
#include "game/crew/boarders/EnemyAndroidBoarderController.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderAttackSearch.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBoarderSabotage.h"
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBombBotSelfDestruct.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed.h"
#include "game/crew/boarders/CharacterInstructionEnemyBoarderAttackTarget.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackMoveLockedToShip.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToShip.h"
#include "game/crew/boarders/CharacterInstructionEnemyJetpackToward.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/EngineBoardingConfig.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(EnemyAndroidBoarderController);

void EnemyAndroidBoarderController::VisitFields(engine::FieldVisitor& v) {
    // The base class fields go first, then this class's own. Each member is passed under its name
    // as a string, so renaming a member does not change the name the visitor sees.
    EnemyBoarderController::VisitFields(v);
    engine::Field(v, "m_type", m_type);
    engine::Field(v, "m_jetpackParticleFxNode", m_jetpackParticleFxNode);
    engine::Field(v, "m_exhaustFx", m_exhaustFx);
    engine::Field(v, "m_empParticles", m_empParticles);
    engine::Field(v, "m_bombBotAnimTriggers", m_bombBotAnimTriggers);
    engine::Field(v, "m_deathDestroyDelay", m_deathDestroyDelay);
    engine::Field(v, "m_deathFXDelay", m_deathFXDelay);
    engine::Field(v, "m_deathFX", m_deathFX);
}

void EnemyAndroidBoarderController::Awake() {
    EnemyBoarderController::Awake();
    // The flame starts hidden. The approach instructions show it in DoBegin and hide it again in
    // DoFinish.
    if (engine::GameObject* flame = m_jetpackParticleFxNode.Get()) flame->SetActive(false);
}

// Speeds are relative to the ship's maximum, so a boarder can catch up even at full speed unless
// the ship evades. With a maximum of 40 that is 50 from afar, 44 close by and 36 during evasion.
// Evasion is tested first and overrides isClose.
float EnemyAndroidBoarderController::GetJetpackSpeed(bool isClose) {
    const EnemyBoarderServices& services = EnemyBoarderServices::Get();
    const float maxSpeed = services.GetPlayerShipMaxSpeed();
    if (services.IsPlayerShipEvading()) return maxSpeed * 0.9f;
    return maxSpeed * (isClose ? 1.1f : 1.25f);
}

void EnemyAndroidBoarderController::QueueAttack(const InstructionBase* relatedTo) {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    // The burst is queued as a sub-action tied to the instruction that asked for it. Without a
    // runner the request is dropped.
    if (runner) runner->QueueSubAction(m_rifleAttack.Make(avatar, nullptr), relatedTo);
}

void EnemyAndroidBoarderController::HandleDeath(const DamageInformation*) {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (runner)
        runner->QueueAction(MakeInstruction<CharacterInstructionDeadAndDestroy>(
                                avatar, m_deathDestroyDelay, false, m_deathFXDelay, m_deathFX,
                                m_deathFX.GetInstanceID(), PositionConverter::GetCurrentShip()),
                            true);
    // Set even when there is no runner. From here on DoBehaviourUpdate gives out no further
    // instructions, so nothing is queued behind the death instruction.
    m_isDead = true;
}

// The two instructions are queued in the order they must play: first the burn away from the
// carrier, then the approach to the ship. Without a runner neither is queued.
void EnemyAndroidBoarderController::JetpackToEngine(float startDelay) {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!runner) return;
    engine::GameObject* flame = m_jetpackParticleFxNode.Get();
    // The forward direction is read once, now. Turning during the start delay does not change the
    // direction handed to the burn.
    const engine::Vector3 forward = avatar->GetGameObject().GetTransform().GetForward();
    // This is the jetpack axis in the character's own axes, whereas forward above is a world
    // direction.
    const engine::Vector3 up(0, 1, 0);
    if (m_type == AndroidBoarderType::BombBot) {
        runner->QueueAction(MakeInstruction<CharacterInstructionEnemyJetpackMoveLockedToShip>(
                                avatar, up, forward, 3.0f, startDelay, flame, false, true, m_exhaustFx.Get()),
                            true);
        runner->QueueAction(
            MakeInstruction<CharacterInstructionEnemyJetpackToward>(avatar, flame, m_exhaustFx.Get(), up), false);
    } else {
        runner->QueueAction(MakeInstruction<CharacterInstructionEnemyJetpackMoveLockedToShip>(avatar, forward, 3.0f,
                                                                                              startDelay, flame, false),
                            true);
        // The approach gets no delay of its own, because startDelay was already given to the burn
        // before it.
        runner->QueueAction(MakeInstruction<CharacterInstructionEnemyJetpackToShip>(avatar, 0.0f, flame), false);
    }
}

void EnemyAndroidBoarderController::DoBehaviourUpdate(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return;
    CharacterAnimation* animation = avatar->GetAnimation();
    CharacterMovementController* movement = avatar->GetMovementController();
    InstructionRunner* runner = avatar->GetInstructionRunner();
    CharacterHealthState* health = avatar->GetHealthState();
    OnBoardTarget* target = avatar->GetSelfTarget();
    // A boarder with no movement controller counts as not aboard.
    const bool aboard = movement && movement->IsOnBoardShip();
    if (m_type == AndroidBoarderType::Default && animation) animation->SetIsHoldingRifle();

    // Waiting for an idle runner keeps this from stacking a new instruction on each update. An
    // instruction that gives up, such as an approach ended by evasion, leads back here and a new
    // one is chosen.
    if (!m_isDead && runner && runner->IsIdle() && !m_affectedByEmp) {
        if (aboard) {
            // Aboard, a boarder in any health state other than Normal gets no new work and its
            // runner stays idle.
            if (health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal) {
                std::shared_ptr<InstructionBase> next;
                switch (m_type) {
                    case AndroidBoarderType::BombBot:
                        if (CharacterInstructionEnemyAndroidBombBotSelfDestruct::ChooseSite()) {
                            next = MakeInstruction<CharacterInstructionEnemyAndroidBombBotSelfDestruct>(
                                avatar, m_bombBotAnimTriggers.Get(), GetVoiceAudio());
                        } else {
                            // A ship without bomb-bot sites: the bot fights like a rifle android.
                            if (!m_loggedNoBombBotSite)
                                DebugLogWrapper::LogWarning(
                                    "Bomb bot aboard a ship with no bomb-bot site: attacking instead",
                                    &GetGameObject());
                            // Set after the first warning so the log gets it once per boarder,
                            // although this branch can be taken many times.
                            m_loggedNoBombBotSite = true;
                            next = MakeInstruction<CharacterInstructionEnemyAndroidBoarderAttackSearch>(
                                avatar, GetVoiceAudio());
                        }
                        break;
                    case AndroidBoarderType::Bomber:
                        next =
                            MakeInstruction<CharacterInstructionEnemyAndroidBoarderSabotage>(avatar, GetVoiceAudio());
                        break;
                    default:
                        next = MakeInstruction<CharacterInstructionEnemyAndroidBoarderAttackSearch>(avatar,
                                                                                                    GetVoiceAudio());
                        break;
                }
                runner->QueueAction(next, true);
            }
        } else if (EnemyBoarderServices::Get().IsPlayerShipStealthed()) {
            // No approach is queued during stealth, since both approach instructions end at once
            // while the ship is stealthed. The boarder just floats until stealth is over.
            if (animation) animation->SetZeroGravity();
        } else if (m_type == AndroidBoarderType::BombBot) {
            // A new approach starts from wherever the boarder is now, without repeating the
            // opening burn.
            runner->QueueAction(MakeInstruction<CharacterInstructionEnemyJetpackToward>(
                                    avatar, m_jetpackParticleFxNode.Get(), m_exhaustFx.Get(), engine::Vector3(0, 1, 0)),
                                false);
        } else {
            // Here the approach itself waits three seconds, unlike the one queued by
            // JetpackToEngine, because no burn goes before it.
            runner->QueueAction(
                MakeInstruction<CharacterInstructionEnemyJetpackToShip>(avatar, 3.0f, m_jetpackParticleFxNode.Get()),
                false);
        }
    }

    const bool emp = target && target->IsHitByEMP();
    // Acts on the change and not on the state, so the particles start once and stop once per hit.
    // This runs after the choice above, so an instruction queued in the same update is cancelled
    // along with the rest. When the EMP ends, the next update picks new work.
    if (emp && !m_affectedByEmp) {
        m_affectedByEmp = true;
        if (engine::ParticleSystem* particles = m_empParticles.Get()) particles->Play();
        if (runner) runner->CancelAll();
    } else if (!emp && m_affectedByEmp) {
        m_affectedByEmp = false;
        if (engine::ParticleSystem* particles = m_empParticles.Get()) particles->Stop();
    }

    const EngineBoardingConfig* config = EnemyBoarderServices::Get().GetEngineBoardingConfig();
    const engine::Transform* ship = PositionConverter::GetCurrentShip();
    const engine::Vector3 shipPosition = ship ? ship->GetPosition() : engine::Vector3{};
    // The zero used without a config has no effect, because the test below also requires a config.
    const float far = config ? config->GetCloseToShipDistance() : 0.0f;
    const float distance = (avatar->GetGameObject().GetTransform().GetPosition() - shipPosition).Magnitude();
    if (!aboard && config && distance >= far) {
        // Counts unbroken time out of reach: one update aboard, within range or without a config
        // sets it back to zero. This part lies outside the idle check, so it also removes boarders
        // that are dead or hit by EMP.
        m_timeToDestroy += deltaTime;
        // Destroying the object is the last thing the update does, so nothing here touches it
        // afterwards. Code added below would have to allow for that.
        if (m_timeToDestroy >= c_timeFarBeforeRemoval)
            if (engine::Runtime* rt = engine::Runtime::TryCurrent()) rt->Destroy(&GetGameObject());
    } else {
        m_timeToDestroy = 0.0f;
    }
}

// Its searching and its attacks, decided anew all through a fight, and the rifle burst it keeps
// for reuse from its first shot on.
void EnemyAndroidBoarderController::ReserveInstructionMemory(int count) {
    EnemyBoarderController::ReserveInstructionMemory(count);
    InstructionMemory& memory = InstructionMemory::Get();
    // The same count goes to each type, so a count of 4 reserves room for four of each. A further
    // instruction type that is chosen repeatedly in a fight would need its own line here.
    memory.Reserve<CharacterInstructionEnemyAndroidBoarderAttackSearch>(count);
    memory.Reserve<CharacterInstructionEnemyBoarderAttackSystemUntilDestroyed>(count);
    memory.Reserve<CharacterInstructionEnemyBoarderAttackTarget>(count);
    memory.Reserve<CharacterInstructionDoRifleAttack>(count);
}
