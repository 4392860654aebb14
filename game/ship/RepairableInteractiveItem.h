// The usable item by which a crew member repairs a ship system: offered while the system is
// destroyed or unreliable, pumped every frame of the repair (which also holds the system's
// breakdown countdown), finished once the repair time at the character's speed has passed. It owns
// a status overlay that shows the repair is needed and then its progress.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "game/frame/UpdateList.h"
#include "game/ship/InteractiveItem.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class InteractiveItemRepairer;
class ShipSystemHealth;
class ShipSystemOverlayWithProgress;

class RepairableInteractiveItem : public InteractiveItem, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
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
    ShipSystemOverlayWithProgress* GetOverlay() const;

    engine::Handle<ShipSystemHealth> m_healthSystem;
    float m_repairTimeSecondsStandard = 5.0f;
    engine::Template* m_repairOverlayPrefab = nullptr;
    std::string m_repairSkill;  // names the skill; the repair speed does not depend on it
    bool m_isFloorRepair = false;
    InteractionOption m_repairInteraction{false};
    float m_repairTime = 0.0f;
    engine::Handle<ShipSystemOverlayWithProgress> m_repairOverlay;
    float m_currentContractSpeedMultiplier = 1.0f;
    bool m_blockInteract = false;
    bool m_useHolster = false;

private:
    bool NeedsRepair() const;
    static InteractiveItemRepairer* Repairer(const InteractionContract& ic);
    engine::Handle<engine::GameObject> m_overlayObject;
};
