// The device's on-screen keyboard as the game sees it: opened with a text, a placeholder, a
// keyboard type, its options and a character limit; while it is up the player edits its text, and
// it ends done, cancelled or by losing focus. Only one is up at a time: opening another makes the
// previous one lose focus. What actually shows it is the platform's TouchScreenKeyboardBackend;
// where none is installed (desktop, headless) the device has no on-screen keyboard, Open answers
// nullptr, and typed characters come from Input::GetInputString instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TouchScreenKeyboardBackend;

class TouchScreenKeyboard {
public:
    enum class Status : int32_t { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };
    enum class Type : int32_t { Default = 0 };

    struct Options {
        std::u16string text;
        std::u16string placeholder;
        Type type = Type::Default;
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
        int32_t characterLimit = 0;  // UTF-16 code units; 0 for none
    };

    static bool IsSupported();
    // nullptr where the device has no on-screen keyboard.
    static std::shared_ptr<TouchScreenKeyboard> Open(Options options);

    explicit TouchScreenKeyboard(Options options);
    ~TouchScreenKeyboard();
    TouchScreenKeyboard(const TouchScreenKeyboard&) = delete;
    TouchScreenKeyboard& operator=(const TouchScreenKeyboard&) = delete;

    const Options& GetOptions() const { return m_options; }
    const std::u16string& GetText() const { return m_text; }
    Status GetStatus() const { return m_status; }
    bool IsActive() const { return m_status == Status::Visible; }
    // Taken down by the game; it loses focus. Nothing once it has ended.
    void Close();

    // --- The backend's side: what the player did on it --------------------------------------------
    // Ignored once it has ended; cut to the character limit.
    void SetText(std::u16string text);
    // The first end wins; later calls change nothing.
    void End(Status status);

private:
    friend class TouchScreenKeyboardBackend;

    Options m_options;
    std::u16string m_text;
    Status m_status = Status::Visible;
    TouchScreenKeyboardBackend* m_backend = nullptr;  // cleared by the backend when it goes
};

}  // namespace engine
