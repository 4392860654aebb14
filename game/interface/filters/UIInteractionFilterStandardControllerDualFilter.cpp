/*
 * Steps a highlight through two filter masks, each with its own setting for pressing on arrival,
 * and also takes confirm presses and touches. DirectionalSearch stays within m_currentFilterMask
 * while it can and otherwise asks the other panel for a target. Moves end in Arrive, which needs
 * the current panel to be set first because PressesOnArrival reads it. The hovered item and its
 * panel outlive leaving the input stack, while ResetToHovered lets a caller place the highlight
 * directly.
 */
#include "game/interface/filters/UIInteractionFilterStandardControllerDualFilter.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "game/interface/interaction/UIDirectionalSearch.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIControllerConfirmPress.h"

VX_REGISTER_COMPONENT(UIInteractionFilterStandardControllerDualFilter);

using PressedButton = UIInteractionStack::PressedButton;
using ButtonPressType = UIInteractionStack::ButtonPressType;

void UIInteractionFilterStandardControllerDualFilter::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_filterMaskA", m_filterMaskA);
    engine::Field(v, "m_filterMaskB", m_filterMaskB);
    engine::Field(v, "m_toFilterMaskA", m_toFilterMaskA);
    engine::Field(v, "m_toFilterMaskB", m_toFilterMaskB);
    engine::Field(v, "m_autopressFilterA", m_autopressFilterA);
    engine::Field(v, "m_autopressFilterB", m_autopressFilterB);
}

// Panel A is the starting point; until this is set, FindBestHover has no mask to take a default
// item from.
void UIInteractionFilterStandardControllerDualFilter::Awake() { m_currentFilterMask = m_filterMaskA; }

// A current mask that is neither A nor B presses nothing. If both are the same mask, the setting
// for A decides.
bool UIInteractionFilterStandardControllerDualFilter::PressesOnArrival() const {
    if (m_currentFilterMask == m_filterMaskA) return m_autopressFilterA;
    return m_currentFilterMask == m_filterMaskB && m_autopressFilterB;
}

// The new hovered item is pressed when its panel presses on arrival, then hovered.
void UIInteractionFilterStandardControllerDualFilter::Arrive(UISelectable* selectable) {
    m_hoveredItem = selectable;
    if (PressesOnArrival()) {
        // The handle is read before each call, so if PressDown() clears or changes the hovered
        // item, PressUp() and HoverOver() follow the handle and not the old pointer.
        if (UISelectable* s = m_hoveredItem.Get()) s->PressDown();
        if (UISelectable* s = m_hoveredItem.Get()) s->PressUp();
    }
    if (UISelectable* s = m_hoveredItem.Get()) s->HoverOver();
}

void UIInteractionFilterStandardControllerDualFilter::FindBestHover() {
    UIInteractionFilterMask* mask = m_currentFilterMask.Get();
    m_hoveredItem = mask ? mask->GetDefaultItem() : nullptr;
    UISelectable* hovered = m_hoveredItem.Get();
    if (!hovered) return;
    // A default item is hovered first and pressed after, while Arrive presses first.
    hovered->HoverOver();
    if (PressesOnArrival()) {
        if (UISelectable* s = m_hoveredItem.Get()) s->PressDown();
        if (UISelectable* s = m_hoveredItem.Get()) s->PressUp();
    }
}

