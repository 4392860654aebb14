/*
 * Turns stick and confirm-button events into the pointer calls a canvas takes. Axis events move
 * one world-space cursor, kept inside the rectangle between two corner objects, and the other
 * paths convert it to 0..1 texture coordinates when they call the canvas. Update sends hovering
 * while the filter is on the input stack, and m_isDown pairs each press with one release.
 */
#include "game/campaign/upgrades/livery/UIFilterCanvasPixelArtEditor.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvas.h"

VX_REGISTER_COMPONENT(UIFilterCanvasPixelArtEditor);

namespace {
// A missing object reads as the origin, so with both corners missing the rectangle shrinks to a
// point and GetTexCoord answers 0, 0.
engine::Vector3 WorldOf(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o ? o->GetTransform().GetPosition() : engine::Vector3{};
}
}  // namespace

void UIFilterCanvasPixelArtEditor::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_centreTransform", m_centreTransform);
    engine::Field(v, "m_worldMin", m_worldMin);
    engine::Field(v, "m_worldMax", m_worldMax);
    engine::Field(v, "m_canvas", m_canvas);
    engine::Field(v, "m_movementSpeed", m_movementSpeed);
    engine::Field(v, "m_pixelSize", m_pixelSize);
}

void UIFilterCanvasPixelArtEditor::Start() { m_currentCursorPosition = WorldOf(m_centreTransform); }

void UIFilterCanvasPixelArtEditor::OnEnterInputStack() { m_isActive = true; }

void UIFilterCanvasPixelArtEditor::OnLeaveInputStack() {
    // The next confirm press starts a new press.
    if (m_isDown)
        if (CustomLiveryCanvas* canvas = m_canvas.Get()) canvas->Release();
    // Cleared even when the canvas is gone, so a Held or Release event that arrives later does
    // nothing until a new press.
    m_isDown = false;
    m_isActive = false;
}

void UIFilterCanvasPixelArtEditor::Update() {
    if (!m_isActive) return;
    if (CustomLiveryCanvas* canvas = m_canvas.Get())
        canvas->Hovering(UISelectable::InteractionData({0, 0}, m_currentCursorPosition, nullptr, GetTexCoord()));
}

engine::Vector2 UIFilterCanvasPixelArtEditor::GetTexCoord() const {
    const engine::Vector3 min = WorldOf(m_worldMin), max = WorldOf(m_worldMax);
    auto axis = [](float p, float lo, float hi) {
        // Equal corners would divide by zero. Swapped corners still work: from 100 to -100, a
        // cursor at 50 gives -50 / -200 = 0.25.
        return lo == hi ? 0.0f : std::clamp((p - lo) / (hi - lo), 0.0f, 1.0f);
    };
    return {axis(m_currentCursorPosition.x, min.x, max.x), axis(m_currentCursorPosition.y, min.y, max.y)};
}

UIInteractionFilter::EventResponse UIFilterCanvasPixelArtEditor::SendButtonEvent(ButtonInputEvent& event) {
    using Button = UIInteractionStack::PressedButton;
    using Press = UIInteractionStack::ButtonPressType;
    if (event.m_buttonPressed != Button::ConfirmButton) return EventResponse::PassEventThrough;
    CustomLiveryCanvas* canvas = m_canvas.Get();
    const UISelectable::InteractionData data({0, 0}, m_currentCursorPosition, nullptr, GetTexCoord());
    switch (event.m_actionType) {
        case Press::PressDown:
            // A second press without a release between them is swallowed, so the canvas does not
            // start another stroke.
            if (m_isDown) break;
            m_isDown = true;
            if (canvas) {
                canvas->PressDown(data);
                canvas->Drag(data);  // the first dab at once
            }
            break;
        case Press::Held:
            if (m_isDown && canvas) canvas->Drag(data);
            break;
        case Press::Release:
            if (!m_isDown) break;
            m_isDown = false;
            if (canvas) canvas->PressUp(data);
            break;
    }
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIFilterCanvasPixelArtEditor::SendAxisEvent(AxisInputEvent& event) {
    using Axis = UIInteractionStack::StandardAxis;
    const engine::Vector3 min = WorldOf(m_worldMin), max = WorldOf(m_worldMax);
    if (event.m_axis == Axis::LeftStickDigitalOnly && event.m_axisValueRepeat) {
        // The width is signed, so a positive step heads for the max corner even when the corners
        // are swapped. A rectangle 128 wide with 64 pixels moves 2 units a step.
        m_currentCursorPosition.x += event.m_axisValueDigital.x * (max.x - min.x) / m_pixelSize.x;
        m_currentCursorPosition.y += event.m_axisValueDigital.y * (max.y - min.y) / m_pixelSize.y;
    } else if (event.m_axis == Axis::LeftStickAnalogOnly) {
        // Scaled by frame time: at speed 200, a full push for 0.02 seconds moves the cursor 4
        // units.
        const float step = static_cast<float>(engine::Time::DeltaTime()) * m_movementSpeed;
        m_currentCursorPosition.x += event.m_axisValue.x * step;
        m_currentCursorPosition.y += event.m_axisValue.y * step;
    }
    ClampCursor();
    return EventResponse::BlockEventPass;
}

void UIFilterCanvasPixelArtEditor::ClampCursor() {
    const engine::Vector3 min = WorldOf(m_worldMin), max = WorldOf(m_worldMax);
    // std::clamp needs its lower bound first, so the corners are sorted here.
    m_currentCursorPosition.x = std::clamp(m_currentCursorPosition.x, std::min(min.x, max.x), std::max(min.x, max.x));
    m_currentCursorPosition.y = std::clamp(m_currentCursorPosition.y, std::min(min.y, max.y), std::max(min.y, max.y));
}
