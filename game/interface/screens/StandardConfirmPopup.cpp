/*
 * Connects the two answer buttons to the actions of the question being asked. Awake subscribes to
 * the clicks, SetUp stores the actions and texts and reopens the question, and DoYes or DoNo runs
 * the matching action and then dismisses the current popup. Both answers share one flag, so the
 * first one given closes the question to the other.
 */
#include "game/interface/screens/StandardConfirmPopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(StandardConfirmPopup);

void StandardConfirmPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_yesButton", m_yesButton);
    engine::Field(v, "m_noButton", m_noButton);
    engine::Field(v, "m_message", m_message);
    engine::Field(v, "m_header", m_header);
    engine::Field(v, "m_yesButtonText", m_yesButtonText);
    engine::Field(v, "m_noButtonText", m_noButtonText);
}

void StandardConfirmPopup::Awake() {
    // The click handlers hold a handle rather than a bare pointer, so a click that arrives after
    // this component is gone does nothing.
    engine::Handle<StandardConfirmPopup> self(this);
    if (UISelectable* yes = m_yesButton.Get())
        m_yesSubscription = yes->OnClick.Subscribe([self] {
            if (StandardConfirmPopup* popup = self.Get()) popup->DoYes();
        });
    if (UISelectable* no = m_noButton.Get())
        m_noSubscription = no->OnClick.Subscribe([self] {
            if (StandardConfirmPopup* popup = self.Get()) popup->DoNo();
        });
}

void StandardConfirmPopup::OnDestroy() {
    // A button may already have been destroyed by now, in which case there is nothing to
    // unsubscribe from.
    if (UISelectable* yes = m_yesButton.Get()) yes->OnClick.Unsubscribe(m_yesSubscription);
    if (UISelectable* no = m_noButton.Get()) no->OnClick.Unsubscribe(m_noSubscription);
}

UISelectable* StandardConfirmPopup::GetYesButton() const { return m_yesButton.Get(); }
UISelectable* StandardConfirmPopup::GetNoButton() const { return m_noButton.Get(); }

void StandardConfirmPopup::Show(const engine::Handle<TextSetter>& target, ProcessedStringPtr text) {
    // A null text is replaced by the empty one, so a label does not keep the template's wording.
    if (TextSetter* setter = target.Get()) setter->SetText(text ? std::move(text) : ProcessedString::Empty());
}

void StandardConfirmPopup::SetUp(Action onYes, Action onNo, ProcessedStringPtr title, ProcessedStringPtr message,
                                 ProcessedStringPtr yes, ProcessedStringPtr no, bool yesIsDefault) {
    // Exactly one of the two buttons is made the default, so the flags are set as opposites.
    if (UISelectable* button = m_yesButton.Get()) button->SetIsDefault(yesIsDefault);
    if (UISelectable* button = m_noButton.Get()) button->SetIsDefault(!yesIsDefault);
    m_yes = std::move(onYes);
    m_no = std::move(onNo);
    m_answered = false;
    Show(m_message, std::move(message));
    Show(m_header, std::move(title));
    Show(m_yesButtonText, std::move(yes));
    Show(m_noButtonText, std::move(no));
}

void StandardConfirmPopup::SetUp(Action onYes, ProcessedStringPtr title, ProcessedStringPtr message,
                                 ProcessedStringPtr yes) {
    // The cancel action is left as it was. On a fresh popup it is empty, and DoNo would then just
    // dismiss.
    m_yes = std::move(onYes);
    m_answered = false;
    Show(m_message, std::move(message));
    Show(m_header, std::move(title));
    Show(m_yesButtonText, std::move(yes));
}

void StandardConfirmPopup::DoYes() {
    // One answer per question: a second (a double tap, a click and a key in one frame) would
    // dismiss whichever popup came next.
    if (m_answered) return;
    // Set before the action runs, so an action that leads back to either answer returns early.
    m_answered = true;
    // The action runs while this popup is still the current one.
    if (Action action = m_yes) action();
    if (auto* manager = OstervaineCommon::UIPopupManager::Instance()) manager->DismissCurrentPopup();
}

void StandardConfirmPopup::DoNo() {
    if (m_answered) return;
    m_answered = true;
    if (Action action = m_no) action();
    if (auto* manager = OstervaineCommon::UIPopupManager::Instance()) manager->DismissCurrentPopup();
}
