/*
 * Opens an SDL window with an OpenGL 3.3 core context and keeps it in step with the Screen. Open
 * ends in Sync, which carries a full-screen request from the Screen to the window, then the real
 * pixel size and dpi back the other way. Close undoes whatever part of Open was reached, so the
 * failure paths use it too. While no window is open, sizes read 1 by 1, the id is 0, and Sync,
 * ApplyCursor and Present do nothing.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"

namespace engine {

// The full-screen and cursor fields record what was last applied to SDL, so that Sync and
// ApplyCursor act only on a change. sdlStarted is kept apart from the window because SDL can be
// running when creating the window fails.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool sdlStarted = false;
    bool fullScreen = false;
    float dpi = Screen::kDefaultDpi;
    bool cursorVisible = true;
    CursorLockMode cursorLock = CursorLockMode::None;
};

Window::Window() : m_impl(std::make_unique<Impl>()) {}

Window::~Window() { Close(); }

// True when at least one of these variables is set and not empty. It does not try to open a
// display, so Open can still fail afterwards.
bool Window::IsDisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
}

// The window's size in pixels: the base size grown by the display's dpi and the player's scale,
// then shrunk (keeping its shape) to fit the part of the display that windows may use.
void ChooseSize(const WindowSettings& settings, float dpi, int& width, int& height) {
    // A dpi below the default counts as the default, and a scale below 0.1 as 0.1. At twice the
    // default dpi and a scale of 1.5 the factor is 3.
    const float factor = std::max(dpi / Screen::kDefaultDpi, 1.0f) * std::max(settings.scale, 0.1f);
    float w = static_cast<float>(std::max(settings.width, 1)) * factor;
    float h = static_cast<float>(std::max(settings.height, 1)) * factor;
    // The off-screen driver's "display" is a made-up 1024 by 768: fitting to it would give a
    // window of another size than on a real screen, and input scripts the wrong coordinates.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::string_view(driver) == "offscreen";
    SDL_Rect usable;
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tighter side decides for both, and 1 keeps a small window from growing. A wanted
        // 2560 by 1440 on a usable 1920 by 1040 gives 0.75 and 0.722, so it opens at 1849 by 1040.
        const float fit = std::min({1.0f, static_cast<float>(usable.w) / w, static_cast<float>(usable.h) / h});
        w *= fit;
        h *= fit;
    }
    width = std::max(1, static_cast<int>(std::lround(w)));
    height = std::max(1, static_cast<int>(std::lround(h)));
}

}  // namespace

bool Window::Open(const WindowSettings& settings, std::string* error) {
    Close();
    // A driver asked for by an earlier window must not stick to the next one.
    if (settings.videoDriver.empty())
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, settings.videoDriver.c_str());
    // The window may not have the focus (a test display, a second screen): pads still count.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Touches and the mouse stay apart; the input layer makes a touch of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        // A machine without pads support still gets a window.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error, "cannot start SDL video");
    }
    // Set before anything else can fail, so that Close shuts SDL down on the error paths below.
    m_impl->sdlStarted = true;

    // These must be set before the window is created, since SDL picks its pixel format and the
    // context's version from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    float ddpi = 0.0f;
    // A failed query or a dpi of 0 falls back to the default, which leaves the window's size
    // unscaled by the display.
    m_impl->dpi = (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) ? ddpi : Screen::kDefaultDpi;
    int width = 0, height = 0;
    ChooseSize(settings, m_impl->dpi, width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_impl->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!m_impl->window) {
        // The message is built before Close, whose SDL calls could replace or clear the error
        // text.
        const bool ok = Fail(error, "cannot open the window");
        Close();
        return ok;
    }
    m_impl->context = SDL_GL_CreateContext(m_impl->window);
    if (!m_impl->context) {
        const bool ok = Fail(error, "cannot create an OpenGL 3.3 context");
        Close();
        return ok;
    }
    SDL_GL_MakeCurrent(m_impl->window, m_impl->context);
    SDL_GL_SetSwapInterval(1);
    // SDL sends typed characters as text events only while text input is on.
    SDL_StartTextInput();
    // Both sides get the same value before Sync, which would otherwise see a difference and switch
    // the new window to the Screen's older state.
    m_impl->fullScreen = settings.fullScreen;
    Screen::SetFullScreen(settings.fullScreen);
    Sync();
    Log::Info("Window " + std::to_string(GetDrawableSize().x) + "x" + std::to_string(GetDrawableSize().y) + " on " +
              GetVideoDriver() + " at " + std::to_string(static_cast<int>(std::lround(m_impl->dpi))) + " dpi");
    return true;
}

// The context goes before its window, and both before SDL itself. Each is cleared afterwards, so a
// second call, or the destructor after it, does nothing. The Screen is reset only if SDL was
// started; closing a window that was never opened leaves it alone.
void Window::Close() {
    if (m_impl->context) SDL_GL_DeleteContext(m_impl->context);
    m_impl->context = nullptr;
    if (m_impl->window) SDL_DestroyWindow(m_impl->window);
    m_impl->window = nullptr;
    if (m_impl->sdlStarted) {
        SDL_Quit();
        // The game goes on headless-sized (tests open and close windows).
        Screen::SetDeviceSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
        Screen::SetDeviceDpi(Screen::kDefaultDpi);
        Screen::SetFullScreen(false);
    }
    m_impl->sdlStarted = false;
}

bool Window::IsOpen() const { return m_impl->window != nullptr; }

void Window::Sync() {
    if (!m_impl->window) return;
    if (Screen::IsFullScreen() != m_impl->fullScreen) {
        const bool wanted = Screen::IsFullScreen();
        if (SDL_SetWindowFullscreen(m_impl->window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
            m_impl->fullScreen = wanted;
        else
            Screen::SetFullScreen(m_impl->fullScreen);  // refused: report what the window is
    }
    // Read after the switch above, so that the Screen gets the size belonging to the new mode.
    const Vector2Int drawable = GetDrawableSize();
    Screen::SetDeviceSize(drawable.x, drawable.y);
    Screen::SetDeviceDpi(m_impl->dpi);
}

// Flips only the request and leaves the switch to Sync. If SDL refuses, Sync puts the Screen's
// value back.
void Window::ToggleFullScreen() {
    Screen::SetFullScreen(!Screen::IsFullScreen());
    Sync();
}

bool Window::IsFullScreen() const { return m_impl->fullScreen; }

// Real pixels, which can outnumber the window's own units on a high-dpi display. Like
// GetWindowSize it never goes below 1, so WindowToScreen has no division by zero.
Vector2Int Window::GetDrawableSize() const {
    int w = 1, h = 1;
    if (m_impl->window) SDL_GL_GetDrawableSize(m_impl->window, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

Vector2Int Window::GetWindowSize() const {
    int w = 1, h = 1;
    if (m_impl->window) SDL_GetWindowSize(m_impl->window, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

float Window::GetDisplayDpi() const { return m_impl->dpi; }

std::string Window::GetVideoDriver() const {
    const char* driver = m_impl->sdlStarted ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver ? driver : "";
}

uint32_t Window::GetId() const { return m_impl->window ? SDL_GetWindowID(m_impl->window) : 0; }

// Scales window units to pixels and turns y around. In an 800 by 600 window with a 1600 by 1200
// drawable, (100, 50) becomes (200, 1100).
Vector2 Window::WindowToScreen(float x, float y) const {
    const Vector2Int window = GetWindowSize();
    const Vector2Int drawable = GetDrawableSize();
    const float sx = static_cast<float>(drawable.x) / static_cast<float>(window.x);
    const float sy = static_cast<float>(drawable.y) / static_cast<float>(window.y);
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

void Window::ApplyCursor(bool visible, CursorLockMode lock) {
    if (!m_impl->window) return;
    if (visible != m_impl->cursorVisible) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        m_impl->cursorVisible = visible;
    }
    // Both SDL modes are set on each change, so going from Locked to Confined, or back to None,
    // also lets go of the mode that was on.
    if (lock != m_impl->cursorLock) {
        SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(m_impl->window, lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
        m_impl->cursorLock = lock;
    }
}

void Window::Present() {
    if (m_impl->window) SDL_GL_SwapWindow(m_impl->window);
}

}  // namespace engine
