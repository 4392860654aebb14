/*
 * Runs the repair of one module from damage to completion. Awake sets the health and listens for
 * hits, Tick shows the damage, and GetInteraction offers the repair once the module is aboard. A
 * contract then goes through StartContractInternal, repeated PumpContract calls that raise the
 * health, and a finish or cancel that both pass through EndRepair. The health and the
 * m_wasRepaired flag tie these steps together.
 */
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(ExternalRepairableObjectModuleInteractive);

void ExternalRepairableObjectModuleInteractive::VisitFields(engine::FieldVisitor& v) {
    // The call goes straight to InteractiveItem, so the inherited m_repairOverlayPrefab is visited
    // by name below.
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_tractorBeamGrabbable", m_tractorBeamGrabbable);
    engine::Field(v, "m_requiresRepair", m_requiresRepair);
    engine::Field(v, "m_initialHealth", m_initialHealth);
    engine::Field(v, "m_maxHealth", m_maxHealth);
    engine::Field(v, "m_maxRepairTime", m_maxRepairTime);
    engine::Field(v, "m_damageableOptional", m_damageableOptional);
    engine::Field(v, "m_repairOverlayPrefab", m_repairOverlayPrefab);
    engine::Field(v, "m_repairSkill", m_repairSkill);
    engine::Field(v, "m_repairedAnimator", m_repairedAnimator);
    engine::Field(v, "m_placeOnShipAtStart", m_placeOnShipAtStart);
}

void ExternalRepairableObjectModuleInteractive::Awake() {
    RepairOverlayItem::Awake();
    m_health = m_initialHealth;
    if (DamageableStandard* receiver = m_damageableOptional.Get())
        receiver->DoDamage.Subscribe(this, &ExternalRepairableObjectModuleInteractive::OnDamageReceived);
}

void ExternalRepairableObjectModuleInteractive::Start() {
    if (!m_placeOnShipAtStart) return;
    if (TractorBeamGrabbableObject* grab = m_tractorBeamGrabbable.Get()) grab->PlaceOnShip();
    // Zeroed after PlaceOnShip, so that the module ends up exactly on its parent whatever pose
    // that call left.
    GetTransform().SetLocalPosition(engine::Vector3{});
    GetTransform().SetLocalRotation(engine::Quaternion::Identity);
}

void ExternalRepairableObjectModuleInteractive::OnDestroy() {
    if (DamageableStandard* receiver = m_damageableOptional.Get())
        receiver->DoDamage.Unsubscribe(this, &ExternalRepairableObjectModuleInteractive::OnDamageReceived);
    RepairOverlayItem::OnDestroy();
}

TractorBeamGrabbableObject* ExternalRepairableObjectModuleInteractive::GetTractorGrabbable() const {
    return m_tractorBeamGrabbable.Get();
}

void ExternalRepairableObjectModuleInteractive::Tick() {
    const bool damaged = IsDamaged();
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get(); overlay && damaged) overlay->SetEnabled(true);
    // The first tick sends the state even when nothing is damaged; after that the animator hears
    // only of changes.
    if (engine::Animator* animator = m_repairedAnimator.Get();
        animator && (!m_isRepairedAnimatorSet || damaged != m_animatorDamaged)) {
        animator->SetBool("ProbeDamaged", damaged);
        animator->SetBool("ModuleDamaged", damaged);
        m_isRepairedAnimatorSet = true;
        m_animatorDamaged = damaged;
    }
}

const InteractiveItem::InteractionOption* ExternalRepairableObjectModuleInteractive::GetInteraction(
    InteractiveItemUser*) {
    const TractorBeamGrabbableObject* grab = m_tractorBeamGrabbable.Get();
    return IsDamaged() && grab && grab->IsOnBoardShip() ? &m_getInteraction : nullptr;
}

void ExternalRepairableObjectModuleInteractive::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    // Reset first, so a user without a repairer works at speed 1 and does not inherit the boost or
    // holster of the previous contract.
    m_currentContractSpeedMultiplier = 1.0f;
    m_useHolster = false;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        m_currentContractSpeedMultiplier = repairer->GetRepairSpeedBoostTotal();
        m_useHolster = repairer->UsesRepairHolster();
        repairer->SetRepairAnimationSpeed(2.0f);
        repairer->HoldProjectileWeaponForRepair(true);
    }
}

// Completion is answered on the call after the health fills up. With 100 health, 10 seconds, speed
// 1 and steps of 0.5 seconds, each call adds 5: from zero, the 20th reaches 100 and still answers
// false, and the 21st sets m_wasRepaired and answers true. Health may overshoot in between and is
// trimmed by that last call.
bool ExternalRepairableObjectModuleInteractive::Repair(float deltaTime) {
    if (m_health >= m_maxHealth) {
        m_health = m_maxHealth;
        m_wasRepaired = true;
        return true;
    }
    // A repair time of zero or less fills the health in one call and avoids the division.
    if (m_maxRepairTime > 0.0f)
        m_health += m_maxHealth / m_maxRepairTime * deltaTime * m_currentContractSpeedMultiplier;
    else
        m_health = m_maxHealth;
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetProgress(GetContractProgress());
    return false;
}

bool ExternalRepairableObjectModuleInteractive::PumpContract(InteractionContract& ic, InteractionPosition*) {
    // The closing call, with the health already full, skips the animation and the anchoring.
    if (m_health < m_maxHealth)
        if (InteractiveItemRepairer* repairer = Repairer(ic)) {
            repairer->PumpRepairAnimation(false, m_useHolster);
            repairer->SetMovementAnchoringFactor(0.8f);
        }
    return Repair(static_cast<float>(engine::Time::DeltaTime()));
}

float ExternalRepairableObjectModuleInteractive::GetContractProgress() const {
    // Clamped because the health can pass its maximum for one call; a maximum of zero counts as
    // complete.
    return m_maxHealth > 0.0f ? std::clamp(m_health / m_maxHealth, 0.0f, 1.0f) : 1.0f;
}

// Undoes what the contract began, so both ways out of it must come through here or the weapon
// stays held.
void ExternalRepairableObjectModuleInteractive::EndRepair(InteractionContract& ic) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetNotProgressing();
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}

void ExternalRepairableObjectModuleInteractive::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    EndRepair(ic);
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetEnabled(false);
}

// The health gained so far is kept, so the next contract carries on from there. The overlay stays
// enabled, as the module may still be damaged.
void ExternalRepairableObjectModuleInteractive::CancelContract(InteractionContract& ic) {
    InteractiveItem::CancelContract(ic);
    EndRepair(ic);
}

void ExternalRepairableObjectModuleInteractive::OnDamageReceived(const DamageInformation&, float amount,
                                                                 engine::Vector3, engine::Vector3, bool) {
    // Once a repair has been completed, hits no longer count. Before that they can undo progress,
    // down to zero at most: 30 health and a hit of 50 leave 0.
    if (m_wasRepaired) return;
    m_health = std::clamp(m_health - amount, 0.0f, m_maxHealth);
}
