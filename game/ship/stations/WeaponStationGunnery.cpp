/*
 * Turns a seat state, a gunner's aim and a target into turret angles, a firing flag and a damage
 * multiplier, once per fixed step. FixedStep works out an aim point, converts it to station-local
 * yaw and pitch, hands these to m_aim, then judges fire from the angles m_aim ends up with and
 * passes the outcome to the turret. Angles are held in degrees, and the turret, power provider and
 * effects pointers may each be null. Overdrive side effects come last in the step, on a timer that
 * OnOverdriveStart arms.
 */
#include "game/ship/stations/WeaponStationGunnery.h"

#include <cmath>
#include <random>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/util/AimingUtils.h"
#include "game/ship/stations/IShipTurretWeapon.h"

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
}  // namespace

bool WeaponStationEffects::IsFriendlyFireBlocked(const Vector3& origin, const Vector3& direction, float distance,
                                                 int layerMask) const {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Ray(origin, direction), hit, distance, layerMask);
}

// Maps a base of 0..1.1 linearly onto 0.3..0.9: a base of 0.55 gives b = 0.5 and so 0.6. FixedStep
// clamps its input to 1 first, so unfocused aim tops out there at about 0.845.
float WeaponStationGunnery::GetAimSkill(float aimSkillBase, bool focusRunning) {
    if (focusRunning) return 1.0f;
    const float b = aimSkillBase / 1.1f;
    if (b < 0.0f) return 0.3f;
    // One step below 0.6, so the best unfocused aim is exactly the single-precision 0.9.
    return 0.3f + 0.59999996f * std::fmin(b, 1.0f);
}

// As angles, a dot of 0.95 is about 18 degrees off the aim point and 0.9 about 26. All bounds are
// strict, so at exactly 300 the tighter cone already applies.
bool WeaponStationGunnery::IsInFiringCone(float distance, float dot) {
    return (distance < 1000.0f && dot > 0.95f) || (distance < 300.0f && dot > 0.9f);
}

bool WeaponStationGunnery::ShouldAutoSwitch(const PodWeaponStats& current, const PodWeaponStats& other, bool powered,
                                            float distance, float relativeSpeed, float targetShieldNormalised) {
    if (current.m_requiresPower && !powered && !other.m_requiresPower) return true;
    // A range limitation of 0 means the weapon has no limit, here and for the other weapon below.
    if (current.m_autoSwitchRangeLimitation != 0.0f && distance > current.m_autoSwitchRangeLimitation) return true;
    if (distance > 200.0f || relativeSpeed < 10.0f) {
        const bool inRange = other.m_autoSwitchRangeLimitation == 0.0f || distance <= other.m_autoSwitchRangeLimitation;
        // Strict comparisons keep the current weapon when the two are equal. With the shield at 0
        // or below, a gain against either hull or armour is enough.
        const bool better = targetShieldNormalised > 0.0f
                                ? other.m_damageMultiplierShield > current.m_damageMultiplierShield
                                : other.m_damageMultiplierHull > current.m_damageMultiplierHull ||
                                      other.m_damageMultiplierArmour > current.m_damageMultiplierArmour;
        return inRange && better;
    }
    return false;
}

bool WeaponStationGunnery::IsStationReadyForExit() const { return std::fabs(m_aim.m_angleX) < 5.0f; }

