/*
 * Lets the player edit one line of text, reporting accepted changes as they happen and a final one
 * on OK. Text from the editor button goes through UpdateText, which cleans it and either stores
 * and announces it or shows a message and keeps the last accepted text. SetUp has to supply the
 * starting text and the length limit first; that text is what Cancel announces again. The static
 * Trim, which the character editor also uses, works without a popup.
 */
#include "game/campaign/base/EditSingleStringPopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "engine/core/Transform.h"
#include "game/interface/buttons/TextEditorButton.h"
#include "game/interface/input/TextEditKeyboardInputMask.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopUp.h"

VX_REGISTER_COMPONENT(EditSingleStringPopup);

namespace {
// Besides the usual blanks this takes in the ideographic space (0x3000) and the no-break space
// (0xA0).
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x3000 || c == 0xA0; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// Without a reference font group (no fonts loaded) nothing can be judged: every character passes.
bool DrawnByShippedFonts(char16_t c) {
    return ProcessedString::GetReferenceFontGroup() == nullptr || TextEditorButton::IsTypeable(c);
}
}  // namespace

// Works on UTF-16 so that each of these spaces is a single unit to compare. For "  Brin " begin
// stops at 2 and end at 6, leaving 4 units; text made up of spaces ends with begin equal to end
// and gives an empty string.
std::string EditSingleStringPopup::Trim(const std::string& text) {
    const std::u16string wide = engine::Utf16::FromUtf8(text);
    size_t begin = 0, end = wide.size();
    while (begin < end && IsSpace(wide[begin])) ++begin;
    while (end > begin && IsSpace(wide[end - 1])) --end;
    return engine::Utf16::ToUtf8(std::u16string_view(wide).substr(begin, end - begin));
}

std::string EditSingleStringPopup::CutToCharacters(const std::string& text, int32_t maxChars) {
    const std::u16string wide = engine::Utf16::FromUtf8(text);
    size_t units = 0;
    // Counts a surrogate pair as one character, so a cut never splits it. With a limit of 2, a
    // letter followed by an emoji and another letter advances 1 and then 2 units, keeping the
    // first letter and the whole emoji.
    for (int32_t count = 0; units < wide.size() && count < maxChars; ++count)
        units += IsHighSurrogate(wide[units]) && units + 1 < wide.size() ? 2 : 1;
    return engine::Utf16::ToUtf8(std::u16string_view(wide).substr(0, units));
}

EditSingleStringPopup::Cleaned EditSingleStringPopup::Clean(const std::string& typed, int32_t maxChars,
                                                            const std::function<bool(char16_t)>& drawable) {
    Cleaned result;
    // Trimmed before the cut so that leading spaces use up none of the limit, and after it because
    // the cut can expose a space: "  ab cd" with a limit of 3 becomes "ab cd", "ab " and then
    // "ab". A negative limit counts as 0.
    result.m_text = Trim(CutToCharacters(Trim(typed), maxChars < 0 ? 0 : maxChars));
    // A refused character is flagged, not removed, so the caller has to check m_refused before
    // using the text. An empty drawable accepts everything.
    for (char16_t c : engine::Utf16::FromUtf8(result.m_text))
        if (drawable && !drawable(c)) result.m_refused = true;
    return result;
}

void EditSingleStringPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textEditor", m_textEditor);
    engine::Field(v, "m_headerText", m_headerText);
    engine::Field(v, "m_messageText", m_messageText);
    engine::Field(v, "m_okButton", m_okButton);
    engine::Field(v, "m_cancelButton", m_cancelButton);
    engine::Field(v, "m_popup", m_popup);
}

void EditSingleStringPopup::Start() {
    if (m_subscribed) return;
    // The subscriptions are kept so that OnDestroy can remove them; the handlers capture this and
    // must not be called once the popup is gone.
    if (TextEditorButton* editor = m_textEditor.Get())
        m_editorSubscription = editor->OnTextIsChanged.Subscribe(
            [this](const std::u16string& text) { UpdateText(engine::Utf16::ToUtf8(text)); });
    if (UISelectable* ok = m_okButton.Get()) m_okSubscription = ok->OnClick.Subscribe([this] { Confirm(); });
    if (UISelectable* cancel = m_cancelButton.Get())
        m_cancelSubscription = cancel->OnClick.Subscribe([this] { Cancel(); });
    m_subscribed = true;
}

