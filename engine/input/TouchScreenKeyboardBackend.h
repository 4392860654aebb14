// What shows the on-screen keyboard on a device that has one: a platform layer (or a test's
// scripted keyboard) derives from it. The most recently created live backend is the current one,
// which TouchScreenKeyboard::Open uses; it tracks the keyboard it has up and, when it goes away,
// makes that keyboard lose focus, so users that still hold it read it as ended. When the current
// one goes, the newest of those still alive takes over.
#pragma once

#include <memory>

#include "engine/input/TouchScreenKeyboard.h"

namespace engine {

class TouchScreenKeyboardBackend {
public:
    TouchScreenKeyboardBackend();
    virtual ~TouchScreenKeyboardBackend();
    TouchScreenKeyboardBackend(const TouchScreenKeyboardBackend&) = delete;
    TouchScreenKeyboardBackend& operator=(const TouchScreenKeyboardBackend&) = delete;

    static TouchScreenKeyboardBackend* TryCurrent();

    // Puts up a new keyboard; the one up before loses focus first.
    std::shared_ptr<TouchScreenKeyboard> Open(TouchScreenKeyboard::Options options);
    // The keyboard up now, or nullptr.
    std::shared_ptr<TouchScreenKeyboard> GetOpenKeyboard() const;

protected:
    // The device shows the keyboard, or takes it down (it ended, from either side).
    virtual void Show(TouchScreenKeyboard& keyboard) = 0;
    virtual void Hide(TouchScreenKeyboard& keyboard) = 0;

private:
    friend class TouchScreenKeyboard;
    void OnEnded(TouchScreenKeyboard& keyboard);

    TouchScreenKeyboardBackend* m_previousCurrent;
    std::weak_ptr<TouchScreenKeyboard> m_open;
};

}  // namespace engine
