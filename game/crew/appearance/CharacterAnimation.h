// The one writer of a character's animation state machine. Movement, instructions, stations and
// health request what they want each frame; once per frame tick the component writes only the
// parameters whose value changed. Most requests last one frame: a caller keeps asking every frame
// and the state drops one tick after the last request. It also relays the machine's state enter
// and exit events (of states marked to notify) to whoever waits for an animation.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "game/crew/appearance/CharacterAnimationStateBehaviour.h"
#include "game/frame/activation/AnimatorBoolSetter.h"
#include "game/frame/activation/AnimatorFloatSetter.h"
#include "game/frame/activation/AnimatorFloatSetterSmoothing.h"
#include "game/frame/activation/AnimatorIntSetter.h"
#include "game/frame/activation/AnimatorLayerWeightSetter.h"
#include "game/frame/core/UpdateList.h"

class AbilitySlowdown;

class CharacterAnimation : public engine::Component, public UpdateList::ManualUpdateable {
public:
    CharacterAnimation();
    ~CharacterAnimation() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    // Requests for this frame.
    void SetOnFire() { m_isOnFire.m_currentValue = true; }
    void SetZeroGravity() { m_isZeroGravity.m_currentValue = true; }
    void SetAtStation() { m_isAtStation.m_currentValue = true; }
    void SetCollapsed() { m_isCollapsed.m_currentValue = true; }
    void SetFlipped() { m_isFlippedAnimator.m_currentValue = true; }
    void SetAttackingMelee() { m_isAttackingMelee.m_currentValue = true; }
    void SetFiring() { m_isFiring.m_currentValue = true; }
    void SetFiringHolster() { m_isFiringHolster.m_currentValue = true; }
    void SetThrowingGrenade() { m_isThrowingGrenade.m_currentValue = true; }
    void SetIsRepairing() { m_isRepairing.m_currentValue = true; }
    void SetIsRepairingFloor() { m_isRepairingFloor.m_currentValue = true; }
    void SetIsHealing() { m_isHealing.m_currentValue = true; }
    void SetIsUsingFireExtinguisher() { m_isUsingExtinguisher.m_currentValue = true; }
    void SetIsSitting() { m_isSitting.m_currentValue = true; }
    void SetIsChatting() { m_isChatting.m_currentValue = true; }
    void SetIsListening() { m_isListening.m_currentValue = true; }
    void SetIsSniffing() { m_isSniffing.m_currentValue = true; }
    void SetAtStationSittingActive() { m_isAtStationSittingActive.m_currentValue = true; }
    void SetStaggered() { m_staggered.m_currentValue = true; }
    void SetIsHoldingRifle() { m_isHoldingRifle.SetValue(true); }
    // The pistol wins over the extinguisher, whichever is asked for first.
    void SetIsHoldingHolsterItem();
    void SetIsHoldingExtinguisher();
    // "MoveSpeed" (times the walk speed bias) stays until changed; "IsMoving" lasts the frame.
    void SetWalking(float walkSpeed);
    // The walk direction in the character's own frame: the "Strafe" layer for this frame, its x
    // and z kept until changed.
    void SetStrafing(const engine::Vector3& localMovement);
    void SetEffort(float effort) { m_effort.m_currentValue = effort; }
    void SetTurnAmount(float turnAmount) { m_turnAmount.m_targetValue = turnAmount; }
    void SetCustomAnimation(int32_t index) { m_customAnimationAnimation.m_currentValue = index; }
    void EnableHolsterParticleSystem() { m_holsterParticlesEnabled = true; }

    // Written at once.
    void SetRepairSpeedMultiplier(float mult);
    void BattlestationWarp() { DoTrigger("Warp"); }
    void DoTrigger(const std::string& trigger);
    void SetMemorialHologramIndex(int32_t index);

