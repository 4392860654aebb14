/*
 * Keeps a queue of inactive popup copies and one current popup. The display calls go through
 * Queue, which makes the copy, files it at either end and tries to show the next one; that try
 * does nothing while a popup is current. Each copy's dismissed event leads back to
 * OnDismissCurrentPopup, which frees the place and shows the next entry, so the queue moves on
 * without polling.
 */
#include "game/interface/popups/UIPopupManager.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace OstervaineCommon {

VX_REGISTER_COMPONENT(UIPopupManager);

void UIPopupManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_popupParentTransform", m_popupParentTransform);
}

void UIPopupManager::SetPopupParent(engine::Transform* parent) { m_popupParentTransform = parent; }

// An entry counts until it is dropped from the queue, even when its copy has since been destroyed.
bool UIPopupManager::IsCurrentlyShowingPopup() const { return m_currentPopup || !m_popupQueue.empty(); }

bool UIPopupManager::IsShowingOrQueued(const std::function<bool(const UIPopUp&)>& match) const {
    if (const UIPopUp* current = m_currentPopup.Get(); current && match(*current)) return true;
    return std::any_of(m_popupQueue.begin(), m_popupQueue.end(), [&](const Entry& e) {
        const UIPopUp* waiting = e.first.Get();
        return waiting && match(*waiting);
    });
}

UIPopUp* UIPopupManager::DisplayPopup(engine::Template& popupTemplate, std::shared_ptr<UIPopupData> data) {
    return Queue(&popupTemplate, nullptr, std::move(data), false);
}

UIPopUp* UIPopupManager::DisplayPopup(engine::GameObject& popupTemplate, std::shared_ptr<UIPopupData> data) {
    return Queue(nullptr, &popupTemplate, std::move(data), false);
}

UIPopUp* UIPopupManager::AddPopupToFrontOfQueue(engine::Template& popupTemplate, std::shared_ptr<UIPopupData> data) {
    return Queue(&popupTemplate, nullptr, std::move(data), true);
}

UIPopUp* UIPopupManager::AddPopupToFrontOfQueue(engine::GameObject& popupTemplate, std::shared_ptr<UIPopupData> data) {
    return Queue(nullptr, &popupTemplate, std::move(data), true);
}

UIPopUp* UIPopupManager::Queue(engine::Template* popupTemplate, engine::GameObject* templateObject,
                               std::shared_ptr<UIPopupData> data, bool front) {
    // CreatePopupEntry writes the template into the request, so one must exist even when the
    // caller gave none.
    if (!data) data = std::make_shared<UIPopupData>();
    Entry entry = CreatePopupEntry(popupTemplate, templateObject, std::move(data));
    UIPopUp* popup = entry.first.Get();
    if (!popup) return nullptr;
    // With A showing and B, C waiting, adding D at the front gives D, B, C; of two popups added
    // so, the later shows first.
    if (front)
        m_popupQueue.push_front(std::move(entry));
    else
        m_popupQueue.push_back(std::move(entry));
    // Showing may run callbacks that destroy the copy, and the caller then gets nullptr rather
    // than a dangling pointer.
    engine::Handle<UIPopUp> copy(popup);
    ShowNextPopup();
    return copy.Get();
}

UIPopupManager::Entry UIPopupManager::CreatePopupEntry(engine::Template* popupTemplate,
                                                       engine::GameObject* templateObject,
                                                       std::shared_ptr<UIPopupData> data) {
    engine::ContentLibrary* library = engine::ContentLibrary::Current();
    // Checked before the template object is switched off, so one without a UIPopUp is left
    // untouched.
    if (templateObject && !templateObject->GetComponent<UIPopUp>()) return {};
    if (!library) {
        engine::Log::Error("[POPUP] No content library to copy popups from");
        return {};
    }
    engine::Transform* parentTransform = m_popupParentTransform.Get();
    engine::GameObject* parent = parentTransform ? &parentTransform->GetGameObject() : &GetGameObject();

    engine::GameObject* copy = nullptr;
    if (templateObject) {
        templateObject->SetActive(false);  // and it stays so
        data->PrefabObject = templateObject;
        copy = library->Instantiate(*templateObject, parent);
    } else {
        data->Prefab = popupTemplate;
        copy = library->Instantiate(*popupTemplate, parent);
    }
    if (!copy) return {};
    UIPopUp* popup = copy->GetComponent<UIPopUp>();
    // A Template's root is examined only in its copy, so an unusable copy is removed at once.
    if (!popup) {
        engine::Runtime::Current().DestroyImmediate(copy);
        return {};
    }
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    copy->SetActive(false);

    // Subscribed at queue time, so the manager hears the dismissal before anyone else.
    engine::Handle<UIPopupManager> self(this);
    // The subscription id is not kept: the event belongs to the popup, and the handle covers the
    // manager going first.
    popup->OnPopupDismissed.Subscribe([self](UIPopUp* dismissed) {
        if (UIPopupManager* manager = self.Get()) manager->OnDismissCurrentPopup(dismissed);
    });
    return {engine::Handle<UIPopUp>(popup), std::move(data)};
}

void UIPopupManager::ShowNextPopup() {
    if (m_currentPopup) return;
    // Copies destroyed while they waited (their scene went away) are skipped.
    while (!m_popupQueue.empty() && !m_popupQueue.front().first) m_popupQueue.pop_front();
    if (m_popupQueue.empty()) return;
    Entry next = std::move(m_popupQueue.front());
    m_popupQueue.pop_front();
    // Made current before its callbacks run, so a popup queued from one of them waits instead of
    // starting beside it.
    m_currentPopup = next.first;
    engine::Handle<UIPopUp> shown = next.first;
    shown->SetupPopup(std::move(next.second));
    if (UIPopUp* popup = shown.Get()) popup->ShowPopup();
    // A popup dismissed during its own start has already been reported and replaced.
    if (UIPopUp* popup = shown.Get(); popup && m_currentPopup == shown) PopupWasShown.Invoke(popup);
}

void UIPopupManager::OnDismissCurrentPopup(UIPopUp* popup) {
    // A popup that is not current only leaves the queue: with A showing and B, C waiting,
    // dismissing B leaves A up and C next.
    if (!m_currentPopup || m_currentPopup.Get() != popup) {
        const engine::Handle<UIPopUp> waiting(popup);
        std::erase_if(m_popupQueue, [&](const Entry& e) { return e.first == waiting; });
        return;
    }
    // Subscribers run while the popup is still current: ActivePopup names it, and a popup they
    // queue waits. A PopupLockController unlocks here and locks again when the next one shows.
    PopupWasDismissed.Invoke(popup);
    // ShowNextPopup returns at once while a current popup is set, so clearing comes first.
    m_currentPopup.Reset();
    ShowNextPopup();
}

void UIPopupManager::DismissCurrentPopup() {
    // The current popup is not cleared here, since its dismissed event does that once hiding is
    // done.
    if (UIPopUp* popup = m_currentPopup.Get()) popup->DismissPopup();
}

void UIPopupManager::LockCurrentPopupInput(bool state) {
    if (UIPopUp* popup = m_currentPopup.Get()) popup->LockInput(state);
}

}  // namespace OstervaineCommon
