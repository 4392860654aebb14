// The sector idles the ship flies when nothing is queued.
#include "game/flight/navigation/NavigationInstructionSectorIdle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "game/flight/testing/FakeFlightServices.h"
#include "game/flight/testing/FlightTestWorld.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

using engine::Vector3;
using flight_test::FlightWorld;

// The members are built in order, world then services, and the pilot is seated in the constructor
// body, when both already exist. Services is destroyed first.
class SectorIdleTest : public ::testing::Test {
protected:
    SectorIdleTest() { world.SeatPilot(); }
    Vector3 Forward() const { return world.Ship().GetRotation() * Vector3::Forward; }
    // The cast gives null when the current instruction is of another kind or there is none, so
    // tests assert the result before they read through it.
    NavigationInstructionSectorIdle* Idle() const {
        return dynamic_cast<NavigationInstructionSectorIdle*>(world.navigationRunner->GetCurrentInstruction());
    }

    FlightWorld world;
    flight_test::FakeFlightServices services;
};

TEST_F(SectorIdleTest, StandardIdleFliesStraightInRangeAndTurnsBackBeyondIt) {
    services.m_centres = {{{0, 0, 0}, 300.0f}};
    world.Step(30 * 2);
    ASSERT_NE(Idle(), nullptr);
    EXPECT_GT(Vector3::Dot(Forward(), Vector3::Forward), 0.99f) << "inside the range it keeps its heading";
    EXPECT_FALSE(Idle()->IsRecentring());

    // Only distances from the first step past 300 onward are collected. Without the flag, the
    // small distances on the way out would meet the bound of 150 with no turning back at all.
    float nearestAfterLeaving = 1e9f;
    bool left = false;
    for (int step = 0; step < 30 * 40; ++step) {
        world.Step();
        const float d = world.Position().Magnitude();
        if (d > 300.0f) left = true;
        if (left) nearestAfterLeaving = std::min(nearestAfterLeaving, d);
    }
    // Had the ship never left, the minimum would still be 1e9 and the next check would fail for a
    // misleading reason.
    ASSERT_TRUE(left);
    EXPECT_LT(nearestAfterLeaving, 150.0f) << "it came back through the centre";
}

TEST_F(SectorIdleTest, AnIdleModeChangeSwitchesTheRunningFlightWithoutRequeueing) {
    world.Step();
    // The address is kept so the later comparison can tell the same running idle from a new one
    // queued in the new mode.
    NavigationInstructionSectorIdle* idle = Idle();
    ASSERT_NE(idle, nullptr);
    world.navigation->SetIdleMode(ShipIdleMode::Defensive);
    world.Step();
    EXPECT_EQ(Idle(), idle);
    EXPECT_EQ(idle->GetIdleMode(), ShipIdleMode::Defensive);
}

// Which shield is the healthiest, and whether the heading the ship reaches suits it (t: the unit
// direction from the ship to the cluster).
struct ShieldCase {
    const char* name;
    // Otherwise an index from 0 to 3, in the order the test appends the shields to the ship.
    int healthiest;  // -1: every shield is down
    std::function<bool(const Vector3& forward, const Vector3& t)> faces;
};

class DefensiveIdleTest : public ::testing::TestWithParam<ShieldCase> {};

