// The popup queue of the whole game: shows one popup at a time. Queuing a template makes an
// inactive copy of it at once, parked under the popup parent; the next copy shows only once the
// current one's dismissal has completed (its hide animation included), inside that dismissal.
// Callers react to the request's callbacks (UIPopupData), which may come frames later.
//
// A queued popup that is dismissed before its turn leaves the queue without being shown, and only
// the current popup's dismissal moves the queue on.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupData.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace OstervaineCommon {

class UIPopupManager : public Singleton<UIPopupManager> {
public:
    using PopupEventDelegate = std::function<void(UIPopUp*)>;

    void VisitFields(engine::FieldVisitor& v) override;

    // The popup showing (or being dismissed), or nullptr.
    UIPopUp* ActivePopup() const { return m_currentPopup.Get(); }
    // A popup shows or waits.
    bool IsCurrentlyShowingPopup() const;
    // Some popup showing or waiting (its inactive copy) answers `match`.
    bool IsShowingOrQueued(const std::function<bool(const UIPopUp&)>& match) const;

    // Queues a copy of the template at the back; nothing (nullptr) for a template without a UIPopUp
    // on its root. Answers the copy, so a caller can later dismiss exactly that popup.
    UIPopUp* DisplayPopup(engine::Template& popupTemplate, std::shared_ptr<UIPopupData> data = nullptr);
    UIPopUp* DisplayPopup(engine::GameObject& popupTemplate, std::shared_ptr<UIPopupData> data = nullptr);
    // The same at the front: the popup showing stays, the new one is next.
    UIPopUp* AddPopupToFrontOfQueue(engine::Template& popupTemplate, std::shared_ptr<UIPopupData> data = nullptr);
    UIPopUp* AddPopupToFrontOfQueue(engine::GameObject& popupTemplate, std::shared_ptr<UIPopupData> data = nullptr);

    void DismissCurrentPopup();
    void LockCurrentPopupInput(bool state);

    size_t GetQueuedCount() const { return m_popupQueue.size(); }
    void SetPopupParent(engine::Transform* parent);

    engine::Event<UIPopUp*> PopupWasShown;
    engine::Event<UIPopUp*> PopupWasDismissed;

private:
    using Entry = std::pair<engine::Handle<UIPopUp>, std::shared_ptr<UIPopupData>>;

    // The copy (inactive, parked) and its request; an empty handle when nothing could be made.
    Entry CreatePopupEntry(engine::Template* popupTemplate, engine::GameObject* templateObject,
                           std::shared_ptr<UIPopupData> data);
    UIPopUp* Queue(engine::Template* popupTemplate, engine::GameObject* templateObject,
                   std::shared_ptr<UIPopupData> data, bool front);
    void ShowNextPopup();
    void OnDismissCurrentPopup(UIPopUp* popup);

    engine::Handle<UIPopUp> m_currentPopup;
    std::deque<Entry> m_popupQueue;
    engine::Handle<engine::Transform> m_popupParentTransform;
};

}  // namespace OstervaineCommon
