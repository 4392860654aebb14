// A ship system fed by reactor power units (shields, weapons, engines, ...). It holds up to
// m_maxPowerUnits units in the order they were added; only the active ones power it. Skills and
// the hyperdrive fill it to its maximum by borrowing units from other systems and give them back
// afterwards; a lock keeps its units from being taken while the hyperdrive charges.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/reactor/ShipReactorPowerUnit.h"

class ShipReactor;

class ReactorDrivenSystem : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    int GetCurrentFunctionalPowerUnits() const;
    int GetCurrentAllocatedUnits() const { return static_cast<int>(m_currentlyAllocatedUnits.size()); }
    int GetCurrentBoostPowerUnits() const;
    const std::vector<ShipReactorPowerUnit*>& GetCurrentUnits() const { return m_currentlyAllocatedUnits; }
    int GetMaxUnits() const { return m_maxPowerUnits; }
    const std::string& GetSystemName() const { return m_systemName; }
    bool IsLocked() const { return m_isLocked; }
    bool RequiredForBlackHole() const { return m_requiredForBlackHole; }

    // Appends the unit unless the system already has its maximum of functional units (then the
    // unit is not taken and nullptr answers). When that leaves too many units, the first inactive
    // one is given back for the caller to free.
    ShipReactorPowerUnit* AddShipReactorPowerUnit(ShipReactorPowerUnit* unit);
    // The first active boost unit, else the first active unit; never an inactive one.
    ShipReactorPowerUnit* RemoveShipReactorPowerUnit();
    void RemoveSpecificPowerUnit(ShipReactorPowerUnit* unit);
    // The first boost unit, active or not.
    ShipReactorPowerUnit* RemoveShipReactorBoostUnit();

    void SetLocked(bool locked);
    bool CanAllocateFull() const;
    void AllocateFullWithBorrowing();
    void ReturnFullUnborrow();
    bool IsFullReallocateIfPossible();

    // The reactor that deals this system its units (set by the reactor when it starts).
    void SetReactor(ShipReactor* reactor);
    ShipReactor* GetReactor() const;
    const std::vector<engine::Handle<ReactorDrivenSystem>>& GetReturnableSystems() const { return m_returnableSystems; }
    int GetNumUnitsPreLock() const { return m_numUnitsPreLock; }

    int m_maxPowerUnits = 0;
    std::string m_systemNameLangKey;
    bool m_allocateCanSteal = false;
    bool m_requiredForBlackHole = false;
    std::string m_systemName;
    std::vector<ShipReactorPowerUnit*> m_currentlyAllocatedUnits;
    std::vector<engine::Handle<ReactorDrivenSystem>> m_returnableSystems;
    int m_numUnitsPreLock = 0;
    bool m_isLocked = false;

private:
    engine::Handle<ShipReactor> m_reactor;
};
