// Circles the related object within an orbit band, until another order replaces it. The attack
// form flies the same orbit without holding the height.
#pragma once

#include "game/flight/navigation/NavigationInstructionBase.h"

class NavigationInstructionOrbit : public NavigationInstructionBase {
public:
    NavigationInstructionOrbit(ShipSystems* playerShip, NavigationObject* relatedObject, float minOrbit, float maxOrbit,
                               bool strictY)
        : NavigationInstructionBase(playerShip, relatedObject),
          m_minOrbit(minOrbit),
          m_maxOrbit(maxOrbit),
          m_strictY(strictY) {}

    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    // Ends only when the orbited object is gone.
    InstructionBaseRunResult Run() override;

    float GetMinOrbit() const { return m_minOrbit; }
    float GetMaxOrbit() const { return m_maxOrbit; }

protected:
    float m_minOrbit;
    float m_maxOrbit;
    bool m_strictY;
    bool m_reachedOrbit = false;
};

class NavigationInstructionOrbitAndAttack : public NavigationInstructionOrbit {
public:
    NavigationInstructionOrbitAndAttack(ShipSystems* playerShip, NavigationObject* relatedObject, float minOrbit,
                                        float maxOrbit)
        : NavigationInstructionOrbit(playerShip, relatedObject, minOrbit, maxOrbit, false) {}
};
