// The game's window: an SDL window with an OpenGL 3.3 context, sized for the display's dpi and
// the player's scale, in a window or full screen. It keeps engine::Screen up to date (drawable
// size in pixels, dpi) and follows Screen's full-screen request. Only one window is open at a
// time; it owns SDL's video, events and game-controller subsystems while it is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace engine {

enum class CursorLockMode : int32_t;

struct WindowSettings {
    std::string title = "Veltranix";
    // The window's size at 96 dpi and a scale of 1; it grows with the display's dpi and `scale`,
    // and is kept within the display.
    int width = 1280;
    int height = 720;
    float scale = 1.0f;
    bool fullScreen = false;
    // An SDL video driver to use ("offscreen" draws without any display); empty: SDL's choice.
    std::string videoDriver;
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason in `error`, when no window or GL context can be had.
    bool Open(const WindowSettings& settings, std::string* error = nullptr);
    void Close();
    bool IsOpen() const;

    // Whether a display to open a window on is likely there: an X or Wayland display, or a video
    // driver chosen through SDL_VIDEODRIVER.
    static bool IsDisplayAvailable();

    // Brings Screen up to date and applies its full-screen request; call after size changes.
    void Sync();
    void ToggleFullScreen();
    bool IsFullScreen() const;

    Vector2Int GetDrawableSize() const;
    Vector2Int GetWindowSize() const;
    float GetDisplayDpi() const;
    std::string GetVideoDriver() const;
    // SDL's id of the window (events carry it).
    uint32_t GetId() const;
    // A point in window coordinates (origin top left, y down) in screen pixels (origin bottom left).
    Vector2 WindowToScreen(float x, float y) const;

    void ApplyCursor(bool visible, CursorLockMode lock);
    // Shows the frame drawn since the last call.
    void Present();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
