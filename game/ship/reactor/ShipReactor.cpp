/*
 * Owns the ship's power units and decides which of them run and which system each one feeds. Start
 * creates the units and deals them out; after that they move between systems and the free list,
 * both of which refer to units that m_allPowerUnits owns. Tick compares the number of active units
 * with what reactor health and knock-outs permit and switches units until they match. Skills add
 * temporary boost units and take them back. A unit must leave its system or the free list before
 * it is deleted, or a dangling pointer remains.
 */
#include "game/ship/reactor/ShipReactor.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/reactor/ReactorEMPDevice.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(ShipReactor);

ShipReactor::~ShipReactor() = default;

ShipSystemHealthReactor* ShipReactor::GetHealthStatus() const { return m_shipReactorHealth.Get(); }
ReactorDrivenSystem* ShipReactor::GetEnginePower() const { return m_enginePower.Get(); }

// The two station fields may stay empty, since their getters find the stations through the parent
// ship.
void ShipReactor::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipReactorHealth", m_shipReactorHealth);
    engine::Field(v, "m_reactorRadiationSource", m_reactorRadiationSource);
    engine::Field(v, "m_allSystems", m_allSystems);
    engine::Field(v, "m_systemHealthOptional", m_systemHealthOptional);
    engine::Field(v, "m_systemReference", m_systemReference);
    engine::Field(v, "m_powerUnitsWithoutUpgrade", m_powerUnitsWithoutUpgrade);
    engine::Field(v, "m_enginePower", m_enginePower);
    engine::Field(v, "m_reactorEMPEffect", m_reactorEMPEffect);
    engine::Field(v, "m_emp", m_emp);
    engine::Field(v, "m_engineerStation", m_engineerStation);
    engine::Field(v, "m_defenceStation", m_defenceStation);
}

// An equipped upgrade replaces the basic unit count rather than adding to it; without one,
// m_powerUnitsWithoutUpgrade applies.
void ShipReactor::Start() {
    ShipUpgradeStats upgrade = ShipInteriorServices::Get().GetEquippedUpgrade(m_systemReference.Get());
    SetUpPowerUnits(upgrade.m_reactorPowerUnits.value_or(m_powerUnitsWithoutUpgrade));
    WireSkills();
}

// Boost and overdrive are undone by the same method whether they finish or are cancelled, so their
// extra units are taken back either way. StartBoost needs a lambda because it is overloaded and
// the event brings no boost level.
void ShipReactor::WireSkills() {
    m_empSkill.OnStart.Subscribe(this, &ShipReactor::ActivateEMP);
    m_empSkill.OnCancel.Subscribe(this, &ShipReactor::CancelEMP);
    m_boostSkill.OnStart.Subscribe([this] { StartBoost(); });
    m_boostSkill.OnFinish.Subscribe(this, &ShipReactor::StopBoost);
    m_boostSkill.OnCancel.Subscribe(this, &ShipReactor::StopBoost);
    m_overdriveSkill.OnStart.Subscribe(this, &ShipReactor::StartOverdrive);
    m_overdriveSkill.OnFinish.Subscribe(this, &ShipReactor::StopOverdrive);
    m_overdriveSkill.OnCancel.Subscribe(this, &ShipReactor::StopOverdrive);
    for (SystemTimedSkill* skill : {&m_empSkill, &m_boostSkill, &m_overdriveSkill})
        skill->OnRecharge.Subscribe(this, &ShipReactor::DoRechargeSpeech);
    // The defence station lights its effects while the EMP runs too.
    if (auto* defence = dynamic_cast<DefenseStation*>(GetDefenceStation()))
        defence->m_isReactorEmpSkillRunning = [reactor = engine::Handle<ShipReactor>(this)] {
            return reactor && reactor->m_empSkill.GetCurrentState() == SystemTimedSkill::SkillState::Running;
        };
}

// Looks the station up on first use and keeps it. A failed lookup stores nothing, so the next call
// tries again, and callers must cope with null until the ship has its stations.
Station* ShipReactor::GetEngineerStation() const {
    if (!m_engineerStation)
        if (const ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>())
            if (const ShipStations* stations = ship->GetShipStations())
                m_engineerStation = stations->GetEngineerStation();
    return m_engineerStation.Get();
}

Station* ShipReactor::GetDefenceStation() const {
    if (!m_defenceStation)
        if (const ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>())
            if (const ShipStations* stations = ship->GetShipStations())
                m_defenceStation = stations->GetSecurityStation();
    return m_defenceStation.Get();
}

