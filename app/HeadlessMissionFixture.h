// Test support: the executable's start-up scene run headless, and the default test mission played
// on request, with taps fed through the input system as a finger would give them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/MissionRequest.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/missions/manager/MissionManager.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"

class HeadlessMissionFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    // `folder` names the data folder; each process has its own, as ctest runs cases side by side.
    explicit HeadlessMissionFixture(const std::string& folder) {
        dataDir = std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Application::SetHeadless(true);
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        runtime.Step(kFrame);
    }
    ~HeadlessMissionFixture() override {
        runtime.SendApplicationQuit();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // The named mission (the default test mission when none), stepped until its crew is aboard
    // and seated; `free` is the crew member without a station, standing in the medical bay.
    void PlayMission(const std::string& name = "", int seed = 0) {
        ASSERT_EQ(RequestMission(content, name, seed), std::nullopt);
        bool aboard = false;
        for (int frame = 0; frame < 30 * 60 && !aboard; ++frame) {
            runtime.Step(kFrame);
            CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
            aboard = crew && !crew->GetSpawnedCrew().empty();
        }
        ASSERT_TRUE(aboard);
        Seconds(3.0f);  // the seated crew have sat down
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat") free = avatar.Get();
        ASSERT_NE(free, nullptr);
    }
    // The named mission requested and stepped until its crew is aboard and the manager has loaded
    // its objects (they come after the scene).
    void StartMissionAndWaitUntilLoaded(const std::string& name, int seed, std::optional<int> champion = std::nullopt) {
        ASSERT_EQ(RequestMission(content, name, seed, champion), std::nullopt);
        bool ready = false;
        for (int frame = 0; frame < 30 * 60 && !ready; ++frame) {
            runtime.Step(kFrame);
            CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
            const MissionManager* manager = runtime.FindObjectOfType<MissionManager>();
            ready = crew && !crew->GetSpawnedCrew().empty() && manager && manager->IsMissionLoaded();
        }
        ASSERT_TRUE(ready);
    }
    // The mission starts landed: the take-off the pilot's panel asks for, played to its end, and
    // a frame for the pilot to take over.
    void TakeOff() {
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        ASSERT_NE(flight, nullptr);
        ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
        flight->StartTakeOff();
        for (int frame = 0; frame < 30 * 10 && flight->GetCurrentState() != CurrentShipState::NormalFlight; ++frame)
            runtime.Step(kFrame);
        ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight);
        runtime.Step(kFrame);
    }
    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) runtime.Step(kFrame);
    }
    // Frames until `done` holds, at most `seconds`; whether it did.
    template <class F>
    bool Until(F done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            if (done()) return true;
            runtime.Step(kFrame);
        }
        return done();
    }
    // A tap where the mission camera shows the world point.
    void Tap(const engine::Vector3& world) {
        const engine::Vector3 screen = ContextControl::Instance()->GetMainCamera()->WorldToScreenPoint(world);
        script.TouchDown(0, {screen.x, screen.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    std::filesystem::path dataDir;
    engine::LogCapture log;
    engine::AudioLayer audio;
    // The content outlives the runtime: objects taken down with their scenes still read assets.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    engine::InputScript script;
    engine::InputSystem input{runtime, &script};
    ShipSystems* ship = nullptr;
    CharacterAvatar* free = nullptr;
};
