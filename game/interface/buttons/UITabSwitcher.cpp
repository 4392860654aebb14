/*
 * Subscribes to the tab buttons' clicks while enabled and sends each click to SwitchToTab, which
 * sets every panel and highlight from the one index. No current tab is stored; the state lives in
 * the panels and buttons. Locking is separate: UpdateTabInteractions only sets whether buttons
 * take input, and it has to be called again if the locked list changes while enabled.
 */
#include "game/interface/buttons/UITabSwitcher.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(UITabSwitcher);

void UITabSwitcher::Tab::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "button", button);
    engine::Field(v, "panel", panel);
}

void UITabSwitcher::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingIndex", m_startingIndex);
    engine::Field(v, "m_tabs", m_tabs);
    engine::Field(v, "m_lockedTabIndices", m_lockedTabIndices);
}

void UITabSwitcher::OnEnable() {
    engine::Handle<UITabSwitcher> self(this);
    // Ids are stored by tab index so that OnDisable can pair them with the buttons again; the tab
    // list must therefore keep its order while enabled.
    m_clickSubscriptions.assign(m_tabs.size(), 0);
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        TwoStateButton* button = m_tabs[i].button.Get();
        if (!button) continue;
        const int32_t index = static_cast<int32_t>(i);
        // The listener holds a handle and an index, not a raw pointer, so a click that arrives
        // after the switcher is gone does nothing.
        m_clickSubscriptions[i] = button->OnClick.Subscribe([self, index] {
            if (UITabSwitcher* switcher = self.Get()) switcher->SwitchToTab(index);
        });
    }
    SwitchToTab(m_startingIndex);
    UpdateTabInteractions();
}

void UITabSwitcher::OnDisable() {
    // The second bound covers a tab list that is longer than the stored ids.
    for (size_t i = 0; i < m_tabs.size() && i < m_clickSubscriptions.size(); ++i)
        if (TwoStateButton* button = m_tabs[i].button.Get()) button->OnClick.Unsubscribe(m_clickSubscriptions[i]);
    m_clickSubscriptions.clear();
}

void UITabSwitcher::SwitchToTab(int32_t index) {
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        const bool current = static_cast<int32_t>(i) == index;
        if (engine::Transform* panel = m_tabs[i].panel.Get()) panel->GetGameObject().SetActive(current);
        if (TwoStateButton* button = m_tabs[i].button.Get()) button->SetHighlighted(current);
    }
}

void UITabSwitcher::UpdateTabInteractions() {
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        TwoStateButton* button = m_tabs[i].button.Get();
        if (!button) continue;
        // A repeated index in the list makes no difference, and one outside the tabs matches
        // nothing.
        const bool locked = std::find(m_lockedTabIndices.begin(), m_lockedTabIndices.end(), static_cast<int32_t>(i)) !=
                            m_lockedTabIndices.end();
        if (UISelectable* selectable = button->GetGameObject().GetComponent<UISelectable>())
            selectable->SetInteractionEnabled(!locked);
    }
}
