/*
 * Both show calls copy their texts and actions into a closure and give it to Queue with the
 * matching template. Queue stores the closure as the start callback in the popup's data and hands
 * template and data to the popup manager. When the manager runs the callback, it fills the
 * StandardConfirmPopup found on the popup's object. The templates must be set, by the fields or by
 * SetTemplates, before a show call, or nothing is queued.
 */
#include "game/interface/screens/StandardPopupHelper.h"

#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardConfirmPopup.h"

VX_REGISTER_COMPONENT(StandardPopupHelper);

using OstervaineCommon::UIPopUp;
using OstervaineCommon::UIPopupData;
using OstervaineCommon::UIPopupManager;

void StandardPopupHelper::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_standardPopup", m_standardPopup);
    engine::Field(v, "m_standardPopupOKOnly", m_standardPopupOKOnly);
}

namespace {
UIPopUp* Queue(engine::Template* popupTemplate, std::function<void(StandardConfirmPopup&)> setUp) {
    UIPopupManager* manager = UIPopupManager::Instance();
    if (!manager || !popupTemplate) {
        // The manager decides the message, so when both are missing the log names the manager.
        DebugLogWrapper::LogError(manager ? "[POPUP] The standard popup template is not set"
                                          : "[POPUP] No popup manager to show a standard popup");
        return nullptr;
    }
    auto data = std::make_shared<UIPopupData>();
    // The data owns setUp from here on, because Queue may have returned long before the popup
    // starts. A popup whose object has no StandardConfirmPopup skips the set-up.
    data->PopupStartCallback = [setUp = std::move(setUp)](UIPopUp* popup) {
        if (auto* confirm = popup ? popup->GetGameObject().GetComponent<StandardConfirmPopup>() : nullptr)
            setUp(*confirm);
    };
    return manager->DisplayPopup(*popupTemplate, std::move(data));
}
}  // namespace

UIPopUp* StandardPopupHelper::ShowStandardPopup(ProcessedStringPtr title, ProcessedStringPtr message,
                                                ProcessedStringPtr confirm, ProcessedStringPtr cancel, Action onYes,
                                                Action onNo, bool yesIsDefault) {
    // Captured by value: the parameters are gone once this call returns, while a popup waiting
    // behind another is set up later.
    return Queue(m_standardPopup, [=](StandardConfirmPopup& popup) {
        popup.SetUp(onYes, onNo, title, message, confirm, cancel, yesIsDefault);
    });
}

UIPopUp* StandardPopupHelper::ShowStandardPopupOKOnly(ProcessedStringPtr title, ProcessedStringPtr message,
                                                      ProcessedStringPtr confirm, Action onYes) {
    // The overload without a no action and a cancel text, for the template with one button.
    return Queue(m_standardPopupOKOnly,
                 [=](StandardConfirmPopup& popup) { popup.SetUp(onYes, title, message, confirm); });
}
