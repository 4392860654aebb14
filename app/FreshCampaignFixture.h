// Test support: the executable's start-up scene run headless over a data folder of its own that
// holds a fresh campaign in slot 0 (or the campaign a given writer puts there), for tests that
// open the home base (`--base 0`) from there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "game/frame/startup/NewCampaignCommand.h"

class FreshCampaignFixture : public ::testing::Test {
protected:
    // Writes slot 0's campaign into a data folder; answers as StartNewCampaign does.
    using CampaignWriter = std::function<int(const std::string& dataDir, std::ostream& out)>;

    explicit FreshCampaignFixture(const std::string& folder, const CampaignWriter& writer = {}) {
        dataDir = std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::ostringstream out;
        newCampaign =
            writer ? writer(dataDir.string(), out) : StartNewCampaign(VELTRANIX_CONTENT_DIR, dataDir.string(), 0, out);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Application::SetHeadless(true);
        runtime = std::make_unique<engine::Runtime>();
        runtime->SetContent(&content);
        runtime->LoadScene("InitialLoad");
        runtime->Step(c_frame);
    }
    ~FreshCampaignFixture() override {
        runtime->SendApplicationQuit();
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) runtime->Step(c_frame);
    }

    static constexpr double c_frame = 1.0 / 30;

    std::filesystem::path dataDir;
    int newCampaign = -1;  // StartNewCampaign's exit code: 0 when the campaign was written
    engine::LogCapture log;
    engine::AudioLayer audio;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    std::unique_ptr<engine::Runtime> runtime;
    // Why the home base's opening failed, when it did.
    std::shared_ptr<std::string> failure = std::make_shared<std::string>();
};
