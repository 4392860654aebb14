#include "game/ship/stations/TurretAim.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kDt = 1.0f / 50.0f;

TurretAim MakeTurret(bool seated, float skill = 0.5f, bool focus = false) {
    TurretAim t;
    t.m_step.m_deltaTime = kDt;
    t.m_step.m_seated = seated;
    t.m_step.m_focusRunning = focus;
    t.m_aimSkill = skill;
    return t;
}

TEST(TurretAim, EmptyTurretAtRestStaysAtRestWithoutWobble) {
    TurretAim t = MakeTurret(false);
    for (int i = 0; i < 200; ++i) t.UpdateAim(0.0f, 0.0f);
    EXPECT_EQ(t.m_angleX, 0.0f);
    EXPECT_EQ(t.m_angleY, 0.0f);
    EXPECT_EQ(t.m_aimNoiseT, 0.0f);
}

TEST(TurretAim, OutOfRangeTargetIsClampedAndTurnsAtTheSlowRate) {
    // Target yaw 150 lies beyond the 90 degree limit: aimed at 90, at the empty-turret rate.
    TurretAim out = MakeTurret(true, 1.0f);
    out.UpdateAim(150.0f, 0.0f);
    const float dX = 90.0f;
    float k = (dX - 35.0f) / 145.0f;
    k = k + 0.3f * (1.0f - k);
    const float slow = kDt * k + dX * std::fmin(1.0f, 16.0f * kDt * k);
    EXPECT_NEAR(out.m_angleX, slow, 1e-4f);
    EXPECT_EQ(out.m_angleY, 0.0f);  // no difference on pitch, and no wobble from it

    // Held long enough it settles on the limit and never passes it.
    for (int i = 0; i < 2000; ++i) out.UpdateAim(150.0f, -80.0f);
    EXPECT_NEAR(out.m_angleX, 90.0f, 0.5f);
    EXPECT_GE(out.m_angleY, -30.0f);
    EXPECT_LE(out.m_angleX, 90.0f);
    EXPECT_TRUE(out.IsAngleOutOfRange(150.0f, 0.0f));
    EXPECT_TRUE(out.IsAngleOutOfRange(0.0f, -31.0f));
    EXPECT_FALSE(out.IsAngleOutOfRange(-420.0f + 360.0f, 0.0f));
}

TEST(TurretAim, FocusSnapsExactlyOntoTargetsWithinLimits) {
    TurretAim t = MakeTurret(true, 0.0f, true);
    const float targets[][2] = {{40.0f, 10.0f}, {-75.0f, -20.0f}, {5.0f, 29.0f}};
    for (const auto& target : targets) {
        t.UpdateAim(target[0], target[1]);
        EXPECT_EQ(t.m_angleX, target[0]);
        EXPECT_EQ(t.m_angleY, target[1]);
    }
    // Out of range there is no snap: the slow clamped turn instead.
    t.UpdateAim(170.0f, 0.0f);
    EXPECT_LT(t.m_angleX, 90.0f);
}

TEST(TurretAim, PoorAimWobblesFromTheNoiseAndGoodAimDoesNot) {
    TurretAim poor = MakeTurret(true, 0.0f);
    TurretAim perfect = MakeTurret(true, 1.0f);
    poor.m_maxRotationX = perfect.m_maxRotationX = 180.0f;
    // A large correction raises the wobble strength for poor aim only.
    poor.UpdateAim(60.0f, 20.0f);
    perfect.UpdateAim(60.0f, 20.0f);
    EXPECT_GT(poor.m_aimNoise, 0.9f);
    EXPECT_EQ(perfect.m_aimNoise, 0.0f);
    EXPECT_FLOAT_EQ(poor.m_aimNoiseT, kDt);

    // Resting on a fixed target, a perfect gunner converges and stays; a poor one keeps deviating
    // only while corrections are large, the decayed strength dropping to nothing below 0.1.
    for (int i = 0; i < 1500; ++i) {
        poor.UpdateAim(30.0f, 5.0f);
        perfect.UpdateAim(30.0f, 5.0f);
    }
    EXPECT_NEAR(perfect.m_angleX, 30.0f, 1e-3f);
    EXPECT_NEAR(perfect.m_angleY, 5.0f, 1e-3f);
    EXPECT_NEAR(poor.m_angleX, 30.0f, 0.5f);
}

// The wobble is the only difference between a poor gunner on a shaky weapon and the same gunner on
// a weapon that cancels it: each step of a long correction, on both axes.
TEST(TurretAim, TheWobbleMovesBothAxesWheneverItHasStrength) {
    TurretAim shaky = MakeTurret(true, 0.0f);
    TurretAim steady = MakeTurret(true, 0.0f);
    shaky.m_maxRotationX = steady.m_maxRotationX = 180.0f;
    steady.m_step.m_weaponAimMultiplier = 0.0f;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        shaky.UpdateAim(150.0f, 40.0f);
        steady.UpdateAim(150.0f, 40.0f);
        ASSERT_GT(shaky.m_aimNoise, 0.0f);
        EXPECT_NE(shaky.m_angleX, steady.m_angleX);
        EXPECT_NE(shaky.m_angleY, steady.m_angleY);
        steady.m_angleX = shaky.m_angleX;
        steady.m_angleY = shaky.m_angleY;
    }
}

TEST(TurretAim, NoFireZoneCountsEdgesInsideAndWrapsAround) {
    TurretAim t;
    t.m_noFireZone = true;
    t.m_noFireMinX = -20.0f;
    t.m_noFireMaxX = 20.0f;
    t.m_noFireMinY = -10.0f;
    t.m_noFireMaxY = 10.0f;
    struct Case {
        float x, y;
        bool allowed;
    };
    const Case cases[] = {{0, 0, false}, {20, 10, false}, {-20, -10, false}, {21, 0, true}, {0, 11, true}};
    for (const Case& c : cases) {
        t.m_angleX = c.x;
        t.m_angleY = c.y;
        EXPECT_EQ(t.CheckNoFireZone(), c.allowed) << c.x << "," << c.y;
    }
    // Max below min covers the far side.
    t.m_noFireMinX = 160.0f;
    t.m_noFireMaxX = -160.0f;
    t.m_angleY = 0.0f;
    t.m_angleX = 170.0f;
    EXPECT_FALSE(t.CheckNoFireZone());
    t.m_angleX = -170.0f;
    EXPECT_FALSE(t.CheckNoFireZone());
    t.m_angleX = 0.0f;
    EXPECT_TRUE(t.CheckNoFireZone());
}

TEST(TurretAim, MoveToNearestAimableLeavesTheZoneByTheCloserEdge) {
    TurretAim t;
    t.m_noFireMinX = -20.0f;
    t.m_noFireMaxX = 20.0f;
    t.m_noFireMinY = -10.0f;
    t.m_noFireMaxY = 10.0f;
    float x = 0, y = 0;
    t.MoveToNearestAimable(15.0f, 0.0f, x, y);  // yaw edge 5 away, pitch edge 10 away
    EXPECT_FLOAT_EQ(x, 22.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    t.MoveToNearestAimable(0.0f, -8.0f, x, y);  // pitch edge 2 away
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, -12.0f);
}

}  // namespace
