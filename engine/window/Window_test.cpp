#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/window/WindowTestSupport.h"

namespace engine {
namespace {

// Input scripts give window coordinates: the window a game opens must be as big whether it is drawn
// on the display or off screen, and a driver asked for once must not stay for the next window.
TEST(WindowedDefaults, TheDefaultSizeIsTheSameOnTheDisplayAndOffScreen) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    const WindowSettings defaults;
    for (const std::string driver : {"offscreen", "", "offscreen"}) {
        SCOPED_TRACE("driver '" + driver + "'");
        Window window;
        WindowSettings settings;
        settings.videoDriver = driver;
        std::string error;
        ASSERT_TRUE(window.Open(settings, &error)) << error;
        if (driver.empty()) {
            EXPECT_NE(window.GetVideoDriver(), "offscreen");
        }
        EXPECT_EQ(window.GetWindowSize().x, defaults.width);
        EXPECT_EQ(window.GetWindowSize().y, defaults.height);
        window.Close();
    }
}

}  // namespace
}  // namespace engine