    // Raise the state events; nothing happens without subscribers.
    void SetEnterState(const engine::AnimatorStateInfo& state) { OnEnterState.Invoke(state); }
    void SetExitState(const engine::AnimatorStateInfo& state) { OnExitState.Invoke(state); }

    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    // For characters assembled in code: the machine to drive and relay.
    void SetAnimator(engine::Animator* animator);
    void SetAbilitySlowdown(AbilitySlowdown* slowdown) { m_abilitySlowdown = slowdown; }
    AbilitySlowdown* GetAbilitySlowdown() const { return m_abilitySlowdown; }
    int32_t GetMemorialHologramIndex() const { return m_hologramIndexPose; }

    engine::Handle<engine::Animator> m_animator;
    float m_walkSpeedBias = 1.2f;
    engine::Handle<engine::ParticleSystem> m_holsterParticleSystem;
    bool m_doHolsterParticles = false;
    // The hub's slowdown record (the hub owns it and outlives this component); none without one.
    AbilitySlowdown* m_abilitySlowdown = nullptr;

    AnimatorBoolSetter m_isOnFire{"IsOnFire", true};
    AnimatorBoolSetter m_isWalking{"IsMoving", true};
    AnimatorBoolSetter m_isZeroGravity{"ZeroG", true};
    AnimatorBoolSetter m_isAtStation{"AtStation", true};
    AnimatorBoolSetter m_isCollapsed{"IsCollapsed", true};
    AnimatorBoolSetter m_isFlippedAnimator{"MirrorTransition", true};
    AnimatorFloatSetter m_effort{"Effort", true};
    AnimatorFloatSetterSmoothing m_turnAmount{"TurnAmount"};
    AnimatorLayerWeightSetter m_isStrafing{"Strafe", true, 0.0f};
    AnimatorBoolSetter m_isAttackingMelee{"IsAttackingMelee", true};
    AnimatorFloatSetter m_strafingLocalMovementX{"VelocityX", false};
    AnimatorFloatSetter m_strafingLocalMovementZ{"VelocityZ", false};
    AnimatorBoolSetter m_isFiring{"IsAttackingRifle", true};
    AnimatorBoolSetter m_isFiringHolster{"IsAttackingPistol", true};
    AnimatorLayerWeightSetter m_isHoldingRifle{"HoldRifle", true, 0.0f};
    AnimatorLayerWeightSetter m_isHoldingExtinguisher{"HoldExtinguisher", true, 0.0f};
    AnimatorLayerWeightSetter m_isHoldingHolsterItem{"HoldPistol", true, 0.5f};
    AnimatorBoolSetter m_isHoldingHolsterItemBool{"IsHoldingHolsterItem", true};
    AnimatorBoolSetter m_isRepairing{"IsRepairing", true};
    AnimatorBoolSetter m_isRepairingFloor{"IsRepairingFloor", true};
    AnimatorBoolSetter m_isHealing{"IsHealing", true};
    AnimatorBoolSetter m_isUsingExtinguisher{"IsUsingExtinguisher", true};
    AnimatorFloatSetter m_walkSpeed{"MoveSpeed", false};
    AnimatorBoolSetter m_isSitting{"IsSitting", true};
    AnimatorBoolSetter m_isChatting{"IsChatting", true};
    AnimatorBoolSetter m_isListening{"IsListening", true};
    AnimatorBoolSetter m_isSniffing{"IsSniffing", true};
    AnimatorBoolSetter m_isThrowingGrenade{"IsThrowingGrenade", true};
    AnimatorBoolSetter m_isAtStationSittingActive{"AtStationActive", true};
    AnimatorIntSetter m_customAnimationAnimation{"CustomAnimation", true};
    AnimatorBoolSetter m_staggered{"IsStaggered", true};

    engine::Event<const engine::AnimatorStateInfo&> OnExitState;
    engine::Event<const engine::AnimatorStateInfo&> OnEnterState;

    bool m_hasBeenDisabled = false;
    bool m_holsterParticlesEnabled = false;
    bool m_previousHolsterParticlesEnabled = false;
    int32_t m_hologramIndexPose = -1;

private:
    void ResetSetters();

    // Relays the animator's state events to OnEnterState and OnExitState.
    CharacterAnimationStateBehaviour m_stateBehaviour;
};
