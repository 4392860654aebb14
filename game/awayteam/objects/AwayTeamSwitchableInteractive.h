// A lever of an away level: a team member works it for a while and it flips, switching its linked
// mechanisms and then its own (for its lights).
#pragma once

#include <optional>
#include <string>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/interaction/RepairOverlayItem.h"

// Holds the settings read from content and the state of one use. The use time is kept here and not
// in the contract, so it is shared by whoever works the item and has to be reset at each start.
class AwayTeamSwitchableInteractive : public RepairOverlayItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    // Nothing advances by itself: progress moves only while PumpContract is called.
    void Tick() override {}

    const InteractionOption* GetInteraction(InteractiveItemUser*) override {
        return m_blockInteract ? nullptr : &m_useInteraction;
    }
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    float GetContractProgress() const override;
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override {
        return std::string("UI_StatusOverlay_InProgress_IconInteract");
    }
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    void CancelContract(InteractionContract& ic) override;

    void SetSwitch(bool on);
    // Only hides the option from GetInteraction. Work already under way goes on, and SetSwitch
    // still works while blocked.
    void SetBlockInteractive(bool block) { m_blockInteract = block; }
    bool IsOn() const { return m_isOn; }

    float m_switchTime = 2.0f;
    engine::Handle<AwayTeamMechanism> m_internalMechanism;
    AwayTeamMechanismList m_linkedMechanisms;
    engine::Handle<engine::Animator> m_animator;
    std::string m_animatorBoolName = "IsOn";
    bool m_startOn = false;

private:
    void OverlayOff();

    InteractionOption m_useInteraction{false};
    float m_useTime = 0.0f;
    bool m_blockInteract = false;
    // Read once from the repairer at the start and reused in each pump, so the animation keeps one
    // holster choice for the whole use.
    bool m_useHolster = false;
    bool m_isOn = false;
};
