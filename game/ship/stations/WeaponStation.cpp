/*
 * Feeds a turret's gunnery once per fixed step and puts the result on the scene. DoFixedStep
 * copies the station's links, placement and skill states into m_gunnery, asks the finder for a
 * target, hands both to the gunnery's FixedStep, then writes the resulting angles in
 * m_gunnery.m_aim onto the two rotation nodes. The order matters: the copies must be fresh before
 * the gunnery runs, and the skill timers advance last. Skill events and the Effects class connect
 * the gunnery with the rest of the ship, while VisitFields and Start fill in its limits and its
 * starting phase.
 */
#include "game/ship/stations/WeaponStation.h"

#include <cmath>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(WeaponStation);

namespace {
using State = SystemTimedSkill::SkillState;
bool Running(const SystemTimedSkill& s) { return s.GetCurrentState() == State::Running; }

// The reactor's weapons and engines systems, by their place in its system list.
constexpr size_t c_weaponsSystemIndex = 1;
// This is the higher of the two indices, so checking the list's size against it covers the weapons
// entry as well.
constexpr size_t c_enginesSystemIndex = 2;
}  // namespace

// The gunnery keeps a pointer to m_effects and every subscription captures this, so the station
// must stay at the same address for as long as its skills and door events can fire.
WeaponStation::WeaponStation() {
    m_stationType = ShipStations::StationType::WeaponFront;
    m_gunnery.m_effects = &m_effects;

    // Backup power can end by being cancelled or by running out, and each raises its own event.
    // Both have to switch it off, or the gunnery would go on using backup power after the skill
    // had ended.
    m_backupPowerRecharge.OnStart.Subscribe([this] { m_gunnery.SetBackupPower(true); });
    m_backupPowerRecharge.OnCancel.Subscribe([this] { m_gunnery.SetBackupPower(false); });
    m_backupPowerRecharge.OnFinish.Subscribe([this] { m_gunnery.SetBackupPower(false); });
    // The run time is read when overdrive starts, not when this subscription is made, so the
    // gunnery gets the length that applies to that run.
    m_overdriveSkillRecharge.OnStart.Subscribe(
        [this] { m_gunnery.OnOverdriveStart(m_overdriveSkillRecharge.GetRunTimerMax()); });
    for (SystemTimedSkill* skill :
         {&m_focusSkillRecharge, &m_overdriveSkillRecharge, &m_boostSkillRecharge, &m_backupPowerRecharge})
        skill->OnRecharge.Subscribe([this](const CrewSkillAbilityBool* ability) { DoRechargeSpeech(ability); });
    // One clip serves both entering and leaving. The handle is resolved at each event, so a
    // station without a door simply plays nothing.
    const auto playDoor = [this] {
        if (engine::ClipPlayer* door = m_doorAnimation.Get()) door->Play();
    };
    OnStartEnterStation.Subscribe(playDoor);
    OnAnimationExitStation.Subscribe(playDoor);
}

