/*
 * Joins the pilot's seat to the flight controller, the navigation queue and the crew services. The
 * constructor wires the five timed skills to their effects; after that each update shows and
 * advances the skills, cancels those whose conditions have gone and drops an idle mode the pilot
 * has no ability for. The flight and navigation lookups can give null, so their users check before
 * calling. The mode rules sit in short-lived helpers built per call, while the speech helper is a
 * member because its timer must last from frame to frame.
 */
#include "game/ship/stations/PilotStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/stations/PilotStationEvasive.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/SkillEffectEnabler.h"

VX_REGISTER_COMPONENT(PilotStation);

namespace {
using State = SystemTimedSkill::SkillState;
bool Running(const SystemTimedSkill& s) { return s.GetCurrentState() == State::Running; }
}  // namespace

// The callbacks capture this, so a copied or moved station would carry callbacks that still act on
// the one they were made in.
PilotStation::PilotStation() {
    m_stationType = ShipStations::StationType::Captain;

    m_evasiveManeuverSkill.SetStartCondition([this] { return CanStartEvasive(); });
    m_evasiveManeuverSkill.OnStart.Subscribe([this] {
        if (IPlayerShipFlight* flight = GetFlight()) flight->StartEvasive();
    });
    // Shared by finish and cancel, because a cancelled skill does not raise OnFinish; with only
    // one of them subscribed, the other ending would leave the flight without its stop call.
    const auto stopEvasive = [this] {
        if (IPlayerShipFlight* flight = GetFlight()) flight->StopEvasive();
    };
    m_evasiveManeuverSkill.OnFinish.Subscribe(stopEvasive);
    m_evasiveManeuverSkill.OnCancel.Subscribe(stopEvasive);
    m_defensiveSkill.OnStart.Subscribe([this] { StartDefensive(); });
    m_aggressiveSkill.OnStart.Subscribe([this] { StartAggressive(); });
    m_inspireSkill.OnStart.Subscribe([this] { m_inspiration.StartInspirationalSpeech(); });
    // Only raises a flag, which stays up after the skill ends or is cancelled until
    // ResetDidFastJumpFlag is called.
    m_fastChargeSkill.OnStart.Subscribe([this] { m_didFastJump = true; });
    // The combat modes have no recharge line.
    for (SystemTimedSkill* skill : {&m_evasiveManeuverSkill, &m_inspireSkill, &m_fastChargeSkill})
        skill->OnRecharge.Subscribe([this](const CrewSkillAbilityBool* ability) { DoRechargeSpeech(ability); });

    m_inspiration.m_say = [this] {
        if (InteractiveItemUser* pilot = GetOccupiedBy())
            GetCrewServices().Say(pilot, StationSpeechLine::InspirationalSpeech, {});
    };
    m_inspiration.m_drawZeroOrOne = [this] { return PickIndex(2); };
    m_inspiration.m_rechargeRandomSkill = [this] { return RechargeRandomSkill(); };
    m_inspiration.m_healRandomCrewMember = [this] { return HealRandomCrewMember(); };
}

void PilotStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_motionController", m_motionController);
    engine::Field(v, "m_navigationSystem", m_navigationSystem);
    engine::Field(v, "m_aggressiveCombat", m_aggressiveCombat);
    engine::Field(v, "m_defensiveCombat", m_defensiveCombat);
    engine::Field(v, "m_skillEffectsEvasive", m_skillEffectsEvasive);
    engine::Field(v, "m_shipStations", m_shipStations);
}

IPlayerShipFlight* PilotStation::GetFlight() const { return m_flightCast.Get(m_motionController); }

IShipNavigation* PilotStation::GetNavigation() const { return m_navigationCast.Get(m_navigationSystem); }

// Built afresh for each call, so it works with the flight and navigation of that moment. The
// cancel hooks serve the calls that switch mode; GetPilotingMode only reads and does without them.
PilotStationModes PilotStation::Modes() {
    PilotStationModes modes(GetFlight(), GetNavigation());
    modes.m_cancelAggressiveSkill = [this] { m_aggressiveSkill.CancelSkill(); };
    modes.m_cancelDefensiveSkill = [this] { m_defensiveSkill.CancelSkill(); };
    return modes;
}

// The count must be above zero, since an empty range has no valid index; the callers that draw
// from a list return early when it is empty.
int PilotStation::PickIndex(int count) const {
    if (m_randomIndex) return m_randomIndex(count);
    return engine::SharedRandom::Range(0, count);
}

bool PilotStation::CanStartEvasive() const { return PilotStationEvasive(GetFlight()).CanStartEvasive(); }

void PilotStation::StartDefensive() {
    // Cancelling the other mode never reaches back here: a cancel raises only OnCancel.
    Modes().StartDefensive();
}

void PilotStation::StartAggressive() { Modes().StartAggressive(); }

void PilotStation::CancelWaypoint() { Modes().CancelWaypoint(); }

