/*
 * Turns a close click or a pause of the application into DismissPopup on the UIPopUp found on the
 * same object.
 */
#include "game/interface/popups/DismissablePopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/interaction/UISelectable.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(DismissablePopup);

void DismissablePopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_dismissButton", m_dismissButton);
    engine::Field(v, "m_dismissOnAppClose", m_dismissOnAppClose);
}

void DismissablePopup::Start() {
    engine::Handle<DismissablePopup> self(this);
    // The button is optional: without one nothing is subscribed, and the pause can still dismiss
    // the popup.
    if (UISelectable* button = m_dismissButton.Get())
        m_subscription = button->OnClick.Subscribe([self] {
            if (DismissablePopup* popup = self.Get()) popup->HandleCloseButtonClick();
        });
}

void DismissablePopup::OnDestroy() {
    if (UISelectable* button = m_dismissButton.Get()) button->OnClick.Unsubscribe(m_subscription);
}

void DismissablePopup::HandleCloseButtonClick() {
    // Looked up at each request, so an object without a UIPopUp ignores it.
    if (UIPopUp* popup = GetGameObject().GetComponent<UIPopUp>()) popup->DismissPopup();
}

void DismissablePopup::OnApplicationPause(bool paused) {
    // Only going into a pause counts; the call with false does nothing.
    if (paused && m_dismissOnAppClose) HandleCloseButtonClick();
}

}  // namespace OstervaineCommon
