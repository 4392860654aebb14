// For the analytics tests: a fresh data folder with its stored settings, a recording analytics
// destination, a fixed device identity and a clock the test sets. Each StartRun is a new run of
// the game over the same data folder: a new runtime with the analytics object of the start-up
// scene (DemoHelpers, AnalyticsEventClient, AnalyticsLogger).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlayerSettings.h"
#include "game/frame/analytics/AnalyticsEventClient.h"
#include "game/frame/analytics/AnalyticsEventClientConfig.h"
#include "game/frame/analytics/AnalyticsLogger.h"
#include "game/frame/analytics/AnalyticsTime.h"
#include "game/frame/analytics/DemoHelpers.h"

class AnalyticsTestWorld : public ::testing::Test {
protected:
    static constexpr const char* kDeviceId = "dev-7f3a9c41b2e8";
    static constexpr const char* kDeviceModel = "Model-Q4711";
    static constexpr const char* kDeviceName = "host-quokka";

    void SetUp() override {
        // Shared by the tests of this process. Together with the process id it gives each test a
        // folder of its own, also when several test processes run side by side.
        static std::atomic<int> counter{0};
        previousDataDir = engine::Application::GetPersistentDataPath();
        dataDir = std::filesystem::temp_directory_path() /
                  ("veltranix-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process id can come round again, so a folder left by an aborted run may have this
        // name.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        // Drops settings loaded from the previous folder; the next read then comes from the new,
        // empty one.
        engine::PlayerSettings::Unload();
        // The recorder belongs to the fixture and not to a run, so the events of successive runs
        // add up until a test clears it.
        engine::AnalyticsClient::SetDefaultDestination(recorder);
        engine::DeviceInfo::SetIdentityOverride(engine::DeviceInfo::Identity{kDeviceId, kDeviceModel, kDeviceName});
        SetTime(2024, 3, 5, 17, 4, 9);
        // The lambda reads the member at each call, so SetTime acts at once. It holds this
        // fixture's address, and TearDown has to remove it before the fixture goes.
        AnalyticsTime::SetClockOverride([this] { return now; });
    }

    void TearDown() override {
        // The runtime goes first, while the clock, destination and data folder its components may
        // use are still in place.
        runtime.reset();
        AnalyticsTime::SetClockOverride(nullptr);
        engine::DeviceInfo::SetIdentityOverride(std::nullopt);
        engine::AnalyticsClient::SetDefaultDestination(nullptr);
        engine::PlayerSettings::Unload();
        engine::Application::SetPersistentDataPath(previousDataDir);
        std::filesystem::remove_all(dataDir);
    }

    // Ends the previous run without a quit (as a kill would) and starts a new one; the settings
    // are read from the file again. Nothing has started until the first Step.
    void StartRun(bool analyticsEnabled = true) {
        // Ends the old run before the new one is built. Assigning the new runtime alone would
        // construct it while the old one still existed, with two sets of singletons at once.
        runtime.reset();
        // Values that were set but not saved are lost here, as they would be in a kill.
        engine::PlayerSettings::Unload();
        runtime = std::make_unique<engine::Runtime>();
        scene = runtime->CreateScene("InitialLoad");
        analytics = MakeAnalyticsObject(scene, analyticsEnabled);
    }

    // Also used to put a second copy into another scene; it needs a runtime, so StartRun comes
    // first.
    engine::GameObject* MakeAnalyticsObject(engine::Scene* in, bool analyticsEnabled = true) {
        runtime->BeginCreationBatch();
        engine::GameObject* object = runtime->CreateGameObject("Analytics", in);
        object->AddComponent<DemoHelpers>();
        auto* client = object->AddComponent<AnalyticsEventClient>();
        client->SetConfig(&config);
        client->SetAnalyticsEnabled(analyticsEnabled);
        object->AddComponent<AnalyticsLogger>();
        runtime->EndCreationBatch();
        return object;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.0 / 30);
    }

    void SetTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
        using namespace std::chrono;
        // The parameter named year hides chrono's type, hence the full name. Hours, minutes and
        // seconds are added as durations, so 24:00:00 on 5 March becomes 00:00:00 on 6 March.
        now = sys_days{std::chrono::year{year} / month / day} + hours(hour) + minutes(minute) + seconds(second);
    }
    std::string TimeText() const { return AnalyticsTime::Format(now); }

    std::vector<std::string> Names() const { return recorder->GetNames(); }
    // The index counts from the last Clear; at() throws when there is no such event, which fails
    // the test.
    const engine::AnalyticsEvent& Event(size_t i) const { return recorder->GetEvents().at(i); }
    const nlohmann::json& Properties(size_t i) const { return Event(i).GetProperties(); }

    // Looks at the loaded settings. To learn what the file holds, call PlayerSettings::Unload
    // first.
    static bool Stored(const char* key) { return engine::PlayerSettings::HasKey(key); }
    static std::string StoredValue(const char* key) { return engine::PlayerSettings::GetString(key); }

    std::filesystem::path previousDataDir;
    std::filesystem::path dataDir;
    std::shared_ptr<engine::AnalyticsRecorder> recorder = std::make_shared<engine::AnalyticsRecorder>();
    std::chrono::system_clock::time_point now;
    // Handed to the client by address; declared before the runtime, it is destroyed after it.
    AnalyticsEventClientConfig config;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Scene* scene = nullptr;
    engine::GameObject* analytics = nullptr;
};
