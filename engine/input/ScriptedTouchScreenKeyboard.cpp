/*
 * Plays the player's edits and endings on whichever keyboard is open, passing them through the
 * keyboard's own SetText and End so its rules still apply.
 */
#include "engine/input/ScriptedTouchScreenKeyboard.h"

#include <utility>

namespace engine {

void ScriptedTouchScreenKeyboard::Type(std::u16string_view text) {
    // With a limit of 5, typing "ef" after "abcd" leaves "abcde", because SetText cuts the joined
    // text.
    if (std::shared_ptr<TouchScreenKeyboard> open = GetOpenKeyboard())
        open->SetText(open->GetText() + std::u16string(text));
}

void ScriptedTouchScreenKeyboard::Backspace() {
    std::shared_ptr<TouchScreenKeyboard> open = GetOpenKeyboard();
    if (!open || open->GetText().empty()) return;
    std::u16string text = open->GetText();
    text.pop_back();
    open->SetText(std::move(text));
}

void ScriptedTouchScreenKeyboard::ReplaceText(std::u16string text) {
    if (std::shared_ptr<TouchScreenKeyboard> open = GetOpenKeyboard()) open->SetText(std::move(text));
}

void ScriptedTouchScreenKeyboard::EndOpen(TouchScreenKeyboard::Status status) {
    if (std::shared_ptr<TouchScreenKeyboard> open = GetOpenKeyboard()) open->End(status);
}

}  // namespace engine
