/*
 * Finds the point at which to aim so that a projectile meets a moving target, and supplies the
 * sways that spoil that aim. Both GetAimAheadTarget overloads first sort out the cases that need
 * no solving, then take two candidate times from GetInterceptRoots, choose one and let Meet turn
 * it into a point. NaN stands for a missing time all along this path, and Meet answers it with the
 * target's own position. No state is kept between calls.
 */
#include "game/frame/util/AimingUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"

namespace OstervaineCommon {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Below this |a| (speeds squared) the quadratic is treated as linear.
constexpr float kEqualSpeedEpsilon = 1e-4f;

engine::Vector3 Meet(const engine::Vector3& target, const engine::Vector3& velocity, float t) {
    // Any time that is not a finite number (no real root, a degenerate equation) aims at the target.
    if (!std::isfinite(t)) return target;
    return target + velocity * t;
}
}  // namespace

// A single turn is enough for inputs from -540 to 540, which covers the difference of two wrapped
// angles; 350 becomes -10. Both 180 and -180 stay as they are.
float AimingUtils::GetWrappedAngle(float inAng) {
    if (inAng > 180.0f) return inAng - 360.0f;
    if (inAng < -180.0f) return inAng + 360.0f;
    return inAng;
}

engine::Vector3 AimingUtils::GetWrapped(const engine::Vector3& angles) {
    return {GetWrappedAngle(angles.x), GetWrappedAngle(angles.y), GetWrappedAngle(angles.z)};
}

AimingUtils::InterceptRoots AimingUtils::GetInterceptRoots(const engine::Vector3& muzzle, const engine::Vector3& target,
                                                           const engine::Vector3& targetVelocity, float bulletSpeed) {
    // Points from the target to the muzzle, so the cosine below, and with it b, is positive when
    // the target closes in.
    const engine::Vector3 toMuzzle = muzzle - target;
    const float d = toMuzzle.Magnitude();
    const float speed = targetVelocity.Magnitude();
    // A target almost at rest gets a zero direction instead of a division by about zero; the
    // cosine and b then become 0.
    const engine::Vector3 vn = speed > 0.00001f ? targetVelocity / speed : engine::Vector3();
    const float cosine = d > 0.0f ? engine::Vector3::Dot(toMuzzle / d, vn) : 0.0f;
    // The law of cosines gives a t^2 + b t - d^2 = 0. With d = 100, a target closing in at 10 and
    // a projectile at 40, a is 1500 and b is 2000, so the roots are 2 and about -3.33. After 2 s
    // the target has come from 100 to 80.
    const float a = bulletSpeed * bulletSpeed - speed * speed;
    const float b = 2.0f * d * speed * cosine;
    if (std::abs(a) < kEqualSpeedEpsilon) {
        // a t^2 + b t - d^2 = 0 with a = 0: t = d^2 / b, ahead only when the target closes in.
        const float t = b != 0.0f ? d * d / b : kNaN;
        // The comparison is false for NaN too, so a zero b and a receding target both end without
        // a root.
        return {t > 0.0f ? t : kNaN, kNaN};
    }
    // A negative value under the root yields NaN for both times. A target crossing at 50 against a
    // projectile at 10 has a = -2400 and b = 0, so it is never met.
    const float r = std::sqrt(b * b + 4.0f * a * d * d);
    return {(r - b) / (2.0f * a), (-b - r) / (2.0f * a)};
}

engine::Vector3 AimingUtils::GetAimAheadTarget(const engine::Vector3& muzzle, const engine::Vector3& target,
                                               const engine::Vector3& targetVelocity, float bulletSpeed,
                                               bool aimAheadFrame) {
    // Has to precede the check for zero speed below, which would answer the target's present
    // position.
    if (bulletSpeed == 0.0f && aimAheadFrame)
        return target + targetVelocity * static_cast<float>(engine::Time::FixedDeltaTime());
    const float dSquared = (muzzle - target).SqrMagnitude();
    if (dSquared == 0.0f || bulletSpeed == 0.0f || dSquared > 3500.0f * 3500.0f) return target;
    const InterceptRoots roots = GetInterceptRoots(muzzle, target, targetVelocity, bulletSpeed);
    // Both times can lie ahead when the target is the faster one, and then the earlier meeting
    // counts. For roots of opposite sign the larger is the one ahead: 2 and -3.33 give 2.
    const float t = roots.t1 > 0.0f && roots.t2 > 0.0f ? std::min(roots.t1, roots.t2) : std::max(roots.t1, roots.t2);
    // std::max with one NaN answers whichever comes first; keep the finite root when there is one.
    const float chosen = std::isnan(roots.t2) ? roots.t1 : std::isnan(roots.t1) ? roots.t2 : t;
    return Meet(target, targetVelocity, chosen);
}

