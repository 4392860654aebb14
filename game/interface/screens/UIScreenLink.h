// Scene wiring of a page that leads elsewhere: a click on the button shows the target page through
// the screen manager (logged as "[UI] Screen: <name>"). Listens only while enabled. With
// `m_showOnStart` it shows its page when the scene starts (the scene's first page).
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UIScreen;
class UISelectable;

class UIScreenLink : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Follow();
    void SetUp(UISelectable* button, UIScreen* target) {
        m_button = button;
        m_targetScreen = target;
    }

private:
    engine::Handle<UISelectable> m_button;
    engine::Handle<UIScreen> m_targetScreen;
    bool m_showOnStart = false;
    engine::SubscriptionId m_subscription = 0;
};
