/*
 * Turns clicks on three buttons into step events for whoever listens. Awake subscribes the buttons
 * and keeps their ids in m_subscriptions, and OnDestroy gives the ids back. Clicks go through
 * ChangeUp and ChangeDown, which can also be called directly to raise the same events.
 */
#include "game/frontend/mainmenu/CycleButtons.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/buttons/StandardButton.h"

VX_REGISTER_COMPONENT(CycleButtons);

void CycleButtons::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rootButton", m_rootButton);
    engine::Field(v, "m_upButton", m_upButton);
    engine::Field(v, "m_downButton", m_downButton);
}

void CycleButtons::Awake() {
    engine::Handle<CycleButtons> self(this);
    // The order here fixes each button's slot in m_subscriptions and must match the array in
    // OnDestroy. Slots 0 and 1 (root and up) make "i < 2" true and step up; slot 2 steps down.
    const engine::Handle<StandardButton>* buttons[] = {&m_rootButton, &m_upButton, &m_downButton};
    for (int i = 0; i < 3; ++i)
        if (StandardButton* button = buttons[i]->Get())
            m_subscriptions[i] = button->OnClick.Subscribe([self, up = i < 2] {
                if (CycleButtons* cycle = self.Get()) up ? cycle->ChangeUp() : cycle->ChangeDown();
            });
}

void CycleButtons::OnDestroy() {
    const engine::Handle<StandardButton>* buttons[] = {&m_rootButton, &m_upButton, &m_downButton};
    for (int i = 0; i < 3; ++i)
        if (StandardButton* button = buttons[i]->Get()) button->OnClick.Unsubscribe(m_subscriptions[i]);
}

void CycleButtons::ChangeUp() {
    OnChange.Invoke(1);
    OnChangeUp.Invoke();
}

void CycleButtons::ChangeDown() {
    OnChange.Invoke(-1);
    OnChangeDown.Invoke();
}
