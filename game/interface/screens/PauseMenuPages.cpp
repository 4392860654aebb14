/*
 * Recognises the pause menu by looking for its interface on a popup's root object, and uses that
 * to refuse a second menu before handing the template to the popup manager.
 */
#include "game/interface/screens/PauseMenuPages.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/interface/popups/UIPopupManager.h"

PauseMenuPages* PauseMenuPages::On(const engine::GameObject& popupObject) {
    return popupObject.GetComponent<PauseMenuPages>();
}

bool PauseMenuPages::IsShowing() {
    const OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
    // Queued popups count too, so a pause menu still waiting behind another popup also blocks a
    // second one.
    return popups && popups->IsShowingOrQueued(
                         [](const OstervaineCommon::UIPopUp& popup) { return On(popup.GetGameObject()) != nullptr; });
}

void PauseMenuPages::Show(engine::Template& popupTemplate, std::function<void(PauseMenuPages&)> onStart) {
    OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
    if (!popups || IsShowing()) return;
    auto data = std::make_shared<OstervaineCommon::UIPopupData>();
    if (onStart)
        data->PopupStartCallback = [onStart = std::move(onStart)](OstervaineCommon::UIPopUp* popup) {
            // The menu is looked up on the popup passed in, which is the displayed copy; changing
            // the template's menu would not affect what the player sees.
            if (PauseMenuPages* menu = popup ? On(popup->GetGameObject()) : nullptr) onStart(*menu);
        };
    popups->DisplayPopup(popupTemplate, std::move(data));
}
