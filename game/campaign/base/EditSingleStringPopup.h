// A popup that edits one line of text (the ship's name, a livery text): every accepted change is
// reported through OnTextChange, OK reports the text through OnTextChangeConfirm too, and cancel
// reports the first text again and never confirms. Typed text is trimmed, counted in characters
// (never cut inside one) and refused, with the reason shown, when no shipped font draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

class TextEditorButton;
class TextSetter;
namespace OstervaineCommon {
class UIPopUp;
}
class UISelectable;

class EditSingleStringPopup : public engine::Component {
public:
    static constexpr const char* c_refusedKey = "ui_text_entry_unsupported_character";
    static constexpr const char* c_emptyKey = "ui_text_entry_empty_kept";

    // What a typed text becomes: trimmed, cut to `maxChars` characters; `refused` when a character
    // of it cannot be drawn, in which case the text is not taken.
    struct Cleaned {
        std::string m_text;
        bool m_refused = false;
    };
    static Cleaned Clean(const std::string& typed, int32_t maxChars, const std::function<bool(char16_t)>& drawable);
    // Leading and trailing white space removed.
    static std::string Trim(const std::string& text);
    // At most `maxChars` characters, cut between characters.
    static std::string CutToCharacters(const std::string& text, int32_t maxChars);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetUp(const std::string& inText, ProcessedStringPtr headerText, int32_t maxChars,
               const std::string& virtualKeyboardHeader, const std::string& virtualKeyboardSubtext);
    // A change from the editor.
    void UpdateText(const std::string& typed);
    void Confirm();
    void Cancel();

    const std::string& GetCurrentText() const { return m_currentText; }
    // Why the last change was not taken; empty when it was.
    const std::string& GetRefusal() const { return m_refusal; }

    engine::Event<std::string> OnTextChange;
    engine::Event<std::string> OnTextChangeConfirm;

    engine::Handle<TextEditorButton> m_textEditor;
    engine::Handle<TextSetter> m_headerText;
    // Where the reason a change was refused is shown.
    engine::Handle<TextSetter> m_messageText;
    engine::Handle<UISelectable> m_okButton;
    engine::Handle<UISelectable> m_cancelButton;
    engine::Handle<OstervaineCommon::UIPopUp> m_popup;
    // Whether a character can be drawn; by default, by the shipped fonts.
    std::function<bool(char16_t)> m_isDrawable;

private:
    void ShowCurrent();
    void ShowMessage(const std::string& key);
    void Dismiss();

    std::string m_currentText;
    std::string m_firstText;
    std::string m_refusal;
    int32_t m_maxChars = 16;
    engine::SubscriptionId m_editorSubscription = 0;
    engine::SubscriptionId m_okSubscription = 0;
    engine::SubscriptionId m_cancelSubscription = 0;
    bool m_subscribed = false;
};
