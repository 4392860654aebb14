#include "game/frame/util/AimingUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

using engine::Vector3;
using OstervaineCommon::AimingUtils;

TEST(AimingUtilsTest, AnglesWrapByOneStep) {
    const std::vector<std::pair<float, float>> cases{{-190, 170}, {180, 180}, {-180, -180},
                                                     {181, -179}, {600, 240}, {0, 0}};
    for (const auto& [in, out] : cases) EXPECT_FLOAT_EQ(AimingUtils::GetWrappedAngle(in), out) << in;
    EXPECT_EQ(AimingUtils::GetWrapped({350, -200, 90}), Vector3(-10, 160, 90));
}

TEST(AimingUtilsTest, SixtyFramesSubSteppingAddsUpToTheTotal) {
    std::vector<float> steps;
    AimingUtils::Do60FPS([&](float s) { steps.push_back(s); }, 0.04f);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_FLOAT_EQ(steps[0], 1.0f / 60);
    EXPECT_FLOAT_EQ(steps[1], 1.0f / 60);
    EXPECT_NEAR(steps[2], 0.04f - 2.0f / 60, 1e-6);
    steps.clear();
    AimingUtils::Do60FPS([&](float s) { steps.push_back(s); }, -1.0f);
    AimingUtils::Do60FPS([&](float s) { steps.push_back(s); }, 0.0f);
    EXPECT_TRUE(steps.empty());
}

TEST(AimingUtilsTest, InaccuracyFactors) {
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyFactor(2, 0.25f, 1), 3);
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyFighter(1, true, false, 0.25f), 3 + 3);
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyFighter(1, false, true, 0.25f), 0);
    // Locked for 10 s: a = 2 + 0.5 * 5 + 2; lit up it is a quarter; below 0.5 it is dropped.
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyAATurret(1, false, false, 10, 0.25f), 6.5f);
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyAATurret(1, false, true, 10, 0.25f), 6.5f * 0.25f);
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyAATurret(0, true, true, 30, 0.25f), 3.0f + 0.5f);
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyAATurret(-0.5f, true, true, 30, 0.25f), 3.0f);
    EXPECT_FLOAT_EQ(AimingUtils::GetInaccuracyAATurret(0, false, false, -1, 0.25f), 7.0f);
}

// The meeting point must be where a projectile from the muzzle at `speed` arrives at time t.
void ExpectIntercept(const Vector3& muzzle, const Vector3& target, const Vector3& velocity, float speed,
                     const Vector3& aim) {
    const float t = (aim - target).Magnitude() / velocity.Magnitude();
    EXPECT_NEAR((aim - muzzle).Magnitude(), speed * t, 1e-2f);
}

TEST(AimingUtilsTest, AimAheadMeetsMovingTargets) {
    engine::Runtime runtime;
    const Vector3 muzzle(0, 0, 0);
    // Stationary: the target itself.
    EXPECT_EQ(AimingUtils::GetAimAheadTarget(muzzle, {100, 0, 0}, {}, 50, false), Vector3(100, 0, 0));
    // Coming straight at the muzzle: a point between; going away: beyond the target.
    const Vector3 towards = AimingUtils::GetAimAheadTarget(muzzle, {100, 0, 0}, {-10, 0, 0}, 40, false);
    EXPECT_NEAR(towards.x, 80, 1e-3);
    const Vector3 away = AimingUtils::GetAimAheadTarget(muzzle, {100, 0, 0}, {10, 0, 0}, 40, false);
    EXPECT_NEAR(away.x, 100 + 10 * (100.0f / 30), 1e-3);
    // Crossing.
    const Vector3 crossing = AimingUtils::GetAimAheadTarget(muzzle, {100, 0, 0}, {0, 20, 0}, 60, 0.0f, false);
    ExpectIntercept(muzzle, {100, 0, 0}, {0, 20, 0}, 60, crossing);
    // Too far, no speed, or one fixed step ahead.
    EXPECT_EQ(AimingUtils::GetAimAheadTarget(muzzle, {4000, 0, 0}, {0, 5, 0}, 50, false), Vector3(4000, 0, 0));
    EXPECT_EQ(AimingUtils::GetAimAheadTarget(muzzle, {2500, 0, 0}, {0, 5, 0}, 50, 0.0f, false), Vector3(2500, 0, 0));
    engine::Time::SetFixedDeltaTime(0.1);
    EXPECT_EQ(AimingUtils::GetAimAheadTarget(muzzle, {100, 0, 0}, {0, 5, 0}, 0, true), Vector3(100, 0.5f, 0));
}

TEST(AimingUtilsTest, AimAheadWithEqualSpeedsAnswersAFinitePoint) {
    const Vector3 muzzle(0, 0, 0), target(100, 0, 0);
    for (bool second : {false, true}) {
        // Closing in head-on at the projectile's speed: they meet half way.
        const Vector3 head = second ? AimingUtils::GetAimAheadTarget(muzzle, target, {-30, 0, 0}, 30, 0.0f, false)
                                    : AimingUtils::GetAimAheadTarget(muzzle, target, {-30, 0, 0}, 30, false);
        EXPECT_NEAR(head.x, 50, 1e-3) << second;
        // Crossing at the projectile's speed still closes in: a real meeting point.
        const Vector3 crossing =
            second ? AimingUtils::GetAimAheadTarget(muzzle, target, {-20, 20, 0}, std::sqrt(800.0f), 0.0f, false)
                   : AimingUtils::GetAimAheadTarget(muzzle, target, {-20, 20, 0}, std::sqrt(800.0f), false);
        ExpectIntercept(muzzle, target, {-20, 20, 0}, std::sqrt(800.0f), crossing);
        // Running away as fast as the projectile: never caught, so aim at the target.
        const Vector3 away = second ? AimingUtils::GetAimAheadTarget(muzzle, target, {30, 0, 0}, 30, 0.0f, false)
                                    : AimingUtils::GetAimAheadTarget(muzzle, target, {30, 0, 0}, 30, false);
        EXPECT_EQ(away, target) << second;
        for (float c : {head.x, head.y, crossing.x, crossing.y, away.x}) EXPECT_TRUE(std::isfinite(c));
    }
}

TEST(AimingUtilsTest, ATargetFasterThanTheProjectileThatCannotBeCaughtIsAimedAtDirectly) {
    const Vector3 aim = AimingUtils::GetAimAheadTarget({0, 0, 0}, {100, 0, 0}, {0, 50, 0}, 10, false);
    EXPECT_EQ(aim, Vector3(100, 0, 0));
}

}  // namespace
