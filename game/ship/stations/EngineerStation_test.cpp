/*
 * Exercises the station together with real reactor systems and a recording crew service, so a
 * moved power unit travels the whole way from allocation to spoken line. Time is passed by calling
 * DoUpdate with fixed 0.1 s steps, which keeps the waits independent of the engine clock. The seat
 * is filled through the test world, since the station speaks only for its occupant.
 */
#include "game/ship/stations/EngineerStation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

// A reactor over shields, weapons, engines and gravity, two units each.
class EngineerStationTest : public ::testing::Test {
protected:
    void SetUp() override {
        reactor = world.Make<ShipReactor>("Reactor");
        const char* names[] = {"Shields", "Weapons", "Engines", "Gravity"};
        for (const char* name : names) {
            auto* system = world.Make<ReactorDrivenSystem>(name);
            system->m_maxPowerUnits = 4;
            system->m_systemName = name;
            systems.push_back(system);
            // The order of insertion gives each system its index, which both Move and the
            // commentary rely on: 0 is Shields, 3 is Gravity.
            reactor->m_allSystems.emplace_back(system);
        }
        // Comes after the systems are listed, so that the 8 units have somewhere to go.
        reactor->SetUpPowerUnits(8);
        health = world.Make<ShipSystemHealthReactor>("ReactorHealth");
        health->SetUpSections(300.0f);
        reactor->m_shipReactorHealth = health;
        station = world.Make<EngineerStation>("Engineering");
        station->m_reactor = reactor;
    }
    // Moves one unit from one system to another, as the engineering panel does.
    void Move(int from, int to) { systems[to]->AddShipReactorPowerUnit(systems[from]->RemoveShipReactorPowerUnit()); }
    // The slack under the limit stops float rounding from adding a step: 1.9 s is 19 updates.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) station->DoUpdate(0.1f);
    }

    station_test::World world;
    ShipInteriorTestServices services;
    ShipReactor* reactor = nullptr;
    std::vector<ReactorDrivenSystem*> systems;
    ShipSystemHealthReactor* health = nullptr;
    EngineerStation* station = nullptr;
};

TEST_F(EngineerStationTest, CommentsTwoSecondsAfterAnAllocationSettlesButNeverOnTheFirstOne) {
    ship_test::TestUser* engineer = world.Seat(station, "Engineer");
    // Lets the first allocation, {2, 2, 2, 2}, settle in silence; changes after this may be
    // spoken.
    Run(5.0f);
    EXPECT_TRUE(world.crew->m_lines.empty()) << "the allocation found on sitting down is not news";

    // Gives {3, 2, 1, 2}. One of the next 19 updates only notes the change, so 1.8 s of waiting
    // are counted.
    Move(2, 0);
    Run(1.9f);
    EXPECT_TRUE(world.crew->m_lines.empty());
    // Gives {4, 1, 1, 2}, with Shields at its maximum of 4 units.
    Move(1, 0);  // a second change restarts the wait
    Run(1.9f);
    // About 3.8 s have passed since the first move but only 1.8 s count since the second.
    EXPECT_TRUE(world.crew->m_lines.empty());
    // Brings the wait to about 2.1 s, and Shields alone holds the most units.
    Run(0.3f);
    ASSERT_EQ(world.crew->m_lines.size(), 1u);
    EXPECT_EQ(world.crew->m_lines[0].speaker, engineer);
    EXPECT_EQ(world.crew->m_lines[0].line, StationSpeechLine::PowerPrioritySingle);
    EXPECT_EQ(world.crew->m_lines[0].texts, std::vector<std::string>{"Shields"});
    Run(5.0f);
    EXPECT_EQ(world.crew->m_lines.size(), 1u) << "each change is commented once";
}

TEST_F(EngineerStationTest, NothingIsSaidWithoutASeatedEngineer) {
    ship_test::TestUser* engineer = world.Seat(station, "Engineer");
    // Long enough to use up the silent first allocation, so the silence after the move is due to
    // the empty seat.
    Run(3.0f);
    station->StartLeavingStation(engineer);
    Move(2, 0);
    Run(5.0f);
    EXPECT_TRUE(world.crew->m_lines.empty());
}

TEST_F(EngineerStationTest, BoostLevelFollowsTheSeatedEngineersAbilities) {
    ComparableAsset boost2, boost3;
    station->m_boost2 = &boost2;
    station->m_boost3 = &boost3;
    // Nobody is seated yet, so the level stays at 2 although both assets are set.
    EXPECT_EQ(station->GetCurrentBoostLevel(), 2);
    ship_test::TestUser* engineer = world.Seat(station, "Engineer");
    EXPECT_EQ(station->GetCurrentBoostLevel(), 2);
    world.crew->Give(engineer, boost2);
    EXPECT_EQ(station->GetCurrentBoostLevel(), 3);
    world.crew->Give(engineer, boost3);
    EXPECT_EQ(station->GetCurrentBoostLevel(), 4);
}

TEST_F(EngineerStationTest, SelfDestructSendsTheReactorCriticalAndTheEngineerAnnouncesIt) {
    ship_test::TestUser* engineer = world.Seat(station, "Engineer");
    int raised = 0;
    station->OnSelfDestructActivated.Subscribe([&] { ++raised; });
    station->InitiateSelfDestructSequence();
    EXPECT_EQ(health->GetCurrentState(), ShipSystemHealthReactor::CurrentState::Critical);
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(world.crew->Count(StationSpeechLine::SelfDestructInitiated), 1);
    // No update has run, so no commentary on the allocation can stand ahead of the announcement.
    EXPECT_EQ(world.crew->m_lines[0].speaker, engineer);
}

}  // namespace
