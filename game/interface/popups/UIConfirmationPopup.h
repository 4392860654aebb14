// A two-answer popup: Confirm and Cancel dismiss it first and then run the request's confirmation
// or cancel handler, so by the time a handler runs the next queued popup may already show.
// UIConfirmationPopupData is the request that carries the two handlers.
#pragma once

#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupData.h"

namespace OstervaineCommon {

class UIConfirmationPopupData : public UIPopupData {
public:
    UIConfirmationPopupData() = default;
    UIConfirmationPopupData(Callback confirmationHandler, Callback cancelHandler)
        : m_confirmationHandler(std::move(confirmationHandler)), m_cancelHandler(std::move(cancelHandler)) {}

    Callback m_confirmationHandler;
    Callback m_cancelHandler;
};

class UIConfirmationPopup : public UIPopUp {
public:
    void SetupPopup(std::shared_ptr<UIPopupData> data) override;
    virtual void Confirm();
    virtual void Cancel();
    // The same, for binding to scene buttons.
    void DoConfirm() { Confirm(); }
    void DoCancel() { Cancel(); }

    UIPopupData::Callback HandleConfirmation;
    UIPopupData::Callback HandleCancel;
};

}  // namespace OstervaineCommon
