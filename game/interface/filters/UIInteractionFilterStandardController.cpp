/*
 * Turns left-stick and confirm events into hover and press calls on selectables, working on two
 * shared handles: the hovered item and the item held down. A stick event first clears handles
 * whose item no longer takes interaction, then steps the hover through DirectionalSearch. A
 * confirm event passes both handles to UIControllerConfirmPress. DropHighlight empties them when
 * the highlight is lost and can store the hovered item, which RestoreRemembered tries first on the
 * next pass.
 */
#include "game/interface/filters/UIInteractionFilterStandardController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIDirectionalSearch.h"
#include "game/interface/interaction/UIControllerConfirmPress.h"

VX_REGISTER_COMPONENT(UIInteractionFilterStandardController);

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

// Only the settings are visited; the hovered, held and remembered handles are runtime state.
void UIInteractionFilterStandardController::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_filterMask", m_filterMask);
    engine::Field(v, "m_rememberLastHover", m_rememberLastHover);
    engine::Field(v, "m_prioritiseNearer", m_prioritiseNearer);
}

void UIInteractionFilterStandardController::FindBestHover() {
    UIInteractionFilterMask* mask = m_filterMask.Get();
    m_hoveredItem = mask ? mask->GetDefaultItem() : nullptr;
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOver();
}

void UIInteractionFilterStandardController::DirectionalSearch(engine::Vector2 direction) {
    // FindBestHover goes in as a callback, so the search can ask for a default item itself. A step
    // without a start, or one that ends where it began, moves nothing below.
    const UIDirectionalSearch::Step step =
        UIDirectionalSearch::FromHover(m_hoveredItem, m_filterMask.Get(), direction, {true, true, m_prioritiseNearer},
                                       true, [this] { FindBestHover(); });
    if (!step.from || step.to == step.from) return;
    step.from->HoverOff();
    m_hoveredItem = step.to;
    if (UISelectable* arrived = m_hoveredItem.Get()) arrived->HoverOver();
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardController::SendAxisEvent(AxisInputEvent& event) {
    if (event.m_axis != UIInteractionStack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    // A held item that lost its interaction has to be forgotten here, or the m_downItem test below
    // would keep blocking the stick.
    if (UISelectable* down = m_downItem.Get(); down && !down->IsInteractionEnabled()) m_downItem.Reset();
    if (UISelectable* hovered = m_hoveredItem.Get(); hovered && !hovered->IsInteractionEnabled()) FindBestHover();
    if (m_downItem.Get()) return EventResponse::BlockEventPass;
    const float length = event.m_axisValue.Magnitude();
    if (length == 0.0f || (event.m_axisValueDigital.x == 0 && event.m_axisValueDigital.y == 0))
        return EventResponse::BlockEventPass;
    // Only the direction is passed on: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). Tiny
    // lengths get a default vector instead of a division by almost zero.
    const engine::Vector2 direction = length > 0.00001f ? event.m_axisValue / length : engine::Vector2();
    if (event.m_axisValueRepeat) DirectionalSearch(direction);
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardController::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed == PressedButton::BackButton) return EventResponse::BlockEventFinishFrame;
    if (event.m_buttonPressed != PressedButton::ConfirmButton) return EventResponse::PassEventThrough;
    UIControllerConfirmPress::Apply(event.m_actionType, m_hoveredItem, m_downItem);
    return EventResponse::BlockEventFinishFrame;
}

void UIInteractionFilterStandardController::RestoreRemembered() {
    UISelectable* last = m_lastInteractedItem.Get();
    // Emptied before the checks, so a rejected item is not tried again and DropHighlight, which
    // writes only to an empty handle, can store a new one.
    m_lastInteractedItem.Reset();
    UIInteractionFilterMask* mask = m_filterMask.Get();
    if (last && mask && mask->MatchesFilter(*last) && last->IsInteractionEnabled()) {
        m_hoveredItem = last;
        last->HoverOver();
    }
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardController::SendHighlightPass() {
    if (m_currentHighlightPass) return EventResponse::BlockEventPass;
    m_currentHighlightPass = true;
    if (m_lastInteractedItem.Get())
        RestoreRemembered();
    else
        FindBestHover();
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterStandardController::DropHighlight() {
    UISelectable* down = m_downItem.Get();
    // Cleared before Release(), so code reached from that call no longer sees a held item.
    m_downItem.Reset();
    if (down) down->Release();
    UISelectable* hovered = m_hoveredItem.Get();
    if (hovered) hovered->HoverOff();
    // Has to run before m_hoveredItem is reset. An item already remembered wins: if a block stored
    // one, leaving the stack afterwards does not overwrite it.
    if (!m_lastInteractedItem.Get() && m_rememberLastHover) m_lastInteractedItem = m_hoveredItem;
    m_hoveredItem.Reset();
}

void UIInteractionFilterStandardController::SendHighlightBlock() {
    if (!m_currentHighlightPass) return;
    m_currentHighlightPass = false;
    DropHighlight();
}

void UIInteractionFilterStandardController::OnLeaveInputStack() {
    m_currentHighlightPass = false;
    DropHighlight();
}

void UIInteractionFilterStandardController::OnEnterInputStack() {
    // OnLeaveInputStack clears this flag, so a later entry hovers nothing until SendHighlightPass
    // has set it again.
    if (!m_currentHighlightPass) return;
    if (m_lastInteractedItem.Get())
        RestoreRemembered();
    else
        FindBestHover();
}
