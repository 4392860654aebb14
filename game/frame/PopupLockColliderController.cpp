/*
 * Listens to the popup manager and turns the colliders under its object off when a popup is shown
 * and on again when one is dismissed. Awake subscribes, both callbacks lead to LockInput, and
 * OnDestroy unsubscribes with the ids kept from Awake. LockInput acts only on a change of state,
 * which keeps disable and enable requests in pairs.
 */
#include "game/frame/PopupLockColliderController.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/frame/UIPopupManager.h"
#include "game/interface/InputLayerInterface.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(PopupLockColliderController);

void PopupLockColliderController::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_debug", m_debug); }

void PopupLockColliderController::Awake() {
    m_wasLocked = false;
    UIPopupManager* manager = UIPopupManager::Instance();
    // Without a manager at this point nothing is subscribed, and the lock then changes only when
    // LockInput is called directly.
    if (!manager) return;
    m_manager = manager;
    // The callbacks hold a handle instead of this, so one that outlives the component finds null
    // and does nothing.
    engine::Handle<PopupLockColliderController> self(this);
    m_shownSubscription = manager->PopupWasShown.Subscribe([self](UIPopUp*) {
        if (auto* controller = self.Get()) controller->LockInput(true);
    });
    m_dismissedSubscription = manager->PopupWasDismissed.Subscribe([self](UIPopUp*) {
        if (auto* controller = self.Get()) controller->LockInput(false);
    });
}

void PopupLockColliderController::OnDestroy() {
    if (UIPopupManager* manager = m_manager.Get()) {
        manager->PopupWasShown.Unsubscribe(m_shownSubscription);
        manager->PopupWasDismissed.Unsubscribe(m_dismissedSubscription);
    }
}

void PopupLockColliderController::LockInput(bool locked) {
    if (locked == m_wasLocked) return;
    InputLayerInterface* layers = InputLayerInterface::Instance();
    // Leaves before the state is recorded, so a later call with the same value tries again.
    if (!layers) return;
    std::vector<engine::Collider*> colliders;
    GetGameObject().GetComponentsInChildren<engine::Collider>(colliders, true);
    for (engine::Collider* collider : colliders) {
        if (locked) layers->DisableCollider(*collider, m_debug);
        else layers->EnableCollider(*collider, m_debug);
    }
    m_wasLocked = locked;
}

}  // namespace OstervaineCommon
