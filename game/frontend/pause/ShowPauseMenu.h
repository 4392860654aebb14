// Opens the pause menu on the scene's pause input (the pad's Start) or its on-screen pause button,
// unless a pause menu is already showing or waiting.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
}
class UIInteractionFilterHookToEvent;
class UISelectable;

class ShowPauseMenu : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void Show();

    engine::Handle<UIInteractionFilterHookToEvent> m_pauseButtonHook;
    engine::Handle<UISelectable> m_pauseButton;
    engine::Template* m_pauseMenuPopup = nullptr;

private:
    engine::SubscriptionId m_hookSubscription = 0;
    engine::SubscriptionId m_buttonSubscription = 0;
};
