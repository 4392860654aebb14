// A two-state button that edits a short text (a crew member's name, a ship name): it shows the
// text in a text mesh with a counter of its length and maximum, and pressing it starts typing.
// On a device with an on-screen keyboard the keyboard is opened with the text, the shown text
// follows it, and closing it in any way accepts; elsewhere the keyboard mask goes on both
// interaction stacks and a physical keyboard types, with a cursor after the text. Accepting fires
// OnTextIsChanged once; cancelling restores the text last given to SetText.
//
// It keeps priority 0, sets no default text and stays out of the occlusion registry; it is a
// touchable of the prioritiser only while enabled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class TouchScreenKeyboard;
class Transform;
}  // namespace engine
class MultiFontTextMesh;
class TextEditKeyboardInputMask;

class TextEditorButton : public TwoStateButton {
public:
    using TwoStateButton::PressUp;
    using Number = ProcessedLanguageDataHelpers::ProcessedLanguageInt;

    static constexpr char16_t kBackspace = 8;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void PressUp() override;
    // Its plain text.
    void SetText(ProcessedStringPtr text) override;
    void SetText(const std::u16string& text);
    void SetMaxLength(int32_t length);
    void SetVirtualKeyboardText(std::string textHeader, std::string subHeader) {
        m_textPopupHeader = std::move(textHeader);
        m_textPopupSubheader = std::move(subHeader);
    }

    // A physical keyboard's character (through the mask).
    void OnKeyPress(char16_t c);
    // Does nothing unless typing is in progress, so one gesture never accepts twice.
    void FinishTyping(bool cancelled);

    const std::u16string& GetCurrentText() const { return m_currentString; }
    // Glyph-checked like free text: a text font of the reference group has it; a space always passes.
    static bool IsTypeable(char16_t c);
    bool IsTyping() const { return m_isTyping; }
    bool IsKeyboardOpen() const { return m_keyboardOpen; }

    engine::Event<std::u16string> OnTextIsChanged;

    // Scene values, for code-built screens and tests (before the button wakes).
    void SetParts(MultiFontTextMesh* textField, engine::Transform* cursor, TextEditKeyboardInputMask* mask,
                  TextSetter* counter, std::string counterFormatKey) {
        m_textField = textField;
        m_cursorPosition = cursor;
        m_keyboardInputMask = mask;
        m_maxLengthText = counter;
        m_maxLengthFormat = std::move(counterFormatKey);
    }

private:
    void BeginTyping();
    void ShowCounter();
    void PlaceCursor();
    void SetMaskOnStacks(bool on);

    engine::Handle<engine::Transform> m_cursorPosition;
    engine::Handle<MultiFontTextMesh> m_textField;
    engine::Handle<TextEditKeyboardInputMask> m_keyboardInputMask;
    int32_t m_maxLength = 16;
    engine::Handle<TextSetter> m_maxLengthText;
    std::string m_maxLengthFormat;
    std::string m_textPopupHeader;
    std::string m_textPopupSubheader;
    Number m_currentLengthTextNum;
    Number m_maxLengthTextNum;
    std::u16string m_previousText;
    std::shared_ptr<engine::TouchScreenKeyboard> m_keyboard;
    bool m_keyboardOpen = false;
    std::u16string m_currentString;
    int32_t m_currentIndex = 0;

    bool m_isTyping = false;
    bool m_maskOnStacks = false;
    bool m_isRegisteredTouchable = false;
    engine::SubscriptionId m_keyPressSubscription = 0;
    engine::SubscriptionId m_finishSubscription = 0;
};
