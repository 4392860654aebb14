/*
 * Keeps a keyboard's text and status, and tells its backend once when it ends, whether by End,
 * Close or destruction.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <utility>

#include "engine/input/TouchScreenKeyboardBackend.h"

namespace engine {

bool TouchScreenKeyboard::IsSupported() { return TouchScreenKeyboardBackend::TryCurrent() != nullptr; }

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(Options options) {
    TouchScreenKeyboardBackend* backend = TouchScreenKeyboardBackend::TryCurrent();
    return backend ? backend->Open(std::move(options)) : nullptr;
}

// Going through SetText cuts the opening text to the limit too; m_options keeps it uncut.
TouchScreenKeyboard::TouchScreenKeyboard(Options options) : m_options(std::move(options)) { SetText(m_options.text); }

// The last user let go of a keyboard that is still up: the device takes it down.
TouchScreenKeyboard::~TouchScreenKeyboard() {
    if (m_backend) m_backend->OnEnded(*this);
}

void TouchScreenKeyboard::Close() { End(Status::LostFocus); }

void TouchScreenKeyboard::SetText(std::u16string text) {
    if (!IsActive()) return;
    // With a limit of 3, "abcd" becomes "abc"; zero or less means no limit.
    if (m_options.characterLimit > 0 && text.size() > static_cast<size_t>(m_options.characterLimit))
        text.resize(static_cast<size_t>(m_options.characterLimit));
    m_text = std::move(text);
}

void TouchScreenKeyboard::End(Status status) {
    if (!IsActive() || status == Status::Visible) return;
    m_status = status;
    // The pointer is cleared before the call, so neither a nested End nor the destructor reports
    // the end again.
    if (TouchScreenKeyboardBackend* backend = std::exchange(m_backend, nullptr)) backend->OnEnded(*this);
}

}  // namespace engine
