/*
 * Runs the comms station's timed skills: friendly call-ins, scanning, auto-tagging, performance
 * analysis and auto-hacking. The constructor hangs start conditions and reactions on each skill,
 * so most effects happen in callbacks fired by the skills rather than in the update itself.
 * DoUpdate advances the hack timer, then the skills, then what depends on their new state: hack,
 * alerts, beams, cancellations, tagging and routes. Mission effects go through CommsServices and
 * crew effects through the crew services. The current scannable is shared by the scan callbacks,
 * the alerts and the beam.
 */
#include "game/ship/comms/CommsStation.h"

#include <algorithm>
#include <random>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/ICommsScannable.h"

VX_REGISTER_COMPONENT(CommsStation);

namespace {
using State = SystemTimedSkill::SkillState;
bool Running(const SystemTimedSkill& s) { return s.GetCurrentState() == State::Running; }
bool Recharging(const SystemTimedSkill& s) { return s.GetCurrentState() == State::Recharging; }

// Clears only the first and third colour channels; the second keeps the value the alert was
// constructed with.
void MakeGreenAlert(StationAlert& alert, const char* key, bool progressBar) {
    alert.m_textKey = key;
    alert.m_colour[0] = 0.0f;
    alert.m_colour[2] = 0.0f;
    alert.m_hasTimer = false;
    alert.m_hasProgressBar = progressBar;
    alert.m_priority = 0;
}
}  // namespace

CommsStation::CommsStation() {
    m_stationType = ShipStations::StationType::Comms;
    MakeGreenAlert(m_scanningAlert, "scanner_event_scanning", true);
    MakeGreenAlert(m_scanReadyAlert, "scanner_event_ready", false);

    // The first tag comes at once.
    m_autoTagSkillRecharge.OnStart.Subscribe([this] { m_autoTagTimer = m_autoTagFrequency; });
    // Looks the services up at each start attempt rather than once here, so the answer follows the
    // area the ship is in at that moment.
    const auto callInAllowed = [this] { return !Comms().CurrentAreaBlocksCallIns(); };
    m_callFightersSkillRecharge.SetStartCondition(callInAllowed);
    m_callCruiserSkillRecharge.SetStartCondition(callInAllowed);
    m_callFightersSkillRecharge.OnStart.Subscribe([this] { DoCallFighters(); });
    m_callCruiserSkillRecharge.OnStart.Subscribe([this] { DoCallCruiser(); });
    m_scanSkillRecharge.SetStartCondition([this] { return CanScan(); });
    m_scanSkillRecharge.OnStart.Subscribe([this] { OnScanStart(); });
    m_scanSkillRecharge.OnFinish.Subscribe([this] { OnScanEnd(); });
    m_scanSkillRecharge.OnCancel.Subscribe([this] { OnScanCancelled(); });
    m_autoHackSkillRecharge.SetStartCondition([this] { return CanAutohack(); });
    m_autoHackSkillRecharge.OnFinish.Subscribe([this] { OnAutohackFinish(); });
    m_autoHackSkillRecharge.OnStart.Subscribe([this] { Comms().PostAudio("HACKING_TRANSMIT_BEGIN"); });
    m_autoHackSkillRecharge.OnCancel.Subscribe([this] { Comms().PostAudio("HACKING_TRANSMIT_STOP"); });
    // The scan and the auto-hack have no recharge line.
    for (SystemTimedSkill* skill : {&m_callCruiserSkillRecharge, &m_callFightersSkillRecharge, &m_autoTagSkillRecharge,
                                    &m_performanceAnalyseSkillRecharge})
        skill->OnRecharge.Subscribe([this](const CrewSkillAbilityBool* ability) { DoRechargeSpeech(ability); });
    m_performanceAnalyseSkillRecharge.OnStart.Subscribe([this] { Comms().SetXPMultiplier(2.0f); });
    m_performanceAnalyseSkillRecharge.OnFinish.Subscribe([this] { Comms().SetXPMultiplier(1.0f); });
    // The multiplier is reset on cancel as well as on finish; otherwise an interrupted run would
    // leave experience doubled.
    m_performanceAnalyseSkillRecharge.OnCancel.Subscribe([this] { Comms().SetXPMultiplier(1.0f); });
}

void CommsStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_friendlyFighterPrefab", m_friendlyFighterPrefab);
    engine::Field(v, "m_friendlyCruiserPrefab", m_friendlyCruiserPrefab);
    engine::Field(v, "m_friendlyFighterSpawnDistance", m_friendlyFighterSpawnDistance);
    engine::Field(v, "m_verticality", m_verticality);
    engine::Field(v, "m_numToSpawn", m_numToSpawn);
    engine::Field(v, "m_autoTagFrequency", m_autoTagFrequency);
    engine::Field(v, "m_scannerHierarchy", m_scannerHierarchy);
    engine::Field(v, "m_hackerHierarchy", m_hackerHierarchy);
    engine::Field(v, "m_friendlyFighterEntryVoiceLines", m_friendlyFighterEntryVoiceLines);
    engine::Field(v, "m_cruiserEntryVoiceLines", m_cruiserEntryVoiceLines);
    engine::Field(v, "m_hackTimeBaseConnection", m_hackTimeBaseConnection);
    engine::Field(v, "m_hackTimeBaseSending", m_hackTimeBaseSending);
    engine::Field(v, "m_hackTimeShowResult", m_hackTimeShowResult);
    engine::Field(v, "m_hackSpeedSkill", m_hackSpeedSkill);
}

CommsServices& CommsStation::Comms() const { return CommsServices::Find(); }

