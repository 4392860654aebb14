#include "game/interface/input/MouseWheelEventGenerator.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/interface/input/MouseEventGenerator.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(MouseWheelEventGenerator);

void MouseWheelEventGenerator::LateUpdate() {
    const engine::Vector2 scroll = engine::Input::GetMouseScrollDelta();
    const float wheel = scroll.x + scroll.y;
    if (wheel == 0.0f) return;
    UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return;
    std::vector<MouseEventGenerator*> full;
    engine::Runtime::Current().FindObjectsOfType<MouseEventGenerator>(full);
    for (const MouseEventGenerator* generator : full)
        if (generator->IsActiveAndEnabled()) return;
    UIInteractionStack::MouseStatusEvent event;
    event.m_screenPosition = engine::Input::GetMousePosition();
    event.m_mouseWheelDelta = wheel;
    stack->SendMouseEvent(event);
}
