/*
 * Subscribes to the button's click once and, on a press, has the screen manager show the chosen
 * screen. Manager and screen are looked up at the press, not in Start, so either may turn up
 * later; while one is missing, a press does nothing. OnDestroy unsubscribes because the handler
 * captures this.
 */
#include "game/frontend/widgets/GoToDifficultyOptionsButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"

VX_REGISTER_COMPONENT(GoToDifficultyOptionsButton);

void GoToDifficultyOptionsButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_screenToShow", m_screenToShow);
}

void GoToDifficultyOptionsButton::Start() {
    if (m_started) return;
    m_started = true;
    if (UISelectable* button = m_button.Get())
        m_clickSubscription = button->OnClick.Subscribe([this] {
            UIScreenManager* screens = UIScreenManager::Instance();
            if (UIScreen* screen = m_screenToShow.Get(); screens && screen) screens->ShowScreen(*screen);
        });
}

void GoToDifficultyOptionsButton::OnDestroy() {
    if (UISelectable* button = m_button.Get(); button && m_clickSubscription)
        button->OnClick.Unsubscribe(m_clickSubscription);
}
