/*
 * Keeps two pieces of state between mouse events, the selectable under the pointer and the one
 * being held down, and turns each event into calls on them. SendMouseEvent first lets a touch
 * replace the pointer, asks the mask what lies there, settles the hover, then the press, and last
 * answers whether filters below may see the event. The calls may destroy selectables, so both are
 * kept in handles that are updated before a call and read again after it. EndPointer drops both
 * when the pointer is lost.
 */
#include "game/interface/filters/UIInteractionFilterStandardMouse.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/UIInteractionCamera.h"

VX_REGISTER_COMPONENT(UIInteractionFilterStandardMouse);

using MouseButtonType = UIInteractionStack::MouseButtonType;

void UIInteractionFilterStandardMouse::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_blockMouseActionsAlways", m_blockMouseActionsAlways);
    engine::Field(v, "m_blockMouseActionsOnlyOnPointing", m_blockMouseActionsOnlyOnPointing);
    engine::Field(v, "m_filterMask", m_filterMask);
    engine::Field(v, "m_flipMouseOnAlt", m_flipMouseOnAlt);
}

namespace {
// A cancelled touch counts as a release, so a press it began is still ended.
MouseButtonType ButtonForTouch(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return MouseButtonType::PressedDownThisFrame;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            return MouseButtonType::Held;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            return MouseButtonType::ReleasedThisFrame;
    }
    return MouseButtonType::NotPressed;
}
}  // namespace

UIInteractionFilter::EventResponse UIInteractionFilterStandardMouse::SendMouseEvent(MouseStatusEvent& event) {
    if (engine::Input::GetTouchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        event.m_screenPosition = touch.position;
        // Only the left button is replaced: when the flipped scheme reads the right button, a
        // touch can hover but not press.
        event.m_leftMouseButton = ButtonForTouch(touch.phase);
    }

    UIInteractionFilterMask* mask = m_filterMask.Get();
    const std::optional<UIInteractionFilterMask::PointInteraction> point =
        mask ? mask->GetPointInteraction(event.m_screenPosition) : std::nullopt;
    UISelectable* target = point ? point->m_selectable.Get() : nullptr;
    const UISelectable::InteractionData data = point ? point->ToInteractionData() : UISelectable::InteractionData();

    const MouseButtonType button =
        m_flipMouseOnAlt && event.m_isAlternateScheme ? event.m_rightMouseButton : event.m_leftMouseButton;

    // Hover.
    if (button == MouseButtonType::NotPressed || button == MouseButtonType::PressedDownThisFrame) {
        UISelectable* hovered = m_currentlyHoveredSelectable.Get();
        if (target != hovered) {
            // Stored before the calls, so code reached from HoverOff already sees the new state.
            m_currentlyHoveredSelectable = target;
            if (hovered) hovered->HoverOff();
            if (UISelectable* arrived = point ? point->m_selectable.Get() : nullptr) arrived->HoverOver(data);
        } else if (target) {
            target->Hovering(data);
        }
    } else if (UISelectable* hovered = m_currentlyHoveredSelectable.Get()) {
        // A button held or just released ends the hover, even over the same item; HoverOver comes
        // again with the first later event that finds the button up or newly pressed.
        m_currentlyHoveredSelectable.Reset();
        hovered->HoverOff();
    } else {
        m_currentlyHoveredSelectable.Reset();
    }

    // Press, drag and release; the target may have gone during the hover calls.
    target = point ? point->m_selectable.Get() : nullptr;
    UISelectable* down = m_currentlyDownSelectable.Get();
    if (button == MouseButtonType::ReleasedThisFrame || button == MouseButtonType::PressedDownThisFrame) {
        if (down) {
            // Cleared before PressUp or Release, so that a nested EndPointer cannot end the same
            // press twice.
            m_currentlyDownSelectable.Reset();
            // A fresh press while one is still down only ends the old one.
            if (button == MouseButtonType::ReleasedThisFrame && target == down)
                down->PressUp(data);
            else
                down->Release();
        } else if (button == MouseButtonType::PressedDownThisFrame && target) {
            m_currentlyDownSelectable = target;
            target->PressDown(data);
        }
    } else if (button == MouseButtonType::Held && down) {
        if (target == down) {
            down->Drag(data);
        } else if (const UIInteractionStack* stack = UIInteractionStack::Instance()) {
            // Off the item, the mask's point belongs to something else or to nothing, so the
            // position is worked out through the held item's own camera.
            const UIInteractionCamera* uiCamera = stack->GetCameraFor(*down);
            if (const engine::Camera* camera = uiCamera ? uiCamera->GetCamera() : nullptr) {
                const engine::Vector3 world = camera->ScreenToWorldPoint(
                    engine::Vector3(event.m_screenPosition.x, event.m_screenPosition.y, 0.0f));
                down->OffDrag(UISelectable::InteractionData(world));
            }
        }
    }

    // Asks only whether something was hit; target is not used as a pointer here, as the press
    // calls may have destroyed it.
    if (m_blockMouseActionsAlways || (m_blockMouseActionsOnlyOnPointing && target))
        return EventResponse::BlockEventPass;
    return EventResponse::PassEventThrough;
}

void UIInteractionFilterStandardMouse::EndPointer() {
    // Uses Release and not PressUp, so a lost pointer does not complete a press. A second call
    // finds both handles empty and does nothing.
    UISelectable* down = m_currentlyDownSelectable.Get();
    m_currentlyDownSelectable.Reset();
    if (down) down->Release();
    UISelectable* hovered = m_currentlyHoveredSelectable.Get();
    m_currentlyHoveredSelectable.Reset();
    if (hovered) hovered->HoverOff();
}
