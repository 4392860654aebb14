/*
 * Does for named input layers what a collider lock does for single colliders: a popup shown
 * disables every layer in the list, and a popup dismissed enables them again. Awake connects the
 * popup events to LockInput, and m_wasLocked lets through only real changes of state.
 */
#include "game/frame/PopupLockLayerController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/UIPopupManager.h"
#include "game/interface/InputLayerInterface.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(PopupLockLayerController);

void PopupLockLayerController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_inputLayers", m_inputLayers);
    engine::Field(v, "m_debug", m_debug);
}

void PopupLockLayerController::Awake() {
    m_wasLocked = false;
    UIPopupManager* manager = UIPopupManager::Instance();
    if (!manager) return;
    m_manager = manager;
    engine::Handle<PopupLockLayerController> self(this);
    m_shownSubscription = manager->PopupWasShown.Subscribe([self](UIPopUp*) {
        if (auto* controller = self.Get()) controller->LockInput(true);
    });
    m_dismissedSubscription = manager->PopupWasDismissed.Subscribe([self](UIPopUp*) {
        if (auto* controller = self.Get()) controller->LockInput(false);
    });
}

void PopupLockLayerController::OnDestroy() {
    // The manager may be gone before this component; the handle is then null and there is nothing
    // to unsubscribe from.
    if (UIPopupManager* manager = m_manager.Get()) {
        manager->PopupWasShown.Unsubscribe(m_shownSubscription);
        manager->PopupWasDismissed.Unsubscribe(m_dismissedSubscription);
    }
}

void PopupLockLayerController::LockInput(bool locked) {
    // Two popups shown in a row disable each layer once, and the first dismissal enables it once;
    // the second dismissal changes nothing.
    if (locked == m_wasLocked) return;
    InputLayerInterface* layers = InputLayerInterface::Instance();
    if (!layers) return;
    for (const std::string& layer : m_inputLayers) {
        if (locked) layers->DisableLayerInput(layer);
        else layers->EnableLayerInput(layer);
    }
    // Recorded only after the layers were switched; with no input layer interface the state stays
    // as it was, so the next call is not taken for a repeat.
    m_wasLocked = locked;
}

}  // namespace OstervaineCommon
