/*
 * Walks an instantiated ship and collects a readable line for each setting that would break the
 * power and repair rules. It covers the reactor and its systems, the reactor health, the shield
 * recharger, the shield sections and the repair points, in that order. A finding does not stop the
 * walk, so one run can report several problems. Nothing on the ship is changed.
 */
#include "game/ship/reactor/ShipPowerContentCheck.h"

#include "engine/core/GameObject.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"

std::vector<std::string> ShipPowerContentCheck::Check(const ShipSystems& ship) {
    std::vector<std::string> problems;
    const ShipReactor* reactor = ship.GetShipReactor();
    if (!reactor) {
        problems.push_back("ship: no m_reactor");
    } else {
        // Shields, weapons and engines are read by index.
        if (reactor->GetAllSystems().size() < 3)
            problems.push_back("reactor: m_allSystems needs shields, weapons and engines");
        // Empty entries are reported here rather than skipped, because they still take up an index
        // and would otherwise hide behind a sufficient list size.
        for (const auto& system : reactor->GetAllSystems()) {
            if (!system)
                problems.push_back("reactor: an empty entry in m_allSystems");
            else if (system->GetMaxUnits() < 0)
                problems.push_back("reactor: a system with negative m_maxPowerUnits");
        }
        if (reactor->m_powerUnitsWithoutUpgrade < 0) problems.push_back("reactor: negative m_powerUnitsWithoutUpgrade");
        // The comparison is written as a negated "greater than" so that a NaN health is reported
        // along with zero and negative values.
        const ShipSystemHealthReactor* health = reactor->GetHealthStatus();
        if (!health)
            problems.push_back("reactor: no m_shipReactorHealth");
        else if (health->m_numHealthSections < 1 || !(health->m_totalHealthWithoutUpgrade > 0.0f))
            problems.push_back("reactor health: needs at least one section and positive health");
    }
    // The recharge rate divides by (maximum units - 1).
    if (const ShipShieldRechargeReactorPower* recharger = ship.GetShieldRecharger()) {
        // With a maximum of 1 the divisor would be 1 - 1 = 0, hence the lower limit of 2. A ship
        // without a recharger passes, as this block is then skipped.
        const ReactorDrivenSystem* system = recharger->m_reactorSystem.Get();
        if (!system)
            problems.push_back("shield recharger: no m_reactorSystem");
        else if (system->GetMaxUnits() < 2)
            problems.push_back("shield recharger: the shield system needs at least 2 m_maxPowerUnits");
    }
    // Null shield entries are passed over without a report; only existing sections need a positive
    // starting health.
    for (const auto& shield : ship.GetShields())
        if (shield && !(shield->m_startingHealth > 0.0f))
            problems.push_back("shields: a section without positive m_startingHealth");
    std::vector<RepairableInteractiveItem*> repairs;
    ship.GetGameObject().GetComponentsInChildren(repairs, true);
    // Each message starts with the object's name, since a ship has many repair points and the text
    // alone would not tell which one is meant. One point can yield both messages.
    for (const RepairableInteractiveItem* repair : repairs) {
        if (!repair->m_healthSystem) problems.push_back(repair->GetGameObject().GetName() + ": no m_healthSystem");
        if (repair->GetAllInteractionStartPositions().empty())
            problems.push_back(repair->GetGameObject().GetName() + ": no interaction positions");
    }
    return problems;
}
