// The livery editor's gamepad road: the left stick moves a cursor inside the painting's rectangle
// (the digital stick one step of the painting's width / 64 or height / 32, the analogue stick at a
// speed), and the confirm button presses and drags the canvas where the cursor is.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/filters/UIInteractionFilter.h"

namespace engine {
class GameObject;
}
class CustomLiveryCanvas;

class UIFilterCanvasPixelArtEditor : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    engine::Vector2 GetTexCoord() const;
    const engine::Vector3& GetCursorPosition() const { return m_currentCursorPosition; }
    bool IsActive() const { return m_isActive; }
    bool IsDown() const { return m_isDown; }

    engine::Handle<engine::GameObject> m_centreTransform;
    engine::Handle<engine::GameObject> m_worldMin;
    engine::Handle<engine::GameObject> m_worldMax;
    engine::Handle<CustomLiveryCanvas> m_canvas;
    float m_movementSpeed = 200.0f;
    engine::Vector2 m_pixelSize{64, 32};

private:
    void ClampCursor();

    engine::Vector3 m_currentCursorPosition;
    bool m_isActive = false;
    bool m_isDown = false;
};
