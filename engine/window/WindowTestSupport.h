// For tests that open a window: they need a display and a GL context, so they run only where
// ctest starts them under Xvfb (with VELTRANIX_WINDOW_TESTS set and leak detection off, as the GL
// libraries keep memory to the end) and skip everywhere else. Also reads pixels of a captured
// frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/math/Color.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"

#define VX_SKIP_UNLESS_WINDOW_TESTS()                                                            \
    do {                                                                                         \
        if (!::engine::WindowTestsEnabled())                                                     \
            GTEST_SKIP() << "window tests run under Xvfb (VELTRANIX_WINDOW_TESTS=1, see ctest)"; \
    } while (false)

namespace engine {

// A folder of the temp folder for a window test's data and shots, one per test process, so runs
// side by side (two checkouts, two presets) never write over each other's files.
inline std::filesystem::path TestShotsFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

inline bool WindowTestsEnabled() {
    const char* value = std::getenv("VELTRANIX_WINDOW_TESTS");
    return value && std::string(value) == "1";
}

// The window the window tests share: 640 by 360.
inline bool OpenTestWindow(Window& window, std::string* error) {
    WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    return window.Open(settings, error);
}

// The test window with its renderer ready, clearing to black.
inline bool OpenTestWindow(Window& window, GlRenderer& renderer, std::string* error) {
    if (!OpenTestWindow(window, error) || !renderer.Initialise(error)) return false;
    renderer.SetBackgroundColor(Color(0, 0, 0, 1));
    return true;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A captured frame (RGBA, the top row first) read in screen pixels: y from the bottom.
struct FramePixels {
    std::vector<uint8_t> rgba;
    int32_t width = 0;
    int32_t height = 0;

    Rgb At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
        const size_t i =
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Pixels of the rectangle [x0, x1) x [y0, y1) that differ from `colour` by more than `tolerance`
    // in some channel.
    int CountDifferent(int x0, int y0, int x1, int y1, Rgb colour, int tolerance = 8) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb c = At(x, y);
                if (std::abs(c.r - colour.r) > tolerance || std::abs(c.g - colour.g) > tolerance ||
                    std::abs(c.b - colour.b) > tolerance)
                    ++count;
            }
        return count;
    }
};

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine
