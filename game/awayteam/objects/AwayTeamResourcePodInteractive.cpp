/*
 * Opening a pod is a timed contract: starting it zeroes a clock, each pump adds scaled frame time
 * and reports whether the clock has run out, and finishing it hands out the reward. Cancelling
 * throws the collected time away, so the next attempt begins from nothing. The reward is counted
 * on an objective looked up once in Start, and the claimed flag makes sure it is counted a single
 * time.
 */
#include "game/awayteam/objects/AwayTeamResourcePodInteractive.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/objects/AwayTeamMissionObjectiveOptionalCounter.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(AwayTeamResourcePodInteractive);

void AwayTeamResourcePodInteractive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_timeToGetResources", m_timeToGetResources);
    engine::Field(v, "m_rewardType", m_rewardType);
    engine::Field(v, "m_rewardAmount", m_rewardAmount);
    engine::Field(v, "m_onRepairMechanisms", m_onRepairMechanisms);
    engine::Field(v, "m_availableHierarchy", m_availableHierarchy);
    engine::Field(v, "m_claimedHierarchy", m_claimedHierarchy);
    // The visited key differs from the member's name, so renaming the member must leave this
    // string alone.
    engine::Field(v, "m_repairOverlayTemplate", m_repairOverlayPrefab);
    engine::Field(v, "m_animator", m_animator);
}

void AwayTeamResourcePodInteractive::Start() {
    // Without a manager, or without an objective for this reward type, m_objective stays empty:
    // the pod still opens and fires its mechanisms, but counts nowhere.
    if (AwayTeamManager* manager = AwayTeamManager::Instance())
        if (AwayTeamMissionObjectiveOptionalCounter* objective = manager->GetAwayTeamPodObjective(m_rewardType)) {
            m_objective = objective;
            objective->RegisterItem();
        }
    if (engine::GameObject* o = m_availableHierarchy.Get()) o->SetActive(true);
    if (engine::GameObject* o = m_claimedHierarchy.Get()) o->SetActive(false);
    if (engine::Animator* a = m_animator.Get()) a->SetBool("IsOpen", false);
}

void AwayTeamResourcePodInteractive::SetOverlay(bool on) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetEnabled(on);
}

void AwayTeamResourcePodInteractive::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    m_progressTime = 0.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->SetRepairAnimationSpeed(1.0f);
}

float AwayTeamResourcePodInteractive::GetContractProgress() const {
    // Guards the division; a pod that needs no time reads as complete. Otherwise 1.5 s out of 3 s
    // gives 0.5.
    if (m_timeToGetResources <= 0.0f) return 1.0f;
    return std::clamp(m_progressTime / m_timeToGetResources, 0.0f, 1.0f);
}

bool AwayTeamResourcePodInteractive::PumpContract(InteractionContract& ic, InteractionPosition*) {
    // Stays at full speed when the contract has no repairer. A factor of 0.5 would stretch a 3 s
    // pod to 6 s.
    float slowdown = 1.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        repairer->PumpRepairAnimation(false, false);
        repairer->SetMovementAnchoringFactor(0.8f);
        slowdown = repairer->GetSlowdownSpeedMultiplier();
    }
    SetOverlay(true);
    // Progress is read before this frame's time is added, so the overlay shows the state at the
    // end of the previous pump.
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetProgress(GetContractProgress());
    m_progressTime += static_cast<float>(engine::Time::DeltaTime()) * slowdown;
    // The comparison is strict: a clock at exactly 3.0 of 3.0 s needs one more pump, and a pod
    // with zero time finishes on its first pump of nonzero length.
    return m_progressTime > m_timeToGetResources;
}

void AwayTeamResourcePodInteractive::FinishContractInternal(InteractionContract&, InteractionPosition*) {
    SetOverlay(false);
    // The overlay is hidden before this check, so a repeated finish still clears it but cannot
    // count the reward twice.
    if (m_isClaimed) return;
    if (engine::GameObject* o = m_availableHierarchy.Get()) o->SetActive(false);
    if (engine::Animator* a = m_animator.Get()) a->SetBool("IsOpen", true);
    if (engine::GameObject* o = m_claimedHierarchy.Get()) o->SetActive(true);
    if (AwayTeamMissionObjectiveOptionalCounter* objective = m_objective.Get()) objective->MarkDone(m_rewardAmount);
    // Set before the mechanisms fire, so anything they trigger that asks IsClaimed already sees
    // the pod as taken.
    m_isClaimed = true;
    AwayTeamMechanism::SwitchOnAll(m_onRepairMechanisms);
}

void AwayTeamResourcePodInteractive::CancelContract(InteractionContract& ic) {
    SetOverlay(false);
    InteractiveItem::CancelContract(ic);
    m_progressTime = 0.0f;
}
