/*
 * Steps through the tabs of a filter mask with two gamepad buttons. SendButtonEvent turns a press
 * and its release into one call of Move, which searches sideways from the hovered tab and presses
 * the tab it finds. m_hoveredItem is the position in the row: entering the stack sets it to the
 * mask's default item, and leaving empties it.
 */
#include "game/interface/filters/UIInteractionFilterControllerTabBar.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIDirectionalSearch.h"

VX_REGISTER_COMPONENT(UIInteractionFilterControllerTabBar);

using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterControllerTabBar::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_leftButton", m_leftButton);
    engine::Field(v, "m_rightButton", m_rightButton);
    engine::Field(v, "m_filterMask", m_filterMask);
}

UIInteractionFilter::EventResponse UIInteractionFilterControllerTabBar::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed == m_leftButton) {
        if (event.m_actionType == ButtonPressType::PressDown) {
            m_leftDown = true;
        } else if (event.m_actionType == ButtonPressType::Release && m_leftDown) {
            m_leftDown = false;
            Move(-1.0f);
        }
        return EventResponse::BlockEventPass;
    }
    if (event.m_buttonPressed == m_rightButton) {
        if (event.m_actionType == ButtonPressType::PressDown) {
            m_rightDown = true;
        } else if (event.m_actionType == ButtonPressType::Release && m_rightDown) {
            m_rightDown = false;
            Move(1.0f);
        }
        return EventResponse::BlockEventPass;
    }
    return EventResponse::PassEventThrough;
}

void UIInteractionFilterControllerTabBar::Move(float x) {
    // Kept from before the fallback to the default item, so the comparison below is with the tab
    // hovered when the step began.
    const engine::Handle<UISelectable> before = m_hoveredItem;
    UIInteractionFilterMask* mask = m_filterMask.Get();
    if (!mask) return;
    UISelectable* hovered = m_hoveredItem.Get();
    // A tab that is gone or disabled cannot be the start of a search, so the step starts from the
    // default item instead, and ends if that one is unusable too.
    if (!hovered || !hovered->IsInteractionEnabled()) {
        m_hoveredItem = mask->GetDefaultItem();
        hovered = m_hoveredItem.Get();
        if (!hovered || !hovered->IsInteractionEnabled()) return;
    }
    m_hoveredItem = UIDirectionalSearch::Find(*mask, *hovered, {x, 0.0f}, {false, false, false});
    UISelectable* now = m_hoveredItem.Get();
    // If the search returns the tab already hovered, it is not pressed again. If it returns
    // nothing, the position is empty and the next step starts from the default item.
    if (now && !(m_hoveredItem == before)) {
        now->PressDown();
        // The handle is read again because PressDown can run code that removes the tab or changes
        // the position.
        if (UISelectable* s = m_hoveredItem.Get()) s->PressUp();
    }
}

void UIInteractionFilterControllerTabBar::OnLeaveInputStack() {
    m_currentHighlightPass = false;
    UISelectable* hovered = m_hoveredItem.Get();
    // Emptied before HoverOff, so code run by that call already sees no hovered tab.
    m_hoveredItem.Reset();
    if (hovered) hovered->HoverOff();
}

void UIInteractionFilterControllerTabBar::OnEnterInputStack() {
    UIInteractionFilterMask* mask = m_filterMask.Get();
    // The default item becomes the starting point without being pressed; the first step presses
    // the tab found next to it.
    m_hoveredItem = mask ? mask->GetDefaultItem() : nullptr;
}
