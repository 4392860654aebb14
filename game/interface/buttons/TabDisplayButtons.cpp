/*
 * Keeps one tab of a strip current and turns clicks and controller events into tab changes. Awake
 * subscribes to the buttons' clicks, and each click ends in SwitchToTab, which moves the highlight
 * and the visible display together. SendButtonEvent does not switch tabs itself: it presses and
 * releases the neighbouring button, whose click takes the same path. The tab list has to be set
 * before Awake, because the subscriptions are made there once.
 */
#include "game/interface/buttons/TabDisplayButtons.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/buttons/TwoStateButton.h"

VX_REGISTER_COMPONENT(TabDisplayButtons);

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void TabDisplayButtons::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_tabDisplays", m_tabDisplays);
    engine::Field(v, "m_tabButtons", m_tabButtons);
    engine::Field(v, "m_tabLeftButton", m_tabLeftButton);
    engine::Field(v, "m_tabRightButton", m_tabRightButton);
    engine::Field(v, "m_defaultIndex", m_defaultIndex);
}

void TabDisplayButtons::SetTabs(std::vector<engine::GameObject*> displays, std::vector<TwoStateButton*> buttons,
                                int32_t defaultIndex, PressedButton left, PressedButton right) {
    m_tabDisplays.assign(displays.begin(), displays.end());
    m_tabButtons.assign(buttons.begin(), buttons.end());
    m_defaultIndex = defaultIndex;
    m_tabLeftButton = left;
    m_tabRightButton = right;
}

// A button without a matching display gets an empty handle, so the two lists may differ in length.
engine::Handle<engine::GameObject> TabDisplayButtons::DisplayAt(size_t i) const {
    return i < m_tabDisplays.size() ? m_tabDisplays[i] : engine::Handle<engine::GameObject>();
}

void TabDisplayButtons::Awake() {
    engine::Handle<TabDisplayButtons> self(this);
    for (size_t i = 0; i < m_tabButtons.size(); ++i) {
        TwoStateButton* button = m_tabButtons[i].Get();
        const int32_t tab = static_cast<int32_t>(i);
        // A missing button still adds an entry, 0, so that each id keeps the index of its button;
        // OnDestroy pairs the two lists by index.
        m_clickSubscriptions.push_back(button ? button->OnClick.Subscribe([self, tab] {
            if (TabDisplayButtons* strip = self.Get()) strip->SwitchToTab(tab);
        })
                                              : 0);
    }
}

void TabDisplayButtons::OnDestroy() {
    // The second bound covers a strip destroyed before it woke, which has buttons but no ids.
    for (size_t i = 0; i < m_tabButtons.size() && i < m_clickSubscriptions.size(); ++i)
        if (TwoStateButton* button = m_tabButtons[i].Get()) button->OnClick.Unsubscribe(m_clickSubscriptions[i]);
}

void TabDisplayButtons::OnEnable() {
    UIInteractionFilter::OnEnable();
    SwitchToTab(m_defaultIndex);
}

void TabDisplayButtons::SwitchToTab(int32_t tab) {
    // Choosing the current tab again changes nothing. The first enabling gets past this because
    // the index starts at -1.
    if (tab == m_currentIndex) return;
    // Set before anything is shown or hidden, so code that SetActive wakes already reads the new
    // index.
    m_currentIndex = tab;
    const size_t count = m_tabButtons.size();
    // Every other display goes before the new one shows.
    for (size_t i = 0; i < count; ++i) {
        const bool current = static_cast<int32_t>(i) == m_currentIndex;
        if (TwoStateButton* button = m_tabButtons[i].Get()) button->SetHighlighted(current);
        if (!current)
            if (engine::GameObject* display = DisplayAt(i).Get()) display->SetActive(false);
    }
    // An index outside the list is accepted but shows nothing: with four tabs, tab 7 clears every
    // highlight and hides every display.
    if (m_currentIndex >= 0 && static_cast<size_t>(m_currentIndex) < count)
        if (engine::GameObject* display = DisplayAt(static_cast<size_t>(m_currentIndex)).Get())
            display->SetActive(true);
}

TwoStateButton* TabDisplayButtons::GetButtonLeft() const {
    // The clamp keeps the search inside the list: index 7 with four buttons starts at min(7, 4) -
    // 1 = 3, and index -1 starts at -2, so the loop never runs.
    for (int32_t i = std::min<int32_t>(m_currentIndex, static_cast<int32_t>(m_tabButtons.size())) - 1; i >= 0; --i)
        if (TwoStateButton* button = m_tabButtons[static_cast<size_t>(i)].Get();
            button && button->GetGameObject().IsActiveInHierarchy())
            return button;
    return nullptr;
}

TwoStateButton* TabDisplayButtons::GetButtonRight() const {
    for (int32_t i = std::max(m_currentIndex + 1, 0); static_cast<size_t>(i) < m_tabButtons.size(); ++i)
        if (TwoStateButton* button = m_tabButtons[static_cast<size_t>(i)].Get();
            button && button->GetGameObject().IsActiveInHierarchy())
            return button;
    return nullptr;
}

UIInteractionFilter::EventResponse TabDisplayButtons::SendButtonEvent(ButtonInputEvent& buttonEvent) {
    TwoStateButton* left = GetButtonLeft();
    TwoStateButton* right = GetButtonRight();
    const bool isLeft = buttonEvent.m_buttonPressed == m_tabLeftButton;
    const bool isRight = buttonEvent.m_buttonPressed == m_tabRightButton;
    if (!isLeft && !isRight) return EventResponse::PassEventThrough;

    TwoStateButton* target = isLeft ? left : right;
    TwoStateButton* other = isLeft ? right : left;
    // References to the members, so one piece of code below serves both sides.
    bool& targetDown = isLeft ? m_leftIsDown : m_rightIsDown;
    bool& otherDown = isLeft ? m_rightIsDown : m_leftIsDown;
    // With no tab left on that side the event is still consumed, so it does not pass on to another
    // filter.
    if (!target) return EventResponse::BlockEventPass;
    // Releasing the other button can run code that destroys the target, hence the handle.
    engine::Handle<TwoStateButton> pressed(target);
    if (buttonEvent.m_actionType == ButtonPressType::PressDown) {
        if (otherDown && other) other->Release();
        otherDown = false;
        if (TwoStateButton* button = pressed.Get()) button->PressDown();
        targetDown = true;
    } else if (buttonEvent.m_actionType == ButtonPressType::Release && targetDown) {
        if (otherDown && other) other->Release();
        otherDown = false;
        // Cleared before PressUp because the click moves the current index: from tab 1 a right
        // press holds button 2, and after its click the right neighbour is button 3.
        targetDown = false;
        if (TwoStateButton* button = pressed.Get()) button->PressUp();  // clicks: its tab shows
    }
    return EventResponse::BlockEventPass;
}

void TabDisplayButtons::OnLeaveInputStack() {
    // Release rather than PressUp, so a held tab returns to its look without switching.
    if (m_leftIsDown)
        if (TwoStateButton* left = GetButtonLeft()) left->Release();
    if (m_rightIsDown)
        if (TwoStateButton* right = GetButtonRight()) right->Release();
    m_leftIsDown = m_rightIsDown = false;
}

// Starting with both flags clear makes the strip ignore a release whose press it did not receive
// while on the stack.
void TabDisplayButtons::OnEnterInputStack() { m_leftIsDown = m_rightIsDown = false; }
