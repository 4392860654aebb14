/*
 * Connects two optional sources, an input hook and an on-screen button, to one action that shows
 * the pause menu template. Start subscribes to whichever is present and OnDestroy undoes it.
 */
#include "game/frontend/pause/ShowPauseMenu.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/PauseMenuPages.h"

VX_REGISTER_COMPONENT(ShowPauseMenu);

void ShowPauseMenu::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pauseButtonHook", m_pauseButtonHook);
    engine::Field(v, "m_pauseButton", m_pauseButton);
    engine::Field(v, "m_pauseMenuPopup", m_pauseMenuPopup);
}

void ShowPauseMenu::Start() {
    if (UIInteractionFilterHookToEvent* hook = m_pauseButtonHook.Get())
        m_hookSubscription = hook->OnAction.Subscribe([this] { Show(); });
    if (UISelectable* button = m_pauseButton.Get())
        m_buttonSubscription = button->OnClick.Subscribe([this] { Show(); });
}

void ShowPauseMenu::OnDestroy() {
    // The handlers hold this directly, so they must not outlive the component. An id of 0 means
    // Start never subscribed to that source, and it is skipped.
    if (UIInteractionFilterHookToEvent* hook = m_pauseButtonHook.Get(); hook && m_hookSubscription)
        hook->OnAction.Unsubscribe(m_hookSubscription);
    if (UISelectable* button = m_pauseButton.Get(); button && m_buttonSubscription)
        button->OnClick.Unsubscribe(m_buttonSubscription);
    m_hookSubscription = m_buttonSubscription = 0;
}

void ShowPauseMenu::Show() {
    // Without a template assigned, a press does nothing.
    if (m_pauseMenuPopup) PauseMenuPages::Show(*m_pauseMenuPopup);
}
