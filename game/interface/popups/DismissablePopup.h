// Dismisses the popup on its object from a close button, and, when asked to, when the application
// is sent to the background.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"

class UISelectable;

namespace OstervaineCommon {

class DismissablePopup : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void HandleCloseButtonClick();

private:
    engine::Handle<UISelectable> m_dismissButton;
    bool m_dismissOnAppClose = false;
    engine::SubscriptionId m_subscription = 0;
};

}  // namespace OstervaineCommon
