// An on-screen keyboard for tests and headless runs: installing one makes the device report an
// on-screen keyboard, and the test plays the player's part on whichever keyboard is up (typing,
// deleting, confirming, cancelling, tapping elsewhere). It counts the keyboards put up and keeps
// the options each was opened with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/TouchScreenKeyboardBackend.h"

namespace engine {

class ScriptedTouchScreenKeyboard final : public TouchScreenKeyboardBackend {
public:
    int GetShownCount() const { return static_cast<int>(m_shown.size()); }
    // The options of every keyboard put up, oldest first.
    const std::vector<TouchScreenKeyboard::Options>& GetShownOptions() const { return m_shown; }
    bool IsShowing() const { return static_cast<bool>(GetOpenKeyboard()); }

    // The player's actions; each does nothing while no keyboard is up.
    void Type(std::u16string_view text);
    void Backspace();
    void ReplaceText(std::u16string text);
    void Submit() { EndOpen(TouchScreenKeyboard::Status::Done); }
    void Cancel() { EndOpen(TouchScreenKeyboard::Status::Canceled); }
    void LoseFocus() { EndOpen(TouchScreenKeyboard::Status::LostFocus); }

protected:
    void Show(TouchScreenKeyboard& keyboard) override { m_shown.push_back(keyboard.GetOptions()); }
    void Hide(TouchScreenKeyboard&) override {}

private:
    void EndOpen(TouchScreenKeyboard::Status status);

    std::vector<TouchScreenKeyboard::Options> m_shown;
};

}  // namespace engine
