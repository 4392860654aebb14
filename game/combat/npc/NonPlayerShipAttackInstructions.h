// How ships attack: a fighter's fly-by run with its forward guns, a friendly fighter's attack,
// back-off and approach cycle against enemy ships, and a light cruiser's endless positioning near
// the enemy's clusters, around the player ship and back to the area's centre.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

class EvasivenessHelpers;
class FighterWingMember;
class ShipTurretWeapon;
class TargetFinderBase;
class TargetIdentifier;

// One pass at the finder's best target, guns firing inside the firing range.
class NonPlayerShipInstructionFlyByAttack : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { EndRun(); }
    void DoFinish() override { EndRun(); }
    InstructionBaseRunResult Run() override;
    std::string GetDebugInfo() override;

    float m_maxRangeToReach = 150.0f;
    float m_firingRange = 600.0f;
    float m_maxFiringTime = 4.0f;
    std::vector<engine::Handle<ShipTurretWeapon>> m_forwardWeaponsToFire;
    engine::Handle<TargetFinderBase> m_targetIdentifier;
    engine::Handle<EvasivenessHelpers> m_evasivenessHelpers;
    float m_attackSpeedMultiplier = 0.5f;
    // Has no effect: the aim error always uses accuracy 1.
    bool m_useEnemyInaccuracyScaling = true;
    // Switched to attack while the guns fire.
    std::vector<engine::Handle<engine::Component>> m_turretsToToggle;
    bool m_cancelIfWingForming = false;
    engine::Handle<FighterWingMember> m_fighterWingDetails;
    bool m_countTowardsWingCount = false;
    engine::Event<> OnPreparingToFire;
    engine::Event<> OnFinishedAttack;

    float m_firingTime = 0.0f;
    engine::Vector3 m_randomOffset;
    bool m_isRegistered = false;

private:
    void EndRun();
};

class NonPlayerShipInstructionFriendlyFighterAttackEnemies : public NonPlayerShipCombatInstruction {
public:
    enum class State : int32_t { ApproachingEnemy = 0, AttackingEnemy = 1, BackingOff = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { SetFiring(m_forwardWeaponsToFire, false); }
    void DoFinish() override { SetFiring(m_forwardWeaponsToFire, false); }
    InstructionBaseRunResult Run() override;

    std::vector<engine::Handle<ShipTurretWeapon>> m_forwardWeaponsToFire;
    float m_startAttackDistance = 500.0f;
    float m_stopAttackDistance = 100.0f;
    float m_timeToBackoffFor = 3.0f;
    float m_minDistanceBackedOff = 300.0f;
    State m_currentState = State::AttackingEnemy;
    engine::Handle<TargetIdentifier> m_targetShip;
    engine::Vector3 m_backoffVector;
    float m_backoffTime = 0.0f;

private:
    TargetIdentifier* BestTarget() const;
};

class NonPlayerShipInstructionCruiserPositioning : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;

    bool m_shouldRecentreAim = false;
    float m_orbitTime = 0.0f;

private:
    void OrbitPlayer() const;
};
