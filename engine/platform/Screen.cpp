/*
 * Keeps one process-wide record of the screen, which the static methods of Screen read and write.
 * The device side fills in size, dpi and safe area, while the game's side stores requests that
 * change nothing else here. The orientation, and the safe area until one is reported, are worked
 * out from the size at each call, so a new size shows in both at once.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    Vector2Int size{Screen::kHeadlessWidth, Screen::kHeadlessHeight};
    float dpi = Screen::kDefaultDpi;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kHeadlessWidth), static_cast<float>(Screen::kHeadlessHeight)};
    bool safeAreaReported = false;
    ScreenOrientation requested = ScreenOrientation::LandscapeLeft;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool fullScreen = false;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation in other units can use it too.
ScreenState& State() {
    static ScreenState state;
    return state;
}

Rect WholeScreen(Vector2Int size) { return {0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)}; }

}  // namespace

int Screen::GetWidth() { return State().size.x; }
int Screen::GetHeight() { return State().size.y; }
Vector2Int Screen::GetSize() { return State().size; }
float Screen::GetDpi() { return State().dpi; }

Rect Screen::GetSafeArea() {
    const ScreenState& s = State();
    return s.safeAreaReported ? s.safeArea : WholeScreen(s.size);
}

// Derived from the shape alone, whatever was requested: 600 x 800 is Portrait, and a square counts
// as LandscapeLeft.
ScreenOrientation Screen::GetOrientation() {
    const Vector2Int size = State().size;
    return size.x >= size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().requested = orientation; }
ScreenOrientation Screen::GetRequestedOrientation() { return State().requested; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().portrait = allowed; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { State().portraitUpsideDown = allowed; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().landscapeLeft = allowed; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().landscapeRight = allowed; }
bool Screen::GetAutorotateToPortrait() { return State().portrait; }
bool Screen::GetAutorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
bool Screen::GetAutorotateToLandscapeLeft() { return State().landscapeLeft; }
bool Screen::GetAutorotateToLandscapeRight() { return State().landscapeRight; }

bool Screen::IsFullScreen() { return State().fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }

void Screen::SetDeviceSize(int width, int height) { State().size = {std::max(width, 1), std::max(height, 1)}; }

// Zero and negative values fall back to the default, and so does NaN, because it fails the
// comparison.
void Screen::SetDeviceDpi(float dpi) { State().dpi = dpi > 0.0f ? dpi : kDefaultDpi; }

void Screen::SetDeviceSafeArea(const Rect& safeArea) {
    ScreenState& s = State();
    s.safeArea = safeArea;
    s.safeAreaReported = true;
}

// Assigning a fresh record also clears safeAreaReported, so the safe area follows the size again.
void Screen::ResetToHeadless() { State() = ScreenState{}; }

}  // namespace engine
