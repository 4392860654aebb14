// The defence (security) officer's station: four timed skills that protect the ship. Stealth hides
// the ship while it runs (only from normal flight, and it ends when the flight leaves stealth);
// replenish refills every shield section when its run ends; overdrive makes the sections take no
// damage and irradiates the station; backup power feeds the shield recharge. Everything running
// stops when the officer gets up or a hack disables the station.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/ship/stations/DefenseStationShieldSkills.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/StationCrewServices.h"
#include "game/ship/stations/SystemTimedSkill.h"

class IPlayerShipFlight;
class IShipRadiationSource;
class ShipReactor;
class ShipShieldDamageable;
class ShipShieldRechargeReactorPower;
class ShipSystemHealth;
class ShipSystems;

class DefenseStation : public Station {
public:
    DefenseStation();

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;
    // One update with the frame's scaled delta time.
    void DoUpdate(float dt);

    bool CanRechargeSkill() const override;
    // One of the recharging skills, picked uniformly, is ready at once.
    void RechargeSkill() override;

    bool CanStartStealthMode() const;
    bool CanStartReplenishShields() const;

    SystemTimedSkill& GetStealthSkillTimer() { return m_stealthSkillTimer; }
    SystemTimedSkill& GetReplenishSkillTimer() { return m_replenishShieldSkillTimer; }
    SystemTimedSkill& GetOverdriveSkillTimer() { return m_overdriveSkillTimer; }
    SystemTimedSkill& GetBackupPowerSkillTimer() { return m_backupPowerSkillTimer; }
    const StationAlert& GetStealthModeAlert() const { return m_stealthModeAlert; }

    // The flight controller (the flight side's component).
    engine::Handle<engine::Component> m_shipMotionControl;
    engine::Handle<ShipReactor> m_reactor;
    engine::Handle<ShipSystems> m_shipSystems;
    std::vector<engine::Handle<ShipShieldDamageable>> m_shields;
    engine::Handle<ShipSystemHealth> m_shieldGeneratorHealth;
    engine::Handle<ShipShieldRechargeReactorPower> m_shieldRecharger;
    // The station's radiation source (the combat side's component).
    engine::Handle<engine::Component> m_radiationSource;
    SystemTimedSkill m_stealthSkillTimer;
    SystemTimedSkill m_replenishShieldSkillTimer;
    SystemTimedSkill m_overdriveSkillTimer;
    SystemTimedSkill m_backupPowerSkillTimer;
    StationAlert m_stealthModeAlert;

    // Whether the reactor's EMP skill runs (it lights this station's effects too); the reactor
    // sets it when it wires its skills to the station. None: never.
    std::function<bool()> m_isReactorEmpSkillRunning;
    // Uniform pick of [0, count); replaceable for repeatable tests.
    std::function<int(int)> m_randomIndex;

private:
    IPlayerShipFlight* GetFlight() const;
    DefenseStationShieldSkills ShieldSkills() const;
    void DoStealthMode();
    void EndStealthMode();
    bool m_alertShown = false;
};