PilotStation::PilotingMode PilotStation::GetPilotingMode() const {
    return PilotStationModes(GetFlight(), GetNavigation()).GetPilotingMode(GetOccupiedBy() != nullptr);
}

void PilotStation::Update() { DoUpdate(static_cast<float>(engine::Time::DeltaTime())); }

void PilotStation::DoUpdate(float dt) {
    UpdateHackTimer(dt);

    // Read before the skills advance, so a skill that runs out in this frame is still highlighted
    // until the next one.
    const bool highlighted = Running(m_evasiveManeuverSkill) || Running(m_inspireSkill) || Running(m_fastChargeSkill);
    SetSkillHighlighted(highlighted);
    const bool evasiveRunning = Running(m_evasiveManeuverSkill);
    // The effects are switched only when the running state flips: once on and once off for a
    // manoeuvre, however many frames it lasts.
    if (evasiveRunning != m_evasiveEffectShowing) {
        m_evasiveEffectShowing = evasiveRunning;
        for (const auto& effect : m_skillEffectsEvasive)
            if (effect) effect->SetSkillEnabled(evasiveRunning);
    }
    InteractiveItemUser* pilot = GetOccupiedBy();
    if (highlighted && pilot) GetCrewServices().SetAtStationSittingActive(pilot);

    // Advancing comes before the checks below, so a skill that ends here is no longer running
    // there and is not cancelled on top.
    for (SystemTimedSkill* skill :
         {&m_evasiveManeuverSkill, &m_inspireSkill, &m_aggressiveSkill, &m_defensiveSkill, &m_fastChargeSkill})
        skill->Update(dt);

    if (Running(m_evasiveManeuverSkill)) {
        const IPlayerShipFlight* flight = GetFlight();
        // The flight must report the evasive state by the time of this check, or a manoeuvre just
        // started is cancelled at once. The cancel also reaches the flight, through the OnCancel
        // handler set in the constructor.
        if (!pilot || IsDisabledByHack() || !flight || flight->GetCurrentShipState() != CurrentShipState::EvasiveMan ||
            flight->GetHyperspaceState() != HyperspaceState::Off)
            m_evasiveManeuverSkill.CancelSkill();
    }
    // The speech timer moves only while the skill runs, because the second operand is not
    // evaluated otherwise.
    if (Running(m_inspireSkill) && !m_inspiration.Update(dt, pilot != nullptr)) m_inspireSkill.CancelSkill();
    if (Running(m_fastChargeSkill) && (!pilot || IsDisabledByHack())) m_fastChargeSkill.CancelSkill();

    IShipNavigation* navigation = GetNavigation();
    // A tagged destination outranks both combat modes, so neither skill can keep running while one
    // is set.
    if (navigation && navigation->HasCurrentlyTaggedNavigationOption()) {
        m_aggressiveSkill.CancelSkill();
        m_defensiveSkill.CancelSkill();
    }
    // With an empty seat there are no abilities to test, so the idle mode is left as it is. An
    // unset ability asset counts as an ability the pilot lacks.
    if (pilot) {
        StationCrewServices& crew = GetCrewServices();
        const bool hasAggressive = m_aggressiveCombat && crew.HasAbility(pilot, m_aggressiveCombat);
        const bool hasDefensive = m_defensiveCombat && crew.HasAbility(pilot, m_defensiveCombat);
        Modes().EnforceIdleModeAbilities(hasAggressive, hasDefensive);
    }
}

// Gathers the candidates first and draws once, which gives each the same chance. With members at
// 30 of 100 and 100 of 100, only the first is listed.
bool PilotStation::HealRandomCrewMember() {
    StationCrewServices& crew = GetCrewServices();
    const InteractiveItemUser* pilot = GetOccupiedBy();
    std::vector<InteractiveItemUser*> hurt;
    for (InteractiveItemUser* member : crew.GetSpawnedCrew()) {
        if (!member || member == pilot || !crew.IsHealthNormal(member)) continue;
        if (crew.GetCurrentHealthTotal(member) < crew.GetStartingHealth(member)) hurt.push_back(member);
    }
    if (hurt.empty()) return false;
    crew.Heal(hurt[PickIndex(static_cast<int>(hurt.size()))], c_inspirationalHealAmount);
    return true;
}

bool PilotStation::RechargeRandomSkill() {
    ShipStations* stations = m_shipStations.Get();
    // The assigned registry wins; otherwise the ship above this object is asked. The result is not
    // stored, so the search is repeated on the next call.
    if (!stations) {
        if (ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>()) stations = ship->GetShipStations();
    }
    if (!stations) return false;
    std::vector<Station*> candidates;
    for (const auto& handle : stations->GetAllPrimaryStations()) {
        Station* station = handle.Get();
        // Leaving itself out keeps the speech from recharging the pilot's own skills.
        if (station && station != this && station->CanRechargeSkill()) candidates.push_back(station);
    }
    // False tells the speech that nothing was recharged, and it then heals instead.
    if (candidates.empty()) return false;
    candidates[PickIndex(static_cast<int>(candidates.size()))]->RechargeSkill();
    return true;
}
