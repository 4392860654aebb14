// The request that travels with one queued popup: the template it was queued with and the
// caller's callbacks for the moments the popup starts to show, has shown, begins to be dismissed
// and has been dismissed. Callbacks may come frames after the request, or inside it.
#pragma once

#include <functional>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace OstervaineCommon {

class UIPopUp;

class UIPopupData {
public:
    using Callback = std::function<void(UIPopUp*)>;

    UIPopupData() = default;
    UIPopupData(Callback shownCallback, Callback dismissCallback)
        : PopupShownCallback(std::move(shownCallback)), PopupDismissedCallback(std::move(dismissCallback)) {}
    virtual ~UIPopupData() = default;

    // The template this request was queued with (one of the two); the manager fills it in.
    engine::Template* Prefab = nullptr;
    engine::Handle<engine::GameObject> PrefabObject;
    Callback PopupStartCallback;
    Callback PopupShownCallback;
    Callback PopupDismissedCallback;
    Callback PopupWillBeDismissedCallback;
};

}  // namespace OstervaineCommon
