// The shipped game run headless as the mission tests play it: start-up, then the default test
// mission on request, stepped until its crew is aboard and seated. Saves go to a scratch folder.
#pragma once

#include <filesystem>
#include <string>

#include "MissionRequest.h"
#include "ScratchFolder.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"

namespace bench {

struct MissionHarness {
    static constexpr double kFrame = 1.0 / 30;

    explicit MissionHarness(const std::string& name) : folder(ScratchFolder(name)) {
        engine::Application::SetHeadless(true);
        engine::Application::SetPersistentDataPath(folder);
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
        runtime.Step(kFrame);
    }
    ~MissionHarness() {
        runtime.SendApplicationQuit();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    MissionHarness(const MissionHarness&) = delete;
    MissionHarness& operator=(const MissionHarness&) = delete;

    // Up once the crew are aboard, then three seconds for the seated ones to sit down.
    bool Play() {
        if (RequestMission(content, "", 0)) return false;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            runtime.Step(kFrame);
            const ContextControl* hub = ContextControl::Instance();
            const CrewSpawner* crew = hub ? hub->GetCrewSpawner() : nullptr;
            if (crew && !crew->GetSpawnedCrew().empty()) {
                for (int settle = 0; settle < 90; ++settle) runtime.Step(kFrame);
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder;
    engine::LogCapture quiet;  // keeps the game's log lines out of the figures
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::InputSystem input{runtime};
};

}  // namespace bench
