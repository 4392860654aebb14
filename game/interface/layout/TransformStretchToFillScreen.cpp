/*
 * Update writes the target's local scale from the camera's screen extents plus a border, so
 * changed extents show on the next update without any notification. When no camera is set, the one
 * for this object's layer is looked up and kept in the handle, and the lookup repeats while the
 * handle stays empty. Nothing is written while the camera or target is missing or the side is
 * None.
 */
#include "game/interface/layout/TransformStretchToFillScreen.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TransformStretchToFillScreen);

void TransformStretchToFillScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_transformToStretch", m_transformToStretch);
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_extraBorder", m_extraBorder);
    engine::Field(v, "m_side", m_side);
    engine::Field(v, "m_matchScaleBothAxis", m_matchScaleBothAxis);
}

void TransformStretchToFillScreen::Update() {
    if (!m_camera) m_camera = engine::SpriteCamera::CameraForLayer(GetGameObject().GetLayer());
    const engine::SpriteCamera* camera = m_camera.Get();
    engine::Transform* target = m_transformToStretch.Get();
    if (!camera || !target || m_side == Side::None) return;
    const engine::Rect extents = camera->GetScreenExtents();
    // The border is added once per axis, not once per edge: extents 1920 wide with the default
    // border of 4 give 1924. The sum is used directly as a scale, so it equals the drawn size only
    // for a target that measures one unit at scale 1.
    const float width = extents.width + m_extraBorder.x;
    const float height = extents.height + m_extraBorder.y;
    const engine::Vector3 current = target->GetLocalScale();
    switch (m_side) {
        case Side::Width:
            target->SetLocalScale({width, m_matchScaleBothAxis ? width : current.y, 1.0f});
            break;
        case Side::Height:
            target->SetLocalScale({m_matchScaleBothAxis ? height : current.x, height, 1.0f});
            break;
        case Side::Both:
            target->SetLocalScale({width, height, 1.0f});
            break;
        case Side::None:
            break;
    }
}