// The travel limits, no-fire zone, boosts and friendly-fire settings live in m_gunnery or its
// m_aim, yet they are visited under flat names as if the station held them. Moving a member
// between those classes therefore needs no change to its name here.
void WeaponStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    TurretAim& aim = m_gunnery.m_aim;
    engine::Field(v, "m_shipTurret", m_shipTurret);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_autoSwitchSkill", m_autoSwitchSkill);
    engine::Field(v, "m_maxRotationY", aim.m_maxRotationY);
    engine::Field(v, "m_maxRotationX", aim.m_maxRotationX);
    engine::Field(v, "m_minRotationY", aim.m_minRotationY);
    engine::Field(v, "m_minRotationX", aim.m_minRotationX);
    engine::Field(v, "m_rotationNodeY", m_rotationNodeY);
    engine::Field(v, "m_rotationNodeX", m_rotationNodeX);
    engine::Field(v, "m_currentAimingDirectionNode", m_currentAimingDirectionNode);
    engine::Field(v, "m_noFireZone", aim.m_noFireZone);
    engine::Field(v, "m_noFireMinX", aim.m_noFireMinX);
    engine::Field(v, "m_noFireMaxX", aim.m_noFireMaxX);
    engine::Field(v, "m_noFireMinY", aim.m_noFireMinY);
    engine::Field(v, "m_noFireMaxY", aim.m_noFireMaxY);
    engine::Field(v, "m_isNoFireZoneTest", m_isNoFireZoneTest);
    engine::Field(v, "m_aimingSkill", m_aimingSkill);
    engine::Field(v, "m_weaponPod", m_weaponPod);
    engine::Field(v, "m_reactor", m_reactor);
    engine::Field(v, "m_shipMotionControl", m_shipMotionControl);
    engine::Field(v, "m_powerProvider", m_powerProvider);
    engine::Field(v, "m_overdriveBoost", m_gunnery.m_overdriveBoost);
    engine::Field(v, "m_boostBoost", m_gunnery.m_boostBoost);
    engine::Field(v, "m_boostBoostTwo", m_gunnery.m_boostBoostTwo);
    engine::Field(v, "m_radiationSource", m_radiationSource);
    engine::Field(v, "m_friendlyFireBlockRaycastDistance", m_gunnery.m_friendlyFireBlockRaycastDistance);
    engine::Field(v, "m_friendlyFireBlockRaycastDistanceStart", m_gunnery.m_friendlyFireBlockRaycastDistanceStart);
    engine::Field(v, "m_friendlyFireLayer", m_gunnery.m_friendlyFireLayer);
    engine::Field(v, "m_sparksParticleSystem", m_sparksParticleSystem);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_fireSpawnNode", m_fireSpawnNode);
    engine::Field(v, "m_badAimTimeMinSkill", m_gunnery.m_badAimTimeMinSkill);
    engine::Field(v, "m_badAimTimeMaxSkill", m_gunnery.m_badAimTimeMaxSkill);
    engine::Field(v, "m_doorAnimation", m_doorAnimation);
}

void WeaponStation::Start() {
    Station::Start();
    // The pick is 0 to 9999, which gives a phase from 0 up to just under 10 in steps of 0.001: a
    // pick of 2500 starts at 2.5. Stations that draw different numbers start at different points
    // of the cycle.
    m_gunnery.m_aimPhaseT = 10.0f * static_cast<float>(PickIndex(10000)) / 10000.0f;
    if (auto* finder = dynamic_cast<IShipTurretTargetFinder*>(m_targetFinder.Get())) {
        const TurretAim& aim = m_gunnery.m_aim;
        // The travel limits go in as max before min, but the no-fire edges as min before max. This
        // class hands them over only here, so a limit changed in m_aim later is not passed on
        // again.
        finder->Setup(aim.m_maxRotationX, aim.m_minRotationX, aim.m_maxRotationY, aim.m_minRotationY, aim.m_noFireZone,
                      aim.m_noFireMinX, aim.m_noFireMaxX, aim.m_noFireMinY, aim.m_noFireMaxY);
    }
}

// The count must be above zero, and a replacement m_randomIndex must stay within [0, count),
// because RechargeSkill uses the result as an index without checking it.
int WeaponStation::PickIndex(int count) const {
    if (m_randomIndex) return m_randomIndex(count);
    return engine::SharedRandom::Range(0, count);
}

IShipTurretWeapon* WeaponStation::GetTurret() const { return m_turretCast.Get(m_shipTurret); }

IShipTurretPowerProvider* WeaponStation::GetPowerProvider() const { return m_powerCast.Get(m_powerProvider); }

IPlayerShipFlight* WeaponStation::GetFlight() const { return m_flightCast.Get(m_shipMotionControl); }

IWeaponPodSelection* WeaponStation::GetPodSelection() const { return m_podCast.Get(m_weaponPod); }

// The gunner's ability is looked up once, on taking the seat, and the answer is kept until the
// next contract finishes. Without a gunner or a configured skill, auto switching is off whatever
// the player's own setting says.
void WeaponStation::FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) {
    InteractiveItemUser* gunner = ic.m_forCharacter.Get();
    m_canAutoSwitch = gunner && m_autoSwitchSkill && GetCrewServices().HasAbility(gunner, m_autoSwitchSkill);
    Station::FinishContractInternal(ic, ip);
}