ReactorEMPDevice* ShipReactor::EMPDevice() const { return dynamic_cast<ReactorEMPDevice*>(m_emp.Get()); }

// Takes the level from the engineer's station at the moment the skill starts, and falls back to
// c_baseBoostLevel if there is no such station or it is of another type.
void ShipReactor::StartBoost() {
    auto* engineer = dynamic_cast<EngineerStation*>(GetEngineerStation());
    StartBoost(engineer ? engineer->GetCurrentBoostLevel() : c_baseBoostLevel);
}

void ShipReactor::ActivateEMP() {
    if (ReactorEMPDevice* emp = EMPDevice()) emp->ActivateEMP();
}

void ShipReactor::CancelEMP() {
    if (ReactorEMPDevice* emp = EMPDevice()) emp->CancelEMP();
}

void ShipReactor::DoRechargeSpeech(const CrewSkillAbilityBool* ability) {
    if (Station* engineer = GetEngineerStation()) engineer->DoRechargeSpeech(ability);
}

namespace {

bool SkillRunning(const SystemTimedSkill& skill) {
    return skill.GetCurrentState() == SystemTimedSkill::SkillState::Running;
}

// A station nobody sits at, or one a hack has shut down, cannot keep its skills going.
bool CannotWork(const Station* station) { return !station || !station->GetOccupiedBy() || station->IsDisabledByHack(); }

}  // namespace

// Boost and overdrive depend on the engineer's station, the EMP on the defence station. Stations
// are examined before the skills advance, so an abandoned station is dealt with ahead of this
// tick's Update.
void ShipReactor::TickSkills() {
    Station* engineer = GetEngineerStation();
    if (CannotWork(engineer)) {
        if (SkillRunning(m_boostSkill)) m_boostSkill.CancelSkill();
        if (SkillRunning(m_overdriveSkill)) m_overdriveSkill.CancelSkill();
    }
    if (CannotWork(GetDefenceStation()) && SkillRunning(m_empSkill)) {
        // A device may forbid cancelling, in which case the EMP keeps running although nobody sits
        // at the station. Without a device nothing can forbid it.
        const ReactorEMPDevice* emp = EMPDevice();
        if (!emp || emp->CanCancelEMP()) m_empSkill.CancelSkill();
    }
    if (engineer) engineer->SetSkillHighlighted(SkillRunning(m_boostSkill) || SkillRunning(m_overdriveSkill));
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_boostSkill.Update(dt);
    m_overdriveSkill.Update(dt);
    m_empSkill.Update(dt);
}

void ShipReactor::OnEnable() { UpdateList::RegisterUpdate(this); }
void ShipReactor::OnDisable() { UpdateList::DeregisterUpdate(this); }

// Systems may outlive the reactor: they must not keep pointers to units it is about to delete.
void ShipReactor::OnDestroy() {
    for (auto& unit : m_allPowerUnits)
        if (ReactorDrivenSystem* system = unit->GetRegisteredToSystem()) system->RemoveSpecificPowerUnit(unit.get());
    // The free list goes first because it points into the units that the next line destroys.
    m_freePowerUnits.clear();
    m_allPowerUnits.clear();
}

// Deals the units in turn. Unit i first tries system i modulo the system count, then the following
// ones, skipping empty entries and full systems. With five systems that have room, eight units
// give 2, 2, 2, 1, 1: units 0 to 4 go round once and 5 to 7 start again at the first. With no
// systems the inner loop never runs, so there is no modulo by zero and all units end up free.
void ShipReactor::SetUpPowerUnits(int count) {
    for (auto& system : m_allSystems)
        if (system) system->SetReactor(this);
    const size_t systemCount = m_allSystems.size();
    for (int i = 0; i < count; ++i) {
        m_allPowerUnits.push_back(std::make_unique<ShipReactorPowerUnit>(false));
        ShipReactorPowerUnit* unit = m_allPowerUnits.back().get();
        bool placed = false;
        for (size_t k = 0; k < systemCount && !placed; ++k) {
            ReactorDrivenSystem* system = m_allSystems[(static_cast<size_t>(i) + k) % systemCount].Get();
            if (!system || system->GetCurrentAllocatedUnits() >= system->GetMaxUnits()) continue;
            // Adding a unit can push another one out; the displaced unit goes back to the free
            // pool so that it is not lost.
            if (ShipReactorPowerUnit* displaced = system->AddShipReactorPowerUnit(unit)) FreeUnit(displaced);
            placed = unit->IsRegisteredToSystem();
        }
        if (!placed) FreeUnit(unit);
    }
}

