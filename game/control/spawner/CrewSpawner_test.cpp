/*
 * Tests the crew spawner in a small scene built anew for each test, with one starting station for
 * a captain and one for an engineer. Characters join the crew in two ways: put together by hand
 * and handed to AddSpawnedCrew, or made by SpawnCrew from the template in the content folder.
 * Seating is judged by the contract a station holds right after SeatAtStartingStations, so the
 * seating tests step no frames.
 */
#include "game/control/spawner/CrewSpawner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"

namespace {

class CrewSpawnerTest : public ::testing::Test {
protected:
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
        pilot->GetTransform().SetPosition({7.0f, 0.0f, 2.0f});
        engineering = Seat("Engineering", engineerRole);
    }
    // Makes a station for one role with a single place to use it from. It is appended to the
    // starting stations, so the order of the Seat calls is the stations' order there. The role is
    // kept by address, which is why the roles are fixture fields and not locals.
    Station* Seat(const std::string& name, CrewRoleTypeData& role) {
        auto* station = runtime.CreateGameObject(name, scene)->AddComponent<Station>();
        station->m_associatedRoleType = &role;
        station->m_interactionStartPositions.emplace_back(
            runtime.CreateGameObject(name + "Seat", scene)->AddComponent<InteractionPosition>());
        stations->m_startingStations.emplace_back(station);
        return station;
    }
    // Who the station's use is contracted to; the contract is made with the seating order.
    static InteractiveItemUser* ContractedBy(const Station* station) {
        // Anything but exactly one contract answers nullptr, so a station ordered twice fails the
        // comparison just as an unordered one does.
        const auto& contracts = station->GetCurrentContracts();
        return contracts.size() == 1 ? contracts[0]->m_forCharacter.Get() : nullptr;
    }
    // Builds a crew member without the template: the role goes into the record through the save
    // reader, the avatar's links are set by hand, and the avatar joins the crew last, when it is
    // complete.
    CharacterAvatar* Crew(const std::string& role) {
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
    // Each record has its own allocation, so the pointers held by avatars and by the saved lists
    // stay valid when this vector grows.
    std::vector<std::unique_ptr<CrewMemberData>> records;
};

// Each starting station is ordered for the first crew member of its role: the contract reserves it.
TEST_F(CrewSpawnerTest, EachStartingStationTakesTheFirstCrewMemberOfItsRoleAndTheRestStand) {
    // The engineer joins first although the pilot's station was added first, so seating has to
    // match roles instead of pairing stations and crew by position. The second captain finds the
    // one captain's station taken and stays without one, yet still counts as crew.
    CharacterAvatar* engineer = Crew("CrewRole_Engineer");
    CharacterAvatar* captain = Crew("CrewRole_Captain");
    CharacterAvatar* second = Crew("CrewRole_Captain");
    spawner->SeatAtStartingStations(*stations);
    EXPECT_EQ(ContractedBy(pilot), captain);
    EXPECT_EQ(ContractedBy(engineering), engineer);
    EXPECT_EQ(second->GetCurrentStation(), nullptr);
    EXPECT_TRUE(spawner->IsCrewMember(second));
    EXPECT_EQ(spawner->GetCrewFor(captain->GetCrewMemberData()), captain);
    EXPECT_EQ(spawner->GetCrewFor(nullptr), nullptr);
}

TEST_F(CrewSpawnerTest, TheSpawnerTicksTheHealthOfItsCrew) {
    CharacterAvatar* engineer = Crew("CrewRole_Engineer");
    // Ten frames of 0.02 s make 0.2 s, well past this 0.05 s limit, so the incapacitated engineer
    // is dead by the end if the health is ticked.
    engineer->GetHealthState()->m_incapacitatedTimerLength = 0.05f;
    engineer->GetHealthState()->m_timeSinceRevived = 1.0f;
    engineer->GetHealthState()->InstantIncapacitate(false);
    runtime.StepFrames(10, 0.02);
    EXPECT_EQ(engineer->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
}

TEST_F(CrewSpawnerTest, SpawnsOneCharacterPerRecordAtItsPointAndOrdersItToItsStationByRole) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    runtime.SetContent(&content);
    spawner->m_crewmanPrefab = content.Load<engine::Template>("templates/crew/CrewMember.json");
    ASSERT_NE(spawner->m_crewmanPrefab, nullptr);
    for (float z : {4.0f, 5.0f}) {
        engine::GameObject* point = runtime.CreateGameObject("Point", scene);
        point->GetTransform().SetPosition({1.0f, 0.0f, z});
        spawner->m_spawnPoints.emplace_back(&point->GetTransform());
    }
    std::vector<CrewMemberData*> saved;
    // Combat comes first and has no station in this scene, so that character should remain on the
    // first spawn point, at z = 4.
    for (const char* role : {"CrewRole_Combat", "CrewRole_Captain", "CrewRole_Engineer"}) {
        records.push_back(std::make_unique<CrewMemberData>());
        nlohmann::json record = {{"m_primaryRole", {{"m_roleType", role}, {"m_xpPoints", 0}}}};
        JsonSaveReader(record.dump()).ReadRecord(*records.back());
        saved.push_back(records.back().get());
    }
    // The list becomes combat, null, captain, engineer. The gap must be skipped without ending the
    // spawning, and it moves the captain to index 2 and the engineer to index 3 for the lookups
    // below.
    saved.insert(saved.begin() + 1, nullptr);

    ASSERT_EQ(spawner->SpawnCrew(saved, nullptr), 3u);
    spawner->SeatAtStartingStations(*stations);
    ASSERT_EQ(spawner->GetSpawnedCrew().size(), 3u);
    CharacterAvatar* combat = spawner->GetCrewFor(saved[0]);
    CharacterAvatar* captain = spawner->GetCrewFor(saved[2]);
    CharacterAvatar* engineer = spawner->GetCrewFor(saved[3]);
    ASSERT_TRUE(combat && captain && engineer);
    EXPECT_EQ(combat->GetCrewMemberData(), saved[0]);
    EXPECT_EQ(combat->GetCurrentStation(), nullptr);
    EXPECT_NEAR(combat->GetGameObject().GetTransform().GetPosition().z, 4.0f, 1e-4f);
    EXPECT_EQ(ContractedBy(pilot), captain);
    EXPECT_EQ(ContractedBy(engineering), engineer);
}

TEST_F(CrewSpawnerTest, WithoutATemplateNothingIsSpawnedAndTheReasonLogged) {
    engine::LogCapture log;
    // The list holds a real record, so a count of zero cannot come from an empty list.
    records.push_back(std::make_unique<CrewMemberData>());
    EXPECT_EQ(spawner->SpawnCrew({records.back().get()}, nullptr), 0u);
    EXPECT_TRUE(spawner->GetSpawnedCrew().empty());
    EXPECT_TRUE(log.Contains("[CREW SPAWNER] No crew template to spawn the crew from"));
}

}  // namespace
