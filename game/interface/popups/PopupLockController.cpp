/*
 * Turns the manager's shown and dismissed events into LockInput calls, which pass only real
 * changes on to the derived class's ApplyLock.
 */
#include "game/interface/popups/PopupLockController.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/interface/popups/InputLockServices.h"
#include "game/interface/popups/UIPopupManager.h"

namespace OstervaineCommon {

void PopupLockController::Awake() {
    m_wasLocked = false;
    UIPopupManager* manager = UIPopupManager::Instance();
    // Without a manager at Awake there are no subscriptions, but LockInput can still be called
    // directly.
    if (!manager) return;
    m_manager = manager;
    engine::Handle<PopupLockController> self(this);
    m_shownSubscription = manager->PopupWasShown.Subscribe([self](UIPopUp*) {
        if (auto* controller = self.Get()) controller->LockInput(true);
    });
    m_dismissedSubscription = manager->PopupWasDismissed.Subscribe([self](UIPopUp*) {
        if (auto* controller = self.Get()) controller->LockInput(false);
    });
}

void PopupLockController::OnDestroy() {
    if (UIPopupManager* manager = m_manager.Get()) {
        manager->PopupWasShown.Unsubscribe(m_shownSubscription);
        manager->PopupWasDismissed.Unsubscribe(m_dismissedSubscription);
    }
}

void PopupLockController::LockInput(bool locked) {
    // The switches count requests, so a repeated lock would need a second unlock: shown, shown,
    // dismissed gives one disable and one enable.
    if (locked == m_wasLocked) return;
    InputLockServices* locks = InputLockServices::Find();
    if (!locks) return;
    ApplyLock(*locks, locked);
    // Recorded only after the switches were asked; with none found the state stays as it was, and
    // the next event of the same kind tries again.
    m_wasLocked = locked;
}

void PopupLockController::LockColliders(InputLockServices& locks, engine::GameObject& object, bool locked, bool debug) {
    std::vector<engine::Collider*> colliders;
    object.GetComponentsInChildren<engine::Collider>(colliders, true);
    for (engine::Collider* collider : colliders) {
        if (locked)
            locks.DisableCollider(*collider, debug);
        else
            locks.EnableCollider(*collider, debug);
    }
}

}  // namespace OstervaineCommon
