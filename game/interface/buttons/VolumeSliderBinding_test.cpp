// The shipped options screen keeps its volume: set on the slider, saved when the screen closes,
// and back on the bus and the slider after a restart of the game on the same data folder.
#include "game/interface/buttons/VolumeSliderBinding.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/buttons/SliderBar.h"
#include "game/interface/testing/ShippedMenuRun.h"

namespace {

// The effects bus at an option of 0.3: the scene's volume setter eases the option by a power of 1.5.
const float kBusAt03 = std::pow(0.3f, 1.5f);

SliderBar* OpenOptions(ShippedMenuRun& run) {
    run.Show("Options");
    std::vector<VolumeSliderBinding*> bindings;
    run.runtime.FindObjectsOfType<VolumeSliderBinding>(bindings, false);
    std::vector<SliderBar*> sliders;
    run.runtime.FindObjectsOfType<SliderBar>(sliders, false);
    return bindings.size() == 1 && sliders.size() == 1 ? sliders.front() : nullptr;
}

TEST(OptionsKept, TheVolumeOfTheOptionsScreenIsKeptThroughARestart) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("veltranix-options-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetHeadless(true);
    engine::LogCapture log;
    {
        ShippedMenuRun first;
        ASSERT_TRUE(first.ReachMenu());
        SliderBar* slider = OpenOptions(first);
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f) << "a new installation plays at full volume";
        slider->SetValue(0.3f);
        first.Frames(1);
        EXPECT_NEAR(first.audio.GetBusVolume("SFX"), kBusAt03, 1e-4) << "the option takes effect at once";
        EXPECT_FLOAT_EQ(SaveTypeAccess::CurrentSystemData()->GetSFXVolume(), 0.3f);
        first.Show("Home");
        EXPECT_FALSE(SaveTypeAccess::CurrentSystemData()->IsDirty()) << "closing the screen saved the option";
    }
    {
        ShippedMenuRun second;
        ASSERT_TRUE(second.ReachMenu());
        EXPECT_FLOAT_EQ(SaveTypeAccess::CurrentSystemData()->GetSFXVolume(), 0.3f);
        EXPECT_NEAR(second.audio.GetBusVolume("SFX"), kBusAt03, 1e-4) << "before the options open";
        SliderBar* slider = OpenOptions(second);
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->GetValue(), 0.3f);
        second.Show("Home");
    }
    for (const engine::LogLine& line : log.GetLines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
