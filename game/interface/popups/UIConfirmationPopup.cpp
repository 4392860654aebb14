/*
 * Takes two handlers from the request and runs the chosen one after calling DismissPopup.
 */
#include "game/interface/popups/UIConfirmationPopup.h"

#include "engine/core/TypeRegistry.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(UIConfirmationPopup);

void UIConfirmationPopup::SetupPopup(std::shared_ptr<UIPopupData> data) {
    if (auto* confirmation = dynamic_cast<UIConfirmationPopupData*>(data.get())) {
        // An empty handler in the request leaves one already set on the popup in place.
        if (confirmation->m_confirmationHandler) HandleConfirmation = confirmation->m_confirmationHandler;
        if (confirmation->m_cancelHandler) HandleCancel = confirmation->m_cancelHandler;
    }
    UIPopUp::SetupPopup(std::move(data));
}

void UIConfirmationPopup::Confirm() {
    engine::Handle<UIConfirmationPopup> self(this);
    DismissPopup();
    // Callbacks run by the dismissal may destroy this popup, so the handle is checked before its
    // members are read.
    if (self && HandleConfirmation) HandleConfirmation(this);
}

void UIConfirmationPopup::Cancel() {
    engine::Handle<UIConfirmationPopup> self(this);
    DismissPopup();
    if (self && HandleCancel) HandleCancel(this);
}

}  // namespace OstervaineCommon
