// The component on the root of every popup: it keeps the request of the current showing, shows and
// dismisses its object through the animated activation, and raises start, shown, will-be-dismissed
// and dismissed events (each followed by the request's callback of the same moment). A dismissed
// popup destroys its object; it stays usable until the end of that frame.
//
// Popups are never shown directly: their templates are queued with UIPopupManager.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "game/interface/popups/UIPopupData.h"

class UISelectable;

namespace OstervaineCommon {

class UIPopUp : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    virtual void SetupPopup(std::shared_ptr<UIPopupData> data);
    virtual void ShowPopup();
    // A popup already being dismissed ignores further requests, so two close buttons wired to the
    // same click dismiss it once.
    virtual void DismissPopup();

    // Every collider under the popup, inactive ones included, through the input layers.
    void LockInput(bool locked);

    const std::shared_ptr<UIPopupData>& GetData() const { return m_data; }
    bool IsDismissing() const { return m_isDismissing; }

    // Subscribers run in the order they subscribed.
    engine::Event<UIPopUp*> OnPopupStart;
    engine::Event<UIPopUp*> OnPopupShown;
    engine::Event<UIPopUp*> OnPopupDismissed;
    engine::Event<UIPopUp*> OnPopupWillBeDismissed;

    void SetDismissSelectables(UISelectable* dismiss, UISelectable* tapOutside);

private:
    void PopupWasShown();
    void PopupWasDismissed();

    engine::Handle<UISelectable> m_dismissPopupSelectable;
    engine::Handle<UISelectable> m_dismissPopupTapOutsideToExit;
    std::shared_ptr<UIPopupData> m_data;
    bool m_isDismissing = false;
    engine::SubscriptionId m_dismissSubscription = 0;
    engine::SubscriptionId m_tapOutsideSubscription = 0;
};

}  // namespace OstervaineCommon
