// A crate of an away level that a team member opens by working at it for a while; it gives
// credits or research, counted on the level's optional objective for its reward type.
#pragma once

#include <optional>
#include <string>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/interaction/RepairOverlayItem.h"

class AwayTeamMissionObjectiveOptionalCounter;
namespace engine {
class GameObject;
}

// The pod goes one way, from available to claimed; nothing in the class sets m_isClaimed back to
// false.
class AwayTeamResourcePodInteractive : public RepairOverlayItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    // Deliberately empty: time moves on in PumpContract, so progress grows only while a contract
    // is being pumped.
    void Tick() override {}

    const InteractionOption* GetInteraction(InteractiveItemUser*) override {
        // A claimed pod offers nothing, which keeps new contracts from starting;
        // IsContractStillValid covers those already running.
        return m_isClaimed ? nullptr : &m_mainInteraction;
    }
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    float GetContractProgress() const override;
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override {
        return std::string("UI_StatusOverlay_InProgress_IconUnlock");
    }
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    // If two contracts were open at once, the first to finish would make the other invalid.
    bool IsContractStillValid(const InteractionContract&) const override { return !m_isClaimed; }
    void CancelContract(InteractionContract& ic) override;

    bool IsClaimed() const { return m_isClaimed; }
    AwayTeamMissionObjectiveOptionalCounter* GetObjective() const { return m_objective.Get(); }

    float m_timeToGetResources = 3.0f;
    // Picks the objective in Start only, so a later change does not move the pod to another
    // counter.
    int32_t m_rewardType = 0;
    // Passed to MarkDone as the amount to count, so one pod can advance the objective by 500.
    int m_rewardAmount = 500;
    AwayTeamMechanismList m_onRepairMechanisms;
    engine::Handle<engine::GameObject> m_availableHierarchy;
    engine::Handle<engine::GameObject> m_claimedHierarchy;
    engine::Handle<engine::Animator> m_animator;

private:
    void SetOverlay(bool on);

    InteractionOption m_mainInteraction{false};
    // Seconds worked, already scaled by the repairer's slowdown.
    float m_progressTime = 0.0f;
    bool m_isClaimed = false;
    engine::Handle<AwayTeamMissionObjectiveOptionalCounter> m_objective;
};
