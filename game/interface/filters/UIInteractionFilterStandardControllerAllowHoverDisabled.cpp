/*
 * Moves a gamepad highlight that follows the filter mask alone, so an item with interaction
 * switched off can keep it. Stick and confirm events act only between SendHighlightPass and the
 * next block or leave; outside that time they are consumed without effect. Each handled stick
 * event first repairs the held and hovered handles, then may step through DirectionalSearch. A
 * block remembers the hovered item for the next pass, while leaving the input stack does not.
 */
#include "game/interface/filters/UIInteractionFilterStandardControllerAllowHoverDisabled.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIDirectionalSearch.h"
#include "game/interface/interaction/UIControllerConfirmPress.h"

VX_REGISTER_COMPONENT(UIInteractionFilterStandardControllerAllowHoverDisabled);

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterStandardControllerAllowHoverDisabled::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_filterMask", m_filterMask);
}

void UIInteractionFilterStandardControllerAllowHoverDisabled::Update() {
    // No ownership test is needed for a lost highlight: blocking and leaving both empty
    // m_hoveredItem, which ends these calls.
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->Hovering();
}

void UIInteractionFilterStandardControllerAllowHoverDisabled::FindBestHover() {
    UIInteractionFilterMask* mask = m_filterMask.Get();
    m_hoveredItem = mask ? mask->GetDefaultItem() : nullptr;
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOver();
}

void UIInteractionFilterStandardControllerAllowHoverDisabled::DirectionalSearch(engine::Vector2 direction) {
    // All the search options are false here, and so is the argument after them, where the standard
    // controller filter passes true.
    const UIDirectionalSearch::Step step = UIDirectionalSearch::FromHover(
        m_hoveredItem, m_filterMask.Get(), direction, {false, false, false}, false, [this] { FindBestHover(); });
    if (!step.from || step.to == step.from) return;
    step.from->HoverOff();
    m_hoveredItem = step.to;
    if (UISelectable* arrived = m_hoveredItem.Get()) arrived->HoverOver();
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerAllowHoverDisabled::SendAxisEvent(
    AxisInputEvent& event) {
    if (event.m_axis != UIInteractionStack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    if (!m_currentHighlightPass) return EventResponse::BlockEventPass;
    // A held item that lost its interaction is let go but stays the highlighted one: it becomes
    // the hovered item, is released, then hovered again. The last call reads the handle anew, so
    // it follows any change made during Release().
    if (UISelectable* down = m_downItem.Get(); down && !down->IsInteractionEnabled()) {
        m_downItem.Reset();
        m_hoveredItem = down;
        down->Release();
        if (UISelectable* again = m_hoveredItem.Get()) again->HoverOver();
    }
    UIInteractionFilterMask* mask = m_filterMask.Get();
    // Only the mask decides whether the hover may stay; IsInteractionEnabled() is deliberately not
    // part of this test. Without a mask nothing may stay hovered.
    if (UISelectable* hovered = m_hoveredItem.Get(); hovered && (!mask || !mask->MatchesFilter(*hovered))) {
        m_hoveredItem.Reset();
        hovered->HoverOff();
    }
    // Runs before the stick value is tested, so even an event with a centred stick brings back a
    // default highlight after the old one was dropped or its handle went empty.
    if (!m_downItem.Get() && !m_hoveredItem.Get()) FindBestHover();
    if (m_downItem.Get()) return EventResponse::BlockEventPass;
    const float length = event.m_axisValue.Magnitude();
    if (length == 0.0f || (event.m_axisValueDigital.x == 0 && event.m_axisValueDigital.y == 0))
        return EventResponse::BlockEventPass;
    // The push is reduced to its direction, for example (0, -0.5) becomes (0, -1), and a step is
    // taken only on events flagged as a repeat.
    if (event.m_axisValueRepeat) DirectionalSearch(length > 0.00001f ? event.m_axisValue / length : engine::Vector2());
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerAllowHoverDisabled::SendButtonEvent(
    ButtonInputEvent& event) {
    if (event.m_buttonPressed == PressedButton::BackButton) return EventResponse::BlockEventFinishFrame;
    if (event.m_buttonPressed != PressedButton::ConfirmButton) return EventResponse::PassEventThrough;
    // Confirm is still consumed without the highlight, so it presses nothing here and goes no
    // further.
    if (!m_currentHighlightPass) return EventResponse::BlockEventFinishFrame;
    UIControllerConfirmPress::Apply(event.m_actionType, m_hoveredItem, m_downItem, /*hoverBeforePressUp=*/false);
    return EventResponse::BlockEventFinishFrame;
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerAllowHoverDisabled::SendHighlightPass() {
    if (m_currentHighlightPass) return EventResponse::BlockEventPass;
    m_currentHighlightPass = true;
    if (UISelectable* last = m_lastInteractedItem.Get()) {
        // Forgotten whether or not the mask takes it, which leaves the handle free for the next
        // block to fill.
        m_lastInteractedItem.Reset();
        UIInteractionFilterMask* mask = m_filterMask.Get();
        // Unlike RestoreRemembered in the standard controller filter, this does not ask for
        // enabled interaction, so a locked item can get its highlight back.
        if (mask && mask->MatchesFilter(*last)) {
            if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOff();
            m_hoveredItem = last;
            last->HoverOver();
        }
    } else {
        FindBestHover();
    }
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterStandardControllerAllowHoverDisabled::SendHighlightBlock() {
    if (!m_currentHighlightPass) return;
    m_currentHighlightPass = false;
    UISelectable* down = m_downItem.Get();
    m_downItem.Reset();
    if (down) down->Release();
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOff();
    // Read before the reset below, and only into an empty handle, so an item that is still waiting
    // to be restored is kept.
    if (!m_lastInteractedItem.Get()) m_lastInteractedItem = m_hoveredItem;
    m_hoveredItem.Reset();
}

// Drops the highlight even when no pass is held. m_lastInteractedItem is left alone, so the next
// pass takes the default item unless an earlier block stored one. Both handles are emptied before
// their items are called.
void UIInteractionFilterStandardControllerAllowHoverDisabled::OnLeaveInputStack() {
    m_currentHighlightPass = false;
    UISelectable* down = m_downItem.Get();
    m_downItem.Reset();
    if (down) down->Release();
    UISelectable* hovered = m_hoveredItem.Get();
    m_hoveredItem.Reset();
    if (hovered) hovered->HoverOff();
}
