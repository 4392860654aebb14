// The usable item by which a crew member repairs a ship system: offered while the system is
// destroyed or unreliable, pumped every frame of the repair (which also holds the system's
// breakdown countdown), finished once the repair time at the character's speed has passed. It owns
// a status overlay that shows the repair is needed and then its progress.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/ship/interaction/RepairOverlayItem.h"

class ShipSystemHealth;

class RepairableInteractiveItem : public RepairOverlayItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick() override;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    float GetContractProgress() const override;
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override {
        return std::string("UI_StatusOverlay_InProgress_IconRepair");
    }
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    bool IsContractStillValid(const InteractionContract& ic) const override;
    void CancelContract(InteractionContract& ic) override;

    void SetBlockInteractive(bool block) { m_blockInteract = block; }

    engine::Handle<ShipSystemHealth> m_healthSystem;
    float m_repairTimeSecondsStandard = 5.0f;
    std::string m_repairSkill;  // names the skill; the repair speed does not depend on it
    bool m_isFloorRepair = false;
    InteractionOption m_repairInteraction{false};
    float m_repairTime = 0.0f;
    float m_currentContractSpeedMultiplier = 1.0f;
    bool m_blockInteract = false;
    bool m_useHolster = false;

private:
    bool NeedsRepair() const;
};
