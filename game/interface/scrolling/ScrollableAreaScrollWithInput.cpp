/*
 * Adds to a list's scroll the event's value times a multiplier times the frame's unscaled seconds.
 * The wheel must first pass a hit test in world space, which needs the interaction camera that
 * shows the area, while the stick needs no pointer. An area handle that yields null turns both
 * paths into a pass-through.
 */
#include "game/interface/scrolling/ScrollableAreaScrollWithInput.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/interaction/UIInteractionCamera.h"

VX_REGISTER_COMPONENT(ScrollableAreaScrollWithInput);

void ScrollableAreaScrollWithInput::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_scrollableArea", m_scrollableArea);
    engine::Field(v, "m_mouseScrollMultiplier", m_mouseScrollMultiplier);
    engine::Field(v, "m_axisSpeedMultiplier", m_axisSpeedMultiplier);
}

UIInteractionFilter::EventResponse ScrollableAreaScrollWithInput::SendMouseEvent(MouseStatusEvent& event) {
    ScrollableArea* area = m_scrollableArea.Get();
    if (!area || event.m_mouseWheelDelta == 0.0f) return EventResponse::PassEventThrough;
    // The stack, its camera for this area and the engine camera behind that can each be absent,
    // and then the pointer has no world position to test.
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const UIInteractionCamera* camera = stack ? stack->GetCameraFor(*area) : nullptr;
    const engine::Camera* view = camera ? camera->GetCamera() : nullptr;
    if (!view) return EventResponse::PassEventThrough;
    const engine::Vector3 point = view->ScreenToWorldPoint({event.m_screenPosition.x, event.m_screenPosition.y, 0});
    // With a delta of 1, a multiplier of 300 and a frame of 1/30 s the scroll grows by 10.
    if (area->IsInBounds(point))
        area->SetScrollByExact(area->GetCurrentScroll() + event.m_mouseWheelDelta * m_mouseScrollMultiplier *
                                                              static_cast<float>(engine::Time::UnscaledDeltaTime()));
    return EventResponse::PassEventThrough;
}

UIInteractionFilter::EventResponse ScrollableAreaScrollWithInput::SendAxisEvent(AxisInputEvent& event) {
    ScrollableArea* area = m_scrollableArea.Get();
    // Without a stick speed the filter is the wheel's alone, and the stick stays with the screen's own
    // controls.
    if (!area || m_axisSpeedMultiplier == 0.0f || event.m_axis != UIInteractionStack::StandardAxis::RightStick ||
        event.m_axisValue.y == 0.0f)
        return EventResponse::PassEventThrough;
    area->SetScrollByExact(area->GetCurrentScroll() + event.m_axisValue.y * m_axisSpeedMultiplier *
                                                          static_cast<float>(engine::Time::UnscaledDeltaTime()));
    // Blocked even when the list already stands at its end, since the outcome of the scroll is not
    // looked at.
    return EventResponse::BlockEventPass;
}
