/*
 * Subscribes to the popup manager's two events in Start and logs the popup's object name on each.
 */
#include "game/interface/popups/PopupEventLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/popups/UIPopupManager.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(PopupEventLog);

namespace {
std::string NameOf(const UIPopUp* popup) { return popup ? popup->GetGameObject().GetName() : "(none)"; }
}  // namespace

void PopupEventLog::Start() {
    UIPopupManager* manager = UIPopupManager::Instance();
    // Without a manager at Start nothing is logged, as no later attempt is made.
    if (!manager) return;
    m_manager = manager;
    // The callbacks capture nothing of this component, so they need no handle to guard them.
    m_shown = manager->PopupWasShown.Subscribe([](UIPopUp* p) { DebugLogWrapper::Log("[POPUP] Shown: " + NameOf(p)); });
    m_dismissed = manager->PopupWasDismissed.Subscribe(
        [](UIPopUp* p) { DebugLogWrapper::Log("[POPUP] Dismissed: " + NameOf(p)); });
}

void PopupEventLog::OnDestroy() {
    if (UIPopupManager* manager = m_manager.Get()) {
        manager->PopupWasShown.Unsubscribe(m_shown);
        manager->PopupWasDismissed.Unsubscribe(m_dismissed);
    }
}

}  // namespace OstervaineCommon
