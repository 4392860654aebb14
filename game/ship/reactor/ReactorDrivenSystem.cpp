/*
 * Keeps the list of power units dealt to one ship system. Units enter and leave together with
 * their own registration, so list and unit agree on who holds what; they are plain pointers that
 * are not deleted here. Filling the system goes through the reactor, which frees units and notes
 * the lenders in m_returnableSystems, after which the system is stepped down and up again.
 * ReturnFullUnborrow, or in part IsFullReallocateIfPossible, then uses that list to give the units
 * back.
 */
#include "game/ship/reactor/ReactorDrivenSystem.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/reactor/ShipReactor.h"

VX_REGISTER_COMPONENT(ReactorDrivenSystem);

// Just the settings are visited; units, lenders, lock and reactor are run-time state.
void ReactorDrivenSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxPowerUnits", m_maxPowerUnits);
    engine::Field(v, "m_systemNameLangKey", m_systemNameLangKey);
    engine::Field(v, "m_allocateCanSteal", m_allocateCanSteal);
    engine::Field(v, "m_requiredForBlackHole", m_requiredForBlackHole);
}

void ReactorDrivenSystem::SetReactor(ShipReactor* reactor) { m_reactor = reactor; }
ShipReactor* ReactorDrivenSystem::GetReactor() const { return m_reactor.Get(); }

// Looked up once, so m_systemName keeps the text of that moment.
void ReactorDrivenSystem::Start() { m_systemName = ShipInteriorServices::Get().GetNamedText(m_systemNameLangKey); }

// Active boost units count here as well, while GetCurrentAllocatedUnits counts inactive units too.
int ReactorDrivenSystem::GetCurrentFunctionalPowerUnits() const {
    return static_cast<int>(std::count_if(m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(),
                                          [](const ShipReactorPowerUnit* u) { return u->IsCurrentlyActive(); }));
}

int ReactorDrivenSystem::GetCurrentBoostPowerUnits() const {
    return static_cast<int>(std::count_if(m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(),
                                          [](const ShipReactorPowerUnit* u) { return u->IsAdditionalBoostUnit(); }));
}

ShipReactorPowerUnit* ReactorDrivenSystem::AddShipReactorPowerUnit(ShipReactorPowerUnit* unit) {
    // The limit is on functional units, not on the length of the list, so a system full of
    // inactive units still takes a new one. nullptr therefore also comes back when the unit was
    // taken and nothing had to go.
    if (!unit || GetCurrentFunctionalPowerUnits() >= m_maxPowerUnits) return nullptr;
    m_currentlyAllocatedUnits.push_back(unit);
    unit->RegisterToSystem(this);
    if (GetCurrentAllocatedUnits() <= m_maxPowerUnits) return nullptr;
    // Example with a maximum of 3: active, inactive, active plus a new active unit makes four, and
    // the inactive one goes. The search runs from the front, so the inactive unit held longest is
    // given up.
    for (auto it = m_currentlyAllocatedUnits.begin(); it != m_currentlyAllocatedUnits.end(); ++it) {
        if ((*it)->IsCurrentlyActive()) continue;
        ShipReactorPowerUnit* displaced = *it;
        m_currentlyAllocatedUnits.erase(it);
        displaced->RemoveFromSystem();
        return displaced;
    }
    return nullptr;
}

ShipReactorPowerUnit* ReactorDrivenSystem::RemoveShipReactorPowerUnit() {
    auto pick = std::find_if(
        m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(),
        [](const ShipReactorPowerUnit* u) { return u->IsCurrentlyActive() && u->IsAdditionalBoostUnit(); });
    if (pick == m_currentlyAllocatedUnits.end())
        pick = std::find_if(m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(),
                            [](const ShipReactorPowerUnit* u) { return u->IsCurrentlyActive(); });
    if (pick == m_currentlyAllocatedUnits.end()) return nullptr;
    // Copied out first, because the erase makes the iterator invalid.
    ShipReactorPowerUnit* unit = *pick;
    m_currentlyAllocatedUnits.erase(pick);
    unit->RemoveFromSystem();
    return unit;
}

void ReactorDrivenSystem::RemoveSpecificPowerUnit(ShipReactorPowerUnit* unit) {
    auto it = std::find(m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(), unit);
    // A unit held by another system, or null, is left untouched, so its registration there stays
    // intact.
    if (it == m_currentlyAllocatedUnits.end()) return;
    m_currentlyAllocatedUnits.erase(it);
    unit->RemoveFromSystem();
}

ShipReactorPowerUnit* ReactorDrivenSystem::RemoveShipReactorBoostUnit() {
    auto it = std::find_if(m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(),
                           [](const ShipReactorPowerUnit* u) { return u->IsAdditionalBoostUnit(); });
    if (it == m_currentlyAllocatedUnits.end()) return nullptr;
    ShipReactorPowerUnit* unit = *it;
    m_currentlyAllocatedUnits.erase(it);
    unit->RemoveFromSystem();
    return unit;
}