void ShipReactor::RemoveFromFreeList(ShipReactorPowerUnit* unit) {
    auto it = std::find(m_freePowerUnits.begin(), m_freePowerUnits.end(), unit);
    if (it != m_freePowerUnits.end()) m_freePowerUnits.erase(it);
}

// Destroys the unit, so the caller must already have taken it out of the free list and its system.
// An unknown pointer is ignored.
void ShipReactor::DeleteUnit(ShipReactorPowerUnit* unit) {
    auto it = std::find_if(m_allPowerUnits.begin(), m_allPowerUnits.end(),
                           [unit](const std::unique_ptr<ShipReactorPowerUnit>& u) { return u.get() == unit; });
    if (it != m_allPowerUnits.end()) m_allPowerUnits.erase(it);
}

// The first unit, in unit-list order, of the unlocked system (other than target) with the most
// functional units, counting only systems with at least minimumFunctional; ties keep the first.
bool ShipReactor::Steal(ReactorDrivenSystem* target, int minimumFunctional,
                        const std::vector<ShipReactorPowerUnit*>& skip, ShipReactorPowerUnit*& chosen) const {
    // Only chooses; the caller does the moving. Units in skip are passed over but still count
    // towards their system's total, so a system with 3 functional units against another with 2
    // stays first choice until its active units have all been picked.
    chosen = nullptr;
    // Starting one below the minimum lets the strict comparison accept a system with exactly the
    // minimum, while a tie with the current best changes nothing.
    int best = minimumFunctional - 1;
    for (const auto& owned : m_allPowerUnits) {
        ShipReactorPowerUnit* unit = owned.get();
        if (!unit->IsRegisteredToSystem() || !unit->IsCurrentlyActive()) continue;
        if (std::find(skip.begin(), skip.end(), unit) != skip.end()) continue;
        ReactorDrivenSystem* system = unit->GetRegisteredToSystem();
        if (!system || system == target || system->IsLocked()) continue;
        const int functional = system->GetCurrentFunctionalPowerUnits();
        if (functional > best) {
            best = functional;
            chosen = unit;
        }
    }
    return chosen != nullptr;
}

// Tries an active free unit first and steals only if there is none and allowSteal is set. A full
// system gets nothing by either way.
bool ShipReactor::IncreasePowerToSystem(ReactorDrivenSystem* system, bool allowSteal) {
    if (!system) return false;
    ShipReactorPowerUnit* unit = nullptr;
    if (!m_freePowerUnits.empty() && system->GetCurrentAllocatedUnits() < system->GetMaxUnits()) {
        // Searches from the back for an ordinary unit and takes a boost unit only in the second
        // pass. Free boost units are the first to go when a boost ends, so handing them out last
        // keeps systems from depending on them.
        for (auto it = m_freePowerUnits.rbegin(); it != m_freePowerUnits.rend() && !unit; ++it)
            if ((*it)->IsCurrentlyActive() && !(*it)->IsAdditionalBoostUnit()) unit = *it;
        for (auto it = m_freePowerUnits.rbegin(); it != m_freePowerUnits.rend() && !unit; ++it)
            if ((*it)->IsCurrentlyActive()) unit = *it;
        if (unit) RemoveFromFreeList(unit);
    }
    if (!unit) {
        if (!allowSteal || system->GetCurrentAllocatedUnits() >= system->GetMaxUnits()) return false;
        // Stealing never takes a system's last functional unit.
        if (!Steal(system, 2, {}, unit)) return false;
        // The old system has to let go before the new one takes the unit, since a unit is
        // registered to one system at a time.
        unit->GetRegisteredToSystem()->RemoveSpecificPowerUnit(unit);
    }
    if (ShipReactorPowerUnit* displaced = system->AddShipReactorPowerUnit(unit)) FreeUnit(displaced);
    // A unit the system refused stays free rather than lost.
    if (!unit->IsRegisteredToSystem()) FreeUnit(unit);
    return true;
}

// Returns false when the system has no unit to give up; otherwise the unit becomes free for other
// systems.
bool ShipReactor::DecreasePowerToSystem(ReactorDrivenSystem* system) {
    if (!system) return false;
    ShipReactorPowerUnit* unit = system->RemoveShipReactorPowerUnit();
    if (!unit) return false;
    FreeUnit(unit);
    return true;
}

