/*
 * Builds the parts of a windowed game, plays its frames and takes them down again. Start makes the
 * window, the renderer, the runtime, input, sound and content in that order, and only then asks
 * for the first scene. Frame and Step both go through Play, which steps the runtime, passes on the
 * window's focus, draws, and answers waiting screenshot requests from the picture just drawn. Run
 * repeats Frame and Present until a limit or a quit request. Pictures are read back after drawing
 * and before Present.
 */
#include "app/WindowedGame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/audio/AudioLayer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/SdlInputSource.h"
#include "engine/window/TexturePixelSource.h"
#include "engine/window/Window.h"
#include "app/FocusPauseReporter.h"
#include "game/frontend/audio/AudioLayerPlayback.h"
#include "game/frontend/screengrab/ScreenCaptureRequests.h"

namespace {

// The window's events first, then the script's, so a script can drive a windowed run.
class CombinedInputSource final : public engine::InputSource {
public:
    // Neither source is owned, so both must outlive this object. The second may be null, which
    // leaves the window's input alone.
    CombinedInputSource(engine::InputSource& first, engine::InputSource* second) : m_first(first), m_second(second) {}
    void Pump(engine::InputFrameBuilder& builder) override {
        m_first.Pump(builder);
        if (m_second) m_second->Pump(builder);
    }

private:
    engine::InputSource& m_first;
    engine::InputSource* m_second;
};

}  // namespace

// Declared in the order they are made; they go in reverse (input before its runtime, the
// renderer before the window and its GL context).
struct WindowedGame::Parts {
    engine::Window window;
    engine::GlRenderer renderer;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<ScopedAudioLayerPlayback> playback;  // the music hears the layer's sound groups
    std::unique_ptr<engine::SdlInputSource> windowInput;
    std::unique_ptr<CombinedInputSource> input;
    std::unique_ptr<engine::InputSystem> inputSystem;
    std::unique_ptr<engine::AudioLayer> audio;
    std::unique_ptr<engine::ContentLibrary> content;
    // Play hands it the focus state once a frame, after the runtime's step.
    FocusPauseReporter focus;
};

// The parts struct exists from here on, but the runtime, input, sound and content in it stay null
// until Start makes them.
WindowedGame::WindowedGame(WindowedGameSettings settings)
    : m_settings(std::move(settings)), m_parts(std::make_unique<Parts>()) {}

// The resets are spelled out because the sound and the content are declared after the runtime and
// would otherwise go before it. The window and the renderer are left to the struct's own reverse
// order. Resetting a part that Start never reached does nothing.
WindowedGame::~WindowedGame() {
    Parts& p = *m_parts;
    p.inputSystem.reset();
    p.input.reset();
    p.windowInput.reset();
    p.playback.reset();
    // The scenes' objects go before the sound and the content they use: an objective still asks
    // its area for its name as it is destroyed.
    p.runtime.reset();
    p.audio.reset();
    p.content.reset();
}

// A false answer can leave the parts half made: if the window or the renderer fails there is no
// runtime yet, so GetRuntime and the accessors of the other pointers must not be used. What was
// made is still released by the destructor.
bool WindowedGame::Start(std::string* error) {
    Parts& p = *m_parts;
    engine::WindowSettings window;
    window.scale = m_settings.scale;
    window.videoDriver = m_settings.videoDriver;
    if (!p.window.Open(window, error)) return false;
    if (!p.renderer.Initialise(error)) return false;
    p.renderer.GetTextureSource().AddContentFolder("fonts");
    p.renderer.GetTextureSource().AddContentFolder("sprites");

    // Set before the runtime is made, so nothing created with it can take this for a headless run.
    engine::Application::SetHeadless(false);
    p.runtime = std::make_unique<engine::Runtime>();
    p.playback = std::make_unique<ScopedAudioLayerPlayback>(*p.runtime);
    p.windowInput = std::make_unique<engine::SdlInputSource>(p.window);
    p.input = std::make_unique<CombinedInputSource>(*p.windowInput, m_settings.script);
    p.inputSystem = std::make_unique<engine::InputSystem>(*p.runtime, p.input.get());
    // A desktop has no touch screen (as a rule): the left button stands in for a finger.
    p.inputSystem->GetBuilder().SetMouseAsTouch(true);
    p.audio = std::make_unique<engine::AudioLayer>();
    p.audio->Attach(*p.runtime);
    std::string audioError;
    if (!m_settings.audioFile.empty()) {
        // A WAV file that was asked for and cannot be made fails the start, whereas a missing
        // sound device further down is only logged.
        auto file = engine::AudioOutput::CreateWavFile(m_settings.audioFile, &audioError);
        if (!file) {
            if (error) *error = audioError;
            return false;
        }
        p.audio->SetOutput(std::move(file));
    } else if (auto device = engine::AudioOutput::CreateDevice(&audioError)) {
        p.audio->SetOutput(std::move(device));
    } else {
        // No sound card is no reason not to play.
        engine::Log::Info("No sound device (" + audioError + "); the game plays silently.");
    }
    p.content = std::make_unique<engine::ContentLibrary>(m_settings.contentDir);
    // The content and the inputs and sound above are in place before the first scene is asked for,
    // so its objects find them from their first frame.
    p.runtime->SetContent(p.content.get());
    if (!m_settings.firstScene.empty()) p.runtime->LoadScene(m_settings.firstScene);
    return true;
}

bool WindowedGame::Frame(double deltaSeconds) { return Play(deltaSeconds, true); }

