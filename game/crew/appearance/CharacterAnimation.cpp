/*
 * Gathers what a character should look like it is doing and passes it to the animator. Other code
 * sets values on the setter members, directly or through the Set methods, and Tick hands the
 * animator to each setter in turn. A few parameters skip the setters and are written at once. The
 * state behaviour is attached to the same animator and must follow it when it changes. Enabling
 * and disabling join and leave the update list, and enabling again resets the setters.
 */
#include "game/crew/appearance/CharacterAnimation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/AbilitySlowdown.h"

VX_REGISTER_COMPONENT(CharacterAnimation);

CharacterAnimation::CharacterAnimation() = default;
CharacterAnimation::~CharacterAnimation() = default;

void CharacterAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_walkSpeedBias", m_walkSpeedBias);
    engine::Field(v, "m_holsterParticleSystem", m_holsterParticleSystem);
    engine::Field(v, "m_doHolsterParticles", m_doHolsterParticles);
}

void CharacterAnimation::Awake() {
    m_stateBehaviour.Attach(m_animator.Get(), this);
    // The attack and fixed-animation instructions listen while they run, one inside the other at
    // most: the room is made with the character rather than in the frame of its first attack.
    OnExitState.Reserve(2);
    OnEnterState.Reserve(2);
}

namespace {

// Parameters written straight to the animator, hashed once for the whole game.
const engine::AnimatorParameterId& RepairSpeedMultiplier() {
    // Built on the first call and then shared by all characters, so the name is not hashed again
    // for each write.
    static const engine::AnimatorParameterId id("RepairSpeedMultiplier");
    return id;
}

const engine::AnimatorParameterId& MemorialHologramIndex() {
    static const engine::AnimatorParameterId id("MemorialHologramIndex");
    return id;
}

}  // namespace

// Moves the state behaviour along with the handle. Changing m_animator alone leaves it on the old
// animator until the next OnEnable compares the two.
void CharacterAnimation::SetAnimator(engine::Animator* animator) {
    m_animator = animator;
    m_stateBehaviour.Attach(animator, this);
}

void CharacterAnimation::OnEnable() {
    // The animator may have been set after creation (characters assembled in code).
    if (m_stateBehaviour.GetAnimator() != m_animator.Get()) m_stateBehaviour.Attach(m_animator.Get(), this);
    // Skipped on the first enable, when there is no earlier state to clear. The hologram index has
    // no setter, so it is written again by hand; -1 means that no index was ever chosen.
    if (m_hasBeenDisabled) {
        ResetSetters();
        if (m_hologramIndexPose != -1)
            if (engine::Animator* animator = m_animator.Get())
                animator->SetInteger(MemorialHologramIndex(), m_hologramIndexPose);
    }
    UpdateList::RegisterUpdate(this);
}

void CharacterAnimation::OnDisable() {
    // Lets the next OnEnable tell a return from the first start.
    m_hasBeenDisabled = true;
    UpdateList::DeregisterUpdate(this);
}

void CharacterAnimation::OnDestroy() { m_stateBehaviour.Detach(); }

// A setter added to this class needs a place in one of these lists as well as in Tick, or it keeps
// its old value across a disable.
void CharacterAnimation::ResetSetters() {
    // Every setter but the turn amount, which eases from where it was.
    for (AnimatorBoolSetter* s : {&m_isOnFire,          &m_isWalking,
                                  &m_isZeroGravity,     &m_isAtStation,
                                  &m_isCollapsed,       &m_isFlippedAnimator,
                                  &m_isAttackingMelee,  &m_isFiring,
                                  &m_isFiringHolster,   &m_isHoldingHolsterItemBool,
                                  &m_isRepairing,       &m_isRepairingFloor,
                                  &m_isHealing,         &m_isUsingExtinguisher,
                                  &m_isSitting,         &m_isChatting,
                                  &m_isListening,       &m_isSniffing,
                                  &m_isThrowingGrenade, &m_isAtStationSittingActive,
                                  &m_staggered})
        s->Reset();
    for (AnimatorFloatSetter* s : {&m_effort, &m_strafingLocalMovementX, &m_strafingLocalMovementZ, &m_walkSpeed})
        s->Reset();
    for (AnimatorLayerWeightSetter* s :
         {&m_isStrafing, &m_isHoldingRifle, &m_isHoldingExtinguisher, &m_isHoldingHolsterItem})
        s->Reset();
    m_customAnimationAnimation.Reset();
}

// The holster item wins over the extinguisher, whichever comes first. If the extinguisher is held
// and this is called, the extinguisher is switched off; a later SetIsHoldingExtinguisher does
// nothing while the holster value stays true.
void CharacterAnimation::SetIsHoldingHolsterItem() {
    m_isHoldingHolsterItem.SetValue(true);
    m_isHoldingHolsterItemBool.m_currentValue = true;
    if (m_isHoldingExtinguisher.GetValue()) m_isHoldingExtinguisher.SetValue(false);
}

void CharacterAnimation::SetIsHoldingExtinguisher() {
    if (!m_isHoldingHolsterItem.GetValue()) m_isHoldingExtinguisher.SetValue(true);
}

void CharacterAnimation::SetWalking(float walkSpeed) {
    // The bias scales the speed given to the animation, not the movement itself: a bias of 1.5 and
    // a speed of 2 give 3.
    m_walkSpeed.m_currentValue = m_walkSpeedBias * walkSpeed;
    m_isWalking.m_currentValue = true;
}

// Takes movement along the character's own axes; the vertical part is ignored.
void CharacterAnimation::SetStrafing(const engine::Vector3& localMovement) {
    m_isStrafing.SetValue(true);
    m_strafingLocalMovementX.m_currentValue = localMovement.x;
    m_strafingLocalMovementZ.m_currentValue = localMovement.z;
}

// Nothing is stored, so a call made while there is no animator is lost.
void CharacterAnimation::SetRepairSpeedMultiplier(float mult) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(RepairSpeedMultiplier(), mult);
}

void CharacterAnimation::DoTrigger(const std::string& trigger) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(trigger);
}

void CharacterAnimation::SetMemorialHologramIndex(int32_t index) {
    // Remembered even without an animator, so that OnEnable can apply it when the character is
    // enabled again.
    m_hologramIndexPose = index;
    if (engine::Animator* animator = m_animator.Get()) animator->SetInteger(MemorialHologramIndex(), index);
}

void CharacterAnimation::Tick() {
    engine::Animator* animator = m_animator.Get();
    // Scales the playback of the whole animator, not a single parameter. Without a slowdown the
    // speed is left as it was.
    if (animator && m_abilitySlowdown) animator->SetSpeed(m_abilitySlowdown->GetSpeedMultiplier());
    // Repair work needs both hands.
    if (m_isRepairing.m_currentValue || m_isRepairingFloor.m_currentValue) m_isHoldingRifle.SetValue(false);

    // The setters are updated even when the animator is null, so each must cope with that. The
    // rifle is lowered above, before its own Update, so the change goes out in this same Tick and
    // overrides a caller that raised it earlier.
    m_isWalking.Update(animator);
    m_isZeroGravity.Update(animator);
    m_isAtStation.Update(animator);
    m_isCollapsed.Update(animator);
    m_isFlippedAnimator.Update(animator);
    m_effort.Update(animator);
    m_walkSpeed.Update(animator);
    m_isHoldingRifle.Update(animator);
    m_isStrafing.Update(animator);
    m_strafingLocalMovementX.Update(animator);
    m_strafingLocalMovementZ.Update(animator);
    m_isAttackingMelee.Update(animator);
    m_isFiring.Update(animator);
    m_isRepairing.Update(animator);
    m_isRepairingFloor.Update(animator);
    m_isHealing.Update(animator);
    m_isOnFire.Update(animator);
    m_isSitting.Update(animator);
    m_isChatting.Update(animator);
    m_isListening.Update(animator);
    m_isThrowingGrenade.Update(animator);
    m_isAtStationSittingActive.Update(animator);
    m_isHoldingHolsterItem.Update(animator);
    m_isHoldingHolsterItemBool.Update(animator);
    m_isFiringHolster.Update(animator);
    m_isHoldingExtinguisher.Update(animator);
    m_isUsingExtinguisher.Update(animator);
    m_isSniffing.Update(animator);
    m_turnAmount.Update(animator);
    m_customAnimationAnimation.Update(animator);
    m_staggered.Update(animator);

    if (m_doHolsterParticles) {
        // Emission is touched only on a change. If the flag is raised before ticks 1 and 2 but not
        // before tick 3, the effect is switched on in tick 1, left alone in tick 2 and switched
        // off in tick 3.
        if (m_holsterParticlesEnabled != m_previousHolsterParticlesEnabled) {
            if (engine::ParticleSystem* effect = m_holsterParticleSystem.Get())
                effect->SetEmissionEnabled(m_holsterParticlesEnabled);
            m_previousHolsterParticlesEnabled = m_holsterParticlesEnabled;
        }
        // A request lasts for one Tick, so whoever wants the particles to go on must raise the
        // flag again before the next.
        m_holsterParticlesEnabled = false;
    }
}