TEST_P(DefensiveIdleTest, TurnsTheHealthiestShieldTowardTheCluster) {
    FlightWorld world;
    flight_test::FakeFlightServices services;
    world.SeatPilot();
    services.m_centres = {{{0, 0, 0}, 2000.0f}};
    const Vector3 cluster{300, 0, 0};
    services.m_clusters = {{cluster, 3}};
    // At most one shield is filled. With -1 no index matches, so all four are emptied.
    for (int i = 0; i < 4; ++i) {
        auto* shield = world.runtime.CreateGameObject("Shield")->AddComponent<ShipShieldDamageable>();
        if (i == GetParam().healthiest) {
            shield->ReplenishMax();
        } else {
            shield->SetEmpty();
        }
        world.ship->m_allShields.emplace_back(shield);
    }
    // Half turned toward the cluster: no heading asked for is met at the start.
    world.Ship().SetRotation(engine::Quaternion::LookRotation(Vector3{1, 0, 1}.Normalized(), Vector3::Up));
    world.navigation->SetIdleMode(ShipIdleMode::Defensive);
    bool faced = false;
    for (int step = 0; step < 30 * 6 && !faced; ++step) {
        world.Step();
        const Vector3 forward = world.Ship().GetRotation() * Vector3::Forward;
        // The direction to the cluster is worked out again after each step because the ship moves
        // as it turns. The loop stops at the first heading that suits.
        faced = GetParam().faces(forward, (cluster - world.Position()).Normalized());
    }
    EXPECT_TRUE(faced);
    if (GetParam().healthiest < 0) {
        EXPECT_LT(world.Speed(), 5.0f) << "with every shield down it stops pushing on";
    }
}

// A dot above 0.75 means within about 41 degrees of the wanted direction. An absolute dot below
// 0.3 means within about 17 degrees of broadside, with the cluster slightly ahead or slightly
// astern. The starting half turn gives about 0.71 from the origin, which meets none of these.
INSTANTIATE_TEST_SUITE_P(
    SectorIdle, DefensiveIdleTest,
    ::testing::Values(
        ShieldCase{"FrontShieldFacesIt", 0,
                   [](const Vector3& f, const Vector3& t) { return Vector3::Dot(f, t) > 0.75f; }},
        ShieldCase{"RearShieldTurnsAway", 1,
                   [](const Vector3& f, const Vector3& t) { return Vector3::Dot(f, -t) > 0.75f; }},
        ShieldCase{"SideShieldGoesBroadside", 2,
                   [](const Vector3& f, const Vector3& t) { return std::abs(Vector3::Dot(f, t)) < 0.3f; }},
        ShieldCase{"OtherSideShieldGoesBroadside", 3,
                   [](const Vector3& f, const Vector3& t) { return std::abs(Vector3::Dot(f, t)) < 0.3f; }},
        ShieldCase{"EveryShieldDownGoesBroadside", -1,
                   [](const Vector3& f, const Vector3& t) { return std::abs(Vector3::Dot(f, t)) < 0.3f; }}),
    [](const ::testing::TestParamInfo<ShieldCase>& info) { return std::string(info.param.name); });

TEST_F(SectorIdleTest, AggressiveIdleClosesOnTheClusterAndCirclesItWithinReach) {
    services.m_centres = {{{0, 0, 0}, 2000.0f}};
    const Vector3 cluster{300, 0, 300};
    services.m_clusters = {{cluster, 3}};
    world.navigation->SetIdleMode(ShipIdleMode::Aggressive);
    // These steps let the ship close in first, so the approach does not count toward the distances
    // measured below.
    world.Step(30 * 5);
    float farthest = 0.0f, travelled = 0.0f;
    Vector3 last = world.Position();
    for (int step = 0; step < 30 * 30; ++step) {
        world.Step();
        farthest = std::max(farthest, Vector3::Distance(world.Position(), cluster));
        // Step lengths are summed rather than start compared with end, because a full circle ends
        // where it began.
        travelled += Vector3::Distance(world.Position(), last);
        last = world.Position();
    }
    EXPECT_LT(farthest, 700.0f);
    EXPECT_GT(travelled, 1000.0f) << "circling, not parked";
}

TEST_F(SectorIdleTest, AggressiveIdleWithoutAClusterGoesForTheTaggedEnemy) {
    services.m_centres = {{{0, 0, 0}, 2000.0f}};
    services.m_taggedEnemy = Vector3{-700, 0, 0};
    world.navigation->SetIdleMode(ShipIdleMode::Aggressive);
    world.Step(30 * 8);
    // From the origin the enemy is 700 away, so passing takes a net approach of more than 100.
    EXPECT_LT(Vector3::Distance(world.Position(), *services.m_taggedEnemy), 600.0f);
}

}  // namespace
