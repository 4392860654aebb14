/*
 * Lets callers queue and dismiss popups through handles to their objects, without holding a popup
 * pointer. A given template goes straight to the popup manager, while a question goes through the
 * standard popup helper with its keys turned into texts. The returned handle is what DismissPopup
 * takes later, and an empty one means that nothing was queued.
 */
#include "game/interface/screens/UIPopupQueueService.h"

#include "engine/core/TypeRegistry.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardPopupHelper.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(UIPopupQueueService);

using OstervaineCommon::UIPopUp;
using OstervaineCommon::UIPopupManager;

namespace {
// Turns the null result of a failed queue call into an empty handle, so callers have one thing to
// test.
engine::Handle<engine::GameObject> ObjectOf(UIPopUp* popup) {
    return popup ? engine::Handle<engine::GameObject>(&popup->GetGameObject()) : engine::Handle<engine::GameObject>();
}

// An empty key means no text, so it is answered before the lookup. A request without a message key
// thus shows a blank message and not the Missing text.
ProcessedStringPtr TextFor(const std::string& key) {
    if (key.empty()) return ProcessedString::Empty();
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(key)->GetProcessed() : PreProcessedString::Missing()->GetProcessed();
}
}  // namespace

bool UIPopupQueueService::IsShowingOrQueuedPopup() const {
    const UIPopupManager* manager = UIPopupManager::Instance();
    // Without a manager no popup can be up, so the answer is false.
    return manager && manager->IsCurrentlyShowingPopup();
}

engine::Handle<engine::GameObject> UIPopupQueueService::QueuePopup(engine::Template& popupTemplate) {
    UIPopupManager* manager = UIPopupManager::Instance();
    return manager ? ObjectOf(manager->DisplayPopup(popupTemplate)) : engine::Handle<engine::GameObject>();
}

engine::Handle<engine::GameObject> UIPopupQueueService::QueueTwoButtonPopup(const TwoButtonPopupRequest& request) {
    StandardPopupHelper* helper = StandardPopupHelper::Instance();
    // With no helper the question is dropped and neither of its actions will run.
    if (!helper) return {};
    return ObjectOf(helper->ShowStandardPopup(TextFor(request.m_titleKey), TextFor(request.m_messageKey),
                                              TextFor(request.m_confirmKey), TextFor(request.m_cancelKey),
                                              request.m_onConfirm, request.m_onCancel, request.m_confirmIsDefault));
}

void UIPopupQueueService::DismissPopup(const engine::Handle<engine::GameObject>& popup) {
    engine::GameObject* object = popup.Get();
    // An object can still be reached after its destruction was requested, so both cases are
    // tested. Dismissing the same popup again after it has gone does nothing.
    if (!object || object->IsDestroyRequested()) return;
    // A waiting popup leaves the queue; the current one is dismissed; no other popup is touched.
    if (UIPopUp* component = object->GetComponent<UIPopUp>()) component->DismissPopup();
}
