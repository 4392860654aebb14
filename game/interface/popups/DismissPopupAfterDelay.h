// Dismisses a popup a set number of seconds of game time after it has shown (the wait stands still
// while the game's time scale is 0).
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace OstervaineCommon {

class UIPopUp;

class DismissPopupAfterDelay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Listens from creation, so a popup that shows at once (without an activator) is heard too.
    void Awake() override;
    void OnDestroy() override;

    void SetUp(UIPopUp* popup, float seconds);

private:
    void Listen();
    void OnShown();
    engine::Routine DismissLater();

    float m_secondsToShow = 0.0f;
    engine::Handle<UIPopUp> m_popup;
    engine::SubscriptionId m_subscription = 0;
};

}  // namespace OstervaineCommon
