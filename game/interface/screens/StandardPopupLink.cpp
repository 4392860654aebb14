/*
 * Joins a button's click to a standard popup for as long as the component is enabled. A click runs
 * Ask, which turns the language keys into texts, picks the one-button or two-button form and
 * queues it through the helper. The yes action and the dismissal handler share a flag, and the
 * handler requests the quit when the flag is set.
 */
#include "game/interface/screens/StandardPopupLink.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/screens/StandardPopupHelper.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(StandardPopupLink);

void StandardPopupLink::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_titleKey", m_titleKey);
    engine::Field(v, "m_messageKey", m_messageKey);
    engine::Field(v, "m_confirmKey", m_confirmKey);
    engine::Field(v, "m_cancelKey", m_cancelKey);
    engine::Field(v, "m_yesIsDefault", m_yesIsDefault);
    engine::Field(v, "m_quitOnConfirm", m_quitOnConfirm);
}

void StandardPopupLink::OnEnable() {
    // The callback holds a handle and not this, so a click that arrives after the component has
    // gone resolves to null and does nothing.
    engine::Handle<StandardPopupLink> self(this);
    if (UISelectable* button = m_button.Get())
        m_subscription = button->OnClick.Subscribe([self] {
            if (StandardPopupLink* link = self.Get()) link->Ask();
        });
}

void StandardPopupLink::OnDisable() {
    if (UISelectable* button = m_button.Get()) button->OnClick.Unsubscribe(m_subscription);
    // Back to the starting value, so that the old id is not used again if the next enable finds no
    // button.
    m_subscription = 0;
}

namespace {
// Without a catalogue the Missing text stands in, so the popup can still be shown. An empty key is
// looked up like any other.
ProcessedStringPtr TextFor(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key)->GetProcessed() : PreProcessedString::Missing()->GetProcessed();
}
}  // namespace

void StandardPopupLink::Ask() {
    StandardPopupHelper* helper = StandardPopupHelper::Instance();
    if (!helper) return;
    // Shared with the popup's dismissal: a quit waits until the popup has gone.
    auto confirmed = std::make_shared<bool>(false);
    auto onYes = [confirmed] {
        DebugLogWrapper::Log("[UI] Popup answer: confirm");
        *confirmed = true;
    };
    // An empty cancel key selects the notice with one button, where m_yesIsDefault plays no part.
    // With a cancel key, both answers are logged and the flag chooses the default one.
    OstervaineCommon::UIPopUp* popup =
        m_cancelKey.empty()
            ? helper->ShowStandardPopupOKOnly(TextFor(m_titleKey), TextFor(m_messageKey), TextFor(m_confirmKey), onYes)
            : helper->ShowStandardPopup(
                  TextFor(m_titleKey), TextFor(m_messageKey), TextFor(m_confirmKey), TextFor(m_cancelKey), onYes,
                  [] { DebugLogWrapper::Log("[UI] Popup answer: cancel"); }, m_yesIsDefault);
    // The helper returns null when nothing was queued, so the result is tested before subscribing.
    if (popup && m_quitOnConfirm)
        popup->OnPopupDismissed.Subscribe([confirmed](OstervaineCommon::UIPopUp*) {
            // The handler runs for a cancelled popup too; the flag is still false then and the
            // application goes on. The shared pointer keeps the flag alive after Ask has returned.
            if (!*confirmed) return;
            if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->RequestQuit();
        });
}
