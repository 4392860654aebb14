#include "engine/input/TouchScreenKeyboardBackend.h"

#include <utility>

namespace engine {
namespace {
TouchScreenKeyboardBackend* s_current = nullptr;
}

TouchScreenKeyboardBackend::TouchScreenKeyboardBackend() : m_previousCurrent(s_current) { s_current = this; }

TouchScreenKeyboardBackend::~TouchScreenKeyboardBackend() {
    // Users may still hold the keyboard: it must read as ended, not as up on a device that is gone.
    if (std::shared_ptr<TouchScreenKeyboard> open = m_open.lock()) {
        open->m_backend = nullptr;
        open->End(TouchScreenKeyboard::Status::LostFocus);
    }
    // Unlinked wherever it sits, so a backend that goes before a newer one leaves no dangling link.
    for (TouchScreenKeyboardBackend** link = &s_current; *link; link = &(*link)->m_previousCurrent)
        if (*link == this) {
            *link = m_previousCurrent;
            break;
        }
}

TouchScreenKeyboardBackend* TouchScreenKeyboardBackend::TryCurrent() { return s_current; }

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboardBackend::Open(TouchScreenKeyboard::Options options) {
    if (std::shared_ptr<TouchScreenKeyboard> previous = m_open.lock())
        previous->End(TouchScreenKeyboard::Status::LostFocus);
    auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(options));
    keyboard->m_backend = this;
    m_open = keyboard;
    Show(*keyboard);
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboardBackend::GetOpenKeyboard() const { return m_open.lock(); }

void TouchScreenKeyboardBackend::OnEnded(TouchScreenKeyboard& keyboard) {
    if (m_open.lock().get() == &keyboard) m_open.reset();
    Hide(keyboard);
}

}  // namespace engine