namespace {
bool Contains(const std::vector<ShipReactorPowerUnit*>& list, const ShipReactorPowerUnit* unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}
}  // namespace

// The dry run of EnsureNumberOfActiveUnitsFree: it picks by the same rules but moves nothing. The
// two loops must stay alike, or this answer would no longer predict the outcome of the real call.
// A count of zero or less gives true.
bool ShipReactor::CanEnsureNumberOfActiveUnitsFree(int count, bool canSteal,
                                                   const ReactorDrivenSystem* forSystem) const {
    std::vector<ShipReactorPowerUnit*> picked;
    for (int n = 0; n < count; ++n) {
        ShipReactorPowerUnit* candidate = nullptr;
        for (auto it = m_allPowerUnits.rbegin(); it != m_allPowerUnits.rend() && !candidate; ++it) {
            ShipReactorPowerUnit* unit = it->get();
            if (!unit->IsRegisteredToSystem() && unit->IsCurrentlyActive() && !Contains(picked, unit)) candidate = unit;
        }
        // The minimum of 1 allows taking a system's last functional unit, unlike the minimum of 2
        // in IncreasePowerToSystem.
        if (!candidate && canSteal) Steal(const_cast<ReactorDrivenSystem*>(forSystem), 1, picked, candidate);
        if (!candidate) return false;
        picked.push_back(candidate);
    }
    return true;
}

// All or nothing: if the units cannot all be found, it returns false before any system has lost
// one. Found units are left free for the caller to use.
bool ShipReactor::EnsureNumberOfActiveUnitsFree(int count, bool canSteal,
                                                std::vector<engine::Handle<ReactorDrivenSystem>>& systemsTakenFrom,
                                                const ReactorDrivenSystem* forSystem) {
    // Pick everything first (counts as they stand before any change), then change.
    std::vector<ShipReactorPowerUnit*> picked;
    for (int n = 0; n < count; ++n) {
        ShipReactorPowerUnit* candidate = nullptr;
        for (auto it = m_allPowerUnits.rbegin(); it != m_allPowerUnits.rend() && !candidate; ++it) {
            ShipReactorPowerUnit* unit = it->get();
            if (!unit->IsRegisteredToSystem() && unit->IsCurrentlyActive() && !Contains(picked, unit)) candidate = unit;
        }
        if (!candidate && canSteal) Steal(const_cast<ReactorDrivenSystem*>(forSystem), 1, picked, candidate);
        if (!candidate) return false;
        picked.push_back(candidate);
    }
    for (ShipReactorPowerUnit* unit : picked) {
        ReactorDrivenSystem* system = unit->GetRegisteredToSystem();
        if (!system) continue;
        // Adds one entry per unit taken, so a system that gives up two units is listed twice.
        // Units that were free already add none, and earlier entries in the list are kept.
        systemsTakenFrom.emplace_back(system);
        system->RemoveSpecificPowerUnit(unit);
        FreeUnit(unit);
    }
    return true;
}

int ShipReactor::GetActiveUnitCount() const {
    return static_cast<int>(
        std::count_if(m_allPowerUnits.begin(), m_allPowerUnits.end(),
                      [](const std::unique_ptr<ShipReactorPowerUnit>& u) { return u->IsCurrentlyActive(); }));
}

// Single precision, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int ShipReactor::GetTargetActiveUnits() const {
    // A knock-out overrides health: even an undamaged reactor then has a target of 0.
    if (m_shouldKnockOutAllCounter > 0) return 0;
    const float total = static_cast<float>(m_allPowerUnits.size());
    const ShipSystemHealthReactor* health = m_shipReactorHealth.Get();
    if (!health) return static_cast<int>(m_allPowerUnits.size());
    // Boost units count in the total, so damage reduces their benefit too: with two of three
    // sections, 8 units give 5.33 and so 5, while 10 units give 6.67 and so 7.
    const float fraction = health->GetNumSectionsRemainingNormalised();
    return engine::Mathf::RoundToIntHalfEven(fraction * total);
}

