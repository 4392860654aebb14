// A repairable module of an object outside the ship (a gate's drive, a probe's antenna): the tractor
// beam carries it aboard, where a crew member repairs it through the item's one interaction, and
// hits on it take health off until it has been repaired. It counts as repaired once it needs no
// repair or its health is full.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/ship/interaction/RepairOverlayItem.h"

namespace engine {
class Animator;
}
class DamageableStandard;
struct DamageInformation;
class TractorBeamGrabbableObject;

class ExternalRepairableObjectModuleInteractive : public RepairOverlayItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Tick() override;

    bool IsRepaired() const { return !m_requiresRepair || m_health >= m_maxHealth; }
    TractorBeamGrabbableObject* GetTractorGrabbable() const;
    float GetHealth() const { return m_health; }
    void SetHealth(float health) { m_health = health; }
    bool WasRepaired() const { return m_wasRepaired; }

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    void CancelContract(InteractionContract& ic) override;
    float GetContractProgress() const override;
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override {
        return std::string("UI_StatusOverlay_InProgress_IconRepair");
    }
    // The repair of one frame of the contract at its speed; answers true once whole.
    bool Repair(float deltaTime);
    void OnDamageReceived(const DamageInformation& record, float amount, engine::Vector3, engine::Vector3, bool);

    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamGrabbable;
    bool m_requiresRepair = true;
    float m_initialHealth = 0.0f;
    float m_maxHealth = 100.0f;
    // Seconds of a full repair at speed 1.
    float m_maxRepairTime = 10.0f;
    engine::Handle<DamageableStandard> m_damageableOptional;
    std::string m_repairSkill;
    // Takes the bools "ProbeDamaged" and "ModuleDamaged".
    engine::Handle<engine::Animator> m_repairedAnimator;
    // Begins the mission in the cargo bay, under the tractor beam.
    bool m_placeOnShipAtStart = false;

    InteractionOption m_getInteraction{false};
    float m_currentContractSpeedMultiplier = 1.0f;
    bool m_useHolster = false;

private:
    bool IsDamaged() const { return m_requiresRepair && m_health < m_maxHealth && !m_wasRepaired; }
    void EndRepair(InteractionContract& ic);

    float m_health = 0.0f;
    bool m_wasRepaired = false;
    bool m_isRepairedAnimatorSet = false;
    bool m_animatorDamaged = false;
};
