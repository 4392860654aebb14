// A weapon station's fixed-step gunnery: from the gunner's aim and the chosen target it works out
// the aim point (led, and thrown off during the bad-aim share of the cycle), turns the turret there,
// and decides whether the turret fires and how hard. The gun only fires when the muzzle really
// points at the aim point, so a poor gunner misses time on target rather than always hitting.
// Skills run on the station; the gunnery reads their running state each step. Overdrive on a
// kinetic gun starts fires and sparks, on an energy gun it irradiates the station instead.
#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/stations/TurretAim.h"

// Where the station's overdrive side effects and friendly-fire check land (fire on board, the
// station's radiation source, audio, particles, physics).
class WeaponStationEffects {
public:
    virtual ~WeaponStationEffects() = default;
    // A fire of the level at a ship-local position.
    virtual void SpawnFire(const engine::Vector3& worldPosition, int level) {}
    virtual void SetRadiationDamageEnabled(bool enabled) {}
    virtual void PlaySpark(int particleCount) {}
    // Something on the friendly-fire layers lies along the ray.
    virtual bool IsFriendlyFireBlocked(const engine::Vector3& origin, const engine::Vector3& direction, float distance,
                                       int layerMask) const;
};

struct GunneryTarget {
    engine::Vector3 m_position;
    engine::Vector3 m_forward = engine::Vector3(0.0f, 0.0f, 1.0f);
    engine::Vector3 m_predictVelocity;
};

class WeaponStationGunnery {
public:
    // Whether a combination pod should switch from current to other: off an energy weapon without
    // power, out of the current weapon's range, or (at long range or a target moving with the ship)
    // to a weapon within range that is better against the target. targetShieldNormalised < 0 means
    // the target has no shield.
    static bool ShouldAutoSwitch(const PodWeaponStats& current, const PodWeaponStats& other, bool powered,
                                 float distance, float relativeSpeed, float targetShieldNormalised);
    // The gunner may get up once the turret is back near the centre.
    bool IsStationReadyForExit() const;
    struct SkillsState {
        bool m_focusRunning = false;
        bool m_overdriveRunning = false;
        bool m_boostRunning = false;
        bool m_boostLevelTwo = false;  // the boost was started from an ability of level index 1
        float m_overdriveRunTime = 10.0f;
    };

    // 1 under focus; otherwise 0.3 up to 0.9 (single precision) for bases up to 1.1.
    static float GetAimSkill(float aimSkillBase, bool focusRunning);
    // The firing rule: close and roughly on, or further and tightly on; never 1000 or beyond.
    static bool IsInFiringCone(float distance, float dot);

    // One fixed step. target is null when the finder has none; gunnerAim is the gunner's base aim
    // (skill boost times accuracy), used only when seated.
    void FixedStep(float dt, bool seated, float gunnerAim, const GunneryTarget* target, bool shipStealthed,
                   const SkillsState& skills);

    // Muzzle forward in world space, from the turret's angles and the station's rotation.
    engine::Vector3 GetMuzzleForward() const;
    bool IsFiring() const { return m_firing; }
    float GetDamageMultiplier() const { return m_damageMultiplier; }
    // The display value: boost (always its first level) and overdrive, scaled by the turret's power
    // for an energy weapon and 0 while it is unpowered.
    float GetEffectivenessMultiplier(const SkillsState& skills) const;

    TurretAim m_aim;
    IShipTurretWeapon* m_shipTurret = nullptr;
    WeaponStationEffects* m_effects = nullptr;
    IShipTurretPowerProvider* m_powerProvider = nullptr;
    engine::Vector3 m_stationPosition;
    engine::Quaternion m_stationRotation = engine::Quaternion::Identity;
    engine::Vector3 m_muzzleOffset;  // station-local muzzle position
    engine::Vector3 m_playerShipVelocity;
    engine::Vector3 m_fireSpawnPosition;

    float m_overdriveBoost = 0.25f;
    float m_boostBoost = 0.25f;
    float m_boostBoostTwo = 0.25f;
    float m_friendlyFireBlockRaycastDistance = 60.0f;
    float m_friendlyFireBlockRaycastDistanceStart = 5.0f;
    int m_friendlyFireLayer = 0;
    float m_badAimTimeMinSkill = 0.2f;
    float m_badAimTimeMaxSkill = 0.0f;
    float m_aimPhaseT = 0.0f;
    float m_reconsiderTargetTimer = 0.0f;
    float m_fireAfterTime = -1.0f;
    float m_sparkingCounter = 0.0f;
    // A gunner sits at the station even when it does not gun (a hack disables it).
    bool m_gunnerInSeat = false;
    // The gunner the turret credits while gunning; set by the station for the step.
    InteractiveItemUser* m_gunner = nullptr;
    // Random 0..1 source for the overdrive timings; replaceable for repeatable tests.
    std::function<float()> m_random;

    // Call when overdrive starts: the first fire comes 0.1..1.5 run times later.
    void OnOverdriveStart(float overdriveRunTime);
    // The backup-power skill lends the turret backup power exactly while it runs.
    void SetBackupPower(bool on);

private:
    void DoFireSparksChance(float dt, float overdriveRunTime);
    float Random01() const;

    bool m_firing = false;
    float m_damageMultiplier = 1.0f;
};
