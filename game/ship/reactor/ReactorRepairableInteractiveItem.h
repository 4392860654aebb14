// The usable item by which a crew member repairs the reactor: the sub-critical repair, the section
// by section refill in the Normal state, and the repair of an EMP knock-out, all through one
// contract. It stays valid on a fully repaired reactor while the reactor is knocked out.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/ship/interaction/RepairOverlayItem.h"

class ShipReactor;
class ShipSystemHealthReactor;

class ReactorRepairableInteractiveItem : public RepairOverlayItem {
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

    engine::Handle<ShipSystemHealthReactor> m_healthSystem;
    engine::Handle<ShipReactor> m_shipReactor;
    std::string m_repairSkill;  // names the skill; the repair speed does not depend on it
    InteractionOption m_repairInteraction{false};
    bool m_isRepairing = false;
    float m_currentContractSpeedMultiplier = 1.0f;
    bool m_useHolster = false;

private:
    bool IsKnockedOut() const;
};