bool WeaponStation::IsStationReadyForExit() const { return m_gunnery.IsStationReadyForExit(); }

// Uses the same four skills and the same test as RechargeSkill, so a true result means that call
// has something to pick. Keep the two lists alike.
bool WeaponStation::CanRechargeSkill() const {
    for (const SystemTimedSkill* skill :
         {&m_focusSkillRecharge, &m_overdriveSkillRecharge, &m_boostSkillRecharge, &m_backupPowerRecharge})
        if (skill->GetCurrentState() == State::Recharging) return true;
    return false;
}

void WeaponStation::RechargeSkill() {
    std::vector<SystemTimedSkill*> recharging;
    for (SystemTimedSkill* skill :
         {&m_focusSkillRecharge, &m_overdriveSkillRecharge, &m_boostSkillRecharge, &m_backupPowerRecharge})
        if (skill->GetCurrentState() == State::Recharging) recharging.push_back(skill);
    // Without this return an empty list would ask for a pick out of zero and then index into
    // nothing. With focus and boost recharging, the pick is out of two and the other skill keeps
    // its remaining wait.
    if (recharging.empty()) return;
    recharging[PickIndex(static_cast<int>(recharging.size()))]->SkipRecharge();
}

float WeaponStation::GetAimSkill(float aimSkillBase) const {
    return WeaponStationGunnery::GetAimSkill(aimSkillBase, Running(m_focusSkillRecharge));
}

WeaponStationGunnery::SkillsState WeaponStation::GetSkillsState() const {
    WeaponStationGunnery::SkillsState skills;
    skills.m_focusRunning = Running(m_focusSkillRecharge);
    skills.m_overdriveRunning = Running(m_overdriveSkillRecharge);
    skills.m_boostRunning = Running(m_boostSkillRecharge);
    const CrewSkillAbilityBool* boostFrom = m_boostSkillRecharge.GetStartedFromSkill();
    // The level index counts from 0, so 1 is the second level. The flag stays false for any other
    // index and when the boost has no skill it was started from.
    skills.m_boostLevelTwo = boostFrom && GetCrewServices().GetAbilityLevelIndex(boostFrom) == 1;
    skills.m_overdriveRunTime = m_overdriveSkillRecharge.GetRunTimerMax();
    return skills;
}

// Not const, because it refreshes links inside the gunnery first. The skill states are read at the
// moment of the call, so the result can change between fixed steps.
float WeaponStation::GetEffectivenessMultiplier() {
    // The gunnery reads the turret and power link it was last given; give it the current ones.
    m_gunnery.m_shipTurret = GetTurret();
    m_gunnery.m_powerProvider = GetPowerProvider();
    return m_gunnery.GetEffectivenessMultiplier(GetSkillsState());
}

bool WeaponStation::IsEnergyWeapon() const {
    if (const IWeaponPodSelection* pod = GetPodSelection()) {
        PodWeaponStats stats;
        // A linked pod settles the answer alone: if it has no stats for the current weapon the
        // result is false, and the turret is not asked.
        return pod->GetWeaponStats(pod->GetCurrentWeaponPod(), stats) && stats.m_requiresPower;
    }
    const IShipTurretWeapon* turret = GetTurret();
    return turret && turret->CurrentWeaponRequiresPower();
}

// Must run before the gunnery's FixedStep, which works from these copies. A missing muzzle or fire
// node leaves the previous value in place, whereas a missing flight controller sets the ship's
// velocity to zero.
void WeaponStation::PrepareGunnery() {
    m_gunnery.m_shipTurret = GetTurret();
    m_gunnery.m_powerProvider = GetPowerProvider();
    const engine::Transform& transform = GetTransform();
    m_gunnery.m_stationPosition = transform.GetPosition();
    m_gunnery.m_stationRotation = transform.GetRotation();
    if (const engine::Transform* muzzle = m_currentAimingDirectionNode.Get())
        m_gunnery.m_muzzleOffset = MuzzleOffset(transform, muzzle->GetPosition());
    if (const engine::Transform* fireNode = m_fireSpawnNode.Get())
        m_gunnery.m_fireSpawnPosition = fireNode->GetPosition();
    const IPlayerShipFlight* flight = GetFlight();
    m_gunnery.m_playerShipVelocity = flight ? flight->GetVelocity() : engine::Vector3();
}