engine::Vector3 AimingUtils::GetAimAheadTarget(const engine::Vector3& muzzle, const engine::Vector3& target,
                                               const engine::Vector3& targetVelocity, float bulletSpeed,
                                               float inaccuracyFactor, bool isGroundBasedOrFriendly) {
    const float d = (muzzle - target).Magnitude();
    // Ground-based or friendly shooters have no distance limit here, whereas the other overload
    // stops at 3500 for everyone.
    if (bulletSpeed == 0.0f || d == 0.0f || (d > 2000.0f && !isGroundBasedOrFriendly)) return target;
    const InterceptRoots roots = GetInterceptRoots(muzzle, target, targetVelocity, bulletSpeed);
    const float t = roots.t1 >= 0.0f && roots.t2 >= 0.0f ? std::min(roots.t1, roots.t2) : std::max(roots.t1, roots.t2);
    const float chosen = std::isnan(roots.t2) ? roots.t1 : std::isnan(roots.t1) ? roots.t2 : t;
    // The error shifts the time, so the aim slides along the target's path: 0.5 against a target
    // moving at 20 is off by 10 units, and a target at rest is unaffected. NaN plus the factor is
    // still NaN, so Meet's fallback holds.
    return Meet(target, targetVelocity, chosen + inaccuracyFactor);
}

// The phase counts whole turns, with the peak at 0.25; the result swings between fixedFactor -
// factor and fixedFactor + factor.
float AimingUtils::GetInaccuracyFactor(float factor, float phase, float fixedFactor) {
    return std::sin(2.0f * kPi * phase) * factor + fixedFactor;
}

float AimingUtils::GetInaccuracyFighter(float nightFactor, bool corkscrew, bool isLitUp, float phase) {
    // Light removes only the sway; the constant 3 of a corkscrew remains.
    return (corkscrew ? 3.0f : 0.0f) + std::sin(2.0f * kPi * phase) * (isLitUp ? 0.0f : 2.0f * nightFactor + 1.0f);
}

float AimingUtils::GetInaccuracyAATurret(float nightFactor, bool corkscrew, bool isLitUp, float lockTime, float phase) {
    // The sway shrinks from 7 at lock time 0 to 2 from 20 onwards, being 4.5 at 10. A negative
    // lock time counts like 0, and nightFactor adds twice its value.
    float a = 2.0f * nightFactor + (lockTime < 0.0f ? 7.0f : (1.0f - std::min(lockTime / 20.0f, 1.0f)) * 5.0f + 2.0f);
    if (isLitUp) {
        a *= 0.25f;
        // Strictly below: an amplitude of 2 is quartered to 0.5 and stays, while 1 becomes 0.25
        // and is dropped.
        if (a < 0.5f) a = 0.0f;
    }
    return (corkscrew ? 3.0f : 0.0f) + std::sin(2.0f * kPi * phase) * a;
}

void AimingUtils::Do60FPS(const std::function<void(float)>& func, float totalDeltaTime) {
    // Calling an empty std::function would throw, so it is turned away here.
    if (totalDeltaTime < 0.0f || !func) return;
    constexpr float kStep = 1.0f / 60.0f;
    float t = 0.0f;
    do {
        const float step = std::min(totalDeltaTime - t, kStep);
        // The loop condition lets t equal the total, and this keeps func from being called with a
        // step of 0, also for a total of 0.
        if (step <= 0.0f) break;
        func(step);
        // Advances by a full step even after a shorter last one, which takes t past the total and
        // ends the loop.
        t += kStep;
    } while (t <= totalDeltaTime);
}

}  // namespace OstervaineCommon
