// The livery editor's painting surface. Its collider reports the texture coordinate of the point a
// ray hits, and touch (read here each frame), the mouse (through the interaction stack) and the
// gamepad filter all end in its press, drag and release, which paint through the editor.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/interface/interaction/UISelectable.h"

class CustomLiveryCanvasState;
class CustomLiveryColorSelect;
class CustomLiveryCursor;

class CustomLiveryCanvas : public UISelectable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void ProcessInput() override;
    void Drag(const InteractionData& data) override;
    void OffDrag(const InteractionData& data) override;
    void PressDown(const InteractionData& data) override;
    void PressUp(const InteractionData& data) override;
    void HoverOver(const InteractionData& data) override {}
    void Hovering(const InteractionData& data) override;
    void Release() override;
    void HoverOff() override;
    using UISelectable::PressDown;
    using UISelectable::PressUp;

    // A world point clamped onto the canvas's rectangle, and its texture coordinate there.
    engine::Vector3 ClampToCanvas(const engine::Vector3& world) const;
    engine::Vector2 TexCoordOf(const engine::Vector3& clampedWorld) const;

    engine::Handle<CustomLiveryCanvasState> m_canvasState;
    engine::Handle<CustomLiveryColorSelect> m_colorSelect;
    engine::Handle<CustomLiveryCursor> m_cursor;

private:
    void EndPress();
    void ShowCursorAt(const engine::Vector3& world);

    engine::Vector2 m_lastUv;
    bool m_touchPressed = false;
};
