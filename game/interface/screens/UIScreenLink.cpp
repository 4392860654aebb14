/*
 * Turns a button click, or the scene's start, into a page change. OnEnable subscribes to the
 * button and OnDisable drops that subscription; both triggers end in Follow, which asks the screen
 * manager for the target by name.
 */
#include "game/interface/screens/UIScreenLink.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(UIScreenLink);

void UIScreenLink::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_targetScreen", m_targetScreen);
    engine::Field(v, "m_showOnStart", m_showOnStart);
}

void UIScreenLink::OnEnable() {
    // The callback holds a handle instead of a bare pointer, so a click after the link is gone
    // does nothing.
    engine::Handle<UIScreenLink> self(this);
    if (UISelectable* button = m_button.Get())
        m_subscription = button->OnClick.Subscribe([self] {
            if (UIScreenLink* link = self.Get()) link->Follow();
        });
}

void UIScreenLink::OnDisable() {
    if (UISelectable* button = m_button.Get()) button->OnClick.Unsubscribe(m_subscription);
    m_subscription = 0;
}

void UIScreenLink::Start() {
    if (m_showOnStart) Follow();
}

void UIScreenLink::Follow() {
    const UIScreen* target = m_targetScreen.Get();
    UIScreenManager* screens = UIScreenManager::Instance();
    if (!target || !screens) return;
    // Matching is by name: a target absent from the manager's list leaves no page showing, unless
    // a listed page shares its name.
    const std::string name = target->GetGameObject().GetName();
    DebugLogWrapper::Log("[UI] Screen: " + name);
    screens->ShowScreen(name);
}