// The count must be at least 1, as the distribution has no valid range for 0; callers here test
// for an empty list first. A set m_randomIndex replaces the generator, which makes the choice
// predictable.
int CommsStation::PickIndex(int count) const {
    if (m_randomIndex) return m_randomIndex(count);
    static thread_local std::mt19937 gen{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(gen);
}

float CommsStation::PickRange(float lo, float hi) const {
    if (m_randomRange) return m_randomRange(lo, hi);
    static thread_local std::mt19937 gen{std::random_device{}()};
    // An empty or reversed range gives lo, because the distribution requires ordered bounds. A
    // verticality of 0 therefore gives a flat offset.
    return lo < hi ? std::uniform_real_distribution<float>(lo, hi)(gen) : lo;
}

// A factor to be scaled by the spawn distance, not a unit vector. With verticality 0.2 and
// distance 100, x and z lie within 100 of the ship and y within 20. The draws come in the order x,
// z, y, which matters to a scripted m_randomRange.
engine::Vector3 CommsStation::RandomOffset() const {
    const float rx = PickRange(-1.0f, 1.0f);
    const float rz = PickRange(-1.0f, 1.0f);
    const float ry = PickRange(-m_verticality, m_verticality);
    return {rx, ry, rz};
}

bool CommsStation::CanRechargeSkill() const {
    for (const SystemTimedSkill* s : {&m_callFightersSkillRecharge, &m_scanSkillRecharge, &m_autoTagSkillRecharge,
                                      &m_callCruiserSkillRecharge, &m_performanceAnalyseSkillRecharge})
        if (Recharging(*s)) return true;
    return false;
}

// Ends the recharge of one skill picked at random among those recharging, and does nothing when
// there is none. The candidates must match those in CanRechargeSkill, or that answer would no
// longer tell whether this has an effect; the auto-hack is in neither.
void CommsStation::RechargeSkill() {
    std::vector<SystemTimedSkill*> recharging;
    for (SystemTimedSkill* s : {&m_callFightersSkillRecharge, &m_scanSkillRecharge, &m_autoTagSkillRecharge,
                                &m_callCruiserSkillRecharge, &m_performanceAnalyseSkillRecharge})
        if (Recharging(*s)) recharging.push_back(s);
    if (!recharging.empty()) recharging[PickIndex(static_cast<int>(recharging.size()))]->SkipRecharge();
}

void CommsStation::DoCallFighters() {
    CommsServices& comms = Comms();
    // The offset is drawn once for the whole group, so the fighters appear in a row along x,
    // c_callInSpacing apart, instead of scattered.
    const engine::Vector3 base = comms.GetShipPosition() + RandomOffset() * m_friendlyFighterSpawnDistance;
    for (int i = 0; i < m_numToSpawn; ++i) {
        engine::GameObject* fighter =
            comms.SpawnFriendly(m_friendlyFighterPrefab, base + engine::Vector3{c_callInSpacing * i, 0.0f, 0.0f});
        if (fighter && !m_friendlyFighterEntryVoiceLines.empty()) {
            const std::string& line =
                m_friendlyFighterEntryVoiceLines[PickIndex(static_cast<int>(m_friendlyFighterEntryVoiceLines.size()))];
            // Staggers the greetings: the first three fighters speak after 3, 6 and 9 seconds. One
            // that failed to spawn leaves its slot silent.
            comms.FriendlySay(fighter, line, true, 3.0f + 3.0f * i, 3.0f);
        }
    }
    if (InteractiveItemUser* occupant = GetOccupiedBy())
        GetCrewServices().Say(occupant, StationSpeechLine::AbilityFighterSupport, {});
}

void CommsStation::DoCallCruiser() {
    CommsServices& comms = Comms();
    engine::GameObject* cruiser = comms.SpawnFriendly(
        m_friendlyCruiserPrefab, comms.GetShipPosition() + RandomOffset() * m_friendlyFighterSpawnDistance);
    if (InteractiveItemUser* occupant = GetOccupiedBy())
        GetCrewServices().Say(occupant, StationSpeechLine::AbilityCruiserSupport, {});
    if (cruiser && !m_cruiserEntryVoiceLines.empty()) {
        const std::string& line =
            m_cruiserEntryVoiceLines[PickIndex(static_cast<int>(m_cruiserEntryVoiceLines.size()))];
        comms.FriendlySay(cruiser, line, false, 3.0f, 3.0f);
    }
}

// Passing null clears the scannable. The cast finds out whether it is also a scene component,
// whose handle then tells when it has died. Any other scannable is held as a plain pointer, so its
// owner must clear it here before destroying it.
void CommsStation::SetScannable(ICommsScannable* scannable) {
    m_scannableAvailable = scannable;
    m_scannableComponent = dynamic_cast<engine::Component*>(scannable);
    m_scannableIsComponent = m_scannableComponent.Get() != nullptr;
}

ICommsScannable* CommsStation::GetScannable() const {
    // A scannable that is a scene component is only held while it lives.
    if (m_scannableIsComponent && !m_scannableComponent.Get()) return nullptr;
    return m_scannableAvailable;
}

void CommsStation::SetHierarchyActive(const engine::Handle<engine::GameObject>& hierarchy, bool active) {
    if (engine::GameObject* object = hierarchy.Get()) object->SetActive(active);
}

void CommsStation::OnScanStart() {
    SetHierarchyActive(m_scannerHierarchy, true);
    Comms().PostAudio("SCANNER_START");
    if (ICommsScannable* scannable = GetScannable()) scannable->StartScanning();
}

void CommsStation::OnScanCancelled() {
    SetHierarchyActive(m_scannerHierarchy, false);
    Comms().PostAudio("SCANNER_STOP");
}

void CommsStation::OnScanEnd() {
    SetHierarchyActive(m_scannerHierarchy, false);
    CommsServices& comms = Comms();
    comms.PostAudio("SCANNER_STOP");
    ICommsScannable* scannable = GetScannable();
    if (!scannable) return;
    // Points away from the scanned object, opposite to the way AimBeams turns the beam, so the
    // ship backs off. It is worked out before SetScanned, so nothing that call changes can affect
    // it.
    const engine::Vector3 direction =
        scannable->DirectScanBeamToAlignment()
            ? (scannable->GetNavigateTowardPosition() - scannable->GetAlignToPosition()).Normalized()
            : (comms.GetShipPosition() - scannable->GetScanPosition()).Normalized();
    scannable->SetScanned();
    comms.FlyInDirection(direction, c_backAwayTime);
}

void CommsStation::Update() { DoUpdate(static_cast<float>(engine::Time::DeltaTime())); }

// The order matters: skills disabled by a hack are cancelled before they could advance or finish
// in this frame, and alerts and beams come after the skill updates so that they show the new
// state.
void CommsStation::DoUpdate(float dt) {
    UpdateHackTimer(dt);
    if (IsDisabledByHack()) {
        // The two call-in skills are not in this list, so a hack does not cancel them.
        for (SystemTimedSkill* s : {&m_scanSkillRecharge, &m_autoTagSkillRecharge, &m_performanceAnalyseSkillRecharge,
                                    &m_autoHackSkillRecharge})
            if (Running(*s)) s->CancelSkill();
    }

    SystemTimedSkill* const skills[] = {&m_callFightersSkillRecharge,
                                        &m_scanSkillRecharge,
                                        &m_autoTagSkillRecharge,
                                        &m_callCruiserSkillRecharge,
                                        &m_performanceAnalyseSkillRecharge,
                                        &m_autoHackSkillRecharge};
    // Taken before the skills advance, so a skill that finishes in this frame still counts as
    // running for the highlight and the sitting pose.
    const bool highlighted = std::any_of(std::begin(skills), std::end(skills), [](auto* s) { return Running(*s); });
    SetSkillHighlighted(highlighted);
    InteractiveItemUser* occupant = GetOccupiedBy();
    StationCrewServices& crew = GetCrewServices();
    if (highlighted && occupant) crew.SetAtStationSittingActive(occupant);

    // Recomputed only when a different person sits down. A boost of 0.25 gives a speed of 1.25,
    // and without a skill it is 1. An empty seat leaves the last value, and the same person coming
    // back keeps it.
    if (occupant && occupant != m_lastOccupiedBy) {
        m_lastOccupiedBy = occupant;
        m_hackSpeed = 1.0f + (m_hackSpeedSkill ? crew.GetBoostForSkill(occupant, m_hackSpeedSkill) : 0.0f);
    }

    for (SystemTimedSkill* s : skills) s->Update(dt);

    UpdateHack(dt);
    UpdateScanAlerts();
    AimBeams();

    // A scan needs both someone at the station and a live scannable. Skipping the recharge after
    // the cancel lets a scan lost this way be tried again without the wait.
    if (Running(m_scanSkillRecharge) && (!occupant || !GetScannable())) {
        m_scanSkillRecharge.CancelSkill();
        m_scanSkillRecharge.SkipRecharge();
    }
    if (Running(m_autoHackSkillRecharge) && (!occupant || !CanHack())) m_autoHackSkillRecharge.CancelSkill();

    UpdateAutoTag(dt);
    m_routes.Update(dt, Comms(), crew, occupant);
}

// Registers and removes alerts only when their state changes, using the two flags as memory, so
// the crew services are not called every frame. Ready excludes scanning, so at most one of the two
// alerts is up. The alerts are passed by address and must stay in place while registered.
void CommsStation::UpdateScanAlerts() {
    const bool scanning = Running(m_scanSkillRecharge);
    if (scanning) m_scanningAlert.m_progress = m_scanSkillRecharge.GetRunTimerNormalised();
    StationCrewServices& crew = GetCrewServices();
    if (scanning != m_showingScanningAlert) {
        m_showingScanningAlert = scanning;
        if (scanning)
            crew.RegisterActiveAlert(&m_scanningAlert);
        else
            crew.RemoveActiveAlert(&m_scanningAlert);
    }
    const bool ready = GetScannable() && !scanning;
    if (ready != m_showScanReadyAlert) {
        m_showScanReadyAlert = ready;
        if (ready)
            crew.RegisterActiveAlert(&m_scanReadyAlert);
        else
            crew.RemoveActiveAlert(&m_scanReadyAlert);
    }
}

void CommsStation::AimBeams() {
    const engine::Vector3 up = GetTransform().GetUp();
    engine::GameObject* scanner = m_scannerHierarchy.Get();
    ICommsScannable* scannable = GetScannable();
    if (scanner && scannable && (m_showingScanningAlert || m_showScanReadyAlert)) {
        engine::Transform& beam = scanner->GetTransform();
        // In the direct case the beam runs parallel to the line from the navigation point to the
        // alignment point, wherever the emitter sits; otherwise it points from the emitter to the
        // scan position.
        const engine::Vector3 direction =
            scannable->DirectScanBeamToAlignment()
                ? (scannable->GetAlignToPosition() - scannable->GetNavigateTowardPosition()).Normalized()
                : scannable->GetScanPosition() - beam.GetPosition();
        // A zero vector gives no direction to look along, so the beam then keeps its last
        // rotation.
        if (direction.SqrMagnitude() > 0.0f) beam.SetRotation(engine::Quaternion::LookRotation(direction, up));
    }
    engine::GameObject* hacker = m_hackerHierarchy.Get();
    if (hacker && m_isShowingHackBeam) {
        if (const HackableObject* hackable = GetHackable())
            hacker->GetTransform().LookAt(hackable->GetTransform().GetPosition(), up);
    }
}

void CommsStation::UpdateAutoTag(float dt) {
    if (!Running(m_autoTagSkillRecharge)) return;
    m_autoTagTimer += dt;
    // The timer restarts only after a tag succeeded. With a frequency of 5 and no untagged enemy
    // it runs on past 5, so the next enemy to appear is tagged in the first update that finds it.
    // The time test comes first, which keeps the search from running, and tagging, too early.
    if (m_autoTagTimer >= m_autoTagFrequency && Comms().TagFirstUntaggedEnemy()) m_autoTagTimer = 0.0f;
}
