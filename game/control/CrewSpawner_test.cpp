/*
 * Tests the seating by role, the crew lookups and the health tick on characters built by hand,
 * without content or a campaign save. The fixture sets up a scene with a spawner and two starting
 * stations, one for a captain and one for an engineer. Each test then adds the crew it needs
 * through Crew and calls the spawner or steps the runtime.
 */
#include "game/control/CrewSpawner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterHealthState.h"
#include "game/crew/CharacterInMissionController.h"
#include "game/crew/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/ship/ShipStations.h"
#include "game/ship/Station.h"

namespace {

class CrewSpawnerTest : public ::testing::Test {
protected:
    // The spawner is given no crew template, so its Start returns at once and the crew holds only
    // what a test adds.
    CrewSpawnerTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        runtime.CreateGameObject("GameState", scene)->AddComponent<CurrentGameState>();
        spawner = runtime.CreateGameObject("Spawner", scene)->AddComponent<CrewSpawner>();
        stations = runtime.CreateGameObject("Stations", scene)->AddComponent<ShipStations>();
        TestFields fields;
        EXPECT_EQ(fields.Apply(captainRole, {{"m_roleIdentifier", "CrewRole_Captain"}}), "");
        EXPECT_EQ(fields.Apply(engineerRole, {{"m_roleIdentifier", "CrewRole_Engineer"}}), "");
        pilot = Seat("Pilot", captainRole);
        engineering = Seat("Engineering", engineerRole);
    }
    // Adds a starting station for the role. The order of calls matters, as seating tries the
    // stations in list order.
    Station* Seat(const std::string& name, CrewRoleTypeData& role) {
        auto* station = runtime.CreateGameObject(name, scene)->AddComponent<Station>();
        station->m_associatedRoleType = &role;
        stations->m_startingStations.emplace_back(station);
        return station;
    }
    // Does by hand what SpawnCrew does with a template: makes the record, wires the components the
    // spawner asks for, and adds the character to the crew.
    CharacterAvatar* Crew(const std::string& role) {
        // Each record has its own allocation, so the raw pointer held by the character stays valid
        // when the vector grows.
        records.push_back(std::make_unique<CrewMemberData>());
        nlohmann::json record = {{"m_primaryRole", {{"m_roleType", role}, {"m_xpPoints", 0}}}};
        JsonSaveReader(record.dump()).ReadRecord(*records.back());
        engine::GameObject* o = runtime.CreateGameObject(role, scene);
        auto* controller = o->AddComponent<CharacterInMissionController>();
        auto* health = o->AddComponent<CharacterHealthState>();
        auto* avatar = o->AddComponent<CharacterAvatar>();
        avatar->m_inMissionController = controller;
        avatar->m_healthState = health;
        avatar->m_memberData = records.back().get();
        spawner->AddSpawnedCrew(avatar);
        return avatar;
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    CrewSpawner* spawner = nullptr;
    ShipStations* stations = nullptr;
    CrewRoleTypeData captainRole, engineerRole;
    Station* pilot = nullptr;
    Station* engineering = nullptr;
    std::vector<std::unique_ptr<CrewMemberData>> records;
};

TEST_F(CrewSpawnerTest, EachCrewMemberStartsSeatedAtTheStationOfItsRoleAndTheRestStand) {
    // The engineer comes first in the crew but its station is second in the list, so a seat given
    // by position instead of role would fail the test.
    CharacterAvatar* engineer = Crew("CrewRole_Engineer");
    CharacterAvatar* captain = Crew("CrewRole_Captain");
    CharacterAvatar* second = Crew("CrewRole_Captain");
    spawner->SeatAtStartingStations(*stations);
    EXPECT_EQ(pilot->GetOccupiedBy(), captain);
    EXPECT_EQ(engineering->GetOccupiedBy(), engineer);
    // The second captain finds the pilot's station taken and the other one meant for an engineer,
    // so it gets no seat.
    EXPECT_EQ(second->GetCurrentStation(), nullptr);
    EXPECT_TRUE(spawner->IsCrewMember(second));
    EXPECT_EQ(spawner->GetCrewFor(captain->GetCrewMemberData()), captain);
    EXPECT_EQ(spawner->GetCrewFor(nullptr), nullptr);
}

TEST_F(CrewSpawnerTest, TheSpawnerTicksTheHealthOfItsCrew) {
    CharacterAvatar* engineer = Crew("CrewRole_Engineer");
    engineer->GetHealthState()->m_incapacitatedTimerLength = 0.05f;
    engineer->GetHealthState()->m_timeSinceRevived = 1.0f;
    engineer->GetHealthState()->InstantIncapacitate(false);
    // Ten frames of 0.02 seconds make 0.2 seconds, four times the 0.05 second timer. Nothing in
    // the test ticks the health itself; that is left to the spawner's Update.
    runtime.StepFrames(10, 0.02);
    EXPECT_EQ(engineer->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
}

}  // namespace
