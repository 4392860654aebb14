// The shared work of the popup lock controllers: hears the popup manager, locks from each popup
// shown to the next popup dismissed, and asks the interface layer's input switches once per
// change (never twice for the same state). What is locked is the derived controller's.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class InputLockServices;

namespace engine {
class GameObject;
}

namespace OstervaineCommon {

class UIPopupManager;

class PopupLockController : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void LockInput(bool locked);
    bool IsLocked() const { return m_wasLocked; }

    // Every collider under `object`, inactive ones too, switched off or on.
    static void LockColliders(InputLockServices& locks, engine::GameObject& object, bool locked, bool debug);

protected:
    virtual void ApplyLock(InputLockServices& locks, bool locked) = 0;

    bool m_debug = false;

private:
    bool m_wasLocked = false;
    engine::Handle<UIPopupManager> m_manager;  // the manager subscribed to
    engine::SubscriptionId m_shownSubscription = 0;
    engine::SubscriptionId m_dismissedSubscription = 0;
};

}  // namespace OstervaineCommon
