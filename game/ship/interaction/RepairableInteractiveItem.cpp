/*
 * Turns pumped frame time into a ship repair. Tick and GetInteraction both ask the health system
 * whether it needs one, a started contract sets up the character and zeroes the clock, and
 * PumpContract advances that clock until it answers true, after which the caller finishes the
 * contract. Clock, speed and holster flag are single fields on the item, not per contract.
 * Finishing and cancelling both release the weapon hold that starting took.
 */
#include "game/ship/interaction/RepairableInteractiveItem.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(RepairableInteractiveItem);

void RepairableInteractiveItem::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_healthSystem", m_healthSystem);
    engine::Field(v, "m_repairTimeSecondsStandard", m_repairTimeSecondsStandard);
    // RepairOverlayItem declares this member and reads it in Awake but visits no fields itself, so
    // it is bound here.
    engine::Field(v, "m_repairOverlayPrefab", m_repairOverlayPrefab);
    engine::Field(v, "m_repairSkill", m_repairSkill);
    engine::Field(v, "m_isFloorRepair", m_isFloorRepair);
}

bool RepairableInteractiveItem::NeedsRepair() const {
    const ShipSystemHealth* health = m_healthSystem.Get();
    return health && (health->IsDestroyed() || health->IsUnreliable());
}

void RepairableInteractiveItem::Tick() {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetEnabled(NeedsRepair());
}

// Blocking only withholds new offers: a contract already running stays valid, as
// IsContractStillValid looks at the system alone.
const InteractiveItem::InteractionOption* RepairableInteractiveItem::GetInteraction(InteractiveItemUser*) {
    return NeedsRepair() && !m_blockInteract ? &m_repairInteraction : nullptr;
}

void RepairableInteractiveItem::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    m_repairTime = 0.0f;
    m_currentContractSpeedMultiplier = 1.0f;
    m_useHolster = false;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        m_currentContractSpeedMultiplier = repairer->GetRepairSpeedBoostTotal();
        m_useHolster = repairer->UsesRepairHolster();
        repairer->SetRepairAnimationSpeed(m_currentContractSpeedMultiplier + 1.0f);
        repairer->HoldProjectileWeaponForRepair(true);
    }
}

float RepairableInteractiveItem::GetContractProgress() const {
    // A repair time of zero or less counts as complete, which also keeps the line below from
    // dividing by zero.
    if (m_repairTimeSecondsStandard <= 0.0f) return 1.0f;
    return std::clamp(m_repairTime / m_repairTimeSecondsStandard, 0.0f, 1.0f);
}

bool RepairableInteractiveItem::PumpContract(InteractionContract& ic, InteractionPosition*) {
    float slowdown = 1.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        repairer->PumpRepairAnimation(m_isFloorRepair, m_useHolster);
        repairer->SetMovementAnchoringFactor(0.8f);
        slowdown = repairer->GetSlowdownSpeedMultiplier();
    }
    if (ShipSystemHealth* health = m_healthSystem.Get()) health->SetRepairedThisFrame();
    // At 0.1 s a frame, multiplier 2 and no slowdown, each pump adds 0.2, so 25 pumps bring 5 s
    // and the strict comparison below needs a 26th.
    m_repairTime += static_cast<float>(engine::Time::DeltaTime()) * m_currentContractSpeedMultiplier * slowdown;
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetProgress(GetContractProgress());
    return m_repairTime > m_repairTimeSecondsStandard;
}

bool RepairableInteractiveItem::IsContractStillValid(const InteractionContract&) const { return NeedsRepair(); }

void RepairableInteractiveItem::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) {
        overlay->SetNotProgressing();
        // Hidden at once, without waiting for the next Tick to see the repaired system.
        overlay->SetEnabled(false);
    }
    if (ShipSystemHealth* health = m_healthSystem.Get()) health->Repair();
    if (AchievementSystem::UserStat* repairs = AchievementSystem::GetUserStat("NumberOfRepairs"))
        repairs->ModifyValue(1);
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}

void RepairableInteractiveItem::CancelContract(InteractionContract& ic) {
    InteractiveItem::CancelContract(ic);
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetNotProgressing();
    // Only the progress is dropped; whether the overlay stays shown is left to the next Tick, as
    // the system may still need repair.
    m_repairTime = 0.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}
