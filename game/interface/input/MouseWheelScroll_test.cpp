// The wheel on the shipped credits list: a notch down moves the list down by one step (40 units at
// 30 frames a second), a notch up back; over anything but the list the wheel leaves it alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/testing/ShippedMenuRun.h"

namespace {

TEST(MouseWheelScroll, TheWheelScrollsTheShippedCreditsListUnderThePointer) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("veltranix-wheel-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetHeadless(true);
    engine::LogCapture log;
    {
        ShippedMenuRun run;
        ASSERT_TRUE(run.ReachMenu());
        run.Show("Credits");
        std::vector<ScrollableArea*> lists;
        run.runtime.FindObjectsOfType<ScrollableArea>(lists);
        ASSERT_EQ(lists.size(), 1u);
        const ScrollableArea& list = *lists.front();
        ASSERT_GT(list.GetScrollLength(), 200.0f) << "the credits are longer than their window";
        ASSERT_FLOAT_EQ(list.GetCurrentScroll(), 0.0f);

        struct Step {
            float x, y, notches, expected;
        };
        // Screen pixels of the 1920 x 1080 headless screen: (940, 440) is over the list.
        const std::vector<Step> steps = {
            {940, 440, -1, 40},   // down a notch
            {940, 440, -3, 160},  // three at once
            {940, 440, 1, 120},   // up
            {100, 100, -2, 120},  // beside the list: nothing
            {940, 440, 20, 0},    // far up: stops at the top
        };
        for (const Step& step : steps) {
            run.script.MouseMove({step.x, step.y}).Scroll({0, step.notches});
            run.Frames(2);
            EXPECT_NEAR(list.GetCurrentScroll(), step.expected, 0.01f)
                << step.notches << " notches at (" << step.x << ", " << step.y << ")";
        }
    }
    for (const engine::LogLine& line : log.GetLines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
