/*
 * Checks the pull's state machine by calling Step directly with chosen flags, so no stations,
 * reactor or crew have to be built. The fixture picks round numbers that let speeds and times be
 * worked out by hand, and each test walks the hole through grace, pull and release or loss by
 * counting steps.
 */
#include "game/missions/hazards/BlackHoleGravitation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace {

using State = BlackHoleGravitation::CurrentPlayerPullState;
// Thirty steps make one second.
constexpr float kStep = 1.0f / 30.0f;

class BlackHoleGravitationTest : public ::testing::Test {
protected:
    BlackHoleGravitationTest() {
        runtime.CreateScene("InGameMission");
        engine::GameObject* object = runtime.CreateGameObject("BlackHole");
        object->GetTransform().SetPosition({0, 0, 1000});
        hole = object->AddComponent<BlackHoleGravitation>();
        // Two seconds are 60 steps. Rounding decides whether the 60th or the 61st step ends the
        // grace, so the tests run 61.
        hole->m_initialNormalCountdown = 2.0f;
        hole->m_maxSpeedIncreaseEnginePower = 10.0f;
        // Adds 0.2 to the speed per step, so the limit of 10 is reached after about 50 steps of
        // pull.
        hole->m_shipAccelerationRate = 6.0f;
        hole->m_spinRate = 30.0f;
        ship = &runtime.CreateGameObject("Ship")->GetTransform();
    }
    void Steps(int count, bool pilotMissing, bool noPower) {
        for (int i = 0; i < count; ++i) hole->Step(kStep, pilotMissing, noPower, ship);
    }

    engine::Runtime runtime;
    BlackHoleGravitation* hole = nullptr;
    engine::Transform* ship = nullptr;
};

TEST_F(BlackHoleGravitationTest, GraceOnlyTurnsTheShipThenThePullGrowsUntilItIsTooLate) {
    // Nobody at the helm: the grace countdown runs, the ship turns but stays where it is.
    Steps(30, true, false);
    EXPECT_TRUE(hole->IsGravitating());
    EXPECT_EQ(hole->GetPullState(), State::DelayStart);
    EXPECT_FLOAT_EQ(hole->GetPullSpeed(), 0.0f);
    EXPECT_EQ(ship->GetPosition(), engine::Vector3(0, 0, 0));
    // One second at 30 degrees per second gives about 30; the bound leaves room for rounding.
    EXPECT_GT(engine::Quaternion::Angle(ship->GetRotation(), engine::Quaternion::Identity), 25.0f);
    EXPECT_TRUE(hole->m_blackHoleAlert->m_useTimer);
    EXPECT_NEAR(hole->m_blackHoleAlert->m_timer, 1.0f, 0.05f);
    EXPECT_NEAR(hole->m_blackHoleAlert->m_progress, 0.5f, 0.03f);

    // Past the grace: pulled along the hole's direction from the origin, ever faster.
    Steps(31, true, false);
    // The grace has just run out, and the speed is 0 or at most one step's worth.
    EXPECT_EQ(hole->GetPullState(), State::Pulling);
    Steps(30, false, true);
    // Thirty steps of 0.2 give 6; the tolerance covers one extra step, in case the grace ended on
    // the 60th. Changing the cause from empty seat to lost power does not interrupt the pull.
    EXPECT_NEAR(hole->GetPullSpeed(), 6.0f, 0.25f);
    // The growing speeds add up to about 3.1 units over that second.
    EXPECT_GT(ship->GetPosition().z, 2.0f);
    EXPECT_NEAR(ship->GetPosition().x, 0.0f, 1e-4f);
    EXPECT_FALSE(hole->m_blackHoleAlert->m_useTimer);
    EXPECT_NEAR(hole->m_blackHoleAlert->m_progress, 1.0f - hole->GetPullSpeed() / 10.0f, 1e-4f);

    // Beyond the limit it is too late, and the pull races on fifty times as fast.
    Steps(25, false, true);
    // An assertion that stops the test, since the speed difference measured next means nothing in
    // another state.
    ASSERT_EQ(hole->GetPullState(), State::TooLate);
    const float before = hole->GetPullSpeed();
    Steps(1, false, true);
    // One step now adds 10 instead of 0.2.
    EXPECT_NEAR(hole->GetPullSpeed() - before, 6.0f * 50.0f * kStep, 1e-3f);
    EXPECT_FLOAT_EQ(hole->m_blackHoleAlert->m_progress, 0.0f);
}

TEST_F(BlackHoleGravitationTest, APilotWithPowerLetsThePullDieAwayAndTheGraceStartsOver) {
    Steps(61, true, true);
    ASSERT_EQ(hole->GetPullState(), State::Pulling);
    // Must lie above the release speed of 5, or the next step with pilot and power would free the
    // ship at once, and below the limit of 10.
    hole->SetPullSpeed(8.0f);
    // Each step takes step length x 0.5 of the speed away.
    float expected = 8.0f;
    for (int i = 0; i < 5; ++i) {
        Steps(1, false, false);
        // One sixtieth per step: 8 becomes about 7.87, and after five steps about 7.36, still
        // above the release speed.
        expected -= expected * kStep * 0.5f;
        EXPECT_NEAR(hole->GetPullSpeed(), expected, 1e-4f);
        EXPECT_EQ(hole->GetPullState(), State::Pulling);
    }
    EXPECT_FALSE(hole->IsGravitating());
    EXPECT_FALSE(hole->m_blackHoleAlert->m_useTimer);
    EXPECT_FALSE(hole->m_blackHoleAlert->m_useProgress);
    // Down to 5 or less: free again, the countdown at its start.
    int steps = 0;
    while (hole->GetPullState() != State::DelayStart && steps++ < 30 * 60) Steps(1, false, false);
    // The loop gives up after 1800 steps, so a pull that never ends fails here instead of hanging
    // the test.
    EXPECT_EQ(hole->GetPullState(), State::DelayStart);
    EXPECT_FLOAT_EQ(hole->GetPullSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(hole->GetGraceTimer(), 0.0f);
    Steps(1, true, false);
    EXPECT_EQ(hole->GetPullState(), State::DelayStart) << "the whole grace again";
}

TEST_F(BlackHoleGravitationTest, AHoleAtTheOriginHasNoDirection) {
    // Tiny but not zero: the direction must come out as zero for a length too small to normalise.
    hole->GetTransform().SetPosition({0, 0, 0.000001f});
    EXPECT_EQ(hole->GetPullDirection(), engine::Vector3(0, 0, 0));
    Steps(90, true, false);
    // Ninety steps reach well past the grace, so the speed has grown, but a zero direction turns
    // it into no movement.
    EXPECT_EQ(ship->GetPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
