// Sits on a screen behind the popups and switches every collider under it off (through the input
// layers) from each popup shown to the next popup dismissed, so nothing behind a popup takes a
// touch. It holds at most one disable request per collider however many popups it hears of.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace OstervaineCommon {

class UIPopupManager;

class UIPopUp;

class PopupLockColliderController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void LockInput(bool locked);
    bool IsLocked() const { return m_wasLocked; }

private:
    bool m_debug = false;
    bool m_wasLocked = false;
    engine::Handle<UIPopupManager> m_manager;  // the manager subscribed to
    engine::SubscriptionId m_shownSubscription = 0;
    engine::SubscriptionId m_dismissedSubscription = 0;
};

}  // namespace OstervaineCommon
