// Shared aiming arithmetic of turrets, weapon stations, ships and crew: angle wrapping, the
// aim-ahead point where a projectile meets a target moving at constant velocity, inaccuracy
// factors, and a fixed 1/60 s sub-stepping of a frame's time.
//
// Aim-ahead solves |T + V t - M| = s t for the meeting time t. When the target is as fast as the
// projectile the quadratic degenerates to a linear equation; its root is used when it lies ahead,
// otherwise (and whenever no finite time exists) the answer is the target's own position, so the
// point answered is always finite.
#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace OstervaineCommon {

class AimingUtils {
public:
    // One step towards (-180, 180]: above 180 less 360, below -180 plus 360 (600 gives 240).
    static float GetWrappedAngle(float inAng);
    static engine::Vector3 GetWrapped(const engine::Vector3& angles);

    // With aimAheadFrame and a bullet speed of 0: the target one fixed step ahead.
    static engine::Vector3 GetAimAheadTarget(const engine::Vector3& muzzle, const engine::Vector3& target,
                                             const engine::Vector3& targetVelocity, float bulletSpeed,
                                             bool aimAheadFrame);
    // inaccuracyFactor is added to the meeting time; targets beyond 2000 units are aimed at
    // directly unless the shooter is ground-based or friendly.
    static engine::Vector3 GetAimAheadTarget(const engine::Vector3& muzzle, const engine::Vector3& target,
                                             const engine::Vector3& targetVelocity, float bulletSpeed,
                                             float inaccuracyFactor, bool isGroundBasedOrFriendly);

    static float GetInaccuracyFactor(float factor, float phase, float fixedFactor);
    static float GetInaccuracyFighter(float nightFactor, bool corkscrew, bool isLitUp, float phase);
    static float GetInaccuracyAATurret(float nightFactor, bool corkscrew, bool isLitUp, float lockTime, float phase);

    // Calls func with steps of at most 1/60 s that add up to totalDeltaTime (nothing below 0).
    static void Do60FPS(const std::function<void(float)>& func, float totalDeltaTime);

    struct InterceptRoots {
        float t1, t2;
    };
    // The two meeting times of the intercept equation; NaN when there is no real root. With equal
    // speeds the linear root is in t1 and t2 is NaN.
    static InterceptRoots GetInterceptRoots(const engine::Vector3& muzzle, const engine::Vector3& target,
                                            const engine::Vector3& targetVelocity, float bulletSpeed);
};

}  // namespace OstervaineCommon
