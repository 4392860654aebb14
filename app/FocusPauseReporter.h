// The application's pause and resume calls on a desktop, made from the window's input focus:
// one resume once the first frame has run (as a device resumes an application it brings up),
// then a pause when the focus goes and a resume when it comes back. A window that starts without
// the focus is not paused until it has had it.
#pragma once

namespace engine {
class Runtime;
}

class FocusPauseReporter {
public:
    // Call after each frame with whether the window has the focus now.
    void Update(engine::Runtime& runtime, bool hasFocus);
    bool IsPaused() const { return m_paused; }

private:
    bool m_started = false;
    bool m_hadFocus = false;
    bool m_paused = false;
};