void UIInteractionFilterStandardControllerDualFilter::DirectionalSearch(engine::Vector2 direction) {
    const UIDirectionalSearch::Step step = UIDirectionalSearch::FromHover(
        m_hoveredItem, m_currentFilterMask.Get(), direction, {false, true, false}, true, [this] { FindBestHover(); });
    UISelectable* hovered = step.from;
    if (!hovered) return;
    UISelectable* result = step.to;
    if (result != hovered) {
        hovered->HoverOff();
        Arrive(result);
        return;
    }
    // Nothing further this way in this panel: hand over to the other one if the push points there.
    const bool onA = m_currentFilterMask == m_filterMaskA;
    // Picks the panel not in use with the direction that leads to it: on A that is B with
    // m_toFilterMaskB, on B it is A with m_toFilterMaskA.
    UIInteractionFilterMask* other = onA ? m_filterMaskB.Get() : m_filterMaskA.Get();
    const engine::Vector2 toOther = onA ? m_toFilterMaskB : m_toFilterMaskA;
    UISelectable* target = UIDirectionalSearch::HandOver(other, toOther, direction);
    // Tested before anything changes, so a failed hand-over keeps the old item hovered and the old
    // panel current.
    if (!target) return;
    hovered->HoverOff();
    // Has to come before Arrive. Moving from A to B with only m_autopressFilterB set presses the
    // target; with the old panel still current it would only be hovered.
    m_currentFilterMask = other;
    Arrive(target);
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerDualFilter::SendAxisEvent(
    AxisInputEvent& event) {
    if (event.m_axis != UIInteractionStack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    // Without this, a held item that lost its interaction would keep the stick blocked at the
    // m_downItem test below.
    if (UISelectable* down = m_downItem.Get(); down && !down->IsInteractionEnabled()) m_downItem.Reset();
    // The replacement comes from the current panel and is pressed as well if that panel presses on
    // arrival, whatever the stick value is.
    if (UISelectable* hovered = m_hoveredItem.Get(); hovered && !hovered->IsInteractionEnabled()) FindBestHover();
    // While an item is held down the stick is consumed without a step, so the highlight cannot
    // wander off during the press.
    if (m_downItem.Get()) return EventResponse::BlockEventPass;
    const float length = event.m_axisValue.Magnitude();
    if (length == 0.0f || (event.m_axisValueDigital.x == 0 && event.m_axisValueDigital.y == 0))
        return EventResponse::BlockEventPass;
    // The search gets a direction of length one, for example (-0.5, 0) becomes (-1, 0). Events not
    // flagged as a repeat are consumed without a step.
    if (event.m_axisValueRepeat) DirectionalSearch(length > 0.00001f ? event.m_axisValue / length : engine::Vector2());
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerDualFilter::SendButtonEvent(
    ButtonInputEvent& event) {
    if (event.m_buttonPressed == PressedButton::BackButton) return EventResponse::BlockEventFinishFrame;
    if (event.m_buttonPressed != PressedButton::ConfirmButton) return EventResponse::PassEventThrough;
    // Confirm works on both panels, including one that already presses on arrival.
    UIControllerConfirmPress::Apply(event.m_actionType, m_hoveredItem, m_downItem);
    return EventResponse::BlockEventFinishFrame;
}

UIInteractionFilter::EventResponse UIInteractionFilterStandardControllerDualFilter::SendTouchEvent(
    TouchStatusEvent& event) {
    // A touch presses once, when it goes down; a finger left on the screen presses nothing more.
    if (event.m_eventType != TouchStatusEvent::TouchEventType::PressDown) return EventResponse::PassEventThrough;
    // A position at the origin is not treated as a touch: (0, 0) passes through, while (0, 5) goes
    // on, since both coordinates must be near zero.
    if (std::fabs(event.m_screenPosition.x) <= 0.00001f && std::fabs(event.m_screenPosition.y) <= 0.00001f)
        return EventResponse::PassEventThrough;
    const UISelectable* hovered = m_hoveredItem.Get();
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // The camera is looked up through the hovered item, so with nothing hovered, or with no stack
    // instance, the touch passes through.
    const UIInteractionCamera* camera = hovered && stack ? stack->GetCameraFor(*hovered) : nullptr;
    engine::RaycastHit hit;
    // The tests run left to right: the ray is cast only with a camera, and the hit is read only
    // after the cast succeeded.
    if (!camera || !camera->Raycast(event.m_screenPosition, engine::LayerMask::kDefaultRaycastLayers, hit) ||
        !hit.GetCollider())
        return EventResponse::PassEventThrough;
    UISelectable* touched = hit.GetCollider()->GetGameObject().GetComponent<UISelectable>();
    if (!touched || !touched->IsInteractionEnabled()) return EventResponse::PassEventThrough;
    // PressDown() may do away with the item, so PressUp() goes through a handle. The touched item
    // is pressed but does not become the hovered one.
    engine::Handle<UISelectable> handle(touched);
    touched->PressDown();
    if (UISelectable* s = handle.Get()) s->PressUp();
    return EventResponse::BlockEventFinishFrame;
}

void UIInteractionFilterStandardControllerDualFilter::OnLeaveInputStack() {
    // The handle is kept, so OnEnterInputStack can hover the same item again without pressing it.
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOff();
}

void UIInteractionFilterStandardControllerDualFilter::OnEnterInputStack() {
    if (UISelectable* hovered = m_hoveredItem.Get()) {
        hovered->HoverOver();
        return;
    }
    // With no hovered item left, navigation starts over on panel A, even if B was current before.
    m_currentFilterMask = m_filterMaskA;
    FindBestHover();
}

// Moves the highlight to a given item and to the panel that takes it. A is asked first, so an item
// matching both masks lands on A; one matching neither keeps the current panel and is still
// hovered.
void UIInteractionFilterStandardControllerDualFilter::ResetToHovered(UISelectable& selectable) {
    if (UIInteractionFilterMask* a = m_filterMaskA.Get(); a && a->MatchesFilter(selectable))
        m_currentFilterMask = a;
    else if (UIInteractionFilterMask* b = m_filterMaskB.Get(); b && b->MatchesFilter(selectable))
        m_currentFilterMask = b;
    // Sent even when the given item is the hovered one already; it then gets HoverOff() followed
    // by a fresh arrival, with a press if the panel chosen above asks for it.
    if (UISelectable* hovered = m_hoveredItem.Get()) hovered->HoverOff();
    m_downItem.Reset();
    Arrive(&selectable);
}