engine::Vector3 WeaponStation::MuzzleOffset(const engine::Transform& station, const engine::Vector3& muzzleWorld) {
    KeptMuzzleOffset& kept = m_keptMuzzle;
    // The offset depends on both the muzzle's world position and the station's placement, so both
    // must be unchanged to reuse it. m_kept covers the first call, when nothing has been stored to
    // compare with.
    if (kept.m_kept && engine::SameBits(kept.m_muzzleWorld, muzzleWorld) && kept.m_station.Matches(station))
        return kept.m_offset;
    // The inputs and the offset have to be stored together; refreshing only one of them would let
    // a later call match and return an offset worked out from other positions.
    kept.m_kept = true;
    kept.m_muzzleWorld = muzzleWorld;
    kept.m_station.Take(station);
    kept.m_offset = station.InverseTransformPoint(muzzleWorld);
    return kept.m_offset;
}

void WeaponStation::ApplyTurretRotation() {
    // An idle turret holds its angles every fixed step: the rotations are worked out again only when
    // an angle moved (a node written its own rotation again keeps what it cached below).
    const TurretAim& aim = m_gunnery.m_aim;
    // The empty optional forces the first calculation. The comparison is exact, so even the
    // smallest change of angle rebuilds both rotations.
    if (!m_appliedAim || m_appliedAim->x != aim.m_angleX || m_appliedAim->y != aim.m_angleY) {
        m_appliedAim = engine::Vector2(aim.m_angleX, aim.m_angleY);
        // Letters cross over here: m_angleY is pitch and turns about the x axis, m_angleX is yaw
        // and turns about the y axis. With m_angleX 40 and m_angleY 10, m_rotationNodeX tilts by
        // 10 degrees and m_rotationNodeY swings by 40.
        m_pitchRotation = engine::Quaternion::Euler(aim.m_angleY, 0.0f, 0.0f);
        m_yawRotation = engine::Quaternion::Euler(0.0f, aim.m_angleX, 0.0f);
    }
    // The nodes are written every step even when the angles held, so a rotation set on them by
    // something else lasts only until the next step.
    if (engine::Transform* pitchNode = m_rotationNodeX.Get()) pitchNode->SetLocalRotation(m_pitchRotation);
    if (engine::Transform* yawNode = m_rotationNodeY.Get()) yawNode->SetLocalRotation(m_yawRotation);
}

// Called only for a seated gunner at a station that is not hacked, so the time between complaints
// stands still otherwise.
void WeaponStation::UpdatePowerComplaint(float dt, InteractiveItemUser* gunner) {
    m_timeSincePowerComplaint += dt;
    // Passing the interval only permits a complaint. The timer keeps growing while the conditions
    // below fail, so power lost after 50 quiet seconds is complained about on that same step.
    if (m_timeSincePowerComplaint <= c_powerComplaintInterval) return;
    const IShipTurretWeapon* turret = GetTurret();
    const ShipReactor* reactor = m_reactor.Get();
    if (!turret || !turret->CurrentWeaponRequiresPower() || !reactor) return;
    const auto& systems = reactor->GetAllSystems();
    if (systems.size() <= c_enginesSystemIndex) return;
    const ReactorDrivenSystem* weapons = systems[c_weaponsSystemIndex].Get();
    const ReactorDrivenSystem* engines = systems[c_enginesSystemIndex].Get();
    // Locked engines silence the line, but a missing engines entry does not. A missing weapons
    // entry does.
    if (!weapons || weapons->GetCurrentFunctionalPowerUnits() != 0 || (engines && engines->IsLocked())) return;
    GetCrewServices().Say(gunner, StationSpeechLine::WeaponsNoPower, {});
    // Reset only once the line has been spoken; an early return leaves the gunner ready to
    // complain.
    m_timeSincePowerComplaint = 0.0f;
}

