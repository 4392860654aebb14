// Scripted input for tests and headless runs: a timeline of device events fed to the frame builder.
// Calls queue their event for the next frame built; Wait(n) holds every later call back by n more
// frames, so a whole gesture can be written up front:
//
//     script.TouchDown(0, {100, 200}).Wait(3).TouchMove(0, {140, 200}).Wait(1).TouchUp(0);
//
// Held state carries over between frames, as on a device: a finger put down stays down (reported
// stationary) until it is lifted. The same timeline can be read from text (Parse), one event per
// line, "#" starting a comment:
//
//     touch-down 0 100 200     touch-move 0 140 200     touch-up 0     touch-cancel 0
//     mouse-move 300 40        mouse-down 0             mouse-up 0     scroll 0 -1
//     key-down Space           key-up Space             type hello
//     action-down 1            action-up 1              action-axis 3 0.7
//     button-down South        button-up South          axis LeftX 0.7
//     controller DualShock4    mouse-as-touch on        wait 5
//     wait-scene InGameBase
//
// "wait-scene" holds every later event back until the runtime's active scene has that name: a
// script can follow a road whose loads and fights take as long as they take.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GamepadMapping.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/InputSource.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputFrameBuilder;

class InputScript final : public InputSource {
public:
    using Step = std::function<void(InputFrameBuilder&)>;

    InputScript& TouchDown(int32_t finger, Vector2 position);
    InputScript& TouchMove(int32_t finger, Vector2 position);
    InputScript& TouchUp(int32_t finger);
    InputScript& TouchCancel(int32_t finger);
    InputScript& MouseMove(Vector2 position);
    InputScript& MouseMotion(Vector2 delta);
    InputScript& MouseButton(int button, bool down);
    InputScript& Scroll(Vector2 steps);
    InputScript& Key(KeyCode key, bool down);
    InputScript& Type(std::u32string text);
    InputScript& Action(int actionId, bool down);
    InputScript& ActionAxis(int actionId, float value);
    InputScript& Button(GamepadButton button, bool down);
    InputScript& Axis(GamepadAxis axis, float value);
    InputScript& Controller(ControllerType type);
    InputScript& MouseAsTouch(bool on);
    // Any other event.
    InputScript& Do(Step step);
    // Later calls take effect `frames` frames after the earlier ones.
    InputScript& Wait(int frames);
    // Later calls wait until the current runtime's active scene is `sceneName`, then keep their
    // spacing from that frame on.
    InputScript& WaitForScene(std::string sceneName);

    // Appends the events of a text script; nullopt on success, else "line N: what is wrong"
    // (nothing of a faulty script is queued).
    std::optional<std::string> Parse(std::string_view text);
    // Parse on a file's text; the error names the file, and a folder, a device or an unreadable
    // file is refused before anything is read.
    std::optional<std::string> ParseFile(const std::filesystem::path& path);
    // Text fit to quote in a message: bytes other than printable ASCII become \xNN, and a long
    // text is cut after `maxLength` characters with "...".
    static std::string Printable(std::string_view text, size_t maxLength = 80);

    // Frames pumped so far, and whether every queued event has been fed.
    int64_t GetFramesPumped() const { return m_framesPumped; }
    bool IsFinished() const;

    void Pump(InputFrameBuilder& builder) override;

private:
    struct Entry {
        int64_t dueFrame;  // the pump (counting from 1) that feeds it, before any hold
        Step step;
        std::string untilScene;  // non-empty: a gate, no event
    };

    static bool IsActiveScene(const std::string& name);

    int64_t m_framesPumped = 0;
    int64_t m_cursor = 1;          // due frame of the next call
    std::vector<Entry> m_entries;  // in due order
    size_t m_next = 0;
    int64_t m_held = 0;  // frames the gates have held the rest back so far
};

}  // namespace engine
