/*
 * Turns presses, drags and releases on the canvas into strokes for the editor state, and moves the
 * cursor along. A stroke starts in PressDown, goes on segment by segment in Drag and gets its last
 * segment in OffDrag; m_lastUv carries the end of one segment to the start of the next.
 * ProcessInput feeds touches into these same methods, and EndPress closes the gesture.
 */
#include "game/campaign/upgrades/livery/CustomLiveryCanvas.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/RaycastHit.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorSelect.h"
#include "game/campaign/upgrades/livery/CustomLiveryCursor.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIRaycastLayers.h"

VX_REGISTER_COMPONENT(CustomLiveryCanvas);

void CustomLiveryCanvas::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_canvasState", m_canvasState);
    engine::Field(v, "m_colorSelect", m_colorSelect);
    engine::Field(v, "m_cursor", m_cursor);
}

void CustomLiveryCanvas::Awake() {
    const engine::Vector3& scale = GetGameObject().GetTransform().GetLocalScale();
    if (CustomLiveryCursor* cursor = m_cursor.Get()) cursor->SetCanvasSize(scale.x, scale.y);
}

void CustomLiveryCanvas::ShowCursorAt(const engine::Vector3& world) {
    if (CustomLiveryCursor* cursor = m_cursor.Get()) {
        cursor->SetVisible(true);
        cursor->SetPosition(world);
    }
}

void CustomLiveryCanvas::PressDown(const InteractionData& data) {
    if (CustomLiveryColorSelect* select = m_colorSelect.Get()) select->SaveCurrentColour();
    // StartPaint comes before the first Paint because it records the pixels that undo returns to.
    if (CustomLiveryCanvasState* state = m_canvasState.Get()) state->StartPaint(data.m_texCoord);
    // The first segment starts at the press point, so a tap that does not move still paints there
    // when OffDrag runs.
    m_lastUv = data.m_texCoord;
}

void CustomLiveryCanvas::Drag(const InteractionData& data) {
    if (CustomLiveryCanvasState* state = m_canvasState.Get()) state->Paint(m_lastUv, data.m_texCoord);
    m_lastUv = data.m_texCoord;
    ShowCursorAt(data.m_worldRaycastHitPosition);
}

// For a canvas centred on (10, 5) and sized 4 by 2, the point (13, 5.5) becomes (12, 5.5). The
// rectangle comes from position and scale alone, without rotation, and z is returned as 0.
engine::Vector3 CustomLiveryCanvas::ClampToCanvas(const engine::Vector3& world) const {
    const engine::Transform& t = GetGameObject().GetTransform();
    const engine::Vector3 centre = t.GetPosition(), half = t.GetLossyScale() * 0.5f;
    // A mirrored canvas has a negative scale, and std::clamp needs its low end not above its high
    // end, hence the absolute values.
    return {std::clamp(world.x, centre.x - std::abs(half.x), centre.x + std::abs(half.x)),
            std::clamp(world.y, centre.y - std::abs(half.y), centre.y + std::abs(half.y)), 0.0f};
}

// Continuing that example, (12, 5.5) gives ((12 - 8) / 4, (5.5 - 4) / 2) = (1, 0.75). The result
// lies in 0 to 1 just for a point already clamped; a side of no length gives 0.
engine::Vector2 CustomLiveryCanvas::TexCoordOf(const engine::Vector3& clampedWorld) const {
    const engine::Transform& t = GetGameObject().GetTransform();
    const engine::Vector3 centre = t.GetPosition(), size = t.GetLossyScale();
    const float w = std::abs(size.x), h = std::abs(size.y);
    return {w > 0 ? (clampedWorld.x - (centre.x - w / 2)) / w : 0.0f,
            h > 0 ? (clampedWorld.y - (centre.y - h / 2)) / h : 0.0f};
}

void CustomLiveryCanvas::OffDrag(const InteractionData& data) {
    const engine::Vector3 clamped = ClampToCanvas(data.m_worldRaycastHitPosition);
    const engine::Vector2 uv = TexCoordOf(clamped);
    if (CustomLiveryCanvasState* state = m_canvasState.Get()) state->Paint(m_lastUv, uv);
    m_lastUv = uv;
    ShowCursorAt(clamped);
}

// May run twice for one gesture, from PressUp and from Release; the second time the pick mode is
// already off and nothing changes.
void CustomLiveryCanvas::EndPress() {
    if (CustomLiveryCursor* cursor = m_cursor.Get()) cursor->SetVisible(false);
    // One pick gesture ends the colour-pick mode.
    if (CustomLiveryCanvasState* state = m_canvasState.Get(); state && state->IsColourPicking())
        state->SelectColourPicker(false);
}

void CustomLiveryCanvas::PressUp(const InteractionData&) { EndPress(); }

void CustomLiveryCanvas::Release() {
    UISelectable::Release();
    EndPress();
}

void CustomLiveryCanvas::Hovering(const InteractionData& data) { ShowCursorAt(data.m_worldRaycastHitPosition); }

// Hides the cursor but leaves the press and the pick mode alone, unlike Release.
void CustomLiveryCanvas::HoverOff() {
    UISelectable::HoverOff();
    if (CustomLiveryCursor* cursor = m_cursor.Get()) cursor->SetVisible(false);
}

void CustomLiveryCanvas::ProcessInput() {
    if (!IsInteractionEnabled() || engine::Input::GetTouchCount() < 1) return;
    const engine::Touch& touch = engine::Input::GetTouch(0);
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    UIInteractionCamera* camera = stack ? stack->GetCameraFor(*this) : nullptr;
    if (!camera) return;
    engine::RaycastHit hit;
    // The hit must be this object's own collider: if another object takes the ray, the touch
    // counts as off the canvas.
    const bool onCanvas = camera->Raycast(touch.position, UIRaycastLayers::GetTouchLayers(), hit) &&
                          hit.GetCollider() && &hit.GetCollider()->GetGameObject() == &GetGameObject();
    // Off the canvas the hit point is the world origin, which OffDrag clamps onto the canvas.
    const InteractionData data({0, 0}, onCanvas ? hit.point : engine::Vector3{}, camera,
                               onCanvas ? hit.textureCoord : engine::Vector2{});
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!onCanvas) break;
            // Set just by a touch that begins on the canvas, so a finger that slides in from
            // outside does not paint.
            m_touchPressed = true;
            PressDown(data);
            break;
        case engine::TouchPhase::Moved:
            // Moves off the canvas are skipped and m_lastUv stays, so a finger that returns is
            // joined to its last point on the canvas by one segment.
            if (m_touchPressed && onCanvas) Drag(data);
            break;
        case engine::TouchPhase::Stationary:
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (m_touchPressed) {
                // The last segment is painted before PressUp, which may end the pick mode that
                // Paint looks at.
                OffDrag(data);
                PressUp(data);
            }
            m_touchPressed = false;
            break;
    }
}
