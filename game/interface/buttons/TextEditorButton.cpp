/*
 * Lets the player edit a text on the button, by on-screen keyboard or by physical keys. A press
 * released on the button calls BeginTyping, which tries the on-screen keyboard first; Update then
 * copies its text every frame until it closes. When none opens, the input mask goes onto the
 * interaction stacks and sends characters to OnKeyPress. Both roads change m_currentString and end
 * in FinishTyping, which either reports the text through OnTextIsChanged or puts back
 * m_previousText. m_isTyping spans the whole session and keeps it from starting or ending twice.
 */
#include "game/interface/buttons/TextEditorButton.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"
#include "game/interface/input/TextEditKeyboardInputMask.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/localisation/FontGroup.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(TextEditorButton);

void TextEditorButton::VisitFields(engine::FieldVisitor& v) {
    TwoStateButton::VisitFields(v);
    engine::Field(v, "m_cursorPosition", m_cursorPosition);
    engine::Field(v, "m_textField", m_textField);
    engine::Field(v, "m_keyboardInputMask", m_keyboardInputMask);
    engine::Field(v, "m_maxLength", m_maxLength);
    engine::Field(v, "m_maxLengthText", m_maxLengthText);
    engine::Field(v, "m_maxLengthFormat", m_maxLengthFormat);
    engine::Field(v, "m_textPopupHeader", m_textPopupHeader);
    engine::Field(v, "m_textPopupSubheader", m_textPopupSubheader);
}

void TextEditorButton::Awake() {
    TakeInteractionFlag();
    if (TextEditKeyboardInputMask* mask = m_keyboardInputMask.Get()) {
        // The callbacks hold a handle instead of this, so a mask that outlives the button calls
        // nothing.
        engine::Handle<TextEditorButton> self(this);
        m_keyPressSubscription = mask->OnKeyPress.Subscribe([self](char16_t c) {
            if (TextEditorButton* button = self.Get()) button->OnKeyPress(c);
        });
        m_finishSubscription = mask->OnTypingFinished.Subscribe([self](bool cancelled) {
            if (TextEditorButton* button = self.Get()) button->FinishTyping(cancelled);
        });
    }
    if (MultiFontTextMesh* text = m_textField.Get()) text->SetMaxChars(m_maxLength);
    m_maxLengthTextNum.SetValue(m_maxLength);
}

void TextEditorButton::OnEnable() {
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) {
        manager->Register(*this);
        m_isRegisteredTouchable = true;
    }
}

// Typing cannot outlive the button: its mask would go on blocking the stacks.
void TextEditorButton::OnDisable() {
    if (m_isTyping) FinishTyping(true);
    // The flag limits this to a button that did register, and InstanceDontCreate avoids making a
    // new manager just to leave it, for instance during shutdown.
    if (m_isRegisteredTouchable)
        if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
            manager->Unregister(*this);
    m_isRegisteredTouchable = false;
}

void TextEditorButton::OnDestroy() {
    if (TextEditKeyboardInputMask* mask = m_keyboardInputMask.Get()) {
        mask->OnKeyPress.Unsubscribe(m_keyPressSubscription);
        mask->OnTypingFinished.Unsubscribe(m_finishSubscription);
    }
    m_keyPressSubscription = m_finishSubscription = 0;
    if (m_keyboard) m_keyboard->Close();
    m_keyboard.reset();
    m_keyboardOpen = false;
}

void TextEditorButton::Update() {
    if (!m_keyboardOpen || !m_keyboard) return;
    // The text is copied before the status is checked, so characters entered just before the
    // keyboard closed still reach FinishTyping. Comparing first avoids rebuilding the field and
    // counter in frames without a change.
    if (m_keyboard->GetText() != m_currentString) SetText(std::u16string(m_keyboard->GetText()));
    if (m_keyboard->GetStatus() != engine::TouchScreenKeyboard::Status::Visible) {
        // The keyboard has ended by itself; dropping it here keeps FinishTyping from closing it
        // again.
        m_keyboardOpen = false;
        m_keyboard.reset();
        FinishTyping(false);
    }
}

void TextEditorButton::PressUp() {
    // Click listeners run inside the base PressUp and may destroy the button, so the handle is
    // tested before any member is used.
    engine::Handle<TextEditorButton> self(this);
    TwoStateButton::PressUp();
    if (!self) return;
    SetHighlighted(true);
    // A second press during typing keeps the running session.
    if (!m_keyboardOpen && !m_isTyping) BeginTyping();
}

void TextEditorButton::BeginTyping() {
    m_isTyping = true;
    engine::TouchScreenKeyboard::Options options;
    options.text = m_currentString;
    options.placeholder = m_currentString;
    options.characterLimit = m_maxLength;
    m_keyboard = engine::TouchScreenKeyboard::Open(std::move(options));
    m_keyboardOpen = static_cast<bool>(m_keyboard);
    if (m_keyboardOpen) return;
    // No on-screen keyboard: a physical one types through the mask; without a mask nothing could
    // type or finish, so typing does not start.
    if (!m_keyboardInputMask) {
        m_isTyping = false;
        return;
    }
    SetMaskOnStacks(true);
    if (engine::Transform* cursor = m_cursorPosition.Get()) {
        cursor->GetGameObject().SetActive(true);
        PlaceCursor();
    }
}

void TextEditorButton::SetText(ProcessedStringPtr text) { SetText(text ? text->GetString() : std::u16string()); }