bool WindowedGame::Step(double deltaSeconds) { return Play(deltaSeconds, false); }

// The step comes first, so a picture requested during it is drawn and written within the same
// call. The answer is false once a quit was requested, but that last frame has still been played
// and drawn.
bool WindowedGame::Play(double deltaSeconds, bool drawScreen) {
    Parts& p = *m_parts;
    p.runtime->Step(deltaSeconds);
    SDL_Window* window = SDL_GetWindowFromID(p.window.GetId());
    // A window that SDL no longer knows gives null and counts as having no focus.
    p.focus.Update(*p.runtime, window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS));
    ScreenCaptureRequests& grabs = ScreenCaptureRequests::Of(*p.runtime);
    grabs.SetHasScreen(true);
    // A frame someone wants a picture of is drawn even when the caller would skip the screen.
    if (drawScreen || !grabs.IsEmpty())
        p.renderer.Render(*p.runtime);
    else
        p.renderer.RenderTextures(*p.runtime);
    for (ScreenCaptureRequests::Request& request : grabs.Take()) {
        std::string error;
        const bool written = WriteScreenshot(request.file, &error);
        // A failed write is told to whoever asked and does not stop the game. The callback is
        // optional.
        if (request.done) request.done(written, error);
    }
    return !p.runtime->IsQuitRequested();
}

bool WindowedGame::Capture(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const {
    return m_parts->renderer.ReadPixels(rgba, width, height);
}

bool WindowedGame::WriteScreenshot(const std::filesystem::path& file, std::string* error) const {
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;
    if (!Capture(rgba, width, height)) {
        if (error) *error = "the frame could not be read back";
        return false;
    }
    return engine::PngWriter::Write(file, width, height, rgba, error);
}

void WindowedGame::Present() { m_parts->window.Present(); }

// With a limit of 90 and no target frame rate set, every frame steps 1/30 s and the run covers 3 s
// of game time, however long it really takes.
int WindowedGame::Run(int frameLimit, const std::filesystem::path& screenshot,
                      const std::function<void(int frame)>& afterFrame) {
    using Clock = std::chrono::steady_clock;
    engine::Runtime& runtime = *m_parts->runtime;
    // Asks for the target rate anew on each call, so a rate the game changes while running takes
    // effect on the next frame.
    auto targetStep = [&runtime] {
        const int fps = runtime.GetTime().targetFrameRate;
        return 1.0 / (fps > 0 ? fps : 30);
    };
    Clock::time_point last = Clock::now();
    int frame = 0;
    int result = 0;
    for (; frameLimit == 0 || frame < frameLimit; ++frame) {
        const Clock::time_point start = Clock::now();
        double delta = targetStep();
        // The first frame has no earlier one to measure from and keeps the target step. After that
        // the real time is used, capped at a quarter second: a stall of 2 s is played as 0.25 s
        // rather than as one huge step.
        if (frameLimit == 0 && frame > 0)
            delta = std::clamp(std::chrono::duration<double>(start - last).count(), 0.0, 0.25);
        last = start;
        const bool goOn = Frame(delta);
        // Runs before Present, so the callback can still capture the frame it is told about.
        if (afterFrame) afterFrame(frame);
        if (frameLimit > 0 && frame + 1 == frameLimit && !screenshot.empty()) {
            std::string error;
            if (WriteScreenshot(screenshot, &error)) {
                std::printf("Screenshot of frame %d written to %s.\n", frame + 1, screenshot.string().c_str());
            } else {
                std::fprintf(stderr, "veltranix: cannot write the screenshot %s: %s\n", screenshot.string().c_str(),
                             error.c_str());
                result = 1;
            }
        }
        Present();
        if (!goOn) {
            // Leaving the loop skips its own increment, so the frame just played is counted here:
            // a quit during frame index 4 reports 5 frames.
            ++frame;
            break;
        }
        if (frameLimit == 0) {
            // Without vsync (or with a slower target) the loop would spin: wait out the frame.
            const int fps = runtime.GetTime().targetFrameRate;
            const auto budget = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
            // The time used includes Present, so a wait for vsync counts towards the budget. At 60
            // frames a second the budget is about 16.7 ms, and after 10 ms of work the loop sleeps
            // about 6.7 ms.
            const auto used = Clock::now() - start;
            if (used < budget) std::this_thread::sleep_for(budget - used);
        }
    }
    // Reached with frames to spare only after an early quit. With a limit of 10, a quit during the
    // tenth frame leaves the count at 10, and the screenshot was already written.
    if (frameLimit > 0 && frame < frameLimit && !screenshot.empty()) {
        std::fprintf(stderr, "veltranix: the game stopped after %d frames, before the screenshot\n", frame);
        result = 1;
    }
    // Sent while the runtime, the sound and the content are all still there, whether the limit or
    // a quit ended the loop.
    runtime.SendApplicationQuit();
    std::printf("Stopped after %d frames (%.1f s of game time).\n", frame, runtime.GetTime().time);
    return result;
}

// Call this only after a successful Start, since it dereferences the pointer that Start fills.
engine::Runtime& WindowedGame::GetRuntime() { return *m_parts->runtime; }
engine::Window& WindowedGame::GetWindow() { return m_parts->window; }
engine::GlRenderer& WindowedGame::GetRenderer() { return m_parts->renderer; }
engine::InputSystem& WindowedGame::GetInput() { return *m_parts->inputSystem; }
engine::AudioLayer& WindowedGame::GetAudio() { return *m_parts->audio; }
