// The device's screen as the game sees it: size in pixels, dots per inch, the safe area, the
// orientation, and full-screen mode. Headless it is a fixed 1920 x 1080 landscape screen at 96
// dpi; a windowing backend reports the window's drawable size and the display's dpi here. The
// game's requests (full screen, allowed orientations) are kept for the backend to honour; a
// desktop window never rotates, so its orientation follows its shape.
#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"

namespace engine {

enum class ScreenOrientation : int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

class Screen {
public:
    static constexpr int kHeadlessWidth = 1920;
    static constexpr int kHeadlessHeight = 1080;
    static constexpr float kDefaultDpi = 96.0f;

    static int GetWidth();
    static int GetHeight();
    static Vector2Int GetSize();
    static float GetDpi();
    // In pixels, origin at the bottom left: the part of the screen nothing covers (the whole
    // screen unless the device reports a smaller one).
    static Rect GetSafeArea();
    // The orientation the screen is in (never AutoRotation).
    static ScreenOrientation GetOrientation();

    // The game's request; AutoRotation turns between the allowed orientations.
    static void SetOrientation(ScreenOrientation orientation);
    static ScreenOrientation GetRequestedOrientation();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);
    static bool GetAutorotateToPortrait();
    static bool GetAutorotateToPortraitUpsideDown();
    static bool GetAutorotateToLandscapeLeft();
    static bool GetAutorotateToLandscapeRight();

    // Full screen as requested by the game or the player; the window follows it.
    static bool IsFullScreen();
    static void SetFullScreen(bool fullScreen);

    // --- The device side (the windowing backend, tests) ----------------------------------------
    // Sizes below one pixel count as one. The safe area follows the size until one is reported.
    static void SetDeviceSize(int width, int height);
    static void SetDeviceDpi(float dpi);
    static void SetDeviceSafeArea(const Rect& safeArea);
    // Back to the headless screen, requests included.
    static void ResetToHeadless();
};

}  // namespace engine