void TextEditorButton::SetText(const std::u16string& text) {
    m_currentString = text;
    // The insert position goes behind the last character: a text of five gives index 5.
    m_currentIndex = static_cast<int32_t>(m_currentString.size());
    if (MultiFontTextMesh* field = m_textField.Get()) field->SetBasicString(m_currentString);
    ShowCounter();
    // This is the text a cancel returns to. OnKeyPress leaves it alone, so "abc" typed on to
    // "abcd" and then cancelled becomes "abc" again.
    m_previousText = m_currentString;
}

// A text already longer than the new limit is not cut; OnKeyPress then refuses new characters
// until enough have been deleted.
void TextEditorButton::SetMaxLength(int32_t length) {
    m_maxLength = length;
    if (MultiFontTextMesh* text = m_textField.Get()) text->SetMaxChars(length);
    m_maxLengthTextNum.SetValue(length);
}

bool TextEditorButton::IsTypeable(char16_t c) {
    // Accepted before the fonts are asked, so a space needs no glyph; without a font group it is
    // the only character that can be typed.
    if (c == u' ') return true;
    FontGroup* group = ProcessedString::GetReferenceFontGroup();
    if (!group) return false;
    const auto family = static_cast<int>(ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM);
    // One keyed font with the glyph is enough; fonts without a keyed table do not count.
    for (const engine::Font* font : group->GetFontList(family))
        if (font && font->UsesKeyedTable() && font->HasGlyph(c)) return true;
    return false;
}

void TextEditorButton::OnKeyPress(char16_t c) {
    // The size is tested before the insert: with a limit of 8, a text of 7 takes one more
    // character and a text of 8 takes none. Lengths count UTF-16 units.
    if (static_cast<int32_t>(m_currentString.size()) < m_maxLength && c != kBackspace && IsTypeable(c)) {
        m_currentString.insert(static_cast<size_t>(m_currentIndex), 1, c);
        ++m_currentIndex;
    }
    // Removes the character before the insert position: "abc" at index 3 loses position 2 and
    // leaves "ab" at index 2. At index 0 there is nothing to remove.
    if (c == kBackspace && m_currentIndex > 0) {
        m_currentString.erase(static_cast<size_t>(m_currentIndex - 1), 1);
        --m_currentIndex;
    }
    if (MultiFontTextMesh* field = m_textField.Get()) field->SetBasicString(m_currentString);
    ShowCounter();
    PlaceCursor();
}

void TextEditorButton::FinishTyping(bool cancelled) {
    // OnDisable, Update and the mask can each end the session; whichever comes second stops here.
    if (!m_isTyping) return;
    m_isTyping = false;
    engine::Handle<TextEditorButton> self(this);
    if (m_keyboard) {
        // Ended from this side (the button went away while the keyboard was up).
        m_keyboardOpen = false;
        // The member is emptied before Close runs, so nothing called from there finds the keyboard
        // still set.
        std::exchange(m_keyboard, nullptr)->Close();
    }
    SetHighlighted(false);
    if (cancelled)
        SetText(std::u16string(m_previousText));
    else
        OnTextIsChanged.Invoke(m_currentString);
    if (!self) return;
    SetMaskOnStacks(false);
    if (engine::Transform* cursor = m_cursorPosition.Get()) cursor->GetGameObject().SetActive(false);
}

void TextEditorButton::ShowCounter() {
    m_currentLengthTextNum.SetValue(static_cast<int>(m_currentString.size()));
    TextSetter* counter = m_maxLengthText.Get();
    if (!counter) return;
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    const PreProcessedStringPtr format =
        catalogue ? catalogue->GetNamedText(m_maxLengthFormat) : PreProcessedString::Missing();
    // The order of the values matters to the format text: current length first, then the limit,
    // such as 3 and 12. With no catalogue the Missing text stands in for the format.
    counter->SetText(format->GetProcessed({m_currentLengthTextNum.GetProcessed(), m_maxLengthTextNum.GetProcessed()}));
}

void TextEditorButton::PlaceCursor() {
    MultiFontTextMesh* field = m_textField.Get();
    engine::Transform* cursor = m_cursorPosition.Get();
    if (!field || !cursor) return;
    // The mesh is rebuilt first so that the bounds measure the text just set.
    field->ForceBuild();
    const engine::Bounds bounds = field->GetEstimatedMeshBoundsForString(field->FormattedText());
    // The cursor stands behind the whole text: a field at x = 40 with text 65 wide puts it at 105.
    // That agrees with m_currentIndex, which SetText sets to the end and each insert or erase
    // moves along.
    cursor->SetLocalPosition({field->GetTransform().GetLocalPosition().x + bounds.Size().x, 0.0f, 0.0f});
}

void TextEditorButton::SetMaskOnStacks(bool on) {
    TextEditKeyboardInputMask* mask = m_keyboardInputMask.Get();
    // Asking for the state already reached does nothing, so the mask is neither added twice nor
    // removed without having been added.
    if (!mask || on == m_maskOnStacks) return;
    // Adding may fetch the stack; removing uses one only if it is already known.
    UIInteractionStack* stack = on ? UIInteractionStack::Instance() : UIInteractionStack::InstanceDontFetch();
    if (!stack) return;
    // Recorded only once a stack was found, so a failed attempt to add leaves nothing to remove.
    m_maskOnStacks = on;
    if (on) {
        stack->AddUIInteractionFilterMouse(*mask);
        stack->AddUIInteractionFilterController(*mask);
    } else {
        stack->RemoveUIInteractionFilterMouse(*mask);
        stack->RemoveUIInteractionFilterController(*mask);
    }
}
