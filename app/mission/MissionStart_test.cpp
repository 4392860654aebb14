// The development road as the executable takes it: the start-up scene, then --mission straight
// into the mission scene with the ship, and the crew of a fresh campaign save aboard.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <system_error>

#include <unistd.h>
#include <string>
#include <vector>

#include "app/MissionRequest.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

namespace {

class MissionStart : public ::testing::Test {
protected:
    MissionStart() {
        // One folder per process: ctest runs the cases side by side.
        dataDir = std::filesystem::temp_directory_path() / ("veltranix-mission-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Application::SetHeadless(true);
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        // The start-up scene comes in with the first frame.
        runtime.Step(1.0 / 30);
    }
    ~MissionStart() override {
        runtime.SendApplicationQuit();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Steps until the mission's crew is aboard; false after a minute of game time.
    bool RunUntilCrewAboard() {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            runtime.Step(1.0 / 30);
            CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
            if (crew && !crew->GetSpawnedCrew().empty()) {
                runtime.Step(1.0 / 30);
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
    Station* StationOf(const std::string& type) const {
        ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        for (const auto& s : ship->GetShipStations()->GetStartingStations())
            if (s && s->GetGameObject().GetName() == type) return s.Get();
        return nullptr;
    }

    std::filesystem::path dataDir;
    engine::LogCapture log;
    engine::AudioLayer audio;
    // The content outlives the runtime: objects taken down with their scenes still read assets.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    engine::InputScript script;
    engine::InputSystem input{runtime, &script};
};

struct Road {
    const char* name;  // --mission NAME
    int seed;
};

class MissionStartRoad : public MissionStart, public ::testing::WithParamInterface<Road> {};

TEST_P(MissionStartRoad, PlaysTheMissionWithTheSavedCrewSeatedByRole) {
    ASSERT_EQ(RequestMission(content, GetParam().name, GetParam().seed), std::nullopt);
    ASSERT_TRUE(RunUntilCrewAboard());
    // Each starts at its station's standing point and sits down.
    for (int frame = 0; frame < 90; ++frame) runtime.Step(1.0 / 30);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(runtime.GetActiveScene()->GetName(), "InGameMission");

    CurrentGameState* state = CurrentGameState::Instance();
    EXPECT_EQ(state->GetModeHint(), CurrentGameState::ModeHint::InMission);
    ASSERT_NE(state->GetCurrentMissionData(), nullptr);
    EXPECT_EQ(state->GetCurrentMissionData()->m_seed, GetParam().seed);
    // The default test mission is authored; the campaign's first mission is generated from the seed.
    MissionDataBase* expected =
        std::string(GetParam().name).empty()
            ? content.Load<MissionDataBase>("missions/MissionData_C01_M01.json")
            : content.Load<CampaignMissionDataBase>("campaigns/C01_M01.json")->GetMissionData(GetParam().seed);
    EXPECT_EQ(state->GetCurrentMissionData()->m_missionData, expected);
    EXPECT_NE(state->GetCurrentMissionData()->m_campaignMissionData, nullptr) << "the debrief knows the mission";

    // A fresh standard save in the development slot, never one of the player's.
    SaveDataContainer* campaign = SaveTypeAccess::Instance()->GetCampaignData();
    EXPECT_EQ(campaign->GetCurrentSlot(), GameStartup::c_skipMissionSlot);
    const auto& records = campaign->GetData()->GetAllCrew();
    const CrewSpawner* crew = ContextControl::Instance()->GetCrewSpawner();
    ASSERT_EQ(crew->GetSpawnedCrew().size(), records.size());
    for (const auto& record : records) {
        CharacterAvatar* avatar = crew->GetCrewFor(record.get());
        ASSERT_NE(avatar, nullptr);
        const std::string role = record->GetRolePrimary()->GetRoleType();
        // No starting station takes the combat role.
        const std::map<std::string, std::string> seats = {
            {"CrewRole_Captain", "Captain"}, {"CrewRole_Engineer", "Engineering"}, {"CrewRole_Comms", "Comms"}};
        Station* seat = avatar->GetCurrentStation();
        EXPECT_EQ(seat, seats.contains(role) ? StationOf(seats.at(role)) : nullptr) << role;
        if (seat) {
            EXPECT_EQ(seat->GetOccupiedBy(), avatar) << role;
        }
    }
}

// Without a name: the default test mission; by the campaign mission's name with a seed.
INSTANTIATE_TEST_SUITE_P(Names, MissionStartRoad, ::testing::Values(Road{"", 0}, Road{"C01_M01", 7}));

TEST_F(MissionStart, AnUnknownOrUnsafeNameIsRefusedWithItsReason) {
    const auto unknown = RequestMission(content, "C99_M99", 0);
    ASSERT_TRUE(unknown);
    EXPECT_NE(unknown->find("unknown mission 'C99_M99'"), std::string::npos) << *unknown;
    const auto unsafe = RequestMission(content, "../scenes/MainMenu", 0);
    ASSERT_TRUE(unsafe);
    EXPECT_NE(unsafe->find("not a mission name"), std::string::npos) << *unsafe;
    EXPECT_FALSE(GameStartup::Instance()->IsSkipMissionSet());
}

// The shipped input script of the headless run: the captain is ordered off the pilot station, then
// the crew member without a station is ordered to it, walks there through the doors and sits.
TEST_F(MissionStart, TheScriptedTapsSeatTheCrewMemberWithoutAStationAtThePilotStation) {
    std::ifstream file(std::string(VELTRANIX_CONTENT_DIR) + "/input/MissionPilotOrder.txt");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_EQ(script.Parse(text.str()), std::nullopt);
    ASSERT_EQ(RequestMission(content, "", 0), std::nullopt);
    ASSERT_TRUE(RunUntilCrewAboard());
    const CrewSpawner* crew = ContextControl::Instance()->GetCrewSpawner();
    CharacterAvatar* captain = nullptr;
    CharacterAvatar* combat = nullptr;
    for (const auto& avatar : crew->GetSpawnedCrew()) {
        const std::string role = avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType();
        if (role == "CrewRole_Captain") captain = avatar.Get();
        if (role == "CrewRole_Combat") combat = avatar.Get();
    }
    ASSERT_TRUE(captain && combat);
    Station* pilot = StationOf("Captain");
    ASSERT_EQ(pilot->GetReservedBy(), captain);

    const ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    bool combatSelected = false;
    bool throughBridgeDoor = false;  // the bridge door spans x -0.75..0.75 at z 8
    auto step = [&] {
        runtime.Step(1.0 / 30);
        combatSelected = combatSelected || ContextControl::Instance()->IsSelectedCrewCharacter(combat);
        // In the ship's own axes: the ship flies.
        const engine::Vector3 at =
            ship->GetTransform().InverseTransformPoint(combat->GetGameObject().GetTransform().GetPosition());
        throughBridgeDoor = throughBridgeDoor || (std::abs(at.x) < 0.75f && std::abs(at.z - 8.0f) < 0.3f);
    };
    while (!script.IsFinished()) step();
    // The walk from the medical bay takes well under 15 s; the contract finishes on arrival, and
    // the station answers the occupant from the sit-down animation's end on.
    bool reservedBeforeSeated = false;
    for (int frame = 0; frame < 450 && pilot->GetOccupiedBy() != combat; ++frame) {
        step();
        reservedBeforeSeated = reservedBeforeSeated || (pilot->GetReservedBy() == combat && !pilot->GetOccupiedBy());
    }
    EXPECT_TRUE(combatSelected);
    EXPECT_TRUE(throughBridgeDoor);
    EXPECT_EQ(captain->GetCurrentStation(), nullptr) << "the captain left the seat";
    EXPECT_TRUE(reservedBeforeSeated) << "seated only once the animation has played";
    EXPECT_EQ(pilot->GetOccupiedBy(), combat);
    EXPECT_EQ(combat->GetCurrentStation(), pilot);
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // The run reads from its log: one info line for each step, in the order they happened.
    const std::string captainName = captain->GetCrewMemberData()->GetFullName();
    const std::string combatName = combat->GetCrewMemberData()->GetFullName();
    const std::vector<std::string> expected = {
        "[MISSION] Starting ",
        "[CREW SPAWNER] Crew aboard: ",
        "[CREW] " + captainName + " is at the station Captain",
        "[CONTROL] Selected " + captainName,
        "[CONTROL] Order: " + captainName + " to walk to (",
        "[CREW] " + captainName + " is leaving the station Captain",
        "[CONTROL] Selected " + combatName,
        "[CONTROL] Order: " + combatName + " to Captain",
        "[CREW] " + combatName + " is at the station Captain",
    };
    size_t next = 0;
    std::string crewLine;
    for (const engine::LogLine& line : log.GetLines()) {
        if (line.message.rfind("[CREW SPAWNER] Crew aboard: ", 0) == 0) crewLine = line.message;
        if (next < expected.size() && line.message.rfind(expected[next], 0) == 0) {
            EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
            EXPECT_EQ(line.message.find('\n'), std::string::npos) << "one line: " << line.message;
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size()) << "missing from the log: " << (next < expected.size() ? expected[next] : "");
    EXPECT_NE(crewLine.find(captainName + " (CrewRole_Captain)"), std::string::npos) << crewLine;
    EXPECT_NE(crewLine.find(combatName + " (CrewRole_Combat)"), std::string::npos) << crewLine;
}

}  // namespace