// Reverses the yaw and pitch conversion in FixedStep: zero angles give station-local +z, and a
// positive pitch points down, hence the minus on y.
Vector3 WeaponStationGunnery::GetMuzzleForward() const {
    const float yaw = m_aim.m_angleX * kDegToRad;
    const float pitch = m_aim.m_angleY * kDegToRad;
    const Vector3 local(std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    return m_stationRotation * local;
}

float WeaponStationGunnery::GetEffectivenessMultiplier(const SkillsState& skills) const {
    float m = 1.0f;
    if (skills.m_boostRunning) m += m_boostBoost;
    if (skills.m_overdriveRunning) m += m_overdriveBoost;
    if (m_shipTurret && m_shipTurret->CurrentWeaponRequiresPower()) {
        // An energy weapon with no provider counts as unpowered. Since powered implies a provider,
        // the dereference below cannot meet null.
        const bool powered = m_powerProvider && m_powerProvider->IsPowered();
        m = powered ? m * m_powerProvider->GetSpeedMultiplier() : 0.0f;
    }
    return m;
}

void WeaponStationGunnery::SetBackupPower(bool on) {
    if (m_powerProvider) m_powerProvider->m_hasBackupPower = on;
}

float WeaponStationGunnery::Random01() const {
    if (m_random) return m_random();
    static thread_local std::mt19937 gen{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen);
}

void WeaponStationGunnery::OnOverdriveStart(float overdriveRunTime) {
    m_fireAfterTime = (0.1f + 1.4f * Random01()) * overdriveRunTime;
}

void WeaponStationGunnery::FixedStep(float dt, bool seated, float gunnerAim, const GunneryTarget* target,
                                     bool shipStealthed, const SkillsState& skills) {
    const bool energyWeapon = m_shipTurret && m_shipTurret->CurrentWeaponRequiresPower();
    const float aimMultiplier = m_shipTurret ? m_shipTurret->GetWeaponAimMultiplier() : 1.0f;
    m_aim.m_step.m_deltaTime = dt;
    // A hacked station still has its gunner in the seat, who turns the turret home at full speed.
    m_aim.m_step.m_seated = seated || m_gunnerInSeat;
    m_aim.m_step.m_focusRunning = skills.m_focusRunning;
    m_aim.m_step.m_weaponAimMultiplier = aimMultiplier;
    // Cleared up front because the empty-seat and no-target paths below do not set it.
    m_firing = false;

    if (!seated) {
        m_aim.m_aimSkill = 0.0f;
        m_aim.UpdateAim(0.0f, 0.0f);
    } else {
        m_aimPhaseT += dt;
        m_aim.m_aimSkill = gunnerAim;
        const float aim = GetAimSkill(Mathf::Clamp01(gunnerAim + m_aim.m_hiddenAccuracyBoost), skills.m_focusRunning);
        const float wobble = std::sin(0.3f * m_aimPhaseT);
        if (!target) {
            m_aim.UpdateAim(0.0f, 0.0f);
            m_reconsiderTargetTimer = 0.0f;
        } else {
            const Vector3 muzzle = m_stationPosition + m_stationRotation * m_muzzleOffset;
            const bool aimAhead = m_shipTurret && m_shipTurret->GetAimAheadFrame();
            const float speed = m_shipTurret ? m_shipTurret->GetWeaponVelocity() : 0.0f;
            Vector3 aimPoint = OstervaineCommon::AimingUtils::GetAimAheadTarget(
                muzzle, target->m_position + target->m_forward * 0.75f,
                target->m_predictVelocity - m_playerShipVelocity, speed, aimAhead);
            // Blends from the share at aim 0 to the share at aim 1. With the defaults, aim 0.6
            // gives 0.08 and focus gives 0, which the test below can never fall under.
            const float badShare =
                (m_badAimTimeMinSkill + (m_badAimTimeMaxSkill - m_badAimTimeMinSkill) * Mathf::Clamp01(aim)) *
                aimMultiplier;
            // The wobble, mapped to 0..1, is under the share around the trough of a sine with a
            // period of about 21 s. A sine lingers there, so a share of 0.08 lasts about 18% of
            // the cycle.
            if (wobble * 0.5f + 0.5f < badShare) {
                const float t = m_aimPhaseT;
                aimPoint =
                    aimPoint + Vector3(std::sin(t), std::cos(t), std::sin(0.25f * t) + std::cos(0.7f * t)) * 5.0f;
            }

            const Vector3 toAim = aimPoint - muzzle;
            // Yaw and pitch are measured from the station's own forward, so the world vector is
            // first turned back by the station's rotation. A target above gives a negative pitch:
            // local (0, 60, 200) comes to about -16.7 degrees.
            const Vector3 local = engine::Quaternion::Inverse(m_stationRotation) * toAim;
            const float yaw = std::atan2(local.x, local.z) * kRadToDeg;
            const float pitch = std::atan2(-local.y, std::sqrt(local.x * local.x + local.z * local.z)) * kRadToDeg;
            const float distance = toAim.Magnitude();
            if (m_shipTurret) m_shipTurret->m_targetDistance = distance;
            // Unusable angles must not reach UpdateAim, so the turret is left as it stands for
            // this step.
            if (std::isnan(yaw) || std::isnan(pitch)) {
                m_reconsiderTargetTimer = 0.0f;
            } else {
                float tx = yaw, ty = pitch;
                bool moved = false;
                if (m_aim.m_noFireZone && !m_aim.CheckNoFireZone()) {
                    m_aim.MoveToNearestAimable(yaw, pitch, tx, ty);
                    moved = true;
                }
                const bool outOfRange = m_aim.IsAngleOutOfRange(tx, ty);
                m_aim.UpdateAim(tx, ty);
                // Counts unbroken time spent on an aim the turret cannot take up; a single
                // reachable step sets it back to zero.
                m_reconsiderTargetTimer = (moved || outOfRange) ? m_reconsiderTargetTimer + dt : 0.0f;
            }

            // The decision uses where the muzzle points after this step's turn.
            const float dot = distance > 1e-5f ? Vector3::Dot(GetMuzzleForward(), toAim * (1.0f / distance)) : 0.0f;
            bool fire = IsInFiringCone(distance, dot);
            // Asked again because UpdateAim may have turned the turret since the check above.
            if (m_aim.m_noFireZone && !m_aim.CheckNoFireZone()) fire = false;
            if (shipStealthed) fire = false;
            if (fire) {
                const Vector3 forward = GetMuzzleForward();
                // Starting ahead of the muzzle ignores whatever lies right next to it. With the
                // defaults the ray covers 5 to 65 units out.
                const Vector3 rayStart = muzzle + forward * m_friendlyFireBlockRaycastDistanceStart;
                const bool blocked =
                    m_effects && m_effects->IsFriendlyFireBlocked(rayStart, forward, m_friendlyFireBlockRaycastDistance,
                                                                  m_friendlyFireLayer);
                fire = !blocked;
            }
            m_firing = fire;
        }
    }

    // Must run before the hidden boost is cleared below, as the combined skill includes it. A
    // combined skill of 1 gives 2, and 2.2 under focus.
    float m = 1.0f + m_aim.GetCombinedAimSkill();
    if (skills.m_boostRunning) m += skills.m_boostLevelTwo ? m_boostBoostTwo : m_boostBoost;
    if (skills.m_overdriveRunning) m += m_overdriveBoost;
    m_damageMultiplier = skills.m_focusRunning ? m * 1.1f : m;
    if (m_shipTurret) {
        m_shipTurret->m_focusSpeedMultiplier = 1.0f;
        m_shipTurret->m_damageMultiplier = m_damageMultiplier;
        m_shipTurret->SetIsFiring(m_firing, seated ? m_gunner : nullptr);
        // Effectiveness of 1 or less shows as 0 and 1.8 or more as 1; 1.25 gives 0.3125.
        m_shipTurret->m_powerScale = Mathf::Clamp01((GetEffectivenessMultiplier(skills) - 1.0f) / 0.8f);
    }

    m_aim.m_hiddenAccuracyBoost = 0.0f;

    if (skills.m_overdriveRunning && !energyWeapon) DoFireSparksChance(dt, skills.m_overdriveRunTime);
    if (m_effects) m_effects->SetRadiationDamageEnabled(skills.m_overdriveRunning && energyWeapon);
}

void WeaponStationGunnery::DoFireSparksChance(float dt, float overdriveRunTime) {
    // A negative timer means no fire has been armed, which is also its initial state.
    if (m_fireAfterTime < 0.0f) return;
    m_fireAfterTime -= dt;
    // Gives 8 to 11 particles. The factor stays just below 4 so that a draw of exactly 1 yields 11
    // and not 12.
    const auto sparks = [this] { return 8 + static_cast<int>(Random01() * 3.999f); };
    if (m_fireAfterTime < 0.0f) {
        if (m_effects) {
            m_effects->SpawnFire(m_fireSpawnPosition, 0);
            m_effects->PlaySpark(sparks());
        }
        m_fireAfterTime = (0.5f + Random01()) * overdriveRunTime;
        // Holds the small sparks back for 5 to 6 seconds after a fire; otherwise they come 0.5 to
        // 1.25 seconds apart.
        m_sparkingCounter = 5.0f + Random01();
        return;
    }
    m_sparkingCounter -= dt;
    if (m_sparkingCounter < 0.0f) {
        m_sparkingCounter = 0.5f + 0.75f * Random01();
        if (m_effects) m_effects->PlaySpark(sparks());
    }
}