// Brings the units in line first and counts the knock-out down last. When the timer runs out here,
// the target rises at the next Tick, and power returns then.
void ShipReactor::Tick() {
    const int target = GetTargetActiveUnits();
    const int active = GetActiveUnitCount();
    // Each call switches one unit and chooses afresh, so the choice follows the state the previous
    // one left. At most one of the two loops runs.
    for (int i = active; i > target; --i) DisablePowerUnit();
    for (int i = active; i < target; ++i) EnablePowerUnit();

    if (engine::Component* radiation = m_reactorRadiationSource.Get()) {
        const ShipSystemHealthReactor* health = m_shipReactorHealth.Get();
        const bool unstable =
            health && (health->GetCurrentState() == ShipSystemHealthReactor::CurrentState::SubCritical ||
                       health->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Critical);
        // The radiation source is on while the reactor is sub-critical or critical, and also
        // during overdrive, however healthy the reactor is.
        radiation->SetEnabled(unstable || m_overdriveRunning);
    }
    TickSkills();

    if (m_knockedOutFromEMPTimer > 0.0f) {
        m_knockedOutFromEMPTimer -= static_cast<float>(engine::Time::DeltaTime());
        // The outer condition fails once the timer has reached zero, so the hold taken by the EMP
        // is given back once and not at each tick.
        if (m_knockedOutFromEMPTimer <= 0.0f && m_shouldKnockOutAllCounter > 0) SetShouldKnockOutAll(false);
    }
}

void ShipReactor::DisablePowerUnit() {
    // Free units go first, because switching them off costs no system any power.
    for (auto it = m_allPowerUnits.rbegin(); it != m_allPowerUnits.rend(); ++it) {
        if (!(*it)->IsRegisteredToSystem() && (*it)->IsCurrentlyActive()) {
            (*it)->SetActive(false);
            return;
        }
    }
    const bool blackHole = ShipInteriorServices::Get().IsInBlackHoleArea();
    ShipReactorPowerUnit* chosen = nullptr;
    int best = 0;
    for (const auto& owned : m_allPowerUnits) {
        ShipReactorPowerUnit* unit = owned.get();
        ReactorDrivenSystem* system = unit->GetRegisteredToSystem();
        if (!system || !unit->IsCurrentlyActive()) continue;
        // Unlocked systems lose power before locked ones; in a black hole the systems that matter
        // there lose it first of all.
        int score = system->GetCurrentFunctionalPowerUnits();
        // The highest score loses a unit. An unlocked system with 2 functional units scores 102
        // and so loses one before a locked system with 3. In a black hole a required system gains
        // another 100: 103 if locked with 3 units, 202 if unlocked with 2.
        if (!system->IsLocked()) score += 100;
        if (blackHole && system->RequiredForBlackHole()) score += 100;
        if (!chosen || score > best) {
            chosen = unit;
            best = score;
        }
    }
    if (chosen) chosen->SetActive(false);
}

// Here the lowest score wins, which reverses the order of DisablePowerUnit: locked systems regain
// power before unlocked ones, and the system with the fewest functional units comes first.
void ShipReactor::EnablePowerUnit() {
    const bool blackHole = ShipInteriorServices::Get().IsInBlackHoleArea();
    ShipReactorPowerUnit* chosen = nullptr;
    int best = 0;
    for (const auto& owned : m_allPowerUnits) {
        ShipReactorPowerUnit* unit = owned.get();
        ReactorDrivenSystem* system = unit->GetRegisteredToSystem();
        if (!system || unit->IsCurrentlyActive()) continue;
        int score = system->GetCurrentFunctionalPowerUnits();
        // Puts a required system without any power ahead of all others. Even unlocked it ends at
        // -101 + 100 = -1, still below the 0 of an unpowered locked system. With one functional
        // unit it loses this preference.
        if (blackHole && system->RequiredForBlackHole() && score == 0) score = -101;
        if (!system->IsLocked()) score += 100;
        if (!chosen || score < best) {
            chosen = unit;
            best = score;
        }
    }
    // Free units wake only when no system holds an inactive one, as they would power nothing yet.
    if (!chosen) {
        for (auto it = m_allPowerUnits.rbegin(); it != m_allPowerUnits.rend() && !chosen; ++it)
            if (!(*it)->IsCurrentlyActive()) chosen = it->get();
    }
    if (chosen) chosen->SetActive(true);
}

// The new unit starts out free; it strengthens a system only once it is assigned to it.
void ShipReactor::IncreaseCapacityBoost() {
    m_allPowerUnits.push_back(std::make_unique<ShipReactorPowerUnit>(true));
    FreeUnit(m_allPowerUnits.back().get());
}

