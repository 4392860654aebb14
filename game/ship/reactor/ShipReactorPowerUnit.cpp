/*
 * Sets and clears a unit's handle to its holder together with the registered flag; registering
 * null leaves the unit free, as removal does.
 */
#include "game/ship/reactor/ShipReactorPowerUnit.h"

#include "game/ship/reactor/ReactorDrivenSystem.h"

void ShipReactorPowerUnit::RegisterToSystem(ReactorDrivenSystem* system) {
    m_registeredToSystem = system;
    m_isRegisteredToSystem = system != nullptr;
}

void ShipReactorPowerUnit::RemoveFromSystem() {
    m_registeredToSystem.Reset();
    m_isRegisteredToSystem = false;
}

ReactorDrivenSystem* ShipReactorPowerUnit::GetRegisteredToSystem() const { return m_registeredToSystem.Get(); }
