/*
 * Steps a highlight through two filter masks, of which m_currentFilterMask is the one being
 * searched. When a search finds nothing further in the current panel, DirectionalSearch tries to
 * hand over to the other. PressesOnArrival ties the rest together: it decides whether a move
 * presses the new item at once or whether SendButtonEvent handles confirm instead. Leaving the
 * input stack drops both the hovered and the held item.
 */
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopressDualFilter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIDirectionalSearch.h"
#include "game/interface/interaction/UIControllerConfirmPress.h"

VX_REGISTER_COMPONENT(UIInteractionFilterStandardControllerAutopressDualFilter);

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterStandardControllerAutopressDualFilter::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_filterMaskA", m_filterMaskA);
    engine::Field(v, "m_filterMaskB", m_filterMaskB);
    engine::Field(v, "m_toFilterMaskA", m_toFilterMaskA);
    engine::Field(v, "m_toFilterMaskB", m_toFilterMaskB);
}

// Searches read only m_currentFilterMask, so it has to be set before the first one; navigation
// starts on panel A.
void UIInteractionFilterStandardControllerAutopressDualFilter::Awake() { m_currentFilterMask = m_filterMaskA; }

// Whatever is not panel A follows the switch for B. If both handles hold the same mask it counts
// as A and always presses.
bool UIInteractionFilterStandardControllerAutopressDualFilter::PressesOnArrival() const {
    if (m_currentFilterMask == m_filterMaskA) return true;
    return m_autoPressFilterB;
}

void UIInteractionFilterStandardControllerAutopressDualFilter::PressIfArriving() {
    if (!PressesOnArrival()) return;
    if (UISelectable* s = m_hoveredItem.Get()) s->PressDown();
    if (UISelectable* s = m_hoveredItem.Get()) s->PressUp();
}

void UIInteractionFilterStandardControllerAutopressDualFilter::ReleaseDown() {
    UISelectable* down = m_downItem.Get();
    // Emptied first, so code run by Release() finds no held item.
    m_downItem.Reset();
    if (down) down->Release();
}

void UIInteractionFilterStandardControllerAutopressDualFilter::FindBestHover() {
    UIInteractionFilterMask* mask = m_currentFilterMask.Get();
    m_hoveredItem = mask ? mask->GetDefaultItem() : nullptr;
    if (!m_hoveredItem.Get()) return;
    // Pressed before it is hovered, and the handle is read again afterwards in case the press
    // changed it.
    PressIfArriving();
    if (UISelectable* s = m_hoveredItem.Get()) s->HoverOver();
}

void UIInteractionFilterStandardControllerAutopressDualFilter::DirectionalSearch(engine::Vector2 direction) {
    const UIDirectionalSearch::Step step = UIDirectionalSearch::FromHover(
        m_hoveredItem, m_currentFilterMask.Get(), direction, {false, true, false}, true, [this] { FindBestHover(); });
    if (!step.from) return;
    // Kept as a handle because Release() runs before this item is used again; the pointer is
    // fetched anew for HoverOff().
    engine::Handle<UISelectable> from(step.from);
    UISelectable* result = step.to;
    // Ending where it began means there is no further item this way. From A the other panel is B
    // and its direction is m_toFilterMaskB; from B it is the reverse. If HandOver finds nothing,
    // panel, hover and held item stay as they are.
    if (result == step.from) {
        const bool onA = m_currentFilterMask == m_filterMaskA;
        UIInteractionFilterMask* other = onA ? m_filterMaskB.Get() : m_filterMaskA.Get();
        const engine::Vector2 toOther = onA ? m_toFilterMaskB : m_toFilterMaskA;
        result = UIDirectionalSearch::HandOver(other, toOther, direction);
        if (!result) return;
        // Set before PressIfArriving, which judges by the current panel: going from A to B with
        // the switch off must hover without pressing.
        m_currentFilterMask = other;
    }
    engine::Handle<UISelectable> target(result);
    // The stick is not blocked during a press in this filter, so a move has to let go of the held
    // item.
    ReleaseDown();
    if (UISelectable* old = from.Get()) old->HoverOff();
    m_hoveredItem = target;
    PressIfArriving();
    if (UISelectable* s = m_hoveredItem.Get()) s->HoverOver();
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerAutopressDualFilter::SendAxisEvent(
    AxisInputEvent& event) {
    if (event.m_axis != UIInteractionStack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    if (UISelectable* hovered = m_hoveredItem.Get(); hovered && !hovered->IsInteractionEnabled()) FindBestHover();
    const float length = event.m_axisValue.Magnitude();
    if (length == 0.0f || (event.m_axisValueDigital.x == 0 && event.m_axisValueDigital.y == 0))
        return EventResponse::BlockEventPass;
    if (event.m_axisValueRepeat) DirectionalSearch(length > 0.00001f ? event.m_axisValue / length : engine::Vector2());
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerAutopressDualFilter::SendButtonEvent(
    ButtonInputEvent& event) {
    // Confirm is handled only on B while B does not press on arrival; Back and everything else
    // pass through. Identical masks count as A here too.
    const bool panelB = !(m_currentFilterMask == m_filterMaskA) && m_currentFilterMask == m_filterMaskB;
    if (event.m_buttonPressed != PressedButton::ConfirmButton || !panelB || PressesOnArrival())
        return EventResponse::PassEventThrough;
    UIControllerConfirmPress::Apply(event.m_actionType, m_hoveredItem, m_downItem);
    return EventResponse::BlockEventFinishFrame;
}

void UIInteractionFilterStandardControllerAutopressDualFilter::OnLeaveInputStack() {
    UISelectable* hovered = m_hoveredItem.Get();
    m_hoveredItem.Reset();
    if (hovered) hovered->HoverOff();
    ReleaseDown();
}

void UIInteractionFilterStandardControllerAutopressDualFilter::OnEnterInputStack() {
    // OnLeaveInputStack empties this handle, so an entry after leaving starts again from the
    // default item of panel A.
    if (m_hoveredItem.Get()) {
        PressIfArriving();
        if (UISelectable* s = m_hoveredItem.Get()) s->HoverOver();
        return;
    }
    m_currentFilterMask = m_filterMaskA;
    FindBestHover();
}

void UIInteractionFilterStandardControllerAutopressDualFilter::SetAutoPressFilterB(bool on) {
    m_autoPressFilterB = on;
    // With the switch on, SendButtonEvent no longer handles confirm on B, so a press begun there
    // could not be finished through this handle.
    m_downItem.Reset();
}
