// One of the ship's four gun turrets, seen from the gunner's seat. Each fixed step with a gunner
// seated it takes its finder's best target, may switch the pod to the better of its two weapons,
// leads and (for the bad-aim share of the cycle) throws off the aim point, turns the turret and
// tells the turret weapon whether to fire and how hard; the gun fires only while the muzzle really
// points on target. Four timed skills: focus, overdrive, boost and backup power. With nobody
// seated, or while hacked, the turret drifts back to rest and every running skill is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/TransformPlacementStamp.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/SystemTimedSkill.h"
#include "game/ship/stations/WeaponStationGunnery.h"
#include "game/ship/systems/CachedInterface.h"

class ComparableAsset;
class IPlayerShipFlight;
class IShipRadiationSource;
class IShipTurretTargetFinder;
class IWeaponPodSelection;
class ShipReactor;
namespace engine {
class ClipPlayer;
class ParticleSystem;
class Transform;
}  // namespace engine

class WeaponStation : public Station {
public:
    static constexpr float c_powerComplaintInterval = 20.0f;
    static constexpr float c_reconsiderTargetTime = 1.0f;

    WeaponStation();

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    // One fixed step of dt seconds.
    void DoFixedStep(float dt);

    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    // The turret turns back near its centre before the gunner gets up.
    bool IsStationReadyForExit() const override;
    bool CanRechargeSkill() const override;
    // One of the recharging skills, picked uniformly, is ready at once.
    void RechargeSkill() override;

    float GetAimSkill(float aimSkillBase) const;
    float GetCombinedAimSkill() const { return m_gunnery.m_aim.GetCombinedAimSkill(); }
    // Extra aim for the current fixed step only (the aggressive idle's).
    void SetHiddenAccuracyBoost(float boost) { m_gunnery.m_aim.m_hiddenAccuracyBoost = boost; }
    float GetEffectivenessMultiplier();
    bool GetAutoSwitchEnabled() const { return m_shouldAutoSwitch && m_canAutoSwitch; }
    void SetAutoSwitchEnabled(bool enabled) { m_shouldAutoSwitch = enabled; }
    bool IsEnergyWeapon() const;
    IWeaponPodSelection* GetPodSelection() const;

    SystemTimedSkill& GetFocusSkillRecharge() { return m_focusSkillRecharge; }
    SystemTimedSkill& GetOverdriveSkillRecharge() { return m_overdriveSkillRecharge; }
    SystemTimedSkill& GetBoostSkillRecharge() { return m_boostSkillRecharge; }
    SystemTimedSkill& GetBackupPowerSkillRecharge() { return m_backupPowerRecharge; }
    const WeaponStationGunnery& GetGunnery() const { return m_gunnery; }
    WeaponStationGunnery& GetGunnery() { return m_gunnery; }

    // The turret parts, the flight controller and the radiation source are components of the
    // combat and flight sides, found through their narrow interfaces.
    engine::Handle<engine::Component> m_shipTurret;
    engine::Handle<engine::Component> m_targetFinder;
    ComparableAsset* m_autoSwitchSkill = nullptr;
    engine::Handle<engine::Transform> m_rotationNodeY;
    engine::Handle<engine::Transform> m_rotationNodeX;
    engine::Handle<engine::Transform> m_currentAimingDirectionNode;
    bool m_isNoFireZoneTest = false;
    ComparableAsset* m_aimingSkill = nullptr;
    engine::Handle<engine::Component> m_weaponPod;
    engine::Handle<ShipReactor> m_reactor;
    engine::Handle<engine::Component> m_shipMotionControl;
    engine::Handle<engine::Component> m_powerProvider;
    engine::Handle<engine::Component> m_radiationSource;
    engine::Handle<engine::ParticleSystem> m_sparksParticleSystem;
    engine::Handle<engine::Component> m_audioVoice;
    engine::Handle<engine::Transform> m_fireSpawnNode;
    engine::Handle<engine::ClipPlayer> m_doorAnimation;
    SystemTimedSkill m_focusSkillRecharge;
    SystemTimedSkill m_overdriveSkillRecharge;
    SystemTimedSkill m_boostSkillRecharge;
    SystemTimedSkill m_backupPowerRecharge;
    bool m_hasAimSkill = false;
    float m_aimSkill = 1.0f;
    float m_timeSincePowerComplaint = 0.0f;
    bool m_shouldAutoSwitch = true;
    bool m_canAutoSwitch = false;

    // Uniform pick of [0, count); replaceable for repeatable tests.
    std::function<int(int)> m_randomIndex;

private:
    // Where the gunnery's overdrive fires, sparks, radiation and friendly-fire ray land.
    class Effects : public WeaponStationEffects {
    public:
        explicit Effects(WeaponStation& station) : m_station(station) {}
        void SpawnFire(const engine::Vector3& worldPosition, int level) override;
        void SetRadiationDamageEnabled(bool enabled) override;
        void PlaySpark(int particleCount) override;

    private:
        WeaponStation& m_station;
    };

    IShipTurretWeapon* GetTurret() const;
    IShipTurretPowerProvider* GetPowerProvider() const;
    IPlayerShipFlight* GetFlight() const;
    void PrepareGunnery();
    // The muzzle's station-local position, kept while it reads the same bits.
    engine::Vector3 MuzzleOffset(const engine::Transform& station, const engine::Vector3& muzzleWorld);
    void ApplyTurretRotation();
    void UpdatePowerComplaint(float dt, InteractiveItemUser* gunner);
    void TryAutoSwitch(const TurretTarget& target);
    WeaponStationGunnery::SkillsState GetSkillsState() const;
    int PickIndex(int count) const;

    WeaponStationGunnery m_gunnery;
    Effects m_effects{*this};
    // Each fixed step reads these several times; the links above rarely change.
    CachedInterface<IShipTurretWeapon> m_turretCast;
    CachedInterface<IShipTurretTargetFinder> m_targetFinderCast;
    CachedInterface<IWeaponPodSelection> m_podCast;
    CachedInterface<IPlayerShipFlight> m_flightCast;
    CachedInterface<IShipTurretPowerProvider> m_powerCast;
    // The aim angles the rotations below were last worked out for.
    std::optional<engine::Vector2> m_appliedAim;
    engine::Quaternion m_pitchRotation;
    engine::Quaternion m_yawRotation;
    // The muzzle offset with what it was worked out from. The station and its muzzle mostly stand
    // still, and turning the muzzle into station space walks the whole parent chain every step.
    struct KeptMuzzleOffset {
        bool m_kept = false;
        engine::Vector3 m_muzzleWorld;
        engine::TransformPlacementStamp m_station;
        engine::Vector3 m_offset;
    };
    KeptMuzzleOffset m_keptMuzzle;
};
