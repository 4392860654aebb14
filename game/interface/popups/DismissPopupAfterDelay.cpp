/*
 * Subscribes to a popup's shown event and, when it fires, starts a routine that waits and then
 * dismisses the popup.
 */
#include "game/interface/popups/DismissPopupAfterDelay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/popups/UIPopUp.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(DismissPopupAfterDelay);

void DismissPopupAfterDelay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_secondsToShow", m_secondsToShow);
    engine::Field(v, "m_popup", m_popup);
}

void DismissPopupAfterDelay::SetUp(UIPopUp* popup, float seconds) {
    // Moving to another popup first drops the old subscription, whose id Listen is about to
    // overwrite.
    if (UIPopUp* previous = m_popup.Get()) previous->OnPopupShown.Unsubscribe(m_subscription);
    m_popup = popup;
    m_secondsToShow = seconds;
    Listen();
}

void DismissPopupAfterDelay::Awake() {
    // A nonzero id means SetUp has already subscribed; listening again would start two waits for
    // one showing.
    if (m_subscription == 0) Listen();
}

void DismissPopupAfterDelay::Listen() {
    m_subscription = 0;
    // The callback holds a handle, so it does nothing once this component is gone.
    engine::Handle<DismissPopupAfterDelay> self(this);
    if (UIPopUp* popup = m_popup.Get())
        m_subscription = popup->OnPopupShown.Subscribe([self](UIPopUp*) {
            if (DismissPopupAfterDelay* delay = self.Get()) delay->OnShown();
        });
}

void DismissPopupAfterDelay::OnDestroy() {
    if (UIPopUp* popup = m_popup.Get()) popup->OnPopupShown.Unsubscribe(m_subscription);
}

void DismissPopupAfterDelay::OnShown() {
    if (IsActiveAndEnabled()) StartRoutine(DismissLater());
}

engine::Routine DismissPopupAfterDelay::DismissLater() {
    auto wait = engine::WaitSeconds(m_secondsToShow);
    co_await wait;
    // The popup may have gone during the wait, so its handle is read only now.
    if (UIPopUp* popup = m_popup.Get()) popup->DismissPopup();
}

}  // namespace OstervaineCommon
