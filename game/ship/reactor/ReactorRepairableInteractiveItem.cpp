/*
 * Lets a user repair the reactor through an interaction contract that covers two jobs at once:
 * lost sections and a knock-out by EMP. GetInteraction offers the repair, StartContractInternal
 * takes the speed from the repairer, PumpContract does the work step by step and tells when both
 * jobs are done, and finishing or cancelling puts weapon and overlay back. PumpContract also
 * leaves a mark in m_isRepairing, which Tick reads and clears to decide whether the overlay is
 * shown.
 */
#include "game/ship/reactor/ReactorRepairableInteractiveItem.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(ReactorRepairableInteractiveItem);

using ReactorState = ShipSystemHealthReactor::CurrentState;

void ReactorRepairableInteractiveItem::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_healthSystem", m_healthSystem);
    engine::Field(v, "m_shipReactor", m_shipReactor);
    engine::Field(v, "m_repairOverlayPrefab", m_repairOverlayPrefab);
    engine::Field(v, "m_repairSkill", m_repairSkill);
}

// Without a reactor the answer is no, so a yes also means that m_shipReactor can be used.
bool ReactorRepairableInteractiveItem::IsKnockedOut() const {
    const ShipReactor* reactor = m_shipReactor.Get();
    return reactor && reactor->IsKnockedOutFromEMP();
}

void ReactorRepairableInteractiveItem::Tick() {
    const ShipSystemHealthReactor* health = m_healthSystem.Get();
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get(); overlay && health) {
        // The overlay shows while a section is missing, a repair runs or the EMP holds, but stays
        // hidden in the critical state even then.
        if (health->GetNumSectionsRemainingNormalised() != 1.0f || m_isRepairing || IsKnockedOut())
            overlay->SetEnabled(health->GetCurrentState() != ReactorState::Critical);
        else
            overlay->SetEnabled(false);
    }
    // Cleared on each tick, so PumpContract has to set it again; once the pumping stops, an
    // otherwise whole reactor loses its overlay.
    m_isRepairing = false;
}

const InteractiveItem::InteractionOption* ReactorRepairableInteractiveItem::GetInteraction(InteractiveItemUser*) {
    const ShipSystemHealthReactor* health = m_healthSystem.Get();
    if (!health) return nullptr;
    // A knock-out is reason enough by itself, even with all sections whole.
    if ((!health->IsFullyRepaired() && health->CanBeRepaired()) || IsKnockedOut()) return &m_repairInteraction;
    return nullptr;
}

bool ReactorRepairableInteractiveItem::IsContractStillValid(const InteractionContract&) const {
    const ShipSystemHealthReactor* health = m_healthSystem.Get();
    if (!health) return false;
    const ReactorState state = health->GetCurrentState();
    // Damage or a knock-out keeps the contract going, but a reactor that turns critical or is
    // destroyed ends it midway.
    return state != ReactorState::Critical && state != ReactorState::Destroyed &&
           (!health->IsFullyRepaired() || IsKnockedOut());
}

void ReactorRepairableInteractiveItem::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    // Reset first, as the object is used for one contract after another and this one may have no
    // repairer.
    m_currentContractSpeedMultiplier = 1.0f;
    m_useHolster = false;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        m_currentContractSpeedMultiplier = repairer->GetRepairSpeedBoostTotal();
        m_useHolster = repairer->UsesRepairHolster();
        repairer->SetRepairAnimationSpeed(m_currentContractSpeedMultiplier + 1.0f);
        // Held until the contract is finished or cancelled; both ends release it.
        repairer->HoldProjectileWeaponForRepair(true);
    }
}

float ReactorRepairableInteractiveItem::GetContractProgress() const {
    const ShipSystemHealthReactor* health = m_healthSystem.Get();
    if (!health) return 0.0f;
    // The subcritical state has a progress of its own, in which the EMP plays no part.
    if (health->GetCurrentState() == ReactorState::SubCritical) return health->GetSubcriticalRepairProgressNormalised();
    // The EMP scales the progress down: with 3 s left of 12, k is 0.75, and an overall 0.8 shows
    // as 0.6. A maximum of 0 leaves k at 1 and avoids a division by zero; a timer above its
    // maximum is held at 0.
    float k = 1.0f;
    if (const ShipReactor* reactor = m_shipReactor.Get(); reactor && reactor->m_empTimerMax != 0.0f)
        k = std::clamp(1.0f - reactor->m_knockedOutFromEMPTimer / reactor->m_empTimerMax, 0.0f, 1.0f);
    return health->GetOverallNormalised() * k;
}

bool ReactorRepairableInteractiveItem::PumpContract(InteractionContract& ic, InteractionPosition*) {
    InteractiveItemRepairer* repairer = Repairer(ic);
    if (repairer) {
        repairer->PumpRepairAnimation(true, m_useHolster);
        repairer->SetMovementAnchoringFactor(0.8f);
    }
    ShipSystemHealthReactor* health = m_healthSystem.Get();
    // Reports the work as done, since without a health system it could not come to an end.
    if (!health) return true;
    health->RepairOverTime(m_currentContractSpeedMultiplier);
    // The state is read after RepairOverTime, which may just have changed it. While subcritical,
    // the EMP has to wait; otherwise both repairs go on in the same step.
    if (health->GetCurrentState() != ReactorState::SubCritical && IsKnockedOut())
        m_shipReactor->RepairEMP(static_cast<float>(engine::Time::DeltaTime()) * m_currentContractSpeedMultiplier);
    // Set after both repairs, so the overlay shows this step's result.
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetProgress(GetContractProgress());
    m_isRepairing = true;
    // Full sections don't end the contract while the EMP still holds.
    return health->IsFullyRepaired() && !IsKnockedOut();
}

void ReactorRepairableInteractiveItem::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) {
        overlay->SetNotProgressing();
        overlay->SetEnabled(false);
    }
    if (ShipSystemHealthReactor* health = m_healthSystem.Get()) health->RepairFinalise();
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}

// Ends like FinishContractInternal but without RepairFinalise, which is kept for a repair that was
// completed.
void ReactorRepairableInteractiveItem::CancelContract(InteractionContract& ic) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) {
        overlay->SetEnabled(false);
        overlay->SetNotProgressing();
    }
    InteractiveItem::CancelContract(ic);
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}