// Removes at most one boost unit. A free one is preferred, since no system then loses anything;
// otherwise the system holding the most boost units gives one up, the first in m_allSystems on a
// tie. Ordinary units are never deleted here.
void ShipReactor::DecreaseCapacityBoost() {
    for (auto it = m_freePowerUnits.begin(); it != m_freePowerUnits.end(); ++it) {
        if (!(*it)->IsAdditionalBoostUnit()) continue;
        ShipReactorPowerUnit* unit = *it;
        // Erasing invalidates the iterator, so the unit's pointer was copied beforehand and the
        // method returns right after deleting it.
        m_freePowerUnits.erase(it);
        DeleteUnit(unit);
        return;
    }
    ReactorDrivenSystem* richest = nullptr;
    int most = 0;
    for (const auto& handle : m_allSystems) {
        ReactorDrivenSystem* system = handle.Get();
        if (!system) continue;
        const int boosts = system->GetCurrentBoostPowerUnits();
        if (boosts > most) {
            most = boosts;
            richest = system;
        }
    }
    if (!richest) return;
    if (ShipReactorPowerUnit* unit = richest->RemoveShipReactorBoostUnit()) DeleteUnit(unit);
}

void ShipReactor::StartBoost(int boostLevel) {
    // Kept so that StopBoost takes back the number added here, even if the engineer's boost level
    // has changed in the meantime.
    m_currentBoostLevel = boostLevel;
    for (int i = 0; i < m_currentBoostLevel; ++i) IncreaseCapacityBoost();
}

void ShipReactor::StopBoost() {
    for (int i = 0; i < m_currentBoostLevel; ++i) DecreaseCapacityBoost();
}

// Overdrive adds two units whatever the boost level, and StopOverdrive takes two back. The flag
// keeps the radiation on in Tick.
void ShipReactor::StartOverdrive() {
    m_overdriveRunning = true;
    IncreaseCapacityBoost();
    IncreaseCapacityBoost();
}

void ShipReactor::StopOverdrive() {
    m_overdriveRunning = false;
    DecreaseCapacityBoost();
    DecreaseCapacityBoost();
}

// A further EMP lengthens the knock-out only if it outlasts the time left: with 6 seconds
// remaining, a hit of 4 leaves 6 and one of 10 gives 10. The counter is raised only from zero, so
// repeated hits need a single release.
void ShipReactor::SetShouldKnockOutFromEMP(float seconds) {
    if (m_shouldKnockOutAllCounter == 0) SetShouldKnockOutAll(true);
    m_knockedOutFromEMPTimer = std::max(m_knockedOutFromEMPTimer, seconds);
    // Progress is measured from the new remaining time, so it starts again at 0 after each hit.
    m_empTimerMax = m_knockedOutFromEMPTimer;
}

// Counts holds instead of setting a flag, so the reactor stays out until the last hold is
// released. The effect plays on the change from 0 to 1 and stops on the change from 1 to 0. Each
// release must match an earlier hold; the callers here check that the counter is above zero first.
void ShipReactor::SetShouldKnockOutAll(bool knockOut) {
    engine::ParticleSystem* effect = m_reactorEMPEffect.Get();
    if (knockOut) {
        if (m_shouldKnockOutAllCounter == 0 && effect) effect->Play();
        ++m_shouldKnockOutAllCounter;
    } else {
        if (m_shouldKnockOutAllCounter == 1 && effect) effect->Stop();
        --m_shouldKnockOutAllCounter;
    }
}

// The amount is in seconds taken off the knock-out. Reaching zero releases the hold at once
// instead of waiting for Tick, and the early return keeps a finished knock-out from being released
// twice.
void ShipReactor::RepairEMP(float amount) {
    if (m_knockedOutFromEMPTimer <= 0.0f) return;
    m_knockedOutFromEMPTimer -= amount;
    if (m_knockedOutFromEMPTimer <= 0.0f && m_shouldKnockOutAllCounter > 0) SetShouldKnockOutAll(false);
}

// Gives the share of the knock-out already over: with 4 of 10 seconds left it is 0.6. A zero
// maximum counts as finished and avoids the division, and the clamp covers a timer that has run
// slightly below zero.
float ShipReactor::GetEMPKnockoutNormalised() const {
    if (m_empTimerMax == 0.0f) return 1.0f;
    return std::clamp(1.0f - m_knockedOutFromEMPTimer / m_empTimerMax, 0.0f, 1.0f);
}

// Only destroyed health stops the reactor in this sense; a knocked-out reactor still counts as
// running although its target is 0 units. Without a health component it always runs.
bool ShipReactor::IsRunning() const {
    const ShipSystemHealthReactor* health = m_shipReactorHealth.Get();
    return !health || health->GetCurrentState() != ShipSystemHealthReactor::CurrentState::Destroyed;
}
