// What the defence station's shield skills do to the shields: replenishing refills every section
// when the skill's run ends (refused while every section is full or the generator is destroyed),
// overdrive makes the sections take no damage and irradiates the station, and backup power feeds
// the shield recharge. The station's timed skills call these from their events.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

class ShipShieldDamageable;
class ShipShieldRechargeReactorPower;
class ShipSystemHealth;

class DefenseStationShieldSkills {
public:
    bool CanStartReplenishShields() const;
    // The replenish skill's finish; nothing when the generator was destroyed meanwhile.
    void ReplenishShieldsMax();
    void SetOverdrive(bool on);
    void SetBackupPower(bool on);

    std::vector<engine::Handle<ShipShieldDamageable>> m_shields;
    engine::Handle<ShipSystemHealth> m_shieldGeneratorHealth;
    engine::Handle<ShipShieldRechargeReactorPower> m_shieldRecharger;
    // The station's radiation source: harmful while set.
    std::function<void(bool)> m_setRadiationDamageEnabled;

private:
    bool IsGeneratorDestroyed() const;
};
