// The game in a window: the window and its GL drawing, SDL input (the left mouse button also
// stands in for a finger) plus an optional input script, the runtime with the content, and the
// frame loop. A bounded run (a frame limit) steps a fixed clock so its frames are repeatable;
// otherwise the clock is real and frames are paced to the target frame rate (60 when unset).
// The window's input focus becomes the application's pause and resume (FocusPauseReporter).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioLayer;
class ContentLibrary;
class GlRenderer;
class InputScript;
class InputSystem;
class Runtime;
class SdlInputSource;
class Window;
}  // namespace engine

struct WindowedGameSettings {
    std::filesystem::path contentDir;
    float scale = 1.0f;
    std::string videoDriver;                 // empty: SDL's choice
    engine::InputScript* script = nullptr;   // fed after the window's own input each frame
    std::string firstScene = "InitialLoad";  // empty: none (tests build their own)
    std::filesystem::path audioFile;         // the mix goes into this WAV file; empty: the sound device
};

class WindowedGame {
public:
    explicit WindowedGame(WindowedGameSettings settings);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Opens the window and asks for the first scene; false with the reason.
    bool Start(std::string* error = nullptr);
    // One frame: input, the game's frame of `deltaSeconds`, drawing (not yet shown); false once
    // the game was asked to quit.
    bool Frame(double deltaSeconds);
    // A frame that is played but whose screen is not drawn (pictures drawn into textures still
    // are), for tests passing over time they do not look at: the window's software drawing costs
    // many times the game's own frame.
    bool Step(double deltaSeconds);
    // The frame drawn by the last Frame, RGBA, top row first; call before Present.
    bool Capture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const;
    bool WriteScreenshot(const std::filesystem::path& file, std::string* error = nullptr) const;
    void Present();

    // Frames until the limit (0: until the window is closed) or a quit request; a screenshot, when
    // asked for, of the last frame of a bounded run. `afterFrame` gets each frame's index.
    // Answers the exit code.
    int Run(int frameLimit, const std::filesystem::path& screenshot,
            const std::function<void(int frame)>& afterFrame = {});

    engine::Runtime& GetRuntime();
    engine::Window& GetWindow();
    engine::GlRenderer& GetRenderer();
    engine::InputSystem& GetInput();
    engine::AudioLayer& GetAudio();

private:
    bool Play(double deltaSeconds, bool drawScreen);

    struct Parts;
    WindowedGameSettings m_settings;
    std::unique_ptr<Parts> m_parts;
};
