// The player ship's reactor: a fixed number of power units shared out among the reactor-driven
// systems, and each frame the number of them that are active (as many as the reactor's health
// allows, none while an EMP has knocked it out). Units are dealt in turn at start; the engineer
// moves them one at a time, skills and the hyperdrive borrow them to fill a system (see
// ReactorDrivenSystem). Every tie and ordering rule below is relied on by the hyperdrive charge and
// the timed skills: keep them exact.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/reactor/ShipReactorPowerUnit.h"
#include "game/ship/stations/SystemTimedSkill.h"

namespace engine {
class ParticleSystem;
}
class CrewSkillAbilityBool;
class ReactorDrivenSystem;
class ReactorEMPDevice;
class ShipSystemHealth;
class ShipSystemHealthReactor;
class Station;

class ShipReactor : public engine::Component, public UpdateList::ManualUpdateable {
public:
    using ShipReactorPowerUnit = ::ShipReactorPowerUnit;

    ~ShipReactor() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Each frame: active-unit target, radiation, the skills (cancelled when their station is empty
    // or hacked, then updated), knock-out timer.
    void Tick() override;

    // The initial deal: unit k starts its search for a system with room at system k mod S.
    void SetUpPowerUnits(int count);

    bool IncreasePowerToSystem(ReactorDrivenSystem* system, bool allowSteal);
    bool DecreasePowerToSystem(ReactorDrivenSystem* system);
    bool CanEnsureNumberOfActiveUnitsFree(int count, bool canSteal, const ReactorDrivenSystem* forSystem) const;
    // All or nothing: frees count active units for forSystem, stealing from the richest unlocked
    // systems when allowed; each robbed system is appended to systemsTakenFrom once per unit.
    bool EnsureNumberOfActiveUnitsFree(int count, bool canSteal,
                                       std::vector<engine::Handle<ReactorDrivenSystem>>& systemsTakenFrom,
                                       const ReactorDrivenSystem* forSystem);

    // Running state.
    int GetTargetActiveUnits() const;
    void DisablePowerUnit();
    void EnablePowerUnit();
    void IncreaseCapacityBoost();
    void DecreaseCapacityBoost();
    void StartBoost(int boostLevel);
    void StopBoost();
    void StartOverdrive();
    void StopOverdrive();
    // The boost level when the engineer station cannot tell one.
    static constexpr int c_baseBoostLevel = 2;
    // The skills' handlers: the boost at the engineer station's level, the EMP device, and the
    // engineer's line when a skill is ready again.
    void StartBoost();
    void ActivateEMP();
    void CancelEMP();
    void DoRechargeSpeech(const CrewSkillAbilityBool* ability);
    SystemTimedSkill& GetOverdriveSkill() { return m_overdriveSkill; }
    SystemTimedSkill& GetBoostSkill() { return m_boostSkill; }
    SystemTimedSkill& GetEMPSkill() { return m_empSkill; }
    // From the scene data, or else the ship's engineer and security stations.
    Station* GetEngineerStation() const;
    Station* GetDefenceStation() const;
    bool IsOverdriveRunning() const { return m_overdriveRunning; }
    void SetShouldKnockOutFromEMP(float seconds);
    void SetShouldKnockOutAll(bool knockOut);
    void RepairEMP(float amount);
    bool IsKnockedOutFromEMP() const { return m_knockedOutFromEMPTimer > 0.0f; }
    float GetEMPKnockoutNormalised() const;
    bool IsRunning() const;
    ShipSystemHealthReactor* GetHealthStatus() const;

    const std::vector<std::unique_ptr<ShipReactorPowerUnit>>& GetAllPowerUnits() const { return m_allPowerUnits; }
    const std::vector<ShipReactorPowerUnit*>& GetFreePowerUnits() const { return m_freePowerUnits; }
    const std::vector<engine::Handle<ReactorDrivenSystem>>& GetAllSystems() const { return m_allSystems; }
    const std::vector<engine::Handle<ShipSystemHealth>>& GetHealthSystems() const { return m_systemHealthOptional; }
    ReactorDrivenSystem* GetEnginePower() const;
    int GetActiveUnitCount() const;

    engine::Handle<ShipSystemHealthReactor> m_shipReactorHealth;
    engine::Handle<engine::Component> m_reactorRadiationSource;  // enabled while it should damage
    // Index 0 the shields, 1 the weapons, 2 the engines; other parts read it by index.
    std::vector<engine::Handle<ReactorDrivenSystem>> m_allSystems;
    std::vector<engine::Handle<ShipSystemHealth>> m_systemHealthOptional;
    engine::Handle<engine::Component> m_systemReference;  // the reactor's upgrade slot
    // Units when no upgrade item gives their number (a ship outside a campaign).
    int m_powerUnitsWithoutUpgrade = 6;
    engine::Handle<ReactorDrivenSystem> m_enginePower;
    engine::Handle<engine::ParticleSystem> m_reactorEMPEffect;  // emits while knocked out
    std::vector<std::unique_ptr<ShipReactorPowerUnit>> m_allPowerUnits;
    std::vector<ShipReactorPowerUnit*> m_freePowerUnits;
    int m_shouldKnockOutAllCounter = 0;
    int m_currentBoostLevel = 0;
    float m_knockedOutFromEMPTimer = 0.0f;
    float m_empTimerMax = 0.0f;
    SystemTimedSkill m_overdriveSkill;
    SystemTimedSkill m_boostSkill;
    SystemTimedSkill m_empSkill;
    // The EMP device (a ReactorEMPDevice).
    engine::Handle<engine::Component> m_emp;
    mutable engine::Handle<Station> m_engineerStation;
    mutable engine::Handle<Station> m_defenceStation;

private:
    bool Steal(ReactorDrivenSystem* target, int minimumFunctional, const std::vector<ShipReactorPowerUnit*>& skip,
               ShipReactorPowerUnit*& chosen) const;
    void FreeUnit(ShipReactorPowerUnit* unit) { m_freePowerUnits.push_back(unit); }
    void RemoveFromFreeList(ShipReactorPowerUnit* unit);
    void DeleteUnit(ShipReactorPowerUnit* unit);
    void WireSkills();
    void TickSkills();
    ReactorEMPDevice* EMPDevice() const;

    bool m_overdriveRunning = false;
};