void ReactorDrivenSystem::SetLocked(bool locked) {
    m_isLocked = locked;
    // The count is taken on locking alone. Unlocking keeps the last one, which
    // IsFullReallocateIfPossible may still need.
    if (!locked) return;
    // Boost units are left out: three active units with one boost among them count as 2.
    m_numUnitsPreLock = static_cast<int>(std::count_if(
        m_currentlyAllocatedUnits.begin(), m_currentlyAllocatedUnits.end(),
        [](const ShipReactorPowerUnit* u) { return u->IsCurrentlyActive() && !u->IsAdditionalBoostUnit(); }));
}

bool ReactorDrivenSystem::CanAllocateFull() const {
    ShipReactor* reactor = m_reactor.Get();
    if (!reactor) return false;
    // Asks for the shortfall: a maximum of 4 with 1 functional unit needs 3.
    // AllocateFullWithBorrowing asks for the same number.
    return reactor->CanEnsureNumberOfActiveUnitsFree(m_maxPowerUnits - GetCurrentFunctionalPowerUnits(),
                                                     m_allocateCanSteal, this);
}

void ReactorDrivenSystem::AllocateFullWithBorrowing() {
    // Forgets the lenders of an earlier borrowing, so ReturnFullUnborrow has to come before a
    // second call or they don't get their units back.
    m_returnableSystems.clear();
    ShipReactor* reactor = m_reactor.Get();
    if (!reactor) return;
    if (!reactor->EnsureNumberOfActiveUnitsFree(m_maxPowerUnits - GetCurrentFunctionalPowerUnits(), m_allocateCanSteal,
                                                m_returnableSystems, this) ||
        m_maxPowerUnits <= 0)
        return;
    // All the way down and then up, not just by the shortfall: with a maximum of 4 and 1
    // functional unit it is four steps each way.
    for (int i = 0; i < m_maxPowerUnits; ++i) reactor->DecreasePowerToSystem(this);
    for (int i = 0; i < m_maxPowerUnits; ++i) reactor->IncreasePowerToSystem(this, false);
}

void ReactorDrivenSystem::ReturnFullUnborrow() {
    ShipReactor* reactor = m_reactor.Get();
    if (reactor) {
        // One entry stands for one unit, so a system that lent two is listed twice. This system
        // must step down first, or there would be no freed units for the lenders.
        for (size_t i = 0; i < m_returnableSystems.size(); ++i) reactor->DecreasePowerToSystem(this);
        for (size_t i = 0; i < m_returnableSystems.size(); ++i)
            if (ReactorDrivenSystem* lender = m_returnableSystems[i].Get())
                reactor->IncreasePowerToSystem(lender, false);
    }
    // Cleared even without a reactor, so that an old debt isn't paid at a later call.
    m_returnableSystems.clear();
}

bool ReactorDrivenSystem::IsFullReallocateIfPossible() {
    const int functional = GetCurrentFunctionalPowerUnits();
    // Already full: nothing is moved, and the lenders stay listed for ReturnFullUnborrow.
    if (functional == m_maxPowerUnits) return true;
    ShipReactor* reactor = m_reactor.Get();
    // The lenders list isn't cleared beforehand, unlike in AllocateFullWithBorrowing.
    if (!reactor || !reactor->EnsureNumberOfActiveUnitsFree(m_maxPowerUnits - functional, m_allocateCanSteal,
                                                            m_returnableSystems, this))
        return false;
    if (m_maxPowerUnits > 0) {
        for (int i = 0; i < m_maxPowerUnits; ++i) reactor->DecreasePowerToSystem(this);
        for (int i = 0; i < m_maxPowerUnits; ++i) reactor->IncreasePowerToSystem(this, false);
    }
    // Hand back what was borrowed beyond what the system held before the lock.
    int surplus = static_cast<int>(m_returnableSystems.size()) + m_numUnitsPreLock - m_maxPowerUnits;
    // Example: three borrowed, two held before the lock and a maximum of 4 leave 3 + 2 - 4 = 1 to
    // hand back, to the first lender. At zero or below nothing is returned, and the lenders that
    // remain wait for ReturnFullUnborrow.
    while (surplus > 0) {
        if (!m_returnableSystems.empty()) {
            if (ReactorDrivenSystem* lender = m_returnableSystems.front().Get())
                reactor->IncreasePowerToSystem(lender, false);
            m_returnableSystems.erase(m_returnableSystems.begin());
        }
        // Counts down even when the list is empty or the lender is gone, so the loop is sure to
        // end.
        --surplus;
    }
    return true;
}
