/*
 * Wires four timed skills to the ship: the constructor subscribes effects to each timer's events,
 * so they switch on and off from inside the calls that start, cancel or advance a timer. Shield
 * effects go through a helper built from the station's handles, while stealth goes to the flight
 * controller and the crew's alerts. Each update first cancels running skills if the seat is empty
 * or the station is hacked, then advances the timers, and last compares stealth with the flight's
 * own state.
 */
#include "game/ship/stations/DefenseStation.h"

#include <random>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(DefenseStation);

namespace {
using State = SystemTimedSkill::SkillState;

bool Running(const SystemTimedSkill& s) { return s.GetCurrentState() == State::Running; }

// The count must be at least 1, since the distribution's range 0 to count - 1 would otherwise be
// invalid; RechargeSkill returns early on an empty list for this reason. The generator is seeded
// once per thread and kept between calls.
int PickIndex(const std::function<int(int)>& random, int count) {
    if (random) return random(count);
    static thread_local std::mt19937 gen{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(gen);
}
}  // namespace

DefenseStation::DefenseStation() {
    m_stationType = ShipStations::StationType::Security;
    m_stealthModeAlert.m_textKey = "ability_name_security_stealth";
    const float purple[4] = {0.6f, 0.2f, 0.8f, 1.0f};
    for (int i = 0; i < 4; ++i) m_stealthModeAlert.m_colour[i] = purple[i];
    m_stealthModeAlert.m_hasTimer = true;
    m_stealthModeAlert.m_hasProgressBar = true;
    m_stealthModeAlert.m_priority = 100;

    // Cancel and finish both lead to EndStealthMode, so stealth is undone however the run ends.
    m_stealthSkillTimer.SetStartCondition([this] { return CanStartStealthMode(); });
    m_stealthSkillTimer.OnStart.Subscribe([this] { DoStealthMode(); });
    m_stealthSkillTimer.OnCancel.Subscribe([this] { EndStealthMode(); });
    m_stealthSkillTimer.OnFinish.Subscribe([this] { EndStealthMode(); });

    // Cancel has no handler here: a replenish run that is cut short refills nothing, and as
    // nothing was switched on at the start there is nothing to undo.
    m_replenishShieldSkillTimer.SetStartCondition([this] { return CanStartReplenishShields(); });
    // The shields refill when the run ends, not when it starts.
    m_replenishShieldSkillTimer.OnFinish.Subscribe([this] { ShieldSkills().ReplenishShieldsMax(); });

    m_backupPowerSkillTimer.OnStart.Subscribe([this] { ShieldSkills().SetBackupPower(true); });
    m_backupPowerSkillTimer.OnCancel.Subscribe([this] { ShieldSkills().SetBackupPower(false); });
    m_backupPowerSkillTimer.OnFinish.Subscribe([this] { ShieldSkills().SetBackupPower(false); });

    m_overdriveSkillTimer.OnStart.Subscribe([this] { ShieldSkills().SetOverdrive(true); });
    m_overdriveSkillTimer.OnCancel.Subscribe([this] { ShieldSkills().SetOverdrive(false); });
    m_overdriveSkillTimer.OnFinish.Subscribe([this] { ShieldSkills().SetOverdrive(false); });

    for (SystemTimedSkill* skill :
         {&m_stealthSkillTimer, &m_replenishShieldSkillTimer, &m_overdriveSkillTimer, &m_backupPowerSkillTimer})
        skill->OnRecharge.Subscribe([this](const CrewSkillAbilityBool* ability) { DoRechargeSpeech(ability); });
}

// The timers and the alert are not visited here; their set-up comes from the constructor.
void DefenseStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_shipMotionControl", m_shipMotionControl);
    engine::Field(v, "m_reactor", m_reactor);
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_shields", m_shields);
    engine::Field(v, "m_shieldGeneratorHealth", m_shieldGeneratorHealth);
    engine::Field(v, "m_shieldRecharger", m_shieldRecharger);
    engine::Field(v, "m_radiationSource", m_radiationSource);
}

IPlayerShipFlight* DefenseStation::GetFlight() const {
    return dynamic_cast<IPlayerShipFlight*>(m_shipMotionControl.Get());
}

// Built anew on each call from the current handles, so a change to the station's fields takes
// effect at the next skill event without any syncing.
DefenseStationShieldSkills DefenseStation::ShieldSkills() const {
    DefenseStationShieldSkills skills;
    skills.m_shields = m_shields;
    skills.m_shieldGeneratorHealth = m_shieldGeneratorHealth;
    skills.m_shieldRecharger = m_shieldRecharger;
    engine::Handle<engine::Component> source = m_radiationSource;
    // Captures a copy of the handle and resolves it when called, so a source that is gone by then,
    // or does not implement the interface, is passed over.
    skills.m_setRadiationDamageEnabled = [source](bool on) {
        if (auto* radiation = dynamic_cast<IShipRadiationSource*>(source.Get())) radiation->SetDamageEnabled(on);
    };
    return skills;
}

