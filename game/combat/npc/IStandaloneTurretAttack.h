// What an attack run asks of a ship's standalone turret: to attack while the run's guns fire and
// to hold off otherwise. The turret itself aims and fires on its own.
#pragma once

class IStandaloneTurretAttack {
public:
    virtual ~IStandaloneTurretAttack() = default;
    virtual void SetAttackEnabled(bool enabled) = 0;
};