void EditSingleStringPopup::OnDestroy() {
    if (!m_subscribed) return;
    if (TextEditorButton* editor = m_textEditor.Get()) editor->OnTextIsChanged.Unsubscribe(m_editorSubscription);
    if (UISelectable* ok = m_okButton.Get()) ok->OnClick.Unsubscribe(m_okSubscription);
    if (UISelectable* cancel = m_cancelButton.Get()) cancel->OnClick.Unsubscribe(m_cancelSubscription);
    m_subscribed = false;
}

void EditSingleStringPopup::SetUp(const std::string& inText, ProcessedStringPtr headerText, int32_t maxChars,
                                  const std::string& virtualKeyboardHeader, const std::string& virtualKeyboardSubtext) {
    // The starting text is stored as given, without Clean, both as the current text and as the one
    // to fall back to.
    m_currentText = inText;
    m_firstText = inText;
    m_maxChars = maxChars;
    m_refusal.clear();
    if (TextEditorButton* editor = m_textEditor.Get()) {
        editor->SetMaxLength(maxChars);
        editor->SetText(engine::Utf16::FromUtf8(inText));
        // The keyboard texts are set as a pair; if either is empty the editor keeps what it had.
        if (!virtualKeyboardHeader.empty() && !virtualKeyboardSubtext.empty())
            editor->SetVirtualKeyboardText(virtualKeyboardHeader, virtualKeyboardSubtext);
    }
    if (TextSetter* header = m_headerText.Get()) header->SetText(std::move(headerText));
}

void EditSingleStringPopup::UpdateText(const std::string& typed) {
    const Cleaned cleaned = Clean(typed, m_maxChars, m_isDrawable ? m_isDrawable : DrawnByShippedFonts);
    // Refused text holds at least one character, so this branch and the empty one cannot both
    // apply.
    if (cleaned.m_refused) {
        ShowMessage(c_refusedKey);
    } else if (cleaned.m_text.empty()) {
        ShowMessage(c_emptyKey);
    } else {
        m_refusal.clear();
        if (TextSetter* message = m_messageText.Get()) message->GetGameObject().SetActive(false);
        m_currentText = cleaned.m_text;
        // Raised for each accepted edit, before OK is pressed, so listeners can follow along;
        // Confirm and Cancel then settle the value.
        OnTextChange.Invoke(m_currentText);
    }
    // Runs in all three cases: the editor shows the cleaned text after an accepted edit, or the
    // last accepted text in place of a rejected one.
    ShowCurrent();
}

void EditSingleStringPopup::Confirm() {
    // UpdateText does not store an empty text, so the other branch is for a popup that was set up
    // with one and never got a valid entry. OnTextChangeConfirm then stays silent.
    if (!m_currentText.empty()) {
        OnTextChange.Invoke(m_currentText);
        OnTextChangeConfirm.Invoke(m_currentText);
    } else {
        OnTextChange.Invoke(m_firstText);
    }
    Dismiss();
}

void EditSingleStringPopup::Cancel() {
    // Listeners may already have taken over edits, so the starting text is announced once more to
    // undo them.
    OnTextChange.Invoke(m_firstText);
    Dismiss();
}

void EditSingleStringPopup::ShowCurrent() {
    if (TextEditorButton* editor = m_textEditor.Get()) editor->SetText(engine::Utf16::FromUtf8(m_currentText));
}

void EditSingleStringPopup::ShowMessage(const std::string& key) {
    // The key is kept until the next accepted entry or SetUp, even when there is no message field
    // to show it.
    m_refusal = key;
    if (TextSetter* message = m_messageText.Get()) {
        message->GetGameObject().SetActive(true);
        message->SetText(campaign_context::Text(key));
    }
}

void EditSingleStringPopup::Dismiss() {
    if (OstervaineCommon::UIPopUp* popup = m_popup.Get()) popup->DismissPopup();
}
