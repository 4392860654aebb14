// What the downloadable-content manager asks of managers it does not own: the popup queue, for
// its loading popup and its reload question, and the running mission. The popup manager and the
// mission manager implement these; the manager finds the first of each active in the runtime's
// slot for it when it needs it and goes on without it when there is none.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"

namespace engine {
class Template;
}

// The standard two-button popup, its texts given as language keys (an empty key shows no text).
struct TwoButtonPopupRequest {
    std::string m_titleKey;
    std::string m_messageKey;
    std::string m_confirmKey;
    std::string m_cancelKey;
    bool m_confirmIsDefault = true;
    std::function<void()> m_onConfirm;
    std::function<void()> m_onCancel;
};

class IPopupQueue : public engine::SlotMember<IPopupQueue> {
public:
    virtual ~IPopupQueue() = default;
    // A popup shows, or one waits in the queue.
    virtual bool IsShowingOrQueuedPopup() const = 0;
    // Queues a copy of the template with an empty request; answers the copy, empty when nothing
    // was queued.
    virtual engine::Handle<engine::GameObject> QueuePopup(engine::Template& popupTemplate) = 0;
    // Queues the standard two-button popup; answers its copy.
    virtual engine::Handle<engine::GameObject> QueueTwoButtonPopup(const TwoButtonPopupRequest& request) = 0;
    // Dismisses that popup when it shows and takes it out of the queue while it waits; nothing
    // once it is gone. Never another popup.
    virtual void DismissPopup(const engine::Handle<engine::GameObject>& popup) = 0;
};

// Whether a mission is being played (a mission manager with a current mission).
class IMissionInProgress : public engine::SlotMember<IMissionInProgress> {
public:
    virtual ~IMissionInProgress() = default;
    virtual bool HasCurrentMission() const = 0;
};
