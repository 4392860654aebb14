/*
 * Checks the screen's headless defaults, how a reported size reaches the safe area, the
 * orientation and a camera's pixel rectangle, and that the game's requests are stored without
 * turning the screen. The state under test is static, so what one test sets would be seen by the
 * next unless it is put back.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The device-state listener puts the screen back after each test.
class ScreenTest : public ::testing::Test {};

TEST_F(ScreenTest, HeadlessItIsAFullHdLandscapeScreenAt96Dpi) {
    Screen::ResetToHeadless();
    EXPECT_EQ(Screen::GetSize(), Vector2Int(1920, 1080));
    EXPECT_FLOAT_EQ(Screen::GetDpi(), 96.0f);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    const Rect safe = Screen::GetSafeArea();
    EXPECT_EQ(safe.Size(), Vector2(1920, 1080));
    EXPECT_FALSE(Screen::IsFullScreen());
}

TEST_F(ScreenTest, TheDeviceSizeDrivesTheSafeAreaTheOrientationAndTheCameras) {
    Runtime runtime;
    Camera* camera = runtime.CreateGameObject("Camera")->AddComponent<Camera>();
    // The right half of the view, so its left edge in pixels shows which screen width the camera
    // used: 0.5 * 600 = 300.
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});

    Screen::SetDeviceSize(600, 800);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::GetSafeArea().Size(), Vector2(600, 800)) << "the whole screen until a safe area is reported";
    EXPECT_EQ(camera->GetPixelRect().x, 300.0f);
    EXPECT_EQ(Camera::GetScreenSize(), Vector2Int(600, 800));

    // Reported before the size changes, to show that the next SetDeviceSize leaves a reported area
    // alone.
    Screen::SetDeviceSafeArea({44, 0, 512, 800});
    Screen::SetDeviceSize(800, 600);
    EXPECT_EQ(Screen::GetSafeArea().x, 44.0f) << "a reported safe area stays";
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);

    // The old road to the size is kept and lands in the same place.
    Camera::SetScreenSize(0, -5);
    // Both the zero width and the negative height are raised to 1.
    EXPECT_EQ(Screen::GetSize(), Vector2Int(1, 1)) << "never below one pixel";
    Screen::SetDeviceDpi(0);
    EXPECT_FLOAT_EQ(Screen::GetDpi(), 96.0f) << "an unknown dpi reads as the default";
}

TEST_F(ScreenTest, TheGamesRequestsAreKeptForTheBackend) {
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetFullScreen(true);
    EXPECT_EQ(Screen::GetRequestedOrientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Screen::GetAutorotateToPortrait());
    EXPECT_FALSE(Screen::GetAutorotateToPortraitUpsideDown());
    // The landscape flags were not touched, so they still hold their default of true; this shows
    // that the four flags are stored separately.
    EXPECT_TRUE(Screen::GetAutorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::GetAutorotateToLandscapeRight());
    EXPECT_TRUE(Screen::IsFullScreen());
    // The size is still the headless 1920 x 1080, and only the size decides this answer, not the
    // AutoRotation request.
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft) << "a desktop screen does not turn";
    Screen::ResetToHeadless();
    EXPECT_TRUE(Screen::GetAutorotateToPortrait());
    EXPECT_FALSE(Screen::IsFullScreen());
}

}  // namespace
}  // namespace engine