void WeaponStation::TryAutoSwitch(const TurretTarget& target) {
    IWeaponPodSelection* pod = GetPodSelection();
    if (!GetAutoSwitchEnabled() || !pod || !pod->IsComboWeapon() || !pod->CanSwitchWeapon()) return;
    const int current = pod->GetCurrentWeaponPod();
    PodWeaponStats currentStats, otherStats;
    // The pod's two weapons are numbered 0 and 1, so 1 - current names the other one. If either
    // lacks stats there is nothing to compare and the weapon stays.
    if (!pod->GetWeaponStats(current, currentStats) || !pod->GetWeaponStats(1 - current, otherStats)) return;
    const IShipTurretPowerProvider* power = GetPowerProvider();
    const float distance = (target.m_position - GetTransform().GetPosition()).Magnitude();
    const IPlayerShipFlight* flight = GetFlight();
    const engine::Vector3 shipVelocity = flight ? flight->GetVelocity() : engine::Vector3();
    // Speed is measured relative to the ship: a target doing 30 ahead of a ship doing 10 in the
    // same direction counts as 20.
    const float relativeSpeed = (target.m_velocity - shipVelocity).Magnitude();
    // Minus one stands for having no shield at all, which keeps it apart from a shield that is
    // down to zero.
    const float shield = target.m_hasShield ? target.m_shieldNormalised : -1.0f;
    if (WeaponStationGunnery::ShouldAutoSwitch(currentStats, otherStats, power && power->IsPowered(), distance,
                                               relativeSpeed, shield))
        pod->SwitchWeapon();
}

void WeaponStation::FixedUpdate() { DoFixedStep(static_cast<float>(engine::Time::FixedDeltaTime())); }

