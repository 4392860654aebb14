// The windowed input road: SDL's event queue turned into the frame builder's raw events once a
// frame. Mouse (in screen pixels, origin bottom left), keyboard keys and typed text (backspace
// and return included as characters 8 and 10), touches from SDL's finger events, and SDL game
// controllers: the controller used last is player 0's, its buttons and sticks go through the
// gamepad-mapping layer, and its family becomes the last active controller. Window events are
// handled here too: closing asks the running game to quit, size changes reach the Screen, losing
// the focus lifts everything held, and F11 or Alt+Return toggle full screen. Each pump first
// brings the window in line with the Screen (size, the game's full-screen request) and applies
// the cursor state the game asks for (InputSystem).
#pragma once

#include <memory>

#include "engine/input/InputSource.h"

namespace engine {

class Window;

class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(Window& window);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Pump(InputFrameBuilder& builder) override;

    // The player closed the window (or the process was asked to stop).
    bool IsCloseRequested() const;
    // Connected game controllers SDL knows how to map.
    int GetControllerCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
