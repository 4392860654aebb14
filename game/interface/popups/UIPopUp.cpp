/*
 * Carries one popup from request to destruction: SetupPopup stores the request, ShowPopup switches
 * the object on and DismissPopup switches it off. The activation calls back when it has finished,
 * which raises the shown or dismissed event, so either may come inside the call or frames later.
 * Subscribers and callbacks may destroy the popup, which is why the steps check a handle to it
 * before touching its members again.
 */
#include "game/interface/popups/UIPopUp.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/interface/popups/InputLockServices.h"
#include "game/interface/popups/PopupLockController.h"
#include "game/interface/interaction/UISelectable.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(UIPopUp);

void UIPopUp::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_dismissPopupSelectable", m_dismissPopupSelectable);
    engine::Field(v, "m_dismissPopupTapOutsideToExit", m_dismissPopupTapOutsideToExit);
}

// Must come before Start, which is where the clicks are subscribed.
void UIPopUp::SetDismissSelectables(UISelectable* dismiss, UISelectable* tapOutside) {
    m_dismissPopupSelectable = dismiss;
    m_dismissPopupTapOutsideToExit = tapOutside;
}

void UIPopUp::Start() {
    engine::Handle<UIPopUp> self(this);
    auto dismiss = [self] {
        if (UIPopUp* popup = self.Get()) popup->DismissPopup();
    };
    if (UISelectable* s = m_dismissPopupSelectable.Get()) m_dismissSubscription = s->OnClick.Subscribe(dismiss);
    if (UISelectable* s = m_dismissPopupTapOutsideToExit.Get())
        m_tapOutsideSubscription = s->OnClick.Subscribe(dismiss);
}

void UIPopUp::OnDestroy() {
    if (UISelectable* s = m_dismissPopupSelectable.Get()) s->OnClick.Unsubscribe(m_dismissSubscription);
    if (UISelectable* s = m_dismissPopupTapOutsideToExit.Get()) s->OnClick.Unsubscribe(m_tapOutsideSubscription);
}

void UIPopUp::SetupPopup(std::shared_ptr<UIPopupData> data) { m_data = std::move(data); }

void UIPopUp::ShowPopup() {
    engine::Handle<UIPopUp> self(this);
    // If the activation finishes within this call, the shown event is raised before OnPopupStart.
    Common::ActivationExtensions::CustomActivate(GetGameObject(), true, std::nullopt, [self] {
        if (UIPopUp* popup = self.Get()) popup->PopupWasShown();
    });
    if (!self) return;
    OnPopupStart.Invoke(this);
    if (self && m_data && m_data->PopupStartCallback) m_data->PopupStartCallback(this);
}

void UIPopUp::PopupWasShown() {
    engine::Handle<UIPopUp> self(this);
    OnPopupShown.Invoke(this);
    if (self && m_data && m_data->PopupShownCallback) m_data->PopupShownCallback(this);
}

void UIPopUp::DismissPopup() {
    if (m_isDismissing) return;
    // Set before the first event, so a subscriber that asks for dismissal again stops at the check
    // above. It is never cleared: one copy is dismissed once.
    m_isDismissing = true;
    engine::Handle<UIPopUp> self(this);
    OnPopupWillBeDismissed.Invoke(this);
    if (!self) return;
    if (m_data && m_data->PopupWillBeDismissedCallback) m_data->PopupWillBeDismissedCallback(this);
    if (!self) return;
    // Ends the popup's own routines before the hiding starts, so none of them carries on into it.
    StopAllRoutines();
    Common::ActivationExtensions::CustomActivate(GetGameObject(), false, std::nullopt, [self] {
        if (UIPopUp* popup = self.Get()) popup->PopupWasDismissed();
    });
}

void UIPopUp::PopupWasDismissed() {
    engine::Handle<UIPopUp> self(this);
    // Deferred to the end of the frame: the popup answers during the callbacks below.
    engine::Runtime::Current().Destroy(&GetGameObject());
    // The manager subscribed first, so the next popup is set up and shown before later subscribers
    // and the request's own callback run.
    OnPopupDismissed.Invoke(this);
    if (self && m_data && m_data->PopupDismissedCallback) m_data->PopupDismissedCallback(this);
}

void UIPopUp::LockInput(bool locked) {
    // No lock state is kept here, unlike in PopupLockController, so each counted lock needs its
    // own unlock from the caller.
    if (InputLockServices* locks = InputLockServices::Find())
        PopupLockController::LockColliders(*locks, GetGameObject(), locked, false);
}

}  // namespace OstervaineCommon
