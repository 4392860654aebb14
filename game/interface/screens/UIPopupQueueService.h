// The popup queue as the downloadable-content manager (and anything else below the interface)
// asks for it: queue a template or the standard two-button question, and dismiss exactly the popup
// one asked for (or take it out of the queue while it waits), never another. Sits beside the
// UIPopupManager and StandardPopupHelper it hands the requests to.
#pragma once

#include "engine/core/Component.h"
#include "game/frame/content/DLCManagerServices.h"

class UIPopupQueueService : public engine::Component, public IPopupQueue {
public:
    bool IsShowingOrQueuedPopup() const override;
    engine::Handle<engine::GameObject> QueuePopup(engine::Template& popupTemplate) override;
    engine::Handle<engine::GameObject> QueueTwoButtonPopup(const TwoButtonPopupRequest& request) override;
    void DismissPopup(const engine::Handle<engine::GameObject>& popup) override;
};