void WeaponStation::DoFixedStep(float dt) {
    // The hack timer advances first, so the IsDisabledByHack check further down sees this step's
    // state.
    UpdateHackTimer(dt);
    SetSkillHighlighted(Running(m_focusSkillRecharge) || Running(m_overdriveSkillRecharge) ||
                        Running(m_boostSkillRecharge) || Running(m_backupPowerRecharge));
    PrepareGunnery();
    InteractiveItemUser* gunner = GetOccupiedBy();
    m_gunnery.m_gunnerInSeat = gunner != nullptr;
    m_gunnery.m_gunner = gunner;

    if (m_isNoFireZoneTest) {
        // Sweeps the turret so the no-fire zone can be seen; nothing else runs.
        TurretAim& aim = m_gunnery.m_aim;
        aim.m_step.m_deltaTime = dt;
        aim.m_step.m_seated = gunner != nullptr;
        aim.m_step.m_focusRunning = Running(m_focusSkillRecharge);
        // The target is placed just ahead of the current angles each time, 0.4 degrees of yaw and
        // 0.2 of pitch at a dt of 0.02. UpdateAim still clamps to the travel limits, so the sweep
        // ends there.
        aim.UpdateAim(aim.m_angleX + 20.0f * dt, aim.m_angleY + 10.0f * dt);
        ApplyTurretRotation();
        // Leaving here also skips the skill updates at the end, so skill timers stand still during
        // the test.
        return;
    }

    IShipTurretPowerProvider* power = GetPowerProvider();
    // The pod learns its power state before a target is considered, so TryAutoSwitch below asks a
    // pod that is up to date.
    if (IWeaponPodSelection* pod = GetPodSelection()) pod->SetPowerState(power && power->IsPowered());

    // Taken before the cancelling below, so in the step that cancels a skill the gunnery is still
    // handed the states from the start of that step.
    const WeaponStationGunnery::SkillsState skills = GetSkillsState();
    const IPlayerShipFlight* flight = GetFlight();
    const bool stealthed = flight && flight->IsStealthed();
    // A hacked station with someone seated takes this path too: the gunnery is told the seat is
    // not in use and gets no target or aim skill. Skills that are recharging are left alone and
    // continue to recover.
    if (!gunner || IsDisabledByHack()) {
        for (SystemTimedSkill* skill :
             {&m_focusSkillRecharge, &m_overdriveSkillRecharge, &m_boostSkillRecharge, &m_backupPowerRecharge})
            if (Running(*skill)) skill->CancelSkill();
        m_hasAimSkill = false;
        m_aimSkill = 0.0f;
        m_gunnery.FixedStep(dt, false, 0.0f, nullptr, stealthed, skills);
    } else {
        StationCrewServices& crew = GetCrewServices();
        // The two factors multiply, so a skill boost of 0.5 with an accuracy boost of 1.2 gives
        // 0.6, and a zero in either leaves no aim skill.
        m_aimSkill = crew.GetBoostForSkill(gunner, m_aimingSkill) * crew.GetAccuracyBoost(gunner);
        UpdatePowerComplaint(dt, gunner);
        IShipTurretTargetFinder* finder = m_targetFinderCast.Get(m_targetFinder);
        // The timer belongs to the gunnery; this class only reads and resets it. Clearing and
        // searching again come before GetBestTarget, so the fresh choice is already used in this
        // step.
        if (finder && m_gunnery.m_reconsiderTargetTimer > c_reconsiderTargetTime) {
            finder->Clear();
            finder->DoTargetUpdate();
            m_gunnery.m_reconsiderTargetTimer = 0.0f;
        }
        TurretTarget target;
        const bool hasTarget = finder && finder->GetBestTarget(target);
        GunneryTarget aimAt;
        if (hasTarget) {
            TryAutoSwitch(target);
            aimAt.m_position = target.m_position;
            aimAt.m_forward = target.m_forward;
            aimAt.m_predictVelocity = target.m_predictVelocity;
        }
        // The switch may have changed the weapon the gunnery reads.
        m_gunnery.m_shipTurret = GetTurret();
        // aimAt is a local, so the pointer is good only for the length of this call. No finder or
        // no target passes null.
        m_gunnery.FixedStep(dt, true, m_aimSkill, hasTarget ? &aimAt : nullptr, stealthed, skills);
        // Asked after FixedStep so that the gunner's pose follows this step's firing decision.
        if (m_gunnery.IsFiring()) crew.SetAtStationSittingActive(gunner);
    }
    // Comes after either FixedStep call, so the nodes show the angles of this step and not of the
    // one before.
    ApplyTurretRotation();

    // Advancing the skills last means that one which runs out now has still counted for the whole
    // of this step.
    for (SystemTimedSkill* skill :
         {&m_focusSkillRecharge, &m_overdriveSkillRecharge, &m_boostSkillRecharge, &m_backupPowerRecharge})
        skill->Update(dt);
}

void WeaponStation::Effects::SpawnFire(const engine::Vector3& worldPosition, int level) {
    // The fire manager works on the grid of the ship's own frame; its fires start at level 0.
    const ShipSystems* ship = m_station.GetGameObject().GetComponentInParent<ShipSystems>();
    m_station.GetCrewServices().SpawnFire(ship, PositionConverter::WorldToNavMeshPoint(worldPosition));
}

// Does nothing when no source is linked or the linked component is not a radiation source.
void WeaponStation::Effects::SetRadiationDamageEnabled(bool enabled) {
    if (auto* radiation = dynamic_cast<IShipRadiationSource*>(m_station.m_radiationSource.Get()))
        radiation->SetDamageEnabled(enabled);
}

void WeaponStation::Effects::PlaySpark(int particleCount) {
    const engine::Object* voice = m_station.m_audioVoice.Get();
    // The sound falls back to the station itself when no voice is linked, and it plays even if
    // there is no particle system to emit from.
    engine::Audio::PostEvent("ELECTRICAL_SPARK", voice ? voice : &m_station);
    if (engine::ParticleSystem* sparks = m_station.m_sparksParticleSystem.Get()) sparks->Emit(particleCount);
}
