/*
 * Walks a list of pages and switches each on or off by comparing object names. No current page is
 * stored: IsScreenActive reads the objects' own state. The list holds handles, and pages destroyed
 * in the meantime are skipped.
 */
#include "game/interface/screens/UIScreenManager.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(UIScreenManager);

void UIScreenManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_displayableScreens", m_displayableScreens);
}

void UIScreenManager::SetScreens(std::vector<UIScreen*> screens) {
    m_displayableScreens.assign(screens.begin(), screens.end());
}

// Uses SetActive directly, so no hide animation plays. Only pages listed by now are switched off,
// so SetScreens has to come before Awake for pages built in code.
void UIScreenManager::Awake() {
    for (const auto& handle : m_displayableScreens)
        if (UIScreen* screen = handle.Get()) screen->GetGameObject().SetActive(false);
}

engine::GameObject* UIScreenManager::ShowScreen(const UIScreen& screen) {
    return ShowScreen(screen.GetGameObject().GetName());
}

engine::GameObject* UIScreenManager::ShowScreen(const std::string& screenName) {
    engine::Handle<engine::GameObject> shown;
    // Handles, since a screen's show or hide may run code that changes the list's objects.
    const std::vector<engine::Handle<UIScreen>> screens = m_displayableScreens;
    for (const auto& handle : screens) {
        UIScreen* screen = handle.Get();
        if (!screen) continue;
        engine::GameObject& object = screen->GetGameObject();
        const bool match = object.GetName() == screenName;
        // Held as a handle because activating a later page may destroy this object; the result is
        // then null.
        if (match) shown = &object;
        Common::ActivationExtensions::CustomActivate(object, match);
    }
    return shown.Get();
}

bool UIScreenManager::IsScreenActive(const UIScreen& screen) const {
    return IsScreenActive(screen.GetGameObject().GetName());
}

// A page still playing its hide counts as active, so two names can answer true during a change.
bool UIScreenManager::IsScreenActive(const std::string& screenName) const {
    for (const auto& handle : m_displayableScreens)
        if (const UIScreen* screen = handle.Get();
            screen && screen->GetGameObject().GetName() == screenName && screen->GetGameObject().IsActiveInHierarchy())
            return true;
    return false;
}

void UIScreenManager::ShowNoScreen() {
    // Works on a copy, as in ShowScreen, because hiding a page can run code that changes the list.
    const std::vector<engine::Handle<UIScreen>> screens = m_displayableScreens;
    for (const auto& handle : screens)
        if (UIScreen* screen = handle.Get())
            Common::ActivationExtensions::CustomActivate(screen->GetGameObject(), false);
}