// Without a flight controller stealth cannot start at all.
bool DefenseStation::CanStartStealthMode() const {
    const IPlayerShipFlight* flight = GetFlight();
    return flight && flight->GetCurrentShipState() == CurrentShipState::NormalFlight;
}

bool DefenseStation::CanStartReplenishShields() const { return ShieldSkills().CanStartReplenishShields(); }

void DefenseStation::DoStealthMode() {
    if (IPlayerShipFlight* flight = GetFlight()) flight->SetStealthMode(true);
    // The flag pairs each registration with one removal, as the alert is registered by its address
    // and both EndStealthMode and OnDestroy may take it off.
    if (!m_alertShown) {
        GetCrewServices().RegisterActiveAlert(&m_stealthModeAlert);
        m_alertShown = true;
    }
}

void DefenseStation::EndStealthMode() {
    if (IPlayerShipFlight* flight = GetFlight()) flight->SetStealthMode(false);
    if (m_alertShown) {
        GetCrewServices().RemoveActiveAlert(&m_stealthModeAlert);
        m_alertShown = false;
    }
}

void DefenseStation::OnDestroy() {
    Station::OnDestroy();
    // The alert strip must not keep reading an alert this station owns.
    if (m_alertShown) GetCrewServices().RemoveActiveAlert(&m_stealthModeAlert);
    m_alertShown = false;
}

void DefenseStation::Update() { DoUpdate(static_cast<float>(engine::Time::DeltaTime())); }

void DefenseStation::DoUpdate(float dt) {
    UpdateHackTimer(dt);

    const bool empRunning = m_isReactorEmpSkillRunning && m_isReactorEmpSkillRunning();
    // Read before the timers advance, so a skill that ends during this update still lights the
    // station until the next one. The EMP skill adds to the highlight but is not in the list
    // below, so an empty seat does not cancel it here.
    const bool highlighted = Running(m_stealthSkillTimer) || Running(m_replenishShieldSkillTimer) || empRunning ||
                             Running(m_backupPowerSkillTimer) || Running(m_overdriveSkillTimer);
    SetSkillHighlighted(highlighted);
    InteractiveItemUser* officer = GetOccupiedBy();
    if (highlighted && officer) GetCrewServices().SetAtStationSittingActive(officer);

    SystemTimedSkill* skills[] = {&m_stealthSkillTimer, &m_replenishShieldSkillTimer, &m_backupPowerSkillTimer,
                                  &m_overdriveSkillTimer};
    // Cancelling comes before advancing. A replenish run with 0.05 s left when the officer gets up
    // is therefore cancelled, where the opposite order would let a 0.1 s update finish it and
    // refill the shields.
    if (!officer || IsDisabledByHack()) {
        for (SystemTimedSkill* skill : skills)
            if (Running(*skill)) skill->CancelSkill();
    }
    for (SystemTimedSkill* skill : skills) skill->Update(dt);

    // Copied after the timers advance, so the alert shows this update's values: a 10 s run after a
    // 2 s update reads 8 s. An infinite run shows its full length and does not count down.
    m_stealthModeAlert.m_timeRemaining =
        m_stealthSkillTimer.m_isInfinite ? m_stealthSkillTimer.m_runTimerMax : m_stealthSkillTimer.m_runTimer;
    m_stealthModeAlert.m_progress = m_stealthSkillTimer.GetRunTimerNormalised();

    // Stealth can also end from the flight's side. The flight has to report Stealth by the first
    // update after the start, or the skill is cancelled here; a lost flight controller cancels it
    // too.
    if (Running(m_stealthSkillTimer)) {
        const IPlayerShipFlight* flight = GetFlight();
        if (!flight || flight->GetCurrentShipState() != CurrentShipState::Stealth) m_stealthSkillTimer.CancelSkill();
    }
}

bool DefenseStation::CanRechargeSkill() const {
    for (const SystemTimedSkill* skill :
         {&m_stealthSkillTimer, &m_replenishShieldSkillTimer, &m_overdriveSkillTimer, &m_backupPowerSkillTimer})
        if (skill->GetCurrentState() == State::Recharging) return true;
    return false;
}

// The index is drawn over the recharging skills alone, in the order of this list. With stealth and
// overdrive recharging the count is 2, and index 1 means overdrive.
void DefenseStation::RechargeSkill() {
    std::vector<SystemTimedSkill*> recharging;
    for (SystemTimedSkill* skill :
         {&m_stealthSkillTimer, &m_replenishShieldSkillTimer, &m_backupPowerSkillTimer, &m_overdriveSkillTimer})
        if (skill->GetCurrentState() == State::Recharging) recharging.push_back(skill);
    if (recharging.empty()) return;
    recharging[PickIndex(m_randomIndex, static_cast<int>(recharging.size()))]->SkipRecharge();
}
