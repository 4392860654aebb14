// One of the reactor's power units: free or held by one reactor-driven system, active or not.
// The reactor owns every unit; systems and the free list only point at them.
#pragma once

#include "engine/core/Handle.h"

class ReactorDrivenSystem;

class ShipReactorPowerUnit {
public:
    explicit ShipReactorPowerUnit(bool isAdditionalBoostUnit) : m_isAdditionalBoostUnit(isAdditionalBoostUnit) {}

    void RegisterToSystem(ReactorDrivenSystem* system);
    void RemoveFromSystem();
    void SetActive(bool active) { m_isCurrentlyActive = active; }
    bool IsCurrentlyActive() const { return m_isCurrentlyActive; }
    bool IsRegisteredToSystem() const { return m_isRegisteredToSystem; }
    ReactorDrivenSystem* GetRegisteredToSystem() const;
    bool IsAdditionalBoostUnit() const { return m_isAdditionalBoostUnit; }

    bool m_isCurrentlyActive = true;
    engine::Handle<ReactorDrivenSystem> m_registeredToSystem;
    bool m_isRegisteredToSystem = false;
    bool m_isAdditionalBoostUnit = false;
};
