/*
 * Steps a highlight with the left stick and sends PressDown() and PressUp() to the item it lands
 * on, so no confirm button is handled. The hovered handle is the only navigation state, and it
 * survives leaving the input stack.
 */
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopress.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIDirectionalSearch.h"

VX_REGISTER_COMPONENT(UIInteractionFilterStandardControllerAutopress);

void UIInteractionFilterStandardControllerAutopress::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_filterMask", m_filterMask);
}

void UIInteractionFilterStandardControllerAutopress::FindBestHover() {
    UIInteractionFilterMask* mask = m_filterMask.Get();
    m_hoveredItem = mask ? mask->GetDefaultItem() : nullptr;
    // Each call reads the handle again, because hovering or pressing an item may change or clear
    // m_hoveredItem; the next call then goes to the current item or to none.
    if (UISelectable* s = m_hoveredItem.Get()) s->HoverOver();
    if (UISelectable* s = m_hoveredItem.Get()) s->PressDown();
    if (UISelectable* s = m_hoveredItem.Get()) s->PressUp();
}

void UIInteractionFilterStandardControllerAutopress::DirectionalSearch(engine::Vector2 direction) {
    const UIDirectionalSearch::Step step = UIDirectionalSearch::FromHover(
        m_hoveredItem, m_filterMask.Get(), direction, {false, true, false}, true, [this] { FindBestHover(); });
    if (!step.from || step.to == step.from) return;
    step.from->HoverOff();
    m_hoveredItem = step.to;
    // The press comes before the hover here, the reverse of FindBestHover, so HoverOver() reaches
    // whatever item is hovered once the press is done.
    if (UISelectable* s = m_hoveredItem.Get()) s->PressDown();
    if (UISelectable* s = m_hoveredItem.Get()) s->PressUp();
    if (UISelectable* s = m_hoveredItem.Get()) s->HoverOver();
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerAutopress::SendAxisEvent(
    AxisInputEvent& event) {
    if (event.m_axis != UIInteractionStack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    // Falling back to the default item also presses it, and this happens even while the stick is
    // centred.
    if (UISelectable* hovered = m_hoveredItem.Get(); hovered && !hovered->IsInteractionEnabled()) FindBestHover();
    const float length = event.m_axisValue.Magnitude();
    if (length == 0.0f || (event.m_axisValueDigital.x == 0 && event.m_axisValueDigital.y == 0))
        return EventResponse::BlockEventPass;
    if (event.m_axisValueRepeat) DirectionalSearch(length > 0.00001f ? event.m_axisValue / length : engine::Vector2());
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterStandardControllerAutopress::OnLeaveInputStack() {
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOff();
}

void UIInteractionFilterStandardControllerAutopress::OnEnterInputStack() {
    // Coming back to a kept item only hovers it. The default item is chosen and pressed on a first
    // entry or when the handle has gone empty.
    if (UISelectable* hovered = m_hoveredItem.Get())
        hovered->HoverOver();
    else
        FindBestHover();
}
